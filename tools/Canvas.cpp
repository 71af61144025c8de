/*
 * Paints into an in-memory grid of colours that lies row by row in one vector. The shape, line,
 * texture and copy routines end in Set or FillRect, which clip, so callers may pass coordinates
 * that lie partly or wholly outside. Rectangles are half-open: left and top are painted, right and
 * bottom are not. Shade and Mix derive colours, and Noise2 supplies repeatable grain, so the same
 * calls give the same image. Crop, MirroredX and Turned leave the source alone and return a new
 * canvas.
 */
#include "tools/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gen {
namespace {

int Clamp255(double v) {
    return static_cast<int>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

// Up to 1.0 the factor scales the channels toward black; above it the colour is mixed toward
// white, which is reached at 2.0. A channel of 100 becomes 55 at 0.55 and 170 at 1.45.
Color Shade(Color c, double f) {
    if (f <= 1.0) {
        return Rgb(Clamp255(RedOf(c) * f), Clamp255(GreenOf(c) * f), Clamp255(BlueOf(c) * f));
    }
    const double t = std::min(f - 1.0, 1.0);
    return Mix(c, Rgb(255, 255, 255), t);
}

// t is not limited here: 0 gives a, 1 gives b, and values beyond them extrapolate until Clamp255
// stops each channel.
Color Mix(Color a, Color b, double t) {
    return Rgb(Clamp255(RedOf(a) + (RedOf(b) - RedOf(a)) * t),
               Clamp255(GreenOf(a) + (GreenOf(b) - GreenOf(a)) * t),
               Clamp255(BlueOf(a) + (BlueOf(b) - BlueOf(a)) * t));
}

// Hashes position and seed with no stored state. The unsigned arithmetic wraps by definition, so
// negative coordinates are fine too. The low 24 bits are scaled to 0 through 1, both ends
// included.
double Noise2(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

// Negative sizes become 0 and give an empty canvas. The pixel count is computed from the members,
// so width_ and height_ must stay declared before pixels_.
Canvas::Canvas(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

// Reads outside yield kKey instead of failing; Crop relies on this for areas beyond the edge.
Color Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return kKey;
    }
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Canvas::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

void Canvas::Fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void Canvas::FillRect(int left, int top, int right, int bottom, Color c) {
    // Clipping first lets the loops index without a check per pixel. An inverted or fully outside
    // rectangle ends up with no rows or columns.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
        }
    }
}

// The frame grows inward from the given edges, so its outer size does not depend on the thickness.
void Canvas::FrameRect(int left, int top, int right, int bottom, Color c, int thickness) {
    FillRect(left, top, right, top + thickness, c);
    FillRect(left, bottom - thickness, right, bottom, c);
    FillRect(left, top, left + thickness, bottom, c);
    FillRect(right - thickness, top, right, bottom, c);
}

void Canvas::VerticalGradient(int left, int top, int right, int bottom, Color topColor,
                              Color bottomColor) {
    // Dividing by one less than the row count makes the last row exactly bottomColor: with 5 rows
    // h is 4 and row 2 gets t = 0.5. The minimum of 1 avoids dividing by zero for a single row,
    // which gets topColor.
    const int h = std::max(bottom - top - 1, 1);
    for (int y = top; y < bottom; ++y) {
        FillRect(left, y, right, y + 1, Mix(topColor, bottomColor, static_cast<double>(y - top) / h));
    }
}

void Canvas::HorizontalGradient(int left, int top, int right, int bottom, Color leftColor,
                                Color rightColor) {
    const int w = std::max(right - left - 1, 1);
    for (int x = left; x < right; ++x) {
        FillRect(x, top, x + 1, bottom, Mix(leftColor, rightColor, static_cast<double>(x - left) / w));
    }
}

void Canvas::Texture(int left, int top, int right, int bottom, Color base, double amount,
                     uint32_t seed) {
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, width_); ++x) {
            // Two octaves: coarse blotches and fine grain.
            const double coarse = Noise2(x / 6, y / 6, seed);
            // The shifted seed keeps the grain from repeating the values of the blotches, which
            // are 6 by 6 pixel blocks.
            const double fine = Noise2(x, y, seed + 17);
            // The weights add up to 1, so v stays within plus or minus amount. The noise uses
            // canvas coordinates, so adjoining areas with the same seed continue one pattern.
            const double v = (coarse * 0.6 + fine * 0.4 - 0.5) * 2.0 * amount;
            Set(x, y, Shade(base, 1.0 + v));
        }
    }
}

// Bresenham's algorithm in integers for all directions, stamping a square at each point. From
// (0,0) to (3,1) it visits (0,0), (1,0), (2,1) and (3,1).
void Canvas::Line(int x0, int y0, int x1, int y1, Color c, int thickness) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // An odd thickness is centred on the line; an even one has its extra pixel to the right and
    // below.
    const int half = (thickness - 1) / 2;
    for (;;) {
        FillRect(x0 - half, y0 - half, x0 - half + thickness, y0 - half + thickness, c);
        if (x0 == x1 && y0 == y1) {
            break;
        }
        // Taken before either step, so both tests see the same error and a diagonal move can
        // happen in one pass.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::FillCircle(int cx, int cy, int radius, Color c) {
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            // The extra radius / 2 rounds the outline: for radius 3 the limit is 10, so (3,1) is
            // included and the tips are three pixels wide instead of one.
            if (x * x + y * y <= radius * radius + radius / 2) {
                Set(cx + x, cy + y, c);
            }
        }
    }
}

void Canvas::Circle(int cx, int cy, int radius, Color c, int thickness) {
    const int outer = radius * radius + radius / 2;
    const int innerR = radius - thickness;
    const int inner = innerR * innerR + innerR / 2;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            const int d = x * x + y * y;
            // When the thickness exceeds the radius, innerR is negative and its square would cut a
            // hole in the middle; the first test fills the whole disc instead.
            if (d <= outer && (innerR < 0 || d > inner)) {
                Set(cx + x, cy + y, c);
            }
        }
    }
}

void Canvas::FillEllipse(int left, int top, int right, int bottom, Color c) {
    const double rx = (right - left) / 2.0;
    const double ry = (bottom - top) / 2.0;
    if (rx <= 0 || ry <= 0) {
        return;
    }
    const double cx = left + rx;
    const double cy = top + ry;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Measuring from pixel centres keeps the shape symmetric: at width 4 the outer columns
            // lie at -0.75 and +0.75.
            const double nx = (x + 0.5 - cx) / rx;
            const double ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny <= 1.0) {
                Set(x, y, c);
            }
        }
    }
}

void Canvas::FillPolygon(const std::vector<POINT>& points, Color c) {
    if (points.size() < 3) {
        return;
    }
    int minY = points[0].y;
    int maxY = points[0].y;
    for (const POINT& p : points) {
        minY = std::min(minY, static_cast<int>(p.y));
        maxY = std::max(maxY, static_cast<int>(p.y));
    }
    // Even-odd scanline fill through pixel centres.
    for (int y = minY; y < maxY; ++y) {
        const double sy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < points.size(); ++i) {
            const POINT& a = points[i];
            // The modulo joins the last point to the first, so callers need not repeat it.
            const POINT& b = points[(i + 1) % points.size()];
            // Counting one end of an edge but not the other keeps a shared vertex from counting
            // twice. Horizontal edges fail both halves, so the division below cannot be by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
                xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Picks the pixels whose centres lie from the left crossing up to, but not including,
            // the right one. Crossings at 2.3 and 5.5 fill 2 to 4, so polygons sharing an edge
            // neither overlap nor leave a gap.
            const int x0 = static_cast<int>(std::ceil(xs[i] - 0.5));
            const int x1 = static_cast<int>(std::ceil(xs[i + 1] - 0.5));
            FillRect(x0, y, x1, y + 1, c);
        }
    }
}

void Canvas::Bevel(int left, int top, int right, int bottom, Color face, bool raised) {
    FillRect(left, top, right, bottom, face);
    const Color light = Shade(face, 1.45);
    const Color dark = Shade(face, 0.55);
    const Color hi = raised ? light : dark;
    const Color lo = raised ? dark : light;
    // Draws two nested one-pixel rings. The lo sides come last and therefore own the top-right and
    // bottom-left corners.
    for (int i = 0; i < 2; ++i) {
        FillRect(left + i, top + i, right - i, top + i + 1, hi);
        FillRect(left + i, top + i, left + i + 1, bottom - i, hi);
        FillRect(left + i, bottom - i - 1, right - i, bottom - i, lo);
        FillRect(right - i - 1, top + i, right - i, bottom - i, lo);
    }
}

void Canvas::Blit(const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.height_; ++sy) {
        for (int sx = 0; sx < src.width_; ++sx) {
            Set(x + sx, y + sy, src.Get(sx, sy));
        }
    }
}

void Canvas::BlitKeyed(const Canvas& src, int x, int y, Color skip) {
    for (int sy = 0; sy < src.height_; ++sy) {
        for (int sx = 0; sx < src.width_; ++sx) {
            const Color c = src.Get(sx, sy);
            if (c != skip) {
                Set(x + sx, y + sy, c);
            }
        }
    }
}

// Nearest-neighbour scaling. Multiplying before dividing keeps the integer precision and the index
// below the source size: from 4 to 8 columns, x = 5 reads column 2.
void Canvas::BlitScaled(const Canvas& src, int left, int top, int right, int bottom) {
    const int w = right - left;
    const int h = bottom - top;
    if (w <= 0 || h <= 0 || src.width_ == 0 || src.height_ == 0) {
        return;
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Set(left + x, top + y, src.Get(x * src.width_ / w, y * src.height_ / h));
        }
    }
}

Canvas Canvas::Crop(int left, int top, int right, int bottom) const {
    Canvas out(right - left, bottom - top);
    // Bounded by the new canvas, whose constructor has already turned a negative size into 0.
    for (int y = 0; y < out.height_; ++y) {
        for (int x = 0; x < out.width_; ++x) {
            out.Set(x, y, Get(left + x, top + y));
        }
    }
    return out;
}

Canvas Canvas::MirroredX() const {
    Canvas out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            out.Set(width_ - 1 - x, y, Get(x, y));
        }
    }
    return out;
}

Canvas Canvas::Turned(int quarterTurns) const {
    // Brings any count, negative ones included, into 0 to 3; -1 becomes 3.
    const int q = ((quarterTurns % 4) + 4) % 4;
    if (q == 0) {
        return *this;
    }
    const bool swap = q % 2 == 1;
    Canvas out(swap ? height_ : width_, swap ? width_ : height_);
    for (int t = 0; t < height_; ++t) {
        for (int u = 0; u < width_; ++u) {
            const Color c = Get(u, t);
            // One turn is clockwise, taking the top-left pixel to the top-right; three turns take
            // it to the bottom-left. Each source pixel has its own destination, so the new canvas
            // is fully overwritten.
            if (q == 1) {
                out.Set(height_ - 1 - t, u, c);
            } else if (q == 2) {
                out.Set(width_ - 1 - u, height_ - 1 - t, c);
            } else {
                out.Set(t, width_ - 1 - u, c);
            }
        }
    }
    return out;
}

plat::Picture Canvas::ToPicture() const {
    plat::Picture out;
    out.width = width_;
    out.height = height_;
    out.pixels = pixels_;
    return out;
}

void Canvas::Replace(Color from, Color to) {
    std::replace(pixels_.begin(), pixels_.end(), from, to);
}

}  // namespace gen
