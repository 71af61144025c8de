#include "tools/levels/LevelArt.h"
#include "tools/levels/LevelParts.h"

#include <cmath>
#include <set>

#include "objects/PickupItem.h"
#include "tools/Paint.h"

namespace gen {
namespace {

// The picture's rows start at the screen's row 38.
RECT ToPicture(const RECT& r) { return RECT{r.left, r.top - kBackgroundTop, r.right, r.bottom - kBackgroundTop}; }

struct RoomShapes {
    RoomTheme theme;
    std::vector<RECT> walls;
    std::vector<RECT> ladders;
    std::vector<RECT> blocks;
    std::vector<RECT> ropes;
    std::vector<RECT> savePoints;  // never drawn by the game: the room shows where they are
};

void PaintRoom(Canvas& c, const RoomShapes& s) {
    c.VerticalGradient(0, 0, c.Width(), c.Height(), s.theme.skyTop, s.theme.skyBottom);
    // A few hills far away, so each room is told apart at a glance.
    for (int i = 0; i < 5; ++i) {
        const int cx = static_cast<int>(Noise2(i, 1, s.theme.seed) * 640);
        const int radius = 60 + static_cast<int>(Noise2(i, 2, s.theme.seed) * 80);
        c.FillCircle(cx, 400, radius, Mix(s.theme.skyBottom, s.theme.stone, 0.35));
    }
    // A beam along the top of the play field, where vines and ropes hang from.
    const RECT beam = ToPicture(RECT{0, kBackgroundTop, kBackgroundWidth, 55});
    c.FillRect(beam, Shade(s.theme.stone, 0.8));
    c.FillRect(beam.left, beam.bottom - 2, beam.right, beam.bottom, Shade(s.theme.stone, 0.5));
    for (const RECT& w : s.walls) {
        const RECT r = ToPicture(w);
        c.FillRect(r, s.theme.stone);
        c.FillRect(r.left, r.top, r.right, r.top + 3, Shade(s.theme.stone, 1.35));
        c.FrameRect(r, Shade(s.theme.stone, 0.6));
    }
    for (const RECT& b : s.blocks) {
        const RECT r = ToPicture(b);
        const Color wood = Rgb(150, 100, 50);
        c.FillRect(r, wood);
        c.FrameRect(r, Shade(wood, 0.55), 2);
        c.Line(r.left, r.top, r.right - 1, r.bottom - 1, Shade(wood, 0.7), 2);
        c.Line(r.right - 1, r.top, r.left, r.bottom - 1, Shade(wood, 0.7), 2);
    }
    // Each rope hangs from a peg.
    for (const RECT& rope : s.ropes) {
        const RECT r = ToPicture(rope);
        c.FillRect(r.left - 8, r.top - 5, r.right + 8, r.top, Rgb(90, 60, 30));
    }
    // A save point: a glowing mark on the floor with a lantern on a post.
    for (const RECT& p : s.savePoints) {
        const RECT r = ToPicture(p);
        const int cx = (r.left + r.right) / 2;
        c.FillEllipse(r.left + 2, r.bottom - 6, r.right - 2, r.bottom + 2, Rgb(140, 230, 255));
        c.FillRect(cx - 2, r.top + 8, cx + 2, r.bottom - 2, Rgb(70, 60, 50));
        c.FillCircle(cx, r.top + 6, 6, Rgb(255, 230, 120));
        c.FillCircle(cx, r.top + 6, 3, Rgb(255, 255, 220));
    }
    for (const RECT& l : s.ladders) {
        const RECT r = ToPicture(l);
        const Color rail = Rgb(110, 70, 30);
        c.FillRect(r.left + 2, r.top, r.left + 6, r.bottom + 1, rail);
        c.FillRect(r.right - 6, r.top, r.right - 2, r.bottom + 1, rail);
        for (int y = r.top + 6; y < r.bottom; y += 12) c.FillRect(r.left + 2, y, r.right - 2, y + 3, rail);
    }
}

RoomShapes ShapesOf(const LevelRoom& room) {
    RoomShapes s;
    s.theme = room.theme;
    s.walls = room.walls;
    for (const auto& a : room.actors) {
        if (a->GetType() == TypeLadderZone) s.ladders.push_back(a->GetRect());
        if (a->GetType() == TypeWall) s.blocks.push_back(a->GetRect());
        if (a->GetType() == TypeRope) s.ropes.push_back(a->GetRect());
        if (a->GetType() == TypeSavePoint) s.savePoints.push_back(a->GetRect());
    }
    return s;
}

PictureEntry Picture(const std::string& name, int w, int h, KeyUse key, Painter paint, CellLayout cells = {}) {
    PictureEntry e;
    e.name = name;
    e.width = w;
    e.height = h;
    e.key = key;
    e.cells = cells;
    e.paint = std::move(paint);
    return e;
}

// 15 cells of 34 x 34: a pad whose rings pulse from dim to bright and back.
void PaintTeleporter(Canvas& c) {
    for (int n = 0; n < 15; ++n) {
        const int x = 34 * (n % 5), y = 34 * (n / 5);
        const double glow = n / 14.0;
        c.FillEllipse(x + 2, y + 24, x + 32, y + 33, Rgb(90, 90, 110));
        for (int ring = 0; ring < 3; ++ring) {
            const Color col = Mix(Rgb(40, 60, 160), Rgb(120, 230, 255), glow * (1.0 - ring * 0.25));
            c.FillEllipse(x + 5 + ring * 3, y + 4 + ring * 6, x + 29 - ring * 3, y + 10 + ring * 6, col);
        }
        c.FillRect(x + 15, y + 10, x + 19, y + 25, Mix(Rgb(60, 80, 180), Rgb(200, 250, 255), glow));
    }
}

// 30 cells of 34 x 34: sparkles gathering into a column of light.
void PaintDestination(Canvas& c) {
    for (int n = 0; n < 30; ++n) {
        const int x = 34 * (n % 6), y = 34 * (n / 6);
        const double t = n / 29.0;
        const int half = 1 + static_cast<int>(t * 12);
        c.FillRect(x + 17 - half, y + 2, x + 17 + half, y + 32, Mix(Rgb(60, 90, 200), Rgb(170, 240, 250), t));
        for (int k = 0; k < 6; ++k) {
            const int sx = x + 3 + static_cast<int>(Noise2(n, k, 7) * 28);
            const int sy = y + 3 + static_cast<int>(Noise2(k, n, 9) * 28);
            c.FillRect(sx, sy, sx + 2, sy + 2, Rgb(250, 250, 150));
        }
    }
}

void PaintRope(Canvas& c) {
    // The left column stays white: the rope is keyed by its top-left pixel.
    for (int y = 0; y < c.Height(); ++y) {
        c.FillRect(1, y, c.Width() - 1, y + 1, (y / 3) % 2 ? Rgb(150, 110, 60) : Rgb(120, 85, 40));
    }
}

void PaintVine(Canvas& c) {
    // Drawn unkeyed: every pixel shows.
    for (int y = 0; y < c.Height(); ++y) {
        c.FillRect(0, y, c.Width(), y + 1, Rgb(30, 90, 30));
        if (y % 8 < 3) c.FillRect(0, y, c.Width(), y + 1, Rgb(70, 150, 60));
    }
}

void PaintSign(Canvas& c) {
    const Color wood = Rgb(160, 110, 60);
    c.FillRect(15, 18, 20, c.Height(), Shade(wood, 0.7));
    c.Bevel(1, 1, c.Width() - 1, 20, wood);
    c.FillRect(6, 8, c.Width() - 6, 10, Rgb(60, 40, 20));
    c.FillRect(6, 13, c.Width() - 9, 15, Rgb(60, 40, 20));
}

// Two cells of 10 x 18: the handle leaning left (off), then right (on).
void PaintLever(Canvas& c) {
    for (int cell = 0; cell < 2; ++cell) {
        const int x = 10 * cell;
        c.FillRect(x + 1, 14, x + 9, 18, Rgb(90, 90, 100));
        const int tip = cell == 0 ? x + 2 : x + 8;
        c.Line(x + 5, 14, tip, 2, Rgb(120, 80, 40), 2);
        c.FillCircle(tip, 3, 2, cell == 0 ? Rgb(200, 40, 40) : Rgb(40, 200, 60));
    }
}

// A door of planks; its left column stays white, the key.
void PaintSlidingDoor(Canvas& c) {
    const Color wood = Rgb(120, 80, 45);
    c.FillRect(1, 0, c.Width(), c.Height(), wood);
    for (int y = 6; y < c.Height(); y += 12) c.FillRect(1, y, c.Width(), y + 2, Shade(wood, 0.6));
}

// Seven square cells: a bar turning about the top-left corner from pointing
// right (cell 0) to pointing down (cell 6).
void PaintGate(Canvas& c) {
    const int size = c.Height();
    const double pi = 3.14159265358979;
    for (int cell = 0; cell < 7; ++cell) {
        const double angle = cell * pi / 12.0;
        const int x0 = size * cell + 4, y0 = 4;
        const int x1 = x0 + static_cast<int>((size - 8) * std::cos(angle));
        const int y1 = y0 + static_cast<int>((size - 8) * std::sin(angle));
        c.Line(x0, y0, x1, y1, Rgb(70, 70, 80), 6);
        c.FillCircle(x0, y0, 4, Rgb(40, 40, 40));
    }
    c.Set(0, 0, Rgb(255, 255, 255));
}

// A small item picture: a few shapes by kind; anything else a gold plate with
// its initial.
void PaintItem(Canvas& c, const std::string& name) {
    const int w = c.Width(), h = c.Height();
    if (name == "Milk") {
        c.FillRect(7, 8, 17, 23, Rgb(236, 236, 228));
        c.FrameRect(7, 8, 17, 23, Rgb(120, 120, 140));
        c.FillRect(9, 2, 15, 8, Rgb(60, 110, 200));
        return;
    }
    if (name == "Cake") {
        c.FillPolygon({{2, 20}, {22, 20}, {22, 10}, {2, 14}}, Rgb(230, 180, 120));
        c.FillRect(2, 8, 22, 11, Rgb(240, 120, 160));
        c.FillCircle(12, 5, 3, Rgb(220, 30, 40));
        return;
    }
    if (name == "Hamburger") {
        c.FillEllipse(2, 3, 22, 12, Rgb(210, 150, 70));
        c.FillRect(2, 11, 22, 14, Rgb(60, 170, 60));
        c.FillRect(2, 14, 22, 18, Rgb(120, 60, 30));
        c.FillEllipse(2, 16, 22, 22, Rgb(210, 150, 70));
        return;
    }
    c.FillEllipse(1, 1, w - 1, h - 1, kGold);
    c.Circle(w / 2, h / 2, w / 2 - 2, Shade(kGold, 0.6));
    TextCentered(c, RECT{0, 0, w, h}, name.substr(0, 1), Rgb(80, 40, 10));
}

}  // namespace

PictureEntry RoomBackground(const LevelRoom& room) {
    const RoomShapes shapes = ShapesOf(room);
    return Picture(room.background, kBackgroundWidth, kBackgroundHeight, KeyUse::None,
                   [shapes](Canvas& c) { PaintRoom(c, shapes); });
}

bool AddLevelPictures(Catalogue& catalogue) {
    bool ok = true;
    ok &= catalogue.Add(Picture(kTeleporterPicture, 170, 102, KeyUse::TopLeft, PaintTeleporter, {34, 34, 5, 3}));
    ok &= catalogue.Add(Picture(kDestinationPicture, 204, 170, KeyUse::TopLeft, PaintDestination, {34, 34, 6, 5}));
    ok &= catalogue.Add(Picture(kRopePicture, 8, 96, KeyUse::TopLeft, PaintRope));
    ok &= catalogue.Add(Picture(kVinePicture, 6, 64, KeyUse::None, PaintVine));
    ok &= catalogue.Add(Picture(kSignPicture, 35, 40, KeyUse::White, PaintSign));
    ok &= catalogue.Add(Picture(kLeverPicture, 20, 18, KeyUse::White, PaintLever, {10, 18, 2, 1}));
    ok &= catalogue.Add(Picture(kSlidingDoorPicture, 8, 57, KeyUse::TopLeft, PaintSlidingDoor));
    ok &= catalogue.Add(Picture(kGatePicture, 7 * 77, 77, KeyUse::TopLeft, PaintGate, {77, 77, 7, 1}));
    ok &= catalogue.Add(SoundEntry{kBeamSound, [] { return Sweep(300, 1400, 0.6, 0.5, Wave::Triangle); }});
    ok &= catalogue.Add(SoundEntry{kArriveSound, [] { return Sweep(1400, 400, 0.5, 0.5, Wave::Triangle); }});

    // Each level's own object pictures first; an item picture a level draws
    // itself is not drawn again below.
    using LevelPictures = bool (*)(Catalogue&);
    for (LevelPictures add : {AddLevel1Pictures, AddLevel2Pictures, AddLevel3Pictures, AddLevel4Pictures,
                              AddLevel5Pictures})
        ok &= add(catalogue);

    std::set<std::string> items;
    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelDesign level = BuildLevel(n);
        for (const LevelRoom& room : level.rooms) {
            ok &= catalogue.Add(RoomBackground(room));
            for (const auto& actor : room.actors) {
                const CPickupItem* item = CPickupItem::FromActor(actor.get());
                if (item == nullptr || !items.insert(item->GetImageName()).second) continue;
                if (catalogue.FindPicture(item->GetImageName()) != nullptr) continue;
                const std::string name = item->GetName();
                ok &= catalogue.Add(Picture(item->GetImageName(), 24, 24, KeyUse::TopLeft,
                                            [name](Canvas& c) { PaintItem(c, name); }));
            }
        }
    }
    return ok;
}

}  // namespace gen
