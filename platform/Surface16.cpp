/*
 * Holds a picture of 16-bit pixels and clips what is filled or drawn into it, converting 32-bit
 * pictures to RGB565 on the way. OpaqueBounds finds the area not in the key colour and keeps the
 * answer until the write counter or the key changes, so code that alters pixels must move that
 * counter.
 */
#include "platform/Surface16.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

namespace plat {

namespace {
// Incremented before use, so the first surface gets 1; atomic, so surfaces made on different
// threads get different serials.
std::atomic<uint64_t> g_serials{0};
}

Surface16::Surface16(int w, int h, std::unique_ptr<uint16_t[]> p)
    : width(w), height(h), pixels(std::move(p)), serial(++g_serials) {}

std::unique_ptr<Surface16> Surface16::Create(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return nullptr;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // The trailing parentheses zero the pixels.
    std::unique_ptr<uint16_t[]> pixels(new (std::nothrow) uint16_t[count]());
    if (!pixels) return nullptr;
    return std::unique_ptr<Surface16>(new (std::nothrow) Surface16(width, height, std::move(pixels)));
}

void Surface16::Fill(const RECT* rect, uint16_t value) {
    RECT r = rect ? *rect : Bounds();
    if (r.left >= r.right || r.top >= r.bottom) return;
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, width);
    r.bottom = std::min(r.bottom, height);
    // A rectangle wholly outside is inverted by the clamping: at width 100, 120 to 150 becomes 120
    // to 100.
    if (r.left >= r.right || r.top >= r.bottom) return;
    for (int y = r.top; y < r.bottom; ++y) std::fill(Row(y) + r.left, Row(y) + r.right, value);
}

void Surface16::CopyFrom(const Surface16& other) {
    if (other.width != width || other.height != height) return;
    // Without this OpaqueBounds could return the rectangle of the old pixels.
    ++writes;
    std::memcpy(pixels.get(), other.pixels.get(), static_cast<size_t>(width) * height * sizeof(uint16_t));
}

void Surface16::DrawPicture(const Picture& picture, const RECT& src, int x, int y) {
    RECT s = src;
    s.left = std::max(s.left, 0);
    s.top = std::max(s.top, 0);
    s.right = std::min(s.right, picture.width);
    s.bottom = std::min(s.bottom, picture.height);
    // Shift the target with whatever the source lost on its left and top.
    int dx = x + (s.left - src.left);
    int dy = y + (s.top - src.top);
    // A source starting at 0 and drawn at x -5 now starts at column 5 and lands at 0.
    if (dx < 0) {
        s.left -= dx;
        dx = 0;
    }
    if (dy < 0) {
        s.top -= dy;
        dy = 0;
    }
    // At width 100 and dx 90, at most 10 columns remain.
    s.right = std::min(s.right, s.left + (width - dx));
    s.bottom = std::min(s.bottom, s.top + (height - dy));
    if (s.left >= s.right || s.top >= s.bottom) return;
    for (int row = s.top; row < s.bottom; ++row) {
        const uint32_t* in = picture.Row(row) + s.left;
        uint16_t* out = Row(dy + row - s.top) + dx;
        for (int i = 0; i < s.right - s.left; ++i) out[i] = Rgb565FromArgb(in[i]);
    }
}

// Right and bottom are exclusive. The reference is to the cached rectangle, which a later call may
// overwrite.
const RECT& Surface16::OpaqueBounds(uint16_t key) const {
    if (boundsWrites == writes && boundsKey == key) return bounds;
    // Starts inside out, so the first row with an opaque pixel sets all sides.
    RECT b{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const uint16_t* row = Row(y);
        int left = 0;
        while (left < width && row[left] == key) ++left;
        if (left == width) continue;
        // Needs no lower limit in the scan: this row is known to hold a pixel other than key.
        int right = width;
        while (row[right - 1] == key) --right;
        b = RECT{std::min(b.left, left), std::min(b.top, y), std::max(b.right, right), y + 1};
    }
    bounds = b.left < b.right ? b : RECT{0, 0, 0, 0};
    boundsKey = key;
    boundsWrites = writes;
    return bounds;
}

}  // namespace plat
