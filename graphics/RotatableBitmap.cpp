/*
 * Turns 32-bit pictures in place, reading from a copy in workBitmap because the picture's own
 * pixels are overwritten. Rotate builds a transform out of swaps and mirrorings and sends each old
 * pixel to its new place. RotateAnyAngle works the other way round, looking up an old pixel for
 * each new one, so slanted turns leave no holes. Both mark rotated when they succeed.
 */
#include "graphics/RotatableBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

// The cast copies just the picture part, not rotated or workBitmap itself.
void CRotatableBitmap::CopyToWork() { workBitmap = static_cast<const plat::Picture&>(*this); }

// Mirrors the columns: the signs turn and ox adds the last column back, so in a picture 4 wide
// column 0 goes to 3 and 3 to 0. A second call undoes the first.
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

// Exchanges the column and row formulas; from the starting transform, pixel (u, t) goes to column
// t, row u.
void CRotatableBitmap::SwapTransformAxes(int& ax, int& ay, int& bx, int& by, int& ox, int& oy) {
    std::swap(ax, bx);
    std::swap(ay, by);
    std::swap(ox, oy);
}

int CRotatableBitmap::Rotate(int angle, COLORREF background) {
    const int w = width, h = height;
    // Copied before the angle is checked, so workBitmap is renewed even when the result is -1.
    CopyToWork();

    int ax = 1, ay = 0, bx = 0, by = 1, ox = 0, oy = 0;
    if (angle <= 0 || angle >= 360) return -1;
    if (angle <= 45 || angle >= 316) {
        rotated[0] = rotated[1] = 1;
        return 0;
    }
    if (angle <= 135) {
        // A quarter turn clockwise is a swap followed by mirrored columns. A 3 x 2 picture becomes
        // 2 x 3, with column = 1 - t and row = u, so its top-left pixel lands at the top right.
        SwapTransformAxes(ax, ay, bx, by, ox, oy);
        FlipTransformX(ax, ay, bx, by, ox, oy);
    } else if (angle <= 225) {
        FlipTransformX(ax, ay, bx, by, ox, oy);
        FlipTransformY(ax, ay, bx, by, ox, oy);
    } else {
        // Mirroring the rows after the swap turns the other way: the top-left pixel lands at the
        // bottom left.
        SwapTransformAxes(ax, ay, bx, by, ox, oy);
        FlipTransformY(ax, ay, bx, by, ox, oy);
    }

    // One of ax and ay is 0 and the other 1 or -1, so the new width is either w or h, never a sum
    // of both.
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

    // Old and new pixels match one to one, so no place in the new picture is missed or written
    // twice.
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

int CRotatableBitmap::RotateAnyAngle(double degrees, COLORREF background) {
    // An infinite or NaN angle would make the sizes below meaningless and their conversion to int
    // undefined.
    if (Empty() || !std::isfinite(degrees)) return -1;
    const int w = width, h = height;
    double turn = std::fmod(degrees, 360.0);
    // fmod keeps the sign, so -90 becomes 270. A tiny negative angle can round up to 360 itself,
    // which is why 360 is in the list below.
    if (turn < 0) turn += 360.0;
    // Quarter turns exactly, so they land on whole pixels.
    double c = std::cos(turn * std::numbers::pi / 180.0), s = std::sin(turn * std::numbers::pi / 180.0);
    for (const double q : {0.0, 90.0, 180.0, 270.0, 360.0}) {
        // The computed cosine of 90 degrees is a tiny number rather than 0; rounding it removes
        // the drift.
        if (std::fabs(turn - q) < 1e-9) {
            c = std::round(std::cos(q * std::numbers::pi / 180.0));
            s = std::round(std::sin(q * std::numbers::pi / 180.0));
        }
    }
    // The turned picture's bounding box, rounded to whole pixels (a hair's
    // breadth of rounding error never adds a column).
    const double bw = std::fabs(w * c) + std::fabs(h * s);
    const double bh = std::fabs(w * s) + std::fabs(h * c);
    // A 10 x 10 picture at 45 degrees measures about 14.14 each way and gets 15 x 15 pixels.
    const int w2 = std::max(1, static_cast<int>(std::ceil(bw - 1e-6)));
    const int h2 = std::max(1, static_cast<int>(std::ceil(bh - 1e-6)));
    // Checked before anything is changed, so a refusal needs no undoing.
    if (w2 > plat::kMaxPictureSide || h2 > plat::kMaxPictureSide) return -1;

    CopyToWork();
    const uint32_t fill = (static_cast<uint32_t>(GetRValue(background)) << 16) |
                          (static_cast<uint32_t>(GetGValue(background)) << 8) | GetBValue(background);
    if (!Reset(w2, h2, fill)) {
        // The failed Reset may have dropped the pixels, so the picture is put back from the copy.
        static_cast<plat::Picture&>(*this) = workBitmap;
        return -1;
    }
    // Each new pixel's centre turned back onto the old picture (y runs down,
    // so a positive angle turns clockwise on the screen).
    for (int row = 0; row < h2; ++row) {
        const double dy = row + 0.5 - h2 / 2.0;
        for (int col = 0; col < w2; ++col) {
            const double dx = col + 0.5 - w2 / 2.0;
            // A 3 x 2 picture turned by 90 degrees: new pixel column 1, row 0 has dx = 0.5 and dy
            // = -1, giving u = 0.5 and t = 0.5, so it takes old pixel (0, 0), just as in Rotate.
            const double u = dx * c + dy * s + w / 2.0;
            const double t = -dx * s + dy * c + h / 2.0;
            // floor, not a plain cast: -0.3 would be cut to 0 and smear the edge pixel outwards,
            // while floor gives -1, which the test below leaves as background.
            const int su = static_cast<int>(std::floor(u));
            const int st = static_cast<int>(std::floor(t));
            if (su >= 0 && su < w && st >= 0 && st < h) At(col, row) = workBitmap.At(su, st);
        }
    }
    rotated[0] = rotated[1] = 1;
    return (w2 != w || h2 != h) ? 1 : 0;
}
