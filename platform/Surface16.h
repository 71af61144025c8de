#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/Picture.h"
#include "platform/Types.h"

namespace plat {

// One RGB565 pixel from 8-bit channels. COLORREFs and picture pixels both go
// through here, so a key colour always lands on the value its pixels got.
constexpr uint16_t Rgb565(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
constexpr uint16_t Rgb565FromColorRef(COLORREF c) { return Rgb565(GetRValue(c), GetGValue(c), GetBValue(c)); }
constexpr uint16_t Rgb565FromArgb(uint32_t p) { return Rgb565(ArgbR(p), ArgbG(p), ArgbB(p)); }
// Back to 8 bits per channel, replicating the top bits so white stays white.
constexpr uint32_t ArgbFromRgb565(uint16_t v) {
    const uint32_t r = (v >> 11) & 0x1F, g = (v >> 5) & 0x3F, b = v & 0x1F;
    return Argb(static_cast<uint8_t>((r << 3) | (r >> 2)), static_cast<uint8_t>((g << 2) | (g >> 4)),
                static_cast<uint8_t>((b << 3) | (b >> 2)));
}

// An off-screen picture of 16-bit RGB565 pixels. Rows are contiguous; new
// surfaces are zero-filled (black).
//
// Every non-const access counts as a write and drops what was found about
// the pixels (OpaqueBounds), so write through a row pointer only until the
// surface is next blitted from, never through one kept from before.
class Surface16 {
public:
    // Null when the size is not positive, above kMaxPictureSide, or cannot be had.
    static std::unique_ptr<Surface16> Create(int width, int height);

    Surface16(const Surface16&) = delete;
    Surface16& operator=(const Surface16&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    // Pixels from one row to the next.
    int Pitch() const { return width; }
    uint16_t* Row(int y) {
        ++writes;
        return pixels.get() + static_cast<size_t>(y) * width;
    }
    const uint16_t* Row(int y) const { return pixels.get() + static_cast<size_t>(y) * width; }
    uint16_t Pixel(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, uint16_t v) { Row(y)[x] = v; }
    RECT Bounds() const { return RECT{0, 0, width, height}; }
    // Non-const accesses so far: the same count means the same pixels.
    uint64_t Writes() const { return writes; }
    // This surface's own number, never given to another in the process.
    uint64_t Serial() const { return serial; }

    // Fills rect (null = all of it), clipped to the surface; an empty or
    // inverted rectangle fills nothing.
    void Fill(const RECT* rect, uint16_t value);
    void CopyFrom(const Surface16& other);  // does nothing when the sizes differ

    // Draws the part src of a picture 1:1 at (x, y), clipped on both sides.
    void DrawPicture(const Picture& picture, const RECT& src, int x, int y);

    // The smallest rectangle holding every pixel that is not key (empty when
    // all are), so keyed blits skip transparent margins. Found when first
    // asked for and again after a write or for another key.
    const RECT& OpaqueBounds(uint16_t key) const;

private:
    Surface16(int w, int h, std::unique_ptr<uint16_t[]> p);

    int width;
    int height;
    std::unique_ptr<uint16_t[]> pixels;
    uint64_t writes = 0;
    uint64_t serial;
    // OpaqueBounds' answer, valid while boundsWrites == writes for boundsKey.
    mutable RECT bounds{};
    mutable uint64_t boundsWrites = ~uint64_t{0};
    mutable uint16_t boundsKey = 0;
};

}  // namespace plat
