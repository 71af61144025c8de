#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

// A decoded picture: width x height pixels, rows from the top row down, one
// uint32_t per pixel holding 0xAARRGGBB. On the little-endian machines we run
// on that is the byte order B, G, R, A in memory.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Picture() = default;
    Picture(int w, int h, uint32_t fill = 0) { Reset(w, h, fill); }

    // Makes the picture w x h filled with one value; false (and empty) when
    // the size is not positive or cannot be had.
    bool Reset(int w, int h, uint32_t fill = 0);

    bool Empty() const { return width <= 0 || height <= 0; }
    uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    uint32_t& At(int x, int y) { return Row(y)[x]; }
    uint32_t At(int x, int y) const { return Row(y)[x]; }
};

constexpr uint32_t Argb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 0xFF) {
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) |
           (static_cast<uint32_t>(g) << 8) | b;
}
constexpr uint8_t ArgbR(uint32_t p) { return static_cast<uint8_t>(p >> 16); }
constexpr uint8_t ArgbG(uint32_t p) { return static_cast<uint8_t>(p >> 8); }
constexpr uint8_t ArgbB(uint32_t p) { return static_cast<uint8_t>(p); }
constexpr uint8_t ArgbA(uint32_t p) { return static_cast<uint8_t>(p >> 24); }

// Pictures larger than this in either direction are refused by the decoders
// and encoders.
constexpr int kMaxPictureSide = 4096;

}  // namespace plat
