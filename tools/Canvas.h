#pragma once

#include <cstdint>
#include <vector>

#include "platform/Picture.h"
#include "platform/Types.h"

// A picture being drawn in memory: 32-bit pixels 0xAARRGGBB, top row first,
// the layout the picture writers take. Rectangles are {left, top, right,
// bottom} with right and bottom outside, as everywhere in the game.
namespace gen {

using Color = uint32_t;

constexpr Color Rgb(int r, int g, int b) {
    return 0xFF000000u | (static_cast<uint32_t>(r & 0xFF) << 16) |
           (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
}
constexpr int RedOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>(c & 0xFF); }

// The key colour of every keyed picture. Nothing else drawn into a keyed
// picture may fall on white's 16-bit value, or it would turn transparent.
constexpr Color kKey = Rgb(255, 255, 255);
constexpr Color kBlack = Rgb(0, 0, 0);

// True when c lands on the same RGB565 value as white.
constexpr bool LooksWhite565(Color c) {
    return RedOf(c) >= 248 && GreenOf(c) >= 252 && BlueOf(c) >= 248;
}

// c scaled toward black (f < 1) or toward white (f > 1), clamped.
Color Shade(Color c, double f);
// Linear mix, t = 0 gives a, t = 1 gives b.
Color Mix(Color a, Color b, double t);

// Deterministic value noise in 0..1 for textures (no global random state).
double Noise2(int x, int y, uint32_t seed);

class Canvas {
public:
    Canvas(int width, int height, Color fill = kKey);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<Color>& Pixels() const { return pixels_; }
    // The same pixels in the form the picture writers take.
    plat::Picture ToPicture() const;

    Color Get(int x, int y) const;
    void Set(int x, int y, Color c);  // outside the canvas: nothing

    void Fill(Color c);
    void FillRect(int left, int top, int right, int bottom, Color c);
    void FillRect(const RECT& r, Color c) { FillRect(r.left, r.top, r.right, r.bottom, c); }
    void FrameRect(int left, int top, int right, int bottom, Color c, int thickness = 1);
    void FrameRect(const RECT& r, Color c, int thickness = 1) {
        FrameRect(r.left, r.top, r.right, r.bottom, c, thickness);
    }
    void VerticalGradient(int left, int top, int right, int bottom, Color topColor, Color bottomColor);
    void HorizontalGradient(int left, int top, int right, int bottom, Color leftColor, Color rightColor);
    // Random-looking variation of every pixel of the rectangle around base.
    void Texture(int left, int top, int right, int bottom, Color base, double amount, uint32_t seed);

    void Line(int x0, int y0, int x1, int y1, Color c, int thickness = 1);
    void FillCircle(int cx, int cy, int radius, Color c);
    void Circle(int cx, int cy, int radius, Color c, int thickness = 1);
    void FillEllipse(int left, int top, int right, int bottom, Color c);
    void FillPolygon(const std::vector<POINT>& points, Color c);
    // A raised button face: bevelled rectangle.
    void Bevel(int left, int top, int right, int bottom, Color face, bool raised = true);
    void Bevel(const RECT& r, Color face, bool raised = true) {
        Bevel(r.left, r.top, r.right, r.bottom, face, raised);
    }

    // Copies src with its top-left corner at (x, y); pixels equal to skip
    // (when given) are left out.
    void Blit(const Canvas& src, int x, int y);
    void BlitKeyed(const Canvas& src, int x, int y, Color skip);
    // Copies src scaled by nearest pixel into the rectangle.
    void BlitScaled(const Canvas& src, int left, int top, int right, int bottom);
    Canvas Crop(int left, int top, int right, int bottom) const;
    Canvas MirroredX() const;
    // Turned clockwise by quarter turns (1 to 3).
    Canvas Turned(int quarterTurns) const;
    // Every pixel of exactly from becomes to.
    void Replace(Color from, Color to);

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace gen
