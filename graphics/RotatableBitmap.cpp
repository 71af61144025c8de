#include "graphics/RotatableBitmap.h"

#include <cstdlib>
#include <utility>

void CRotatableBitmap::CopyToWork() { workBitmap = static_cast<const plat::Picture&>(*this); }

void CRotatableBitmap::FlipTransformX(int& ax, int& ay, int&, int&, int& ox, int&) {
    ax = -ax;
    ay = -ay;
    ox = 1 - ox;
}

void CRotatableBitmap::FlipTransformY(int&, int&, int& bx, int& by, int&, int& oy) {
    bx = -bx;
    by = -by;
    oy = 1 - oy;
}

void CRotatableBitmap::SwapTransformAxes(int& ax, int& ay, int& bx, int& by, int& ox, int& oy) {
    std::swap(ax, bx);
    std::swap(ay, by);
    std::swap(ox, oy);
}

int CRotatableBitmap::Rotate(int angle, COLORREF background) {
    const int w = width, h = height;
    CopyToWork();

    int ax = 1, ay = 0, bx = 0, by = 1, ox = 0, oy = 0;
    if (angle <= 0 || angle >= 360) return -1;
    if (angle <= 45 || angle >= 316) {
        rotated[0] = rotated[1] = 1;
        return 0;
    }
    if (angle <= 135) {
        SwapTransformAxes(ax, ay, bx, by, ox, oy);
        FlipTransformX(ax, ay, bx, by, ox, oy);
    } else if (angle <= 225) {
        FlipTransformX(ax, ay, bx, by, ox, oy);
        FlipTransformY(ax, ay, bx, by, ox, oy);
    } else {
        SwapTransformAxes(ax, ay, bx, by, ox, oy);
        FlipTransformY(ax, ay, bx, by, ox, oy);
    }

    const int w2 = std::abs(ax) * w + std::abs(ay) * h;
    const int h2 = std::abs(bx) * w + std::abs(by) * h;
    int result = 0;
    if (w2 != w || h2 != h) {
        if (!Reset(w2, h2)) return -1;
        result = 1;
    }
    // The background keeps each pixel's alpha byte.
    const uint32_t fill = (static_cast<uint32_t>(GetRValue(background)) << 16) |
                          (static_cast<uint32_t>(GetGValue(background)) << 8) | GetBValue(background);
    for (uint32_t& p : pixels) p = (p & 0xFF000000u) | fill;

    for (int t = 0; t < h; ++t) {
        const uint32_t* in = workBitmap.Row(t);
        for (int u = 0; u < w; ++u) {
            const int col = ax * u + ay * t + ox * (w2 - 1);
            const int row = bx * u + by * t + oy * (h2 - 1);
            At(col, row) = in[u];
        }
    }
    rotated[0] = rotated[1] = 1;
    return result;
}
