// The hero's sprite sheet "mopsel.png": one strip of 39 cells of 29 x 53,
// which the picture loader folds into two bands of 20 and 19 cells.
#include <algorithm>
#include <vector>

#include "tools/Catalogue.h"
#include "tools/Paint.h"

namespace gen {
namespace {

constexpr int kCellW = 29;
constexpr int kCellH = 53;
// PoseOfCell has to answer for each index below this count; the strip's width follows from it.
constexpr int kCells = 39;

constexpr Color kFur = Rgb(206, 156, 96);
constexpr Color kMask = Rgb(58, 40, 30);
constexpr Color kShirt = Rgb(206, 58, 48);
constexpr Color kTrousers = Rgb(52, 72, 160);
constexpr Color kShoe = Rgb(36, 28, 22);
constexpr Color kOutline = Rgb(24, 18, 14);

// A pose of the figure facing right, in cell pixels.
struct Pose {
    int lean = 0;         // head and chest shifted forward
    int drop = 0;         // whole upper body lowered (crouch)
    // Hands and feet are absolute cell positions: Figure does not move them with lean or drop, so
    // a pose that lowers the body has to place them itself.
    POINT frontHand{20, 34};
    POINT backHand{11, 34};
    POINT frontFoot{18, 51};
    POINT backFoot{11, 51};
    int frontKnee = 0;    // knee pushed forward (bent leg)
    int backKnee = 0;
    bool back = false;    // seen from behind (on a ladder)
};

void Limb(Canvas& c, POINT a, POINT mid, POINT b, Color color, int thickness) {
    // Both outline strokes come before both fills; otherwise the second outline would cut a dark
    // band across the first fill at the joint. The two extra pixels leave a rim of one on each
    // side.
    c.Line(a.x, a.y, mid.x, mid.y, kOutline, thickness + 2);
    c.Line(mid.x, mid.y, b.x, b.y, kOutline, thickness + 2);
    c.Line(a.x, a.y, mid.x, mid.y, color, thickness);
    c.Line(mid.x, mid.y, b.x, b.y, color, thickness);
}

void Leg(Canvas& c, POINT hip, POINT foot, int knee) {
    // The knee is the midpoint of hip and foot, pushed sideways. Standing, the front hip (16, 35)
    // and foot (18, 51) give a knee at (17, 43).
    const POINT k{(hip.x + foot.x) / 2 + knee, (hip.y + foot.y) / 2};
    Limb(c, hip, k, foot, kTrousers, 3);
    // The shoe reaches further right than left of the foot point, so the toe points where the
    // figure faces.
    c.FillRect(foot.x - 2, foot.y - 2, foot.x + 4, foot.y + 1, kShoe);
}

void Arm(Canvas& c, POINT shoulder, POINT hand) {
    const POINT elbow{(shoulder.x + hand.x) / 2, (shoulder.y + hand.y) / 2 + 1};
    Limb(c, shoulder, elbow, hand, kShirt, 2);
    c.FillCircle(hand.x, hand.y, 1, kFur);
}

void Figure(Canvas& c, const Pose& p) {
    const int d = p.drop;
    // Lean grows upwards: the hips ignore it, shoulders and body take half, the head takes all.
    // With lean 5 the shoulders move 2 pixels and the head 5, which tilts the figure.
    const POINT hipBack{12, 35 + d};
    const POINT hipFront{16, 35 + d};
    const POINT shoulderBack{12 + p.lean / 2, 22 + d};
    const POINT shoulderFront{17 + p.lean / 2, 22 + d};
    // Far limbs first, so the near ones stand in front.
    Leg(c, hipBack, p.backFoot, p.backKnee);
    Arm(c, shoulderBack, p.backHand);
    // Curly tail behind.
    if (!p.back) {
        c.Circle(7, 31 + d, 2, kMask);
    }
    // Body.
    c.FillEllipse(8 + p.lean / 2, 19 + d, 22 + p.lean / 2, 38 + d, kOutline);
    c.FillEllipse(9 + p.lean / 2, 20 + d, 21 + p.lean / 2, 37 + d, kShirt);
    c.FillRect(10 + p.lean / 2, 33 + d, 20 + p.lean / 2, 37 + d, kTrousers);
    // Head.
    const int hx = 14 + p.lean;
    const int hy = 11 + d;
    c.FillCircle(hx, hy, 9, kOutline);
    c.FillCircle(hx, hy, 8, kFur);
    if (p.back) {
        c.FillEllipse(hx - 10, hy - 7, hx - 4, hy + 2, kMask);
        c.FillEllipse(hx + 4, hy - 7, hx + 10, hy + 2, kMask);
        c.FillRect(hx - 3, hy + 3, hx + 4, hy + 5, Shade(kFur, 0.8));
    } else {
        c.FillEllipse(hx - 8, hy - 8, hx - 2, hy + 1, kMask);  // ear
        c.FillEllipse(hx + 1, hy - 1, hx + 10, hy + 8, kMask);  // muzzle, to the front
        c.FillCircle(hx + 8, hy + 1, 1, kBlack);                // nose
        c.FillCircle(hx + 3, hy - 3, 2, kLight);                // eye
        c.Set(hx + 4, hy - 3, kBlack);
        c.Line(hx + 3, hy + 6, hx + 7, hy + 6, Rgb(220, 80, 90));  // tongue
    }
    Leg(c, hipFront, p.frontFoot, p.frontKnee);
    Arm(c, shoulderFront, p.frontHand);
}

Pose Standing() { return Pose{}; }

Pose Walking(int phase) {  // phase 0..5 of the walk cycle
    // Cells use phases 1 to 5. Feet and hands swing against each other: phase 1 has s = -6, so the
    // front foot is at 9, the back foot at 20 and the front hand at 22. When s is 0 the front foot
    // is lifted two rows, as the feet are then one pixel apart.
    static const int kSwing[6] = {0, -6, -3, 0, 3, 6};
    const int s = kSwing[phase];
    Pose p;
    p.frontFoot = {15 + s, 51 - (s == 0 ? 2 : 0)};
    p.backFoot = {14 - s, 51};
    p.frontKnee = s < 0 ? 2 : 1;
    p.frontHand = {16 - s, 33};
    p.backHand = {15 + s, 33};
    return p;
}

Pose Pushing(int phase) {
    static const int kStep[6] = {0, -3, -1, 1, 3, 5};
    const int s = kStep[phase];
    Pose p;
    p.lean = 5;
    p.drop = 2;
    // The hands stay put at the right edge of the 29-pixel cell while the feet step. The back foot
    // moves half as far the other way: it is at 9 when the front one is at 11, and at 6 when that
    // is at 19.
    p.frontHand = {28, 25};
    p.backHand = {27, 28};
    p.frontFoot = {14 + s, 51};
    p.backFoot = {8 - s / 2, 51};
    p.backKnee = -1;
    return p;
}

Pose Hanging() {
    Pose p;
    p.frontHand = {18, 1};
    p.backHand = {12, 1};
    p.frontFoot = {17, 50};
    p.backFoot = {12, 49};
    p.frontKnee = 2;
    return p;
}

Pose Climbing(int phase) {  // ladder, from behind
    Pose p;
    p.back = true;
    // Rows count downwards, so -1 raises the back hand: phase 0 puts it at row 2 and the front
    // hand at row 14, and phase 2 swaps the two rows.
    const int up = phase == 1 ? 0 : (phase == 0 ? -1 : 1);
    p.backHand = {8, 8 + 6 * up};
    p.frontHand = {21, 8 - 6 * up};
    p.backFoot = {10, 50 + 2 * up};
    p.frontFoot = {19, 50 - 2 * up};
    p.backKnee = -2;
    p.frontKnee = 2;
    return p;
}

Pose OnRope(int phase) {
    Pose p;
    // s runs from -1 to 1: the hands are 16 rows apart in phase 0 and level at row 6 in phase 2.
    const int s = phase - 1;
    p.frontHand = {21, 2 + 4 * s};
    p.backHand = {20, 10 - 4 * s};
    p.frontFoot = {20, 46 + 2 * s};
    p.backFoot = {16, 50 - 2 * s};
    p.frontKnee = 3;
    return p;
}

Pose Jumping() {
    Pose p;
    p.frontHand = {24, 10};
    p.backHand = {8, 12};
    p.frontFoot = {20, 44};
    p.backFoot = {9, 47};
    p.frontKnee = 4;
    p.backKnee = -3;
    return p;
}

Pose Crouching() {
    Pose p;
    p.drop = 6;
    p.frontHand = {22, 38};
    p.backHand = {10, 39};
    p.frontFoot = {19, 51};
    p.backFoot = {10, 51};
    p.frontKnee = 4;
    p.backKnee = 2;
    return p;
}

Pose Falling() {
    Pose p;
    p.frontHand = {25, 6};
    p.backHand = {4, 8};
    p.frontFoot = {22, 49};
    p.backFoot = {7, 50};
    return p;
}

// The right-facing pose of each cell, and whether the cell shows it mirrored.
struct CellPose {
    Pose pose;
    bool mirrored;
};

CellPose PoseOfCell(int cell) {
    if (cell == 0) return {Standing(), false};
    if (cell >= 1 && cell <= 5) return {Walking(cell), false};
    if (cell >= 6 && cell <= 10) return {Walking(cell - 5), true};
    if (cell == 11) return {Standing(), true};
    if (cell == 12) return {Hanging(), false};
    if (cell == 13) return {Hanging(), true};
    if (cell >= 14 && cell <= 16) return {Climbing(cell - 14), false};
    if (cell >= 17 && cell <= 19) return {OnRope(cell - 17), true};
    if (cell >= 20 && cell <= 22) return {OnRope(cell - 20), false};
    if (cell >= 23 && cell <= 28) return {Pushing(cell - 23), false};
    // Pushing left has four cells against six to the right, and they show phases 1 to 4.
    if (cell >= 29 && cell <= 32) return {Pushing(cell - 28), true};
    if (cell == 33) return {Jumping(), false};
    if (cell == 34) return {Jumping(), true};
    if (cell == 35) return {Crouching(), false};
    if (cell == 36) return {Falling(), false};
    if (cell == 37) return {Crouching(), true};
    return {Falling(), true};  // 38
}

// The figure spread sideways over the whole cell: the hero is hurt anywhere
// in his box, so he is drawn across all of it.
Canvas FillWidth(const Canvas& figure) {
    // left starts at the width and right at 0, so a canvas with nothing but the key colour is
    // returned as it is. right is exclusive: a figure in columns 5 to 23 gives 5 and 24, and those
    // 19 columns are stretched to the full width with the height unchanged.
    int left = figure.Width(), right = 0;
    for (int y = 0; y < figure.Height(); ++y)
        for (int x = 0; x < figure.Width(); ++x)
            if (figure.Get(x, y) != kKey) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
    if (left >= right) return figure;
    Canvas filled(figure.Width(), figure.Height(), kKey);
    filled.BlitScaled(figure.Crop(left, 0, right, figure.Height()), 0, 0, figure.Width(), figure.Height());
    return filled;
}

void PaintHeroSheet(Canvas& c) {
    for (int cell = 0; cell < kCells; ++cell) {
        const CellPose cp = PoseOfCell(cell);
        // Each cell gets its own canvas, so FillWidth measures this figure alone.
        Canvas figure(kCellW, kCellH, kKey);
        Figure(figure, cp.pose);
        const Canvas filled = FillWidth(figure);
        c.Blit(cp.mirrored ? filled.MirroredX() : filled, cell * kCellW, 0);
    }
    // The sheet is registered with KeyUse::TopLeft, so its corner must hold the key colour
    // whatever the first cell painted there.
    c.Set(0, 0, kKey);
}

}  // namespace

void AddHeroPictures(Catalogue& cat) {
    // 39 cells of 29 x 53 in one strip, 1131 pixels wide.
    cat.Add(MakePicture("mopsel.png", kCellW * kCells, kCellH, KeyUse::TopLeft, PaintHeroSheet,
                        {kCellW, kCellH, kCells, 1}));
}

}  // namespace gen
