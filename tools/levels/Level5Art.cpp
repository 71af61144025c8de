#include "tools/Canvas.h"
#include "tools/Paint.h"
#include "tools/levels/Level5.h"

// Level 5's own pictures: the items it places (the ladder, the glass, the
// bearing), the note with its blurred small view, and the door whose hinge
// needs the bearing.
namespace gen {
namespace {

constexpr Color kWood = Rgb(150, 100, 50);
constexpr Color kSteel = Rgb(170, 176, 190);
constexpr Color kPaper = Rgb(236, 226, 190);

void PaintLadder(Canvas& c) {
    c.FillRect(3, 1, 6, 24, kWood);
    c.FillRect(14, 1, 17, 24, kWood);
    for (int y = 4; y < 24; y += 6) c.FillRect(6, y, 14, y + 2, Shade(kWood, 1.25));
}

void PaintGlass(Canvas& c) {
    c.Line(13, 12, 19, 17, Rgb(90, 60, 30), 3);
    c.FillCircle(8, 7, 6, Rgb(60, 60, 70));
    c.FillCircle(8, 7, 4, Rgb(170, 210, 240));
    c.FillRect(6, 4, 8, 6, Rgb(240, 250, 255));
}

void PaintBearing(Canvas& c) {
    c.FillCircle(7, 7, 7, Rgb(70, 74, 86));
    c.FillCircle(7, 7, 5, kSteel);
    c.FillCircle(7, 7, 2, Rgb(70, 74, 86));
    c.FillRect(4, 3, 6, 5, Rgb(240, 240, 250));
}

// A sheet of paper pinned to a post.
void PaintNote(Canvas& c) {
    c.FillRect(10, 12, 14, 26, Shade(kWood, 0.7));
    c.FillRect(2, 1, 22, 15, kPaper);
    c.FrameRect(2, 1, 22, 15, Rgb(150, 130, 90));
    for (int y = 5; y < 13; y += 3) c.FillRect(5, y, 19, y + 1, Rgb(160, 150, 130));
    c.FillCircle(12, 2, 1, Rgb(200, 40, 40));
}

// Without the glass the digits are a smudge.
void PaintSmallNote(Canvas& c) {
    c.Fill(Rgb(60, 50, 40));
    c.FillRect(10, 10, c.Width() - 10, c.Height() - 10, kPaper);
    TextCentered(c, Rect(0, 24, c.Width(), 44), "Tiny numbers,", Rgb(90, 60, 30));
    TextCentered(c, Rect(0, 44, c.Width(), 64), "too small to read.", Rgb(90, 60, 30));
    for (int i = 0; i < 5; ++i) c.FillRect(90 + 12 * i, 90, 96 + 12 * i, 96, Rgb(120, 90, 60));
}

// A board where the ladder goes, with two hooks at its top and a ladder
// chalked on it; the ladder, once set up, leans over it.
void PaintLadderHooks(Canvas& c) {
    const int w = c.Width(), h = c.Height();
    c.FillRect(0, 0, w, h, Shade(kWood, 0.55));
    c.FrameRect(0, 0, w, h, Shade(kWood, 0.35));
    const Color chalk = Rgb(226, 226, 214);
    for (int y = 8; y < h - 2; y += 6) {
        c.FillRect(7, y, 9, y + 3, chalk);
        c.FillRect(25, y, 27, y + 3, chalk);
    }
    for (int y = 12; y < h - 4; y += 10)
        for (int x = 11; x < 24; x += 5) c.FillRect(x, y, x + 3, y + 2, chalk);
    for (const int x : {5, 23}) {
        c.FillRect(x, 1, x + 6, 4, kSteel);
        c.FillRect(x + 4, 4, x + 6, 8, kSteel);
    }
}

// A box with a lid of nine squares, where the cubes go.
void PaintCubeBox(Canvas& c) {
    const int w = c.Width(), h = c.Height();
    c.FillRect(0, 0, w, h, Shade(kWood, 0.8));
    c.FrameRect(0, 0, w, h, Shade(kWood, 0.45));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            c.FillRect(2 + 4 * col, 2 + 4 * row, 5 + 4 * col, 5 + 4 * row, Rgb(40, 60, 40));
    c.FillRect(1, 14, w - 1, 15, Shade(kWood, 0.45));
    for (int y = 18; y < h - 2; y += 4) c.FillRect(3, y, w - 3, y + 1, Shade(kWood, 0.6));
}

// The closed door (left 8 columns) and the same door swung open (right 8).
void PaintHingeDoor(Canvas& c) {
    c.FillRect(0, 0, 8, c.Height(), Rgb(110, 74, 40));
    for (int y = 6; y < c.Height(); y += 12) c.FillRect(0, y, 8, y + 2, Shade(Rgb(110, 74, 40), 0.6));
    c.FillRect(0, 10, 3, 16, kSteel);
    c.FillRect(0, c.Height() - 16, 3, c.Height() - 10, kSteel);
    c.FillRect(8, 0, 11, c.Height(), Rgb(110, 74, 40));
    c.FillRect(8, 10, 11, 16, kSteel);
}

}  // namespace

bool AddLevel5Art(Catalogue& catalogue) {
    bool ok = true;
    ok &= catalogue.Add(MakePicture(kL5LadderPicture, 20, 24, KeyUse::TopLeft, PaintLadder));
    ok &= catalogue.Add(MakePicture(kL5GlassPicture, 20, 18, KeyUse::TopLeft, PaintGlass));
    ok &= catalogue.Add(MakePicture(kL5BearingPicture, 14, 14, KeyUse::TopLeft, PaintBearing));
    ok &= catalogue.Add(MakePicture(kL5NotePicture, 24, 26, KeyUse::White, PaintNote));
    ok &= catalogue.Add(MakePicture(kL5SmallNotePicture, 240, 140, KeyUse::TopLeft, PaintSmallNote));
    ok &= catalogue.Add(MakePicture(kL5LadderHooksPicture, 34, 51, KeyUse::None, PaintLadderHooks));
    ok &= catalogue.Add(MakePicture(kL5CubeBoxPicture, 15, 27, KeyUse::None, PaintCubeBox));
    ok &= catalogue.Add(MakePicture(kL5BearingDoorPicture, 16, 68, KeyUse::White, PaintHingeDoor));
    return ok;
}

}  // namespace gen
