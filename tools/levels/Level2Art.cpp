// Level 2's own pictures and sounds: its items, its objects and hazards.
#include <cmath>
#include <string>

#include "tools/Canvas.h"
#include "tools/Catalogue.h"
#include "tools/Paint.h"
#include "tools/Synth.h"
#include "tools/levels/Level2.h"
#include "tools/levels/LevelArt.h"
#include "tools/levels/LevelParts.h"

namespace gen {
namespace {

// The item pictures and hazards share these tones: a change to kIron recolours the toolbox handle,
// the valve's pipe, the mine, the plaque's bolts, the spark studs and the weight together.
// PaintKey mixes its own iron and does not follow it.
constexpr Color kIron = Rgb(70, 72, 84);
constexpr Color kBrass = Rgb(190, 150, 60);
constexpr Color kWood = Rgb(130, 84, 44);

// Wraps a painter as a catalogue entry and passes on the catalogue's answer. A sheet of several
// frames has to give its cell layout; a single picture leaves it empty.
bool Add(Catalogue& cat, const std::string& name, int w, int h, KeyUse key, Painter paint, CellLayout cells = {}) {
    return cat.Add(MakePicture(name, w, h, key, std::move(paint), cells));
}

// A cup with two handles on a foot, its number on the bowl.
void PaintTrophy(Canvas& c, int number) {
    const Color dark = Shade(kGold, 0.55);
    c.Circle(4, 8, 3, dark, 2);    // handles
    c.Circle(19, 8, 3, dark, 2);
    // The bowl goes over the handle rings, so their inner parts vanish behind it and the outer
    // curves remain.
    c.FillPolygon({{4, 2}, {19, 2}, {16, 13}, {7, 13}}, kGold);
    c.FillRect(4, 2, 20, 4, Shade(kGold, 1.2));
    c.FillRect(10, 13, 14, 18, dark);  // stem
    c.FillRect(6, 18, 18, 22, Shade(kGold, 0.8));  // foot
    c.FillRect(6, 21, 18, 23, dark);
    TextCentered(c, RECT{4, 1, 20, 14}, std::to_string(number), Rgb(110, 60, 10));
}

void PaintWrench(Canvas& c) {
    const Color steel = Rgb(150, 156, 170);
    c.Line(5, 19, 17, 7, steel, 4);
    c.FillCircle(18, 6, 5, steel);
    // Key colour painted over the finished disc cuts the notch out of it, so this has to come
    // after the disc.
    c.FillRect(18, 1, 22, 6, kKey);  // the jaw's mouth
    c.FillCircle(5, 19, 3, Shade(steel, 0.7));
}

void PaintCoin(Canvas& c) {
    c.FillCircle(12, 12, 10, Shade(kGold, 0.6));
    // The smaller disc leaves a darker rim two pixels wide from the one beneath.
    c.FillCircle(12, 12, 8, kGold);
    c.Circle(12, 12, 6, Shade(kGold, 0.75));
    TextCentered(c, RECT{0, 0, 24, 24}, "$", Rgb(110, 70, 10));
}

void PaintKey(Canvas& c) {
    const Color iron = Rgb(110, 110, 120);
    c.Circle(6, 12, 5, iron, 3);          // the bow
    c.FillRect(10, 11, 23, 14, iron);     // the shank
    c.FillRect(17, 14, 19, 19, iron);     // the bit
    c.FillRect(21, 14, 23, 18, iron);
}

void PaintToolbox(Canvas& c) {
    const Color red = Rgb(190, 40, 36);
    c.FillRect(9, 1, 25, 3, kIron);  // handle
    c.FillRect(9, 1, 11, 7, kIron);
    c.FillRect(23, 1, 25, 7, kIron);
    c.Bevel(1, 7, 33, 25, red);
    c.FillRect(1, 13, 33, 15, Shade(red, 0.6));
    // Drawn last, since the clasp spans rows 11 to 17 and so lies across the dark seam at 13 to
    // 15.
    c.FillRect(15, 11, 19, 17, kBrass);  // the clasp
}

// Closed (left half): a red wheel on a pipe; open (right half): water runs.
void PaintValve(Canvas& c) {
    for (int half = 0; half < 2; ++half) {
        // Each state is painted in its own 22-pixel cell, the cell width given in
        // AddLevel2Pictures; the two must change together.
        const int x = 22 * half;
        c.FillRect(x + 8, 0, x + 14, 35, kIron);  // the pipe, up to the fire
        c.FillRect(x + 4, 28, x + 18, 35, Shade(kIron, 0.8));
        const Color wheel = half == 0 ? Rgb(200, 40, 30) : Rgb(60, 170, 60);
        c.Circle(x + 11, 16, 8, wheel, 2);
        c.Line(x + 4, 16, x + 18, 16, wheel, 2);
        c.Line(x + 11, 9, x + 11, 23, wheel, 2);
        if (half == 1) c.FillRect(x + 15, 24, x + 18, 35, Rgb(70, 140, 230));
    }
    c.Set(0, 0, kKey);
}

// A sea mine half sunk in the ground: a black dome with yellow spikes all
// round, a yellow warning band and a red lamp on top, nothing like a stone.
void PaintMine(Canvas& c) {
    const Color black = Rgb(24, 24, 30), spike = Rgb(230, 210, 40);
    c.FillEllipse(2, 4, 15, 17, black);
    for (int x : {3, 7, 10, 13}) c.FillRect(x, 3, x + 1, 6, spike);
    c.FillRect(0, 8, 3, 9, spike);
    c.FillRect(14, 8, 17, 9, spike);
    c.FillRect(3, 10, 14, 12, spike);  // the warning band
    c.FillRect(7, 0, 10, 4, Rgb(240, 30, 20));  // the lamp
    c.Set(0, 0, kKey);
}

// A door in its frame: the posts, the lintel and a panel with a ring.
void PaintDoor(Canvas& c, int left, int width, int height, Color panel) {
    c.FillRect(left, 0, left + width, height, Shade(panel, 0.5));           // frame
    // The panel runs down to the bottom edge, so the darker frame shows at the sides and the top
    // but leaves no sill.
    c.FillRect(left + 2, 3, left + width - 2, height, panel);               // panel
    // Two sunken fields split the height: for the 57-pixel sliding door they cover rows 6 to 27
    // and 30 to 54, for the 45-pixel locked door 6 to 21 and 24 to 42.
    c.FrameRect(left + 3, 6, left + width - 3, height / 2 - 1, Shade(panel, 0.7));
    c.FrameRect(left + 3, height / 2 + 2, left + width - 3, height - 3, Shade(panel, 0.7));
}

void PaintSlidingDoor(Canvas& c) {
    PaintDoor(c, 0, c.Width(), c.Height(), Rgb(120, 110, 130));
    c.FillCircle(c.Width() / 2, c.Height() / 2, 2, kBrass);
    // The frame has just covered the corner, and this picture is registered with KeyUse::TopLeft,
    // so the key colour must be put back there. Otherwise the frame's own colour would stand in
    // the corner as the key.
    c.Set(0, 0, kKey);
}

// Closed (left half) with its keyhole, then the open doorway.
void PaintLockedDoor(Canvas& c) {
    // The sheet holds two doors side by side, so w is one door's width: 28 / 2 = 14, as in the
    // cell layout.
    const int w = c.Width() / 2, h = c.Height();
    PaintDoor(c, 0, w, h, kWood);
    c.FillCircle(w / 2, h / 2, 2, kBlack);
    c.FillRect(w / 2 - 1, h / 2, w / 2 + 1, h / 2 + 5, kBlack);
    c.FillRect(w, 0, 2 * w, h, Shade(kWood, 0.5));       // the frame
    c.FillRect(w + 2, 3, 2 * w - 2, h, Rgb(30, 24, 20));  // the dark doorway
    c.FillRect(w + 2, 3, w + 4, h, kWood);                // the door swung in
}

// The plaque's plate with its writing; the cover over it is a picture of
// its own that unbolting takes away.
void PaintPlaque(Canvas& c) {
    c.Bevel(0, 0, 24, 24, Rgb(160, 110, 50));
    c.FillRect(3, 3, 21, 21, Rgb(236, 222, 180));
    for (int y : {6, 10, 14, 18}) c.FillRect(5, y, 19 - (y % 8), y + 2, Rgb(80, 50, 20));
}

// The bolted cover: an iron plate with a bolt in each corner.
void PaintCover(Canvas& c) {
    c.Bevel(0, 0, c.Width(), c.Height(), Rgb(120, 124, 136));
    for (int x : {3, c.Width() - 4})
        for (int y : {3, c.Height() - 4}) c.FillCircle(x, y, 2, Rgb(60, 62, 70));
}

// The same cover lying on the ledge, seen from its edge.
void PaintCoverDown(Canvas& c) {
    c.Fill(Rgb(120, 124, 136));
    c.FillRect(0, 0, c.Width(), 1, Rgb(170, 174, 186));
    c.FillRect(0, c.Height() - 1, c.Width(), c.Height(), Rgb(60, 62, 70));
}

// What the plaque says once unbolted: which trophy goes on which pedestal.
void PaintPlaqueNote(Canvas& c) {
    c.Fill(Rgb(236, 222, 180));
    c.FrameRect(0, 0, c.Width(), c.Height(), Rgb(120, 80, 40), 4);
    TextCentered(c, RECT{0, 10, c.Width(), 30}, "Each cup on the pedestal of its number:", Rgb(80, 50, 20));
    for (int n = 0; n < 3; ++n) {
        // The centres fall at 60, 150 and 240, symmetric in the 300-pixel note. The middle
        // pedestal starts 20 pixels higher than its neighbours, at 120 instead of 140, while the
        // three share the bottom edge at 170.
        const int cx = 60 + 90 * n;
        const int top = n == 1 ? 80 : 100;
        c.FillRect(cx - 22, top + 40, cx + 22, 170, Rgb(150, 140, 130));
        c.FrameRect(cx - 22, top + 40, cx + 22, 170, Rgb(90, 80, 70));
        Canvas cup(24, 24);
        PaintTrophy(cup, n + 1);
        // The cup comes from the same painter as the item picture, so the note matches what the
        // player carries. The keyed copy skips kKey pixels and lets the paper show around the cup.
        c.BlitKeyed(cup, cx - 12, top + 12, kKey);
        TextCentered(c, RECT{cx - 22, top + 46, cx + 22, top + 66}, std::to_string(n + 1), Rgb(60, 40, 20));
    }
}

// The old man leaning out of his window: the frame and the dark room behind
// him are part of him, so standing anywhere under the window reaches him.
void PaintOldMan(Canvas& c) {
    const int w = c.Width(), h = c.Height();
    c.FillRect(0, 0, w, h, Shade(kWood, 0.6));   // the frame
    c.FillRect(4, 4, w - 4, h, Rgb(40, 30, 24));  // the room behind
    const int x = (w - 34) / 2;
    const Color robe = Rgb(90, 70, 130);
    c.FillPolygon({{x + 6, h}, {x + 28, h}, {x + 24, 16}, {x + 10, 16}}, robe);       // robe
    c.FillCircle(x + 17, 10, 7, Rgb(230, 190, 160));                                  // head
    c.FillPolygon({{x + 11, 12}, {x + 23, 12}, {x + 17, 26}}, Rgb(236, 236, 228));    // beard
    c.FillRect(x + 12, 2, x + 22, 5, Rgb(60, 50, 90));                                // cap
    c.FillCircle(x + 14, 9, 1, kBlack);
    c.FillCircle(x + 20, 9, 1, kBlack);
    c.Line(x + 29, 14, x + 30, h, kWood, 2);                                          // stick
    c.FillRect(0, h - 3, w, h, kWood);                                                // the sill
    c.Set(0, 0, kKey);  // keyed by its top-left pixel: the frame's corner alone
}

// Four walk cells facing left, then from x 238 the same facing right.
void PaintCrab(Canvas& c) {
    for (int f = 0; f < 4; ++f) {
        Canvas cell(34, 22);
        const Color shell = Rgb(210, 70, 40);
        const int step = f % 2;
        for (int leg = 0; leg < 3; ++leg) {
            cell.Line(8 + 6 * leg, 14, 4 + 6 * leg + step * 2, 21, Shade(shell, 0.6), 2);
            cell.Line(14 + 6 * leg, 14, 18 + 6 * leg - step * 2, 21, Shade(shell, 0.6), 2);
        }
        cell.FillEllipse(5, 6, 29, 18, shell);
        // Claws raised in front and eyes on stalks reach the cell's top, so
        // the crab is drawn all over the box it hurts in.
        cell.FillCircle(3, 4, 3, Shade(shell, 1.2));
        cell.FillCircle(30, 4, 3, Shade(shell, 1.2));
        cell.Line(3, 4, 7, 10, Shade(shell, 1.2), 2);
        cell.Line(30, 4, 26, 10, Shade(shell, 1.2), 2);
        cell.FillRect(11, 1, 13, 8, Shade(shell, 0.6));  // eye stalks
        cell.FillRect(21, 1, 23, 8, Shade(shell, 0.6));
        cell.FillCircle(12, 2, 2, kBlack);             // eyes
        cell.FillCircle(22, 2, 2, kBlack);
        cell.Set(0, 0, kKey);
        c.Blit(cell, 34 * f, 0);
        c.Blit(cell.MirroredX(), 238 + 34 * f, 0);
    }
}

// Three cells of arcs jumping between two studs on a plate. Every cell
// reaches all four edges of the hazard's box, so what hurts is what shows.
void PaintSparks(Canvas& c) {
    for (int f = 0; f < 3; ++f) {
        const int x = 16 * f;
        c.FillRect(x, 11, x + 16, 14, kIron);       // the plate
        c.FillRect(x, 3, x + 3, 11, kIron);         // the studs
        c.FillRect(x + 13, 3, x + 16, 11, kIron);
        const Color arc = Rgb(120, 200, 255);
        const int mid = 1 + f;
        c.Line(x + 2, 3, x + 8, mid, arc, 2);
        c.Line(x + 8, mid, x + 14, 3, arc, 2);
        c.Line(x + 3, 6, x + 8, 8 - f, arc, 1);
        c.Line(x + 8, 8 - f, x + 12, 6, arc, 1);
        c.FillCircle(x + 8, mid + 1, 1, Rgb(250, 250, 150));
    }
    c.Set(0, 0, kKey);
}

void PaintWeight(Canvas& c) {
    // The block and its spikes fill the hazard's box: what hurts is what shows.
    c.Bevel(0, 0, 24, 18, kIron);
    for (int k = 0; k < 4; ++k) c.FillPolygon({{6 * k, 18}, {6 * k + 6, 18}, {6 * k + 3, 24}}, Rgb(170, 176, 190));
    c.Set(0, 0, kKey);
}

// The rooms' pictures beside what every room shows: rows count from the
// picture's top, which the screen shows at row kBackgroundTop.
int Row(int screenY) { return screenY - kBackgroundTop; }

// Room 1: the valve's pipe from the ground up the wall and along under the beam to the spout
// over the fire; the hook the toolbox hangs on; a warning post by the mine.
void PaintFireRoom(Canvas& c) {
    const Color pipe = Shade(kIron, 1.3), dark = Shade(kIron, 0.8);
    const int riserLeft = level2::kValveLeft + 8;
    c.FillRect(riserLeft, Row(84), riserLeft + 6, Row(kFloorTop), pipe);  // up from the ground through the valve
    c.FillRect(riserLeft + 4, Row(84), riserLeft + 6, Row(kFloorTop), dark);
    c.FillRect(level2::kSpoutLeft + 4, Row(84), riserLeft + 6, Row(90), pipe);
    c.FillRect(level2::kSpoutLeft + 4, Row(88), riserLeft + 6, Row(90), dark);
    for (int x = level2::kSpoutLeft + 30; x < riserLeft; x += 60) c.FillRect(x, Row(80), x + 3, Row(92), dark);  // clamps
    c.FillRect(level2::kSpoutLeft + 2, Row(84), level2::kSpoutLeft + 14, Row(94), pipe);                     // the spout
    c.FillRect(level2::kSpoutLeft, Row(93), level2::kSpoutLeft + 16, Row(98), dark);
    // The hook and strap the toolbox hangs from.
    const int hook = level2::kToolboxLeft + 17;
    c.FillRect(hook - 1, Row(level2::kToolboxTop - 8), hook + 2, Row(level2::kToolboxTop + 1), kIron);
    c.FillCircle(hook, Row(level2::kToolboxTop - 9), 2, kIron);
    // A warning post: a red triangle with a mark, next to the mine.
    const int post = level2::kMineLeft + 24;
    c.FillRect(post + 6, Row(404), post + 9, Row(438), kWood);
    c.FillPolygon({{post, Row(420)}, {post + 16, Row(420)}, {post + 8, Row(404)}}, Rgb(220, 40, 30));
    c.FillPolygon({{post + 3, Row(418)}, {post + 13, Row(418)}, {post + 8, Row(408)}}, Rgb(250, 240, 200));
    c.FillRect(post + 7, Row(410), post + 9, Row(415), kBlack);
    c.FillRect(post + 7, Row(416), post + 9, Row(417), kBlack);
}

// Room 2: the pedestals of the trophy puzzle on the ledge, a stone step
// for each cup, the middle one highest, marked with one, two and three pips.
void PaintHall(Canvas& c) {
    const Color stone = Rgb(200, 196, 186), edge = Rgb(110, 104, 96);
    const int floor = Row(level2::kHallLedgeTop);
    const int lefts[] = {145, 157, 169}, heights[] = {14, 20, 10};
    for (int p = 0; p < 3; ++p) {
        const int l = lefts[p], t = floor - heights[p];
        c.FillRect(l, t, l + 12, floor, stone);
        c.FrameRect(l, t, l + 12, floor, edge);
        c.FillRect(l, t, l + 12, t + 2, kGold);
        for (int pip = 0; pip <= p; ++pip) c.FillRect(l + 2 + 3 * pip, t + 5, l + 4 + 3 * pip, t + 7, edge);
    }
}

// Room 3: the old man's hut with the window he leans out of, and the rails
// the spiked weight runs down to the ground on.
void PaintGarden(Canvas& c) {
    const int l = level2::kOldManLeft, r = l + level2::kOldManWidth;
    const Color plank = Rgb(120, 84, 50);
    c.FillRect(l - 8, Row(336), r + 8, Row(438), plank);
    for (int y = Row(340); y < Row(438); y += 8) c.FillRect(l - 8, y, r + 8, y + 1, Shade(plank, 0.7));
    c.FillPolygon({{l - 14, Row(338)}, {r + 14, Row(338)}, {(l + r) / 2, Row(310)}}, Rgb(150, 60, 40));
    for (int x : {level2::kWeightLeft - 3, level2::kWeightLeft + 25})
        c.FillRect(x, Row(level2::kWeightTop - 4), x + 2, Row(438), Rgb(70, 72, 84));
    c.FillRect(level2::kWeightLeft - 5, Row(level2::kWeightTop - 6), level2::kWeightLeft + 29,
               Row(level2::kWeightTop - 3), Rgb(70, 72, 84));
}

Samples Rumble() { return AmbientLoop(1.0, {{45, 0.25, 0.6, 4}}, 0.25, 0.9, 51); }

}  // namespace

bool AddLevel2Pictures(Catalogue& cat) {
    const LevelDesign level = BuildLevel2();
    bool ok = true;
    using RoomPainter = void (*)(Canvas&);
    const RoomPainter painters[] = {PaintFireRoom, PaintHall, PaintGarden};
    for (std::size_t r = 0; r < level.rooms.size() && r < 3; ++r) {
        PictureEntry room = RoomBackground(level.rooms[r]);
        Painter base = room.paint;
        const RoomPainter own = painters[r];
        room.paint = [base, own](Canvas& c) {
            base(c);
            own(c);
        };
        ok &= cat.Add(room);
    }
    const KeyUse T = KeyUse::TopLeft;
    const KeyUse W = KeyUse::White;
    for (int n = 1; n <= 3; ++n)
        ok &= Add(cat, PictureOf("Trophy " + std::to_string(n)), 24, 24, T, [n](Canvas& c) { PaintTrophy(c, n); });
    ok &= Add(cat, PictureOf("Wrench"), 24, 24, T, PaintWrench);
    ok &= Add(cat, PictureOf("Coin"), 24, 24, T, PaintCoin);
    ok &= Add(cat, PictureOf("Key"), 24, 24, T, PaintKey);
    ok &= Add(cat, "l2_toolbox.png", 34, 25, T, PaintToolbox);
    ok &= Add(cat, "l2_valve.png", 44, 35, T, PaintValve, {22, 35, 2, 1});
    ok &= Add(cat, "l2_mine.png", 17, 13, T, PaintMine);
    ok &= Add(cat, "l2_door.png", 16, 57, T, PaintSlidingDoor);
    ok &= Add(cat, "l2_lockeddoor.png", 28, 45, W, PaintLockedDoor, {14, 45, 2, 1});
    ok &= Add(cat, "l2_plaque.png", 24, 24, W, PaintPlaque);
    ok &= Add(cat, "l2_cover.png", 20, 20, KeyUse::None, PaintCover);
    ok &= Add(cat, "l2_cover_down.png", 20, 4, KeyUse::None, PaintCoverDown);
    ok &= Add(cat, "l2_plaque_note.png", 300, 190, KeyUse::None, PaintPlaqueNote);
    ok &= Add(cat, "l2_oldman.png", level2::kOldManWidth, 44, T, PaintOldMan);
    ok &= Add(cat, "l2_crab.png", 374, 22, T, PaintCrab, {34, 22, 11, 1});
    ok &= Add(cat, "l2_sparks.png", 48, 14, T, PaintSparks, {16, 14, 3, 1});
    ok &= Add(cat, "l2_weight.png", 24, 24, T, PaintWeight);

    ok &= cat.Add(SoundEntry{"l2_give.wav", [] { return Sweep(500, 1200, 0.25, 0.4, Wave::Triangle); }});
    ok &= cat.Add(SoundEntry{"l2_shot.wav", [] { return Sweep(900, 200, 0.2, 0.45, Wave::Square); }});
    ok &= cat.Add(SoundEntry{"l2_hit.wav", [] {
        Samples s = Noise(0.25, 0.6, 0.6, 52);
        DecayExp(s, 14.0);
        return s;
    }});
    ok &= cat.Add(SoundEntry{"l2_rumble.wav", Rumble});
    ok &= cat.Add(SoundEntry{"l2_crab.wav", [] { return Concat({Tone(1300, 0.05, 0.3), Silence(0.04), Tone(1500, 0.05, 0.3)}); }});
    ok &= cat.Add(SoundEntry{"l2_sparks.wav", [] { return AmbientLoop(1.0, {{120, 0.1, 0.9, 6}}, 0.3, 0.2, 53); }});
    ok &= cat.Add(SoundEntry{"l2_unlock.wav", [] { return Concat({Tone(700, 0.05, 0.4, Wave::Square), Silence(0.05),
                                                                  Tone(500, 0.08, 0.4, Wave::Square)}); }});
    return ok;
}

}  // namespace gen
