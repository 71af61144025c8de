// Level 4's own object pictures and sounds: the hazards and platforms of its
// road, the altar, and the items it names.
#include <cmath>
#include <string>

#include "objects/MysticStonesPuzzle.h"
#include "tools/Paint.h"
#include "tools/levels/LevelArt.h"
#include "tools/levels/Level4Design.h"
#include "tools/levels/LevelParts.h"

namespace gen {
namespace {

// These base colours are shared: the stone tone serves the crumbling slab and both altar pictures,
// the steel tone the piston and the lift. Edges and highlights come from Shade, so changing one
// value here recolours several pictures together.
constexpr Color kStone = Rgb(120, 112, 100);
constexpr Color kSteel = Rgb(150, 156, 170);
constexpr Color kPurple = Rgb(90, 60, 140);

// A drop rising (cell 0) and falling (cell 1), then four splash cells, the
// first the little puddle left on the floor.
void PaintDrip(Canvas& c) {
    const Color water = Rgb(70, 140, 220);
    c.FillCircle(7, 6, 5, water);               // rising: round end up
    c.FillPolygon({{2, 7}, {12, 7}, {7, 17}}, water);
    c.FillCircle(14 + 7, 12, 5, water);          // falling: point up
    c.FillPolygon({{14 + 2, 11}, {14 + 12, 11}, {14 + 7, 1}}, water);
    // The splash cells are 32 wide and start after the two 14-pixel drop cells, so the sheet is 28
    // + 4 * 32 = 156 wide. The puddle grows from 20 pixels across in cell 0 to the full 32 in cell
    // 3.
    for (int cell = 0; cell < 4; ++cell) {
        const int x = 28 + 32 * cell;
        c.FillEllipse(x + 6 - cell * 2, 11, x + 26 + cell * 2, 15, Shade(water, 0.8));
        // Cell 0 makes no pass through this loop, which also keeps the division by cell * 2 away
        // from zero. Cell 3 throws six droplets, the odd ones 3 pixels higher.
        for (int k = 0; k < cell * 2; ++k) {
            const int dx = x + 5 + k * 22 / (cell * 2);
            c.FillCircle(dx, 9 - (k % 2) * 3 - cell, 2, water);
        }
    }
    c.Set(0, 0, kKey);
}

// Eight cells: the slab whole, then cracking and falling apart.
void PaintCrumble(Canvas& c) {
    for (int cell = 0; cell < 8; ++cell) {
        const int x = 34 * cell;
        // The slab loses this many pixels of width in all, half from each side, while its top
        // sinks and its bottom rises. Cell 7 has gone = 14, which leaves x + 7 to x + 27 and rows
        // 4 to 10 of the full 34 x 17.
        const int gone = cell * 2;
        c.FillRect(x + gone / 2, gone / 3, x + 34 - gone / 2, 17 - gone / 2, kStone);
        c.FillRect(x + gone / 2, gone / 3, x + 34 - gone / 2, gone / 3 + 3, Shade(kStone, 1.3));
        for (int k = 0; k < cell; ++k) c.Line(x + 4 + 4 * k, 2, x + 2 + 4 * k, 15, Shade(kStone, 0.4));
        // Comes after the slab and the cracks so that the gap cuts through both. In cell 4 the
        // slab runs from x + 4 to x + 30, so two halves of 10 pixels remain.
        if (cell >= 4) c.FillRect(x + 14, 0, x + 20, 17, kKey);  // broken in two
    }
    c.Set(0, 0, kKey);
}

// The cap (top 15 rows) and the rod with its crushing foot.
void PaintPiston(Canvas& c) {
    c.Bevel(0, 0, 25, 15, Shade(kSteel, 0.8));
    c.FillRect(8, 15, 17, 70, kSteel);
    c.FillRect(10, 15, 12, 70, Shade(kSteel, 1.3));
    c.Bevel(0, 70, 25, 85, Rgb(170, 60, 50));
    for (int x = 2; x < 25; x += 5) c.FillPolygon({{x, 80}, {x + 4, 80}, {x + 2, 84}}, Rgb(60, 60, 60));
    // The cap's bevel covers the corner, and the picture is added with KeyUse::TopLeft, so without
    // this pixel the bevel's colour would become the key.
    c.Set(0, 0, kKey);
}

// Three cells of the spider's legs, its anchor and its thread.
void PaintSpider(Canvas& c) {
    const Color body = Rgb(40, 30, 30);
    for (int cell = 0; cell < 3; ++cell) {
        const int x = 26 * cell;
        // The legs reach the cell's edges, so it hurts only where it is drawn.
        for (int leg = 0; leg < 4; ++leg) {
            const int y = 1 + leg * 7 + (leg + cell) % 3 - (leg == 3 ? 2 : 0);
            c.Line(x + 13, 13, x + 1, y, body, 2);
            c.Line(x + 13, 13, x + 24, y, body, 2);
        }
        c.FillEllipse(x + 7, 6, x + 19, 22, body);
        c.FillCircle(x + 10, 10, 1, Rgb(230, 40, 40));
        c.FillCircle(x + 16, 10, 1, Rgb(230, 40, 40));
    }
    c.Bevel(78, 0, 104, 13, Rgb(90, 70, 50));
    c.FillRect(106, 0, 108, 40, Rgb(200, 200, 210));
}

void PaintLift(Canvas& c) {
    c.Bevel(0, 0, c.Width(), c.Height(), kSteel);
    // In the 40-pixel plate the slots start at 4, 12, 20, 28 and 36, the last ending flush with
    // the right edge.
    for (int x = 4; x < c.Width(); x += 8) c.FillRect(x, 4, x + 4, c.Height() - 4, Shade(kSteel, 0.7));
    c.Set(0, 0, kKey);
}

// Drawn opaque, every pixel shown: a spiked stone block, square like the
// place it hurts.
void PaintBouncer(Canvas& c) {
    const int w = c.Width(), h = c.Height();
    c.Texture(0, 0, w, h, Rgb(120, 96, 80), 0.3, 44);
    c.FrameRect(0, 0, w, h, Rgb(60, 44, 36), 2);
    for (int k = 4; k < w - 3; k += 6) {
        c.FillPolygon({{k - 2, 2}, {k + 2, 2}, {k, 0}}, Rgb(210, 210, 210));
        c.FillPolygon({{k - 2, h - 3}, {k + 2, h - 3}, {k, h - 1}}, Rgb(210, 210, 210));
        c.FillPolygon({{2, k - 2}, {2, k + 2}, {0, k}}, Rgb(210, 210, 210));
        c.FillPolygon({{w - 3, k - 2}, {w - 3, k + 2}, {w - 1, k}}, Rgb(210, 210, 210));
    }
    c.FillCircle(w / 2, h / 2, 4, Rgb(60, 44, 36));
    c.FillCircle(w / 2 - 1, h / 2 - 1, 2, Rgb(200, 160, 120));
}

// The stone disc the four pieces make, drawn into (x, y)-(x + size, y + size).
void PaintDisc(Canvas& c, int x, int y, int size, Color gold) {
    c.FillEllipse(x, y, x + size, y + size, kPurple);
    c.Circle(x + size / 2, y + size / 2, size / 2 - 1, gold);
    const double pi = 3.14159265;
    // Each stroke turns 144 degrees, to the next but one of five points, so five strokes close a
    // star. It starts at -pi / 2, which is the top because y grows downwards. For size 22 at (1,
    // 1) the centre is (12, 12) and the first point (12, 4).
    for (int k = 0; k < 5; ++k) {
        const double a0 = -pi / 2 + k * 4 * pi / 5, a1 = -pi / 2 + (k + 1) * 4 * pi / 5;
        const int r = size / 2 - 3;
        c.Line(x + size / 2 + static_cast<int>(r * std::cos(a0)), y + size / 2 + static_cast<int>(r * std::sin(a0)),
               x + size / 2 + static_cast<int>(r * std::cos(a1)), y + size / 2 + static_cast<int>(r * std::sin(a1)),
               gold);
    }
}

// Two frames: the altar with the stone glowing, then with its empty hollow.
// The altar's three-entry menu shows the second frame while the stone is
// still to be laid, and the first once it lies there.
void PaintAltar(Canvas& c) {
    for (int frame = 0; frame < 2; ++frame) {
        const int x = 30 * frame;
        c.Bevel(x + 4, 14, x + 26, 40, kStone);
        c.Bevel(x + 1, 8, x + 29, 16, Shade(kStone, 1.2));
        if (frame == 1) {
            c.FillEllipse(x + 8, 2, x + 22, 10, Rgb(40, 36, 34));
        } else {
            c.FillCircle(x + 15, 6, 7, Rgb(250, 240, 150));
            PaintDisc(c, x + 9, 0, 12, kGold);
        }
    }
}

void PaintAltarView(Canvas& c) {
    // The gradient keeps 4 pixels clear of the edges, so the top-left pixel, which serves as this
    // picture's key, is left unpainted.
    c.VerticalGradient(4, 4, c.Width() - 4, c.Height() - 4, Rgb(40, 30, 40), Rgb(100, 80, 70));
    c.Bevel(110, 130, 210, 220, kStone);
    c.Bevel(90, 110, 230, 135, Shade(kStone, 1.2));
    c.FillCircle(160, 80, 42, Rgb(250, 240, 150));
    PaintDisc(c, 125, 45, 70, kGold);
    OutlinedTextCentered(c, Rect(0, 222, c.Width(), 238), "The stone glows; the door beside it rises.", kLight,
                         Rgb(20, 10, 10));
}

// One quarter of the disc, numbered.
void PaintStonePiece(Canvas& c, int n) {
    // The disc's centre sits near one corner, so a single quarter falls inside the 24 x 24
    // picture. Piece 1, centred on (22, 22), shows the upper left quarter, 2 the upper right, 3
    // the lower left and 4 the lower right.
    const int cx = n == 1 || n == 3 ? 22 : 1;
    const int cy = n == 1 || n == 2 ? 22 : 1;
    c.FillCircle(cx, cy, 20, kPurple);
    c.Circle(cx, cy, 18, kGold);
    c.Line(cx, cy, cx == 22 ? 6 : 17, cy == 22 ? 8 : 15, kGold);
    OutlinedTextCentered(c, Rect(6, 5, 18, 19), std::to_string(n), kLight);
    // Needed above all for piece 4, whose centre (1, 1) puts purple on the corner pixel; that
    // purple would otherwise be the key.
    c.Set(0, 0, kKey);
}

// No shape here touches the top-left pixel, so the background there stays the key without being
// set.
void PaintDynamite(Canvas& c) {
    c.FillRect(3, 9, 21, 17, Rgb(200, 40, 30));
    c.FillRect(3, 9, 21, 11, Rgb(240, 90, 70));
    c.FillRect(7, 9, 9, 17, Rgb(120, 20, 20));
    c.FillRect(15, 9, 17, 17, Rgb(120, 20, 20));
    c.Line(21, 12, 23, 3, Rgb(80, 70, 60));
    c.FillCircle(22, 3, 1, Rgb(250, 200, 40));
}

void PaintGasMask(Canvas& c) {
    c.FillEllipse(2, 2, 20, 18, Rgb(60, 70, 60));
    c.FillCircle(7, 8, 3, Rgb(170, 210, 230));
    c.FillCircle(15, 8, 3, Rgb(170, 210, 230));
    c.Bevel(7, 13, 15, 19, Rgb(110, 110, 100));
    c.FillRect(0, 6, 2, 9, Rgb(40, 40, 40));
    c.FillRect(20, 6, 22, 9, Rgb(40, 40, 40));
}

// The mystic stones' board on room 2's top ledge, where the close-up opens:
// a stone slab holding the disc in four quarters, two of them still empty
// hollows. r is in screen rows; the picture starts at row 38.
void PaintStonesBoard(Canvas& c, RECT r) {
    r.top -= kBackgroundTop;
    r.bottom -= kBackgroundTop;
    c.Bevel(r.left, r.top + 4, r.right + 1, r.bottom + 1, Shade(kStone, 1.1));
    c.FillRect(r.left - 2, r.bottom - 3, r.right + 3, r.bottom + 1, Shade(kStone, 0.7));  // its foot
    const int cx = (r.left + r.right + 1) / 2;
    const int cy = r.top + 15;
    const int radius = 8;
    c.FillCircle(cx, cy, radius + 1, Rgb(40, 30, 50));
    c.FillCircle(cx, cy, radius - 1, kPurple);
    // The two quarters still missing: hollows on the right.
    c.FillRect(cx + 1, cy - radius, cx + radius + 1, cy, Rgb(30, 24, 30));
    c.FillRect(cx - radius, cy + 1, cx, cy + radius + 1, Rgb(30, 24, 30));
    c.Circle(cx, cy, radius, kGold);
    c.Line(cx - radius, cy, cx + radius, cy, kGold);
    c.Line(cx, cy - radius, cx, cy + radius, kGold);
}

}  // namespace

bool AddLevel4Pictures(Catalogue& catalogue) {
    const KeyUse W = KeyUse::White;
    const KeyUse T = KeyUse::TopLeft;
    bool ok = true;
    // Room 2's background shows the stones' board; the others are the shared
    // pictures.
    const LevelDesign level = BuildLevel4();
    PictureEntry room2 = RoomBackground(level.rooms[1]);
    const Painter base = room2.paint;
    room2.paint = [base](Canvas& c) {
        base(c);
        PaintStonesBoard(c, CMysticStonesPuzzle::kPuzzleRect);
    };
    ok &= catalogue.Add(room2);
    ok &= catalogue.Add(MakePicture(kL4DripPicture, 156, 18, T, PaintDrip));
    ok &= catalogue.Add(MakePicture(kL4CrumblePicture, 272, 17, W, PaintCrumble, {34, 17, 8, 1}));
    ok &= catalogue.Add(MakePicture(kL4PistonPicture, 25, 85, T, PaintPiston));
    ok &= catalogue.Add(MakePicture(kL4SpiderPicture, 110, 40, W, PaintSpider, {26, 26, 3, 1}));
    ok &= catalogue.Add(MakePicture(kL4LiftPicture, 40, 15, W, PaintLift));
    ok &= catalogue.Add(MakePicture(kL4BouncerPicture, 24, 24, KeyUse::None, PaintBouncer));
    ok &= catalogue.Add(MakePicture(kL4AltarPicture, 60, 40, W, PaintAltar, {30, 40, 2, 1}));
    ok &= catalogue.Add(MakePicture(kL4AltarView, 320, 240, T, PaintAltarView));
    for (int n = 1; n <= 4; ++n)
        ok &= catalogue.Add(MakePicture(PictureOf(MysticStonesName(n)), 24, 24, T,
                                        [n](Canvas& c) { PaintStonePiece(c, n); }));
    ok &= catalogue.Add(MakePicture(PictureOf("MysticStone"), 24, 24, T,
                                    [](Canvas& c) { PaintDisc(c, 1, 1, 22, kGold); }));
    ok &= catalogue.Add(MakePicture(PictureOf("Dinamite"), 24, 24, T, PaintDynamite));
    ok &= catalogue.Add(MakePicture(PictureOf("GasMask"), 24, 24, T, PaintGasMask));

    ok &= catalogue.Add(SoundEntry{kL4DripSound, [] { return Sweep(1800, 600, 0.12, 0.5); }});
    ok &= catalogue.Add(SoundEntry{kL4PistonSound, [] { return Noise(0.5, 0.3, 0.9, 61); }});
    ok &= catalogue.Add(SoundEntry{kL4PistonStopSound, [] { return Sweep(160, 60, 0.25, 0.7, Wave::Square); }});
    ok &= catalogue.Add(SoundEntry{kL4SpiderSound, [] { return Sweep(2400, 3200, 0.2, 0.3, Wave::Saw); }});
    ok &= catalogue.Add(SoundEntry{kL4LiftSound, [] { return Tone(110, 0.6, 0.4, Wave::Triangle); }});
    ok &= catalogue.Add(SoundEntry{kL4LiftStopSound, [] { return Sweep(200, 80, 0.2, 0.6, Wave::Square); }});
    ok &= catalogue.Add(SoundEntry{kL4BounceSound, [] { return Sweep(300, 120, 0.15, 0.6); }});
    return ok;
}

}  // namespace gen
