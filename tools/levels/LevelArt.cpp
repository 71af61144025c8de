/*
 * Draws the pictures the levels share and adds them to the catalogue, along with a background for
 * the rooms and a small picture for the pick-up items. AddLevelPictures drives it: the shared
 * pictures come first, then the levels' own, and last it builds each level and fills in the
 * backgrounds and item pictures the catalogue still lacks. That order lets a level's own drawing
 * win over the generic one. Backgrounds go from LevelRoom through ShapesOf to PaintRoom and
 * PaintRoomTexts. Room data is in screen coordinates, so kBackgroundTop is taken off each row
 * before painting.
 */
#include "tools/levels/LevelArt.h"
#include "tools/levels/LevelParts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "objects/PickupItem.h"
#include "tools/Paint.h"

namespace gen {
namespace {

// The picture's rows start at the screen's row 38.
RECT ToPicture(const RECT& r) { return RECT{r.left, r.top - kBackgroundTop, r.right, r.bottom - kBackgroundTop}; }

// Plain copies of what a room's background needs, with the rectangles still in screen coordinates.
// The painter keeps this instead of the LevelRoom, whose level is destroyed at the end of each
// pass in AddLevelPictures.
struct RoomShapes {
    RoomTheme theme;
    std::vector<RoomText> texts;
    std::vector<RECT> walls;
    std::vector<RECT> ladders;
    std::vector<RECT> blocks;
    std::vector<RECT> ropes;
    std::vector<RECT> thorns;  // plain hazard areas: drawn here, not by the room loop
    std::vector<RECT> saves;   // save points: the same
};

// Later shapes cover earlier ones, so the order of the loops is the depth order: sky, hills, beam,
// walls, blocks, pegs, thorns, save points, and ladders last so that they stay visible across the
// ledges they pass.
void PaintRoom(Canvas& c, const RoomShapes& s) {
    c.VerticalGradient(0, 0, c.Width(), c.Height(), s.theme.skyTop, s.theme.skyBottom);
    // A few hills far away, so each room is told apart at a glance.
    for (int i = 0; i < 5; ++i) {
        const int cx = static_cast<int>(Noise2(i, 1, s.theme.seed) * 640);
        const int radius = 60 + static_cast<int>(Noise2(i, 2, s.theme.seed) * 80);
        // The centre is fixed at picture row 400, so the radius alone sets a hill's height: a
        // radius of 100 puts the peak at row 300.
        c.FillCircle(cx, 400, radius, Mix(s.theme.skyBottom, s.theme.stone, 0.35));
    }
    // A beam along the top of the play field, where vines and ropes hang from.
    const RECT beam = ToPicture(RECT{0, kBackgroundTop, kBackgroundWidth, 55});
    // Screen rows 38 to 55 become picture rows 0 to 17, and the darker strip below takes the last
    // two of them.
    c.FillRect(beam, Shade(s.theme.stone, 0.8));
    c.FillRect(beam.left, beam.bottom - 2, beam.right, beam.bottom, Shade(s.theme.stone, 0.5));
    for (const RECT& w : s.walls) {
        const RECT r = ToPicture(w);
        c.FillRect(r, s.theme.stone);
        // The lighter strip marks the edge one walks on. The frame follows it and so covers its
        // outermost pixels.
        c.FillRect(r.left, r.top, r.right, r.top + 3, Shade(s.theme.stone, 1.35));
        c.FrameRect(r, Shade(s.theme.stone, 0.6));
    }
    for (const RECT& b : s.blocks) {
        const RECT r = ToPicture(b);
        const Color wood = Rgb(150, 100, 50);
        c.FillRect(r, wood);
        c.FrameRect(r, Shade(wood, 0.55), 2);
        // A RECT's right and bottom lie just outside it, so the 1 taken off keeps the ends of the
        // cross on the block.
        c.Line(r.left, r.top, r.right - 1, r.bottom - 1, Shade(wood, 0.7), 2);
        c.Line(r.right - 1, r.top, r.left, r.bottom - 1, Shade(wood, 0.7), 2);
    }
    // Each rope hangs from a peg.
    for (const RECT& rope : s.ropes) {
        const RECT r = ToPicture(rope);
        // Just the peg is painted, 5 rows above the rope's top and 8 columns wider on both sides;
        // the rope itself is not part of the background.
        c.FillRect(r.left - 8, r.top - 5, r.right + 8, r.top, Rgb(90, 60, 30));
    }
    for (const RECT& t : s.thorns) {
        const RECT r = ToPicture(t);
        // Teeth are 4 columns wide and one that would not fit is left out. An area 10 wide gets
        // teeth at 0 and 4, and its last 2 columns show just the base strip.
        for (int x = r.left; x + 4 <= r.right; x += 4)
            c.FillPolygon({{x, r.bottom}, {x + 4, r.bottom}, {x + 2, r.top}}, Rgb(150, 40, 40));
        c.FillRect(r.left, r.bottom - 2, r.right, r.bottom, Rgb(70, 40, 30));
    }
    for (const RECT& sp : s.saves) {
        const RECT r = ToPicture(sp);
        // For a save point at {490, 184, 520, 224} the picture rows are 146 to 186 and cx is 505.
        // The stand fills rows 180 to 186, and the crystal runs from 146 to 180, widest at row
        // 164.
        const int cx = (r.left + r.right) / 2;
        c.FillRect(cx - 6, r.bottom - 6, cx + 6, r.bottom, Rgb(80, 80, 96));  // the stand
        c.FillPolygon({{cx, r.top}, {r.right, (r.top + r.bottom) / 2 - 2}, {cx, r.bottom - 6},
                       {r.left, (r.top + r.bottom) / 2 - 2}}, Rgb(90, 200, 250));
        c.FillPolygon({{cx, r.top + 4}, {cx + 4, (r.top + r.bottom) / 2 - 2}, {cx, r.bottom - 10}},
                      Rgb(200, 240, 255));
    }
    for (const RECT& l : s.ladders) {
        const RECT r = ToPicture(l);
        const Color rail = Rgb(110, 70, 30);
        c.FillRect(r.left + 2, r.top, r.left + 6, r.bottom + 1, rail);
        c.FillRect(r.right - 6, r.top, r.right - 2, r.bottom + 1, rail);
        for (int y = r.top + 6; y < r.bottom; y += 12) c.FillRect(r.left + 2, y, r.right - 2, y + 3, rail);
    }
}

// Sorts the room's actors by exact type into the lists PaintRoom draws. The room's own walls
// become stone, while actors of TypeWall go to blocks and are drawn as wooden crates. Actors of
// other types leave no mark on the background.
RoomShapes ShapesOf(const LevelRoom& room) {
    RoomShapes s;
    s.theme = room.theme;
    s.texts = room.texts;
    s.walls = room.walls;
    for (const auto& a : room.actors) {
        if (a->GetType() == TypeLadderZone) s.ladders.push_back(a->GetRect());
        if (a->GetType() == TypeWall) s.blocks.push_back(a->GetRect());
        if (a->GetType() == TypeRope) s.ropes.push_back(a->GetRect());
        if (a->GetType() == TypeHazardActor) s.thorns.push_back(a->GetRect());
        if (a->GetType() == TypeSavePoint) s.saves.push_back(a->GetRect());
    }
    return s;
}

// Leave cells out for a picture that is a single image. For a sheet, width and height must match
// the layout, as 170 x 102 does for 5 columns and 3 rows of 34 x 34.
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
        // Cells run left to right, then down: cell 7 is column 2 of row 1, at x 68, y 34. Its glow
        // is 7 / 14 = 0.5.
        const int x = 34 * (n % 5), y = 34 * (n / 5);
        const double glow = n / 14.0;
        c.FillEllipse(x + 2, y + 24, x + 32, y + 33, Rgb(90, 90, 110));
        for (int ring = 0; ring < 3; ++ring) {
            // The rings narrow and dim downwards: they get the full glow, three quarters of it and
            // half of it.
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
        // Half the column's width grows from 1 to 13, so the last cell's column spans columns 4 to
        // 30 and stays inside its 34.
        const int half = 1 + static_cast<int>(t * 12);
        c.FillRect(x + 17 - half, y + 2, x + 17 + half, y + 32, Mix(Rgb(60, 90, 200), Rgb(170, 240, 250), t));
        for (int k = 0; k < 6; ++k) {
            // The swapped arguments and the other seed give the row its own noise value; with the
            // same value for both, the sparkles would line up on the cell's diagonal.
            const int sx = x + 3 + static_cast<int>(Noise2(n, k, 7) * 28);
            const int sy = y + 3 + static_cast<int>(Noise2(k, n, 9) * 28);
            c.FillRect(sx, sy, sx + 2, sy + 2, Rgb(250, 250, 150));
        }
    }
}

void PaintRope(Canvas& c) {
    // The left column stays white: the rope is keyed by its top-left pixel.
    for (int y = 0; y < c.Height(); ++y) {
        // Bands of 3 rows alternate, so the pattern repeats every 6 rows and the 96 rows hold it
        // 16 times, without a seam if pieces are stacked.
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
    // The board is painted after the post and hides the post's top two rows.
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
        // Both handles start at the cell's column 5, so the foot stays put when the picture
        // switches; the tip is at sheet column 2 when off and 18 when on.
        c.Line(x + 5, 14, tip, 2, Rgb(120, 80, 40), 2);
        c.FillCircle(tip, 3, 2, cell == 0 ? Rgb(200, 40, 40) : Rgb(40, 200, 60));
    }
}

// A panelled door in its frame, with a handle; the top-left pixel stays
// white, the key.
void PaintSlidingDoor(Canvas& c) {
    const int w = c.Width(), h = c.Height();
    const Color wood = Rgb(130, 86, 46);
    c.FillRect(0, 0, w, h, Shade(wood, 0.55));  // the frame
    c.FillRect(2, 2, w - 2, h - 2, wood);
    // Two sunk panels.
    const int mid = h / 2;
    c.Bevel(4, 5, w - 4, mid - 2, Shade(wood, 0.85), false);
    c.Bevel(4, mid + 2, w - 4, h - 5, Shade(wood, 0.85), false);
    c.FillCircle(w - 6, mid, 2, Rgb(220, 190, 80));  // the handle
    // This has to come last. The picture is keyed by its top-left pixel, which the frame has just
    // painted over; left brown, it would make the frame's colour the transparent one.
    c.Set(0, 0, kKey);
}

// Seven square cells: a striped barrier turning about the top-left corner
// from pointing right (cell 0) to pointing down (cell 6), its hinge a dark
// hub. The top-left pixel stays white, the key.
void PaintGate(Canvas& c) {
    const int size = c.Height();
    const double pi = 3.14159265358979;
    for (int cell = 0; cell < 7; ++cell) {
        // Each cell turns a further 15 degrees, so cell 6 reaches 90. Rows grow downwards, which
        // is why a positive sine points down.
        const double angle = cell * pi / 12.0;
        const int x0 = size * cell + 4, y0 = 4;
        const double dx = std::cos(angle), dy = std::sin(angle);
        const int length = size - 8;
        // The bar is laid in pieces of 10, red first. With 77-pixel cells its length is 69, so the
        // last piece runs from 60 to 69.
        for (int k = 0; k < length; k += 10) {
            const int end = std::min(k + 10, length);
            c.Line(x0 + static_cast<int>(k * dx), y0 + static_cast<int>(k * dy), x0 + static_cast<int>(end * dx),
                   y0 + static_cast<int>(end * dy), (k / 10) % 2 ? Rgb(240, 220, 60) : Rgb(200, 40, 40), 7);
        }
        c.FillCircle(x0, y0, 4, Rgb(40, 40, 40));
    }
    c.Set(0, 0, Rgb(255, 255, 255));
}

std::string LowerCase(std::string s) {
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // plain char can hold.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// A small item picture: food, and the common things by the word in their
// name; anything else a parcel with its initial.
void PaintItem(Canvas& c, const std::string& name) {
    // The named drawings use fixed coordinates meant for the 24 x 24 canvas AddLevelPictures asks
    // for; just the parcel follows w and h. A drawing must leave the top-left pixel alone, since
    // it is the key.
    const int w = c.Width(), h = c.Height();
    // The three foods need the exact name, capital included; the words further down match anywhere
    // in the name, in either case.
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
    // Things by the word their name holds; a level draws its own where
    // these do not fit.
    const std::string n = LowerCase(name);
    // The name is already in lower case here, so the words passed in must be too. The first match
    // wins, which makes the order of the tests count: a "Glass key" is drawn as a key.
    auto has = [&n](const char* word) { return n.find(word) != std::string::npos; };
    const Color metal = Rgb(160, 166, 180), dark = Rgb(60, 60, 70), wood = Rgb(150, 100, 50);
    if (has("key")) {
        c.Circle(7, 12, 5, kGold, 3);
        c.FillRect(11, 11, 22, 14, kGold);
        c.FillRect(18, 14, 20, 18, kGold);
        c.FillRect(15, 14, 17, 17, kGold);
        return;
    }
    if (has("trophy") || has("cup")) {
        c.FillEllipse(5, 2, 19, 14, kGold);
        c.Circle(4, 7, 3, kGold, 2);
        c.Circle(20, 7, 3, kGold, 2);
        c.FillRect(10, 13, 14, 18, Shade(kGold, 0.8));
        c.FillRect(6, 18, 18, 22, Shade(kGold, 0.6));
        return;
    }
    if (has("lamp") || has("torch")) {
        c.FillRect(9, 16, 15, 22, dark);
        c.FillEllipse(5, 3, 19, 17, Rgb(250, 230, 90));
        c.Circle(12, 10, 7, Shade(kGold, 0.6));
        return;
    }
    if (has("shovel") || has("spade")) {
        c.Line(4, 3, 14, 14, wood, 3);
        c.FillRect(2, 1, 8, 4, wood);
        c.FillPolygon({{12, 12}, {20, 12}, {22, 21}, {16, 23}, {11, 18}}, metal);
        return;
    }
    if (has("screwdriver")) {
        c.FillRect(2, 10, 11, 15, Rgb(200, 40, 40));
        c.FillRect(11, 11, 21, 13, metal);
        c.FillRect(21, 10, 23, 14, metal);
        return;
    }
    if (has("ladder")) {
        c.FillRect(5, 1, 8, 23, wood);
        c.FillRect(16, 1, 19, 23, wood);
        for (int y = 4; y < 22; y += 5) c.FillRect(8, y, 16, y + 2, wood);
        return;
    }
    if (has("dinamite") || has("dynamite")) {
        for (int x : {4, 10, 16}) c.FillRect(x, 8, x + 5, 22, Rgb(200, 40, 30));
        c.Line(12, 8, 16, 2, dark, 1);
        c.FillCircle(17, 2, 1, Rgb(250, 200, 60));
        return;
    }
    if (has("glass") || has("lens")) {
        c.Circle(9, 9, 6, dark, 2);
        c.FillCircle(9, 9, 4, Rgb(180, 220, 250));
        c.Line(13, 13, 21, 21, wood, 3);
        return;
    }
    // Anything else: a parcel tied with string, its name's initial on the tag.
    c.FillRect(2, 5, w - 2, h - 2, Rgb(190, 150, 100));
    c.FrameRect(2, 5, w - 2, h - 2, Rgb(110, 80, 50));
    c.FillRect(w / 2 - 1, 5, w / 2 + 1, h - 2, Rgb(120, 60, 40));
    c.FillRect(2, h / 2, w - 2, h / 2 + 2, Rgb(120, 60, 40));
    // An empty name is fine: substr(0, 1) then gives an empty string and does not throw.
    TextCentered(c, RECT{0, 5, w, h - 2}, name.substr(0, 1), Rgb(40, 20, 10));
}

}  // namespace

PictureEntry RoomBackground(const LevelRoom& room) {
    const RoomShapes shapes = ShapesOf(room);
    // The lambda captures shapes by value, so it can be called after the room is gone. The texts
    // go on last, over the shapes.
    return Picture(room.background, kBackgroundWidth, kBackgroundHeight, KeyUse::None, [shapes](Canvas& c) {
        PaintRoom(c, shapes);
        PaintRoomTexts(c, shapes.texts);
    });
}

// Breaks the text into lines greedily and centres them in the box both ways. The positions
// returned are still screen coordinates, and a text without words gives no lines.
std::vector<TextLine> LayOut(const RoomText& text) {
    const int width = text.box.right - text.box.left;
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.text.size()) {
        std::size_t end = text.text.find(' ', at);
        if (end == std::string::npos) end = text.text.size();
        const std::string word = text.text.substr(at, end - at);
        // After the last word this steps past the end of the text, which ends the loop.
        at = end + 1;
        // Leading or doubled spaces yield empty words; skipping them keeps extra gaps out of the
        // lines.
        if (word.empty()) continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        // A word wider than the box still gets a line to itself. The test for an empty line keeps
        // a blank line from being pushed ahead of it.
        if (!line.empty() && TextWidth(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    std::vector<TextLine> laid;
    const int height = TextHeight();
    // Two lines of height 10 in a box from 100 to 140 start at 110. Five lines need 50, so they
    // start at 95, above the box. The cast keeps the sum signed; as an unsigned value that
    // negative difference would become huge.
    int y = text.box.top + (text.box.bottom - text.box.top - height * static_cast<int>(lines.size())) / 2;
    for (const std::string& l : lines) {
        laid.push_back(TextLine{l, text.box.left + (width - TextWidth(l)) / 2, y});
        y += height;
    }
    return laid;
}

void PaintRoomTexts(Canvas& c, const std::vector<RoomText>& texts) {
    for (const RoomText& t : texts)
        for (const TextLine& line : LayOut(t)) {
            // An outline of 0 means none, so a colour with that value cannot be used as an
            // outline.
            if (t.outline != 0)
                OutlinedText(c, line.x, line.y - kBackgroundTop, line.text, t.color, t.outline);
            else
                Text(c, line.x, line.y - kBackgroundTop, line.text, t.color);
        }
}

// Returns false if anything could not be added, but carries on after a failure, because &= still
// evaluates its right side.
bool AddLevelPictures(Catalogue& catalogue) {
    bool ok = true;
    ok &= catalogue.Add(Picture(kTeleporterPicture, 170, 102, KeyUse::TopLeft, PaintTeleporter, {34, 34, 5, 3}));
    ok &= catalogue.Add(Picture(kDestinationPicture, 204, 170, KeyUse::TopLeft, PaintDestination, {34, 34, 6, 5}));
    ok &= catalogue.Add(Picture(kRopePicture, 8, 96, KeyUse::TopLeft, PaintRope));
    ok &= catalogue.Add(Picture(kVinePicture, 6, 64, KeyUse::None, PaintVine));
    ok &= catalogue.Add(Picture(kSignPicture, 35, 40, KeyUse::White, PaintSign));
    ok &= catalogue.Add(Picture(kLeverPicture, 20, 18, KeyUse::White, PaintLever, {10, 18, 2, 1}));
    ok &= catalogue.Add(Picture(kSlidingDoorPicture, 16, 57, KeyUse::TopLeft, PaintSlidingDoor));
    ok &= catalogue.Add(Picture(kGatePicture, 7 * 77, 77, KeyUse::TopLeft, PaintGate, {77, 77, 7, 1}));
    ok &= catalogue.Add(SoundEntry{kBeamSound, [] { return Sweep(300, 1400, 0.6, 0.5, Wave::Triangle); }});
    ok &= catalogue.Add(SoundEntry{kArriveSound, [] { return Sweep(1400, 400, 0.5, 0.5, Wave::Triangle); }});

    // Each level's own object pictures first; an item picture a level draws
    // itself is not drawn again below.
    using LevelPictures = bool (*)(Catalogue&);
    // A new level's function has to join this list, and stay ahead of the loop below, or the
    // generic pictures take its place.
    for (LevelPictures add : {AddLevel1Pictures, AddLevel2Pictures, AddLevel3Pictures, AddLevel4Pictures,
                              AddLevel5Pictures})
        ok &= add(catalogue);

    std::set<std::string> items;
    for (int n = 1; n <= kLevelCount; ++n) {
        const LevelDesign level = BuildLevel(n);
        for (const LevelRoom& room : level.rooms) {
            // A level may draw its own rooms over the shared picture.
            if (catalogue.FindPicture(room.background) == nullptr) ok &= catalogue.Add(RoomBackground(room));
            for (const auto& actor : room.actors) {
                const CPickupItem* item = CPickupItem::FromActor(actor.get());
                // Skips actors that are not pick-ups and image names met before, in this level or
                // an earlier one. Items sharing an image therefore get the drawing chosen by the
                // first one's name.
                if (item == nullptr || !items.insert(item->GetImageName()).second) continue;
                if (catalogue.FindPicture(item->GetImageName()) != nullptr) continue;
                // The painter captures this copy of the name rather than the item, which goes away
                // with its level.
                const std::string name = item->GetName();
                ok &= catalogue.Add(Picture(item->GetImageName(), 24, 24, KeyUse::TopLeft,
                                            [name](Canvas& c) { PaintItem(c, name); }));
            }
        }
    }
    return ok;
}

}  // namespace gen
