// Level 3's own object pictures.
#include <string>

#include "objects/AssemblyPuzzle.h"
#include "tools/Canvas.h"
#include "tools/Paint.h"
#include "tools/levels/Level3.h"
#include "tools/levels/LevelParts.h"

namespace gen {
namespace {

using namespace level3;

constexpr Color kWood = Rgb(150, 100, 50);
constexpr Color kSteel = Rgb(120, 130, 145);

// A crate of planks with a cross brace.
void PaintCrate(Canvas& c) {
    const int w = c.Width(), h = c.Height();
    c.FillRect(1, 1, w - 1, h, kWood);
    c.FrameRect(1, 1, w - 1, h, Shade(kWood, 0.5), 2);
    c.Line(2, 2, w - 3, h - 2, Shade(kWood, 0.65), 2);
    c.Line(w - 3, 2, 2, h - 2, Shade(kWood, 0.65), 2);
}

// Left half the open pit, a black hole with a stony rim; right half the
// same hole covered all over by planks.
void PaintPit(Canvas& c) {
    const int half = c.Width() / 2, h = c.Height();
    for (int x0 : {0, half}) {
        c.FillRect(x0, 0, x0 + half, h, Rgb(110, 90, 70));
        c.FillRect(x0 + 3, 2, x0 + half - 3, h, Rgb(10, 8, 6));
    }
    for (int x = half + 1; x < 2 * half - 1; x += 8) {
        c.FillRect(x, 0, x + 7, h, kWood);
        c.FrameRect(x, 0, x + 7, h, Shade(kWood, 0.5));
        c.FillCircle(x + 3, 3, 1, Shade(kWood, 0.4));
    }
    c.Set(0, 0, kKey);
}

// A steel lift plate with rivets; the top-left pixel is the key.
void PaintLift(Canvas& c) {
    c.Bevel(0, 0, c.Width(), c.Height(), kSteel);
    for (int x = 4; x < c.Width(); x += 10) c.FillCircle(x, c.Height() / 2, 1, Shade(kSteel, 0.5));
    c.Set(0, 0, kKey);
}

// A tall dark cabinet with a notice pinned to it.
void PaintCabinet(Canvas& c) {
    const int w = c.Width(), h = c.Height();
    c.FillRect(1, 1, w - 1, h, Rgb(70, 50, 40));
    c.FrameRect(1, 1, w - 1, h, Rgb(40, 28, 20), 2);
    c.FillRect(5, 6, w - 5, 20, Rgb(200, 190, 160));
    for (int y = 9; y < 19; y += 3) c.FillRect(7, y, w - 7, y + 1, Rgb(90, 80, 70));
    c.FillCircle(w / 2, 6, 1, Rgb(200, 40, 40));
    c.FillRect(w - 8, 26, w - 5, 30, kGold);  // the handle
}

// The plan the lamp shows: the six parts where they belong, numbered.
void PaintPlan(Canvas& c) {
    c.Fill(Rgb(230, 220, 190));
    c.FrameRect(0, 0, c.Width(), c.Height(), Rgb(120, 90, 60), 3);
    TextCentered(c, R(0, 6, c.Width(), 24), "How the parts fit together", Rgb(60, 40, 20));
    // The parts at their places on the board.
    for (int i = 0; i < 6; ++i) {
        const RECT p = AssemblyPartRect(i);
        const RECT r = R(p.left - 150, p.top - 115, p.right - 150, p.bottom - 115);
        c.FillRect(r, Mix(Rgb(240, 190, 70), Rgb(80, 120, 190), i / 5.0));
        c.FrameRect(r, Rgb(60, 40, 20), 2);
        OutlinedTextCentered(c, r, std::to_string(i + 1), kLight);
    }
    TextCentered(c, R(0, c.Height() - 24, c.Width(), c.Height() - 6), "Parts 3 and 4 fit either way up",
                 Rgb(60, 40, 20));
    c.Set(0, 0, kKey);
}

// Four cells of 28 x 25: the springboard pressed down further in each.
void PaintSpring(Canvas& c) {
    for (int cell = 0; cell < 4; ++cell) {
        const int x = 28 * cell;
        const int press = cell * 3;
        c.FillRect(x + 2, 21, x + 26, 25, Rgb(70, 70, 80));
        for (int k = 0; k < 3; ++k) {
            const int y = 18 - k * (5 - cell);
            c.Line(x + 6, y, x + 22, y - 2, Rgb(200, 200, 210), 2);
        }
        c.Bevel(x + 1, 4 + press, x + 27, 9 + press, Rgb(200, 60, 50));
    }
    c.Set(0, 0, kKey);
}

// A wooden platform on rollers; the top-left pixel is the key.
void PaintSlider(Canvas& c) {
    const int w = c.Width(), h = c.Height();
    c.FillRect(0, 0, w, h - 3, kWood);
    c.FrameRect(0, 0, w, h - 3, Shade(kWood, 0.55));
    for (int x = 6; x < w; x += 14) c.FillCircle(x, h - 3, 2, Rgb(60, 60, 60));
    c.Set(0, 0, kKey);
}

// A glowing stone step that will not last.
void PaintStep(Canvas& c) {
    const int w = c.Width(), h = c.Height();
    c.Bevel(1, 1, w - 1, h, Rgb(90, 170, 200));
    c.FillRect(6, h / 2 - 2, w - 6, h / 2 + 2, Rgb(220, 250, 255));
}

// A steel bar to hang from, on its trolley.
void PaintBar(Canvas& c) {
    const int w = c.Width(), h = c.Height();
    c.FillRect(0, 2, w, h - 1, kSteel);
    c.FrameRect(0, 2, w, h - 1, Shade(kSteel, 0.5));
    c.FillRect(w / 2 - 3, 0, w / 2 + 3, 3, Rgb(60, 60, 70));
}

// An empty gilt frame with a question mark: the picture goes here. Drawn
// unkeyed, so it is frame all over.
void PaintFrame(Canvas& c) {
    const int w = c.Width(), h = c.Height();
    c.Fill(kGold);
    c.FrameRect(0, 0, w, h, Shade(kGold, 0.6));
    c.FillRect(3, 3, w - 3, h - 3, Rgb(200, 200, 190));
    TextCentered(c, R(0, 0, w, h), "?", Rgb(80, 40, 10));
}

// An oil lamp with its flame.
void PaintLamp(Canvas& c) {
    c.FillEllipse(4, 12, 20, 22, Rgb(180, 120, 40));
    c.FillRect(10, 6, 14, 13, Rgb(150, 150, 160));
    c.FillEllipse(9, 1, 15, 8, Rgb(255, 190, 40));
    c.FillEllipse(11, 3, 13, 7, Rgb(255, 250, 200));
    c.Line(19, 14, 23, 18, Rgb(120, 80, 30), 2);
}

}  // namespace

bool AddLevel3Pictures(Catalogue& cat) {
    const KeyUse W = KeyUse::White;
    const KeyUse T = KeyUse::TopLeft;
    bool ok = true;
    ok &= cat.Add(MakePicture(kCratePicture, kCrate.right - kCrate.left, kCrate.bottom - kCrate.top + 1, W, PaintCrate));
    ok &= cat.Add(MakePicture(kPitPicture, 2 * kPitWidth, 17, W, PaintPit));
    ok &= cat.Add(MakePicture(kLiftPicture, kLift.right - kLift.left, kLift.bottom - kLift.top, T, PaintLift));
    ok &= cat.Add(MakePicture(kCabinetPicture, kCabinet.right - kCabinet.left, kCabinet.bottom - kCabinet.top, W,
                              PaintCabinet));
    ok &= cat.Add(MakePicture(kPlanPicture, 300, 260, W, PaintPlan));
    ok &= cat.Add(MakePicture(kSpringPicture, 112, 25, T, PaintSpring, {28, 25, 4, 1}));
    ok &= cat.Add(MakePicture(kSliderPicture, kShelf1.right - kShelf1.left, kShelf1.bottom - kShelf1.top, T,
                              PaintSlider));
    ok &= cat.Add(MakePicture(kStepPicture, kStep.right - kStep.left, kStep.bottom - kStep.top + 1, W, PaintStep));
    ok &= cat.Add(MakePicture(kBarPicture, kBar.right - kBar.left, kBar.bottom - kBar.top, W, PaintBar));
    ok &= cat.Add(MakePicture("lv_lamp.png", 24, 24, T, PaintLamp));
    const RECT& frame = CAssemblyPuzzle::kPuzzleRect;
    ok &= cat.Add(MakePicture(kFramePicture, frame.right - frame.left, frame.bottom - frame.top, KeyUse::None,
                              PaintFrame));
    return ok;
}

}  // namespace gen
