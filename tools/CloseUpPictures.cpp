// The close-up puzzles' pictures: the shared screen with go back and OK, and
// each puzzle's board drawn so its keys, cells and slots are where the
// puzzle's hot spots are.
#include <cmath>
#include <string>

#include "tools/Catalogue.h"
#include "tools/Paint.h"

namespace gen {
namespace {

void Add(Catalogue& cat, const std::string& name, int w, int h, KeyUse key, Painter paint,
         CellLayout cells = {}, bool keyedAfterTurn = false) {
    // The result of Catalogue::Add is dropped, so an entry it refuses leaves no trace here; for a
    // name already taken, the earlier entry stays.
    cat.Add(MakePicture(name, w, h, key, std::move(paint), cells, keyedAfterTurn));
}

constexpr Color kBoard = Rgb(62, 50, 44);
constexpr Color kKeyFace = Rgb(150, 150, 160);
constexpr Color kText = Rgb(236, 226, 190);

// A board image drawn into the screen rectangle (left, top, ...): its parts
// are given in screen coordinates and shifted by the board's corner.
struct Board {
    int x;
    int y;
    // Subtracts the board's screen corner from both corners of the rectangle. On the coded door's
    // board at (145, 37), the screen rectangle 335, 222, 407, 308 becomes 190, 185, 262, 271 in
    // the picture. The size stays the same.
    RECT At(int l, int t, int r, int b) const { return Rect(l - x, t - y, r - x, b - y); }
};

void BoardFrame(Canvas& c, Color face, uint32_t seed) {
    // The texture covers the whole canvas, so this must run before anything else is drawn on a
    // board. The light line starts at 3, just where the dark frame's three pixels end.
    c.Texture(0, 0, c.Width(), c.Height(), face, 0.15, seed);
    c.FrameRect(0, 0, c.Width(), c.Height(), Shade(face, 0.5), 3);
    c.FrameRect(3, 3, c.Width() - 3, c.Height() - 3, Shade(face, 1.3), 1);
}

void SmallKey(Canvas& c, const RECT& r, int digit) {
    c.Bevel(r, kKeyFace, true);
    // The insets leave a 12 x 12 key a digit of 4 x 8, the same size PaintKeyHighlights draws. A
    // key must be wider than 8 and higher than 4 for any digit to fit.
    SegmentDigit(c, Rect(r.left + 4, r.top + 2, r.right - 4, r.bottom - 2), digit, Rgb(30, 30, 40), 1);
}

// Digits 0 to 9 of five by seven pixels, one string per row, '#' drawn.
constexpr const char* kPixelDigits[10][7] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."},
};

// The digit's top-left corner at (x, y).
void PixelDigit(Canvas& c, int x, int y, int digit, Color color) {
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            if (kPixelDigits[digit][row][col] == '#') c.FillRect(x + col, y + row, x + col + 1, y + row + 1, color);
}

// A 12 x 12 key that fills its hot spot, its digit dark on a light face.
void LegibleKey(Canvas& c, const RECT& r, int digit) {
    c.FillRect(r, Rgb(24, 24, 30));
    c.FillRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, Rgb(214, 214, 204));
    PixelDigit(c, r.left + 4, r.top + 3, digit, Rgb(16, 16, 24));
}

// This picture fills the whole 640 x 480 screen, so its rectangles are screen coordinates as they
// stand and need no Board. The sunken column is drawn before the two raised plates that sit on it.
void PaintCloseUpScreen(Canvas& c) {
    c.VerticalGradient(0, 0, 640, 480, Rgb(50, 40, 34), Rgb(24, 18, 16));
    c.Texture(0, 0, 640, 480, Rgb(46, 36, 30), 0.12, 41);
    c.FrameRect(0, 0, 640, 480, Rgb(120, 90, 50), 4);
    // Column of buttons on the left.
    c.Bevel(18, 290, 108, 456, Rgb(70, 56, 46), false);
    c.Bevel(Rect(34, 305, 92, 363), kPlate, true);
    OutlinedTextCentered(c, Rect(49, 327, 74, 340), "OK", kLight);
    c.Bevel(Rect(34, 383, 92, 441), kPlate, true);
    OutlinedTextCentered(c, Rect(38, 401, 86, 417), "Back", kLight);
}

// --- coded door (level 3) -----------------------------------------------------------

void PaintCodedDoorBoard(Canvas& c) {
    // The corner goes with the picture's size in AddCloseUpPictures: 411 x 407 from (145, 37)
    // reaches to (556, 444). Change one without the other and the keys no longer lie where the
    // screen coordinates say.
    const Board b{145, 37};
    BoardFrame(c, Rgb(96, 100, 112), 42);
    BigTextCentered(c, b.At(145, 60, 556, 110), "Door lock", 32, kGold, Rgb(40, 30, 0));
    TextCentered(c, b.At(145, 120, 556, 140), "Enter the five digits, then OK", kText);
    c.Bevel(b.At(335, 222, 407, 308), Rgb(60, 62, 72), true);
    SmallKey(c, b.At(365, 281, 377, 293), 0);
    for (int d = 1; d <= 9; ++d) {
        const int col = (d - 1) % 3;
        // Rows count from the bottom, so 7, 8 and 9 are on top. Digit 1 gets column 0, row 2 and
        // lands at (350, 266); digit 9 gets column 2, row 0 and lands at (380, 236). The 0 at
        // (365, 281) continues the same 15-pixel steps as a fourth row, middle column.
        const int row = 2 - (d - 1) / 3;
        const int l = 350 + 15 * col;
        const int t = 236 + 15 * row;
        SmallKey(c, b.At(l, t, l + 12, t + 12), d);
    }
    // Drawn after the pad's plate because it covers the plate's lowest ten rows, 298 to 308. The 0
    // key ends at 293 and stays clear of it.
    Well(c, b.At(318, 298, 432, 322), kField);  // the entered digits show here
}

void PaintKeyHighlights(Canvas& c) {
    // Key d lit, 12 x 10 at x 12 d; the corner pixels stay white.
    for (int d = 0; d < 10; ++d) {
        const int x = 12 * d;
        c.FillRect(x + 1, 0, x + 11, 10, kHover);
        c.FillRect(x, 1, x + 12, 9, kHover);
        // Drawn one row below the key's top: the digit on the key's own rows.
        PixelDigit(c, x + 4, 2, d, Rgb(120, 30, 0));
    }
}

// --- assembly puzzle (level 3) ----------------------------------------------------

const RECT kPartRects[6] = {
    {299, 171, 366, 282},  // "Puzzle Part 1", down to part 2 (under part 5's corner)
    {246, 282, 338, 330},  // "Puzzle Part 2"
    {246, 210, 299, 282},  // "Puzzle Part 3", looks the same turned half round
    {270, 171, 299, 210},  // "Puzzle Part 4", likewise
    {338, 271, 400, 330},  // "Puzzle Part 5"
    {366, 171, 400, 271},  // "Puzzle Part 6"
};

// The assembled picture: a golden gear in a night sky with stars. The gear
// stays clear of parts 3 and 4, whose stars sit at their middles, so those
// two look the same turned half round, as the puzzle takes them either way.
constexpr double kGearX = 350.0, kGearY = 250.0;

bool StarAt(int x, int y, double cx, double cy, double size) {
    return std::abs(x + 0.5 - cx) + std::abs(y + 0.5 - cy) * 2.2 < size ||
           std::abs(x + 0.5 - cx) * 2.2 + std::abs(y + 0.5 - cy) < size;
}

Color AssembledAt(int x, int y) {
    const double dx = x + 0.5 - kGearX;
    const double dy = y + 0.5 - kGearY;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double a = std::atan2(dy, dx);
    const double tooth = 40.0 + (std::cos(a * 8.0) > 0.2 ? 8.0 : 0.0);
    if (r < 9.0) return Rgb(30, 24, 40);
    if (r < 18.0) return Rgb(220, 160, 40);
    if (r < 25.0) return Rgb(150, 100, 30);
    if (r < tooth) return Rgb(230, 180, 50);
    if (r < tooth + 2.0) return Rgb(120, 80, 20);
    for (int part : {2, 3}) {
        const RECT p = AssemblyPartRect(part);
        const double cx = (p.left + p.right) / 2.0, cy = (p.top + p.bottom) / 2.0;
        if (StarAt(x, y, cx, cy, 9.0)) return Rgb(250, 240, 170);
    }
    // Small stars where no part's half turn could show them.
    if (StarAt(x, y, 335.5, 182.5, 4.0) || StarAt(x, y, 389.5, 318.5, 4.0) || StarAt(x, y, 262.5, 318.5, 4.0))
        return Rgb(220, 220, 250);
    return Rgb(30, 50, 120);
}

void PaintPart(Canvas& c, int index) {
    const RECT r = AssemblyPartRect(index);
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            c.Set(x - r.left, y - r.top, AssembledAt(x, y));
        }
    }
    // A number in the corner helps to tell the parts apart.
    OutlinedText(c, 4, 3, std::to_string(index + 1), kLight);
    c.FrameRect(0, 0, c.Width(), c.Height(), Rgb(20, 20, 30));
    // Rounded corners in the key colour: turned any way, the top-left pixel
    // is white.
    for (int k = 0; k < 2; ++k) {
        c.Set(k, 0, kKey);
        c.Set(0, k, kKey);
        c.Set(c.Width() - 1 - k, 0, kKey);
        c.Set(c.Width() - 1, k, kKey);
        c.Set(k, c.Height() - 1, kKey);
        c.Set(0, c.Height() - 1 - k, kKey);
        c.Set(c.Width() - 1 - k, c.Height() - 1, kKey);
        c.Set(c.Width() - 1, c.Height() - 1 - k, kKey);
    }
}

void PaintAssemblyBoard(Canvas& c) {
    const Board b{143, 36};
    BoardFrame(c, kBoard, 43);
    BigTextCentered(c, b.At(143, 50, 583, 100), "Put the picture together", 28, kGold, Rgb(40, 30, 0));
    // The outline where the assembled picture goes.
    const RECT all = b.At(246, 171, 400, 330);
    c.FillRect(Inflate(all, 3), Rgb(40, 32, 28));
    c.FrameRect(Inflate(all, 3), Rgb(150, 120, 70), 2);
    for (const RECT& p : kPartRects) {
        c.FrameRect(b.At(p.left, p.top, p.right, p.bottom), Rgb(80, 66, 56));
    }
    c.FillRect(b.At(143, 418, 583, 445), Rgb(30, 24, 20));  // under the text strip
}

void PaintRotatePanel(Canvas& c) {
    const Board b{25, 210};
    c.Bevel(0, 0, c.Width(), c.Height(), Rgb(70, 56, 46), false);
    c.Bevel(b.At(34, 228, 92, 286), kPlate, true);
    OutlinedTextCentered(c, b.At(42, 247, 87, 264), "Turn", kLight);
}

void PaintTextStrip(Canvas& c, const std::string& text) {
    // The background is left as the canvas's white, which is the key colour, so only the letters
    // show over the board.
    OutlinedTextCentered(c, Rect(0, 0, c.Width(), c.Height()), text, kGold, Rgb(40, 20, 0));
}

// --- mystic stones (level 4) ----------------------------------------------------------

// The whole mystic picture, 320 x 320, cut into the sixteen tiles.
Color MysticAt(int x, int y) {
    const double dx = x - 160.0;
    const double dy = y - 160.0;
    const double r = std::sqrt(dx * dx + dy * dy);
    // From here on each later shape overwrites the earlier ones, so the order of the tests is the
    // order of the layers. The sum x + y makes the shading run diagonally.
    Color base = Mix(Rgb(70, 50, 110), Rgb(30, 20, 60), (x + y) / 640.0);
    if (std::abs(r - 120.0) < 4.0 || std::abs(r - 90.0) < 2.0) {
        base = Rgb(220, 200, 120);
    }
    // A five-pointed star inside the circle.
    for (int k = 0; k < 5; ++k) {
        const double a0 = -1.5708 + k * 2.513274;
        const double a1 = -1.5708 + ((k + 2) % 5) * 2.513274;
        const double x0 = 160 + 90 * std::cos(a0), y0 = 160 + 90 * std::sin(a0);
        const double x1 = 160 + 90 * std::cos(a1), y1 = 160 + 90 * std::sin(a1);
        const double len = std::hypot(x1 - x0, y1 - y0);
        // d is the pixel's distance from the endless line through both points, t its place along
        // it, 0 at the first point and 1 at the second. Without the test on t the line would run
        // on beyond its ends.
        const double d = std::abs((y1 - y0) * x - (x1 - x0) * y + x1 * y0 - y1 * x0) / len;
        const double t = ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / (len * len);
        if (d < 2.5 && t >= 0.0 && t <= 1.0) {
            base = Rgb(240, 220, 140);
        }
    }
    // Moon at the top left and sun at the bottom right make every turn visible.
    if (std::hypot(x - 40.0, y - 40.0) < 22.0 && std::hypot(x - 50.0, y - 34.0) >= 18.0) {
        base = Rgb(210, 220, 240);
    }
    if (std::hypot(x - 282.0, y - 282.0) < 20.0) {
        base = Rgb(250, 180, 50);
    }
    return base;
}

void PaintMysticTile(Canvas& c, int index) {
    // Tiles are numbered row by row. Index 6, the picture "l4_ms7.png", is column 2, row 1 and
    // starts at (160, 80) in the whole picture.
    const int ox = 80 * (index % 4);
    const int oy = 80 * (index / 4);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            c.Set(x, y, MysticAt(ox + x, oy + y));
        }
    }
    c.FrameRect(0, 0, 80, 80, Rgb(20, 14, 30));
}

void PaintMysticBoard(Canvas& c) {
    const Board b{144, 68};
    BoardFrame(c, Rgb(80, 76, 70), 44);
    for (int r = 0; r < 4; ++r) {
        for (int col = 0; col < 4; ++col) {
            Well(c, Inflate(b.At(150 + 82 * col, 78 + 82 * r, 230 + 82 * col, 158 + 82 * r), 1), Rgb(30, 26, 24));
        }
    }
    for (int t = 0; t < 3; ++t) {
        Well(c, Inflate(b.At(494, 89 + 111 * t, 574, 169 + 111 * t), 1), Rgb(30, 26, 24));
    }
    OutlinedTextCentered(c, b.At(478, 72, 582, 88), "Tray", kText);
    // What to do, in the gaps between the tray's slots.
    const char* lines[] = {"Click a tile,", "then a place.", "Turn it upright", "then OK, Take"};
    for (int k = 0; k < 4; ++k) {
        const int top = (k < 2 ? 170 : 281) + 15 * (k % 2);
        TextCentered(c, b.At(478, top, 582, top + 15), lines[k], kText);
    }
}

void PaintSidePanel(Canvas& c) {
    const Board b{26, 129};
    c.Bevel(0, 0, c.Width(), c.Height(), Rgb(70, 56, 46), false);
    c.Bevel(b.At(34, 146, 92, 204), kPlate, true);
    OutlinedTextCentered(c, b.At(44, 165, 88, 181), "Turn", kLight);
    // This is the screen rectangle that holds "Turn" in PaintRotatePanel; here it holds "Take",
    // and "Turn" sits above it.
    c.Bevel(b.At(34, 228, 92, 286), kPlate, true);
    OutlinedTextCentered(c, b.At(41, 248, 87, 265), "Take", kLight);
}

// --- number cubes (level 5) -------------------------------------------------------------

void PaintCubeBoard(Canvas& c) {
    const Board b{163, 47};
    BoardFrame(c, Rgb(70, 90, 70), 45);
    // Six wells run along the bottom and three up the right side. Their steps are uneven, as are
    // the grid's columns (76, then 74), so the positions are listed and not computed.
    const RECT tray[9] = {{171, 363, 214, 430}, {240, 363, 283, 430}, {309, 363, 352, 430},
                          {381, 363, 424, 430}, {453, 363, 496, 430}, {527, 363, 570, 430},
                          {527, 265, 570, 332}, {527, 170, 570, 237}, {527, 74, 570, 141}};
    for (const RECT& t : tray) {
        Well(c, b.At(t.left, t.top, t.right, t.bottom), Rgb(30, 40, 30));
    }
    const int xs[3] = {223, 299, 373};
    const int ys[3] = {108, 183, 258};
    for (int r = 0; r < 3; ++r) {
        for (int col = 0; col < 3; ++col) {
            Well(c, b.At(xs[col], ys[r], xs[col] + 71, ys[r] + 67), Rgb(24, 30, 24));
        }
    }
    OutlinedTextCentered(c, b.At(170, 56, 520, 76), "Count up each column from the bottom left", kText);
}

// --- safe (level 5) ------------------------------------------------------------------

void PaintSafeBoard(Canvas& c) {
    const Board b{282, 101};
    c.Bevel(0, 0, c.Width(), c.Height(), Rgb(70, 74, 90), true);
    c.Bevel(8, 8, c.Width() - 8, c.Height() - 8, Rgb(86, 90, 108), false);
    c.FillCircle(96, 120, 42, Rgb(50, 52, 64));
    c.FillCircle(96, 120, 36, Rgb(150, 156, 170));
    for (int k = 0; k < 12; ++k) {
        const double a = k * 0.5236;
        c.Line(96 + static_cast<int>(30 * std::cos(a)), 120 + static_cast<int>(30 * std::sin(a)),
               96 + static_cast<int>(35 * std::cos(a)), 120 + static_cast<int>(35 * std::sin(a)), Rgb(40, 40, 50));
    }
    Well(c, b.At(328, 292, 448, 316), kField);  // the entered digits
    for (int d = 0; d < 10; ++d) {
        LegibleKey(c, b.At(311 + 14 * d, 330, 323 + 14 * d, 342), d);
    }
    TextCentered(c, b.At(282, 350, 474, 370), "Five digits, then OK", kText);
}

// --- trophies (level 2) ---------------------------------------------------------------

void PaintTrophyBoard(Canvas& c) {
    const Board b{200, 87};
    BoardFrame(c, Rgb(90, 60, 50), 46);
    BigTextCentered(c, b.At(200, 100, 440, 140), "The podium", 28, kGold, Rgb(40, 30, 0));
    // Pedestals, the trophy of each standing just above its top.
    const RECT pedestals[3] = {{217, 345, 271, 377}, {291, 328, 345, 377}, {366, 345, 420, 377}};
    for (int i = 0; i < 3; ++i) {
        const RECT& p = pedestals[i];
        // The block is drawn 10 rows deeper than its rectangle, while the number is centred in the
        // rectangle alone and so sits a little above the block's middle.
        c.Bevel(b.At(p.left, p.top, p.right, p.bottom + 10), Rgb(200, 190, 170), true);
        BigTextCentered(c, b.At(p.left, p.top, p.right, p.bottom), std::to_string(i + 1), 22,
                        Rgb(120, 60, 20), Rgb(240, 220, 180));
    }
    // The trophies' shelf at the right.
    const int homes[3] = {162, 237, 312};
    for (int i = 0; i < 3; ++i) {
        Well(c, b.At(449, homes[i] - 2, 493, homes[i] + 58), Rgb(50, 34, 28));
        // OutlinedText takes a point, not a rectangle, so the board's corner is subtracted by hand
        // here instead of through b.At.
        OutlinedText(c, 498 - b.x, homes[i] + 20 - b.y, std::to_string(i + 1), kText);
    }
}

// --- flag table (no level uses it) ---------------------------------------------------------

void PaintFlagBoard(Canvas& c) {
    const Board b{143, 40};
    BoardFrame(c, Rgb(70, 80, 100), 47);
    int n = 1;
    for (int r = 0; r < 3; ++r) {
        for (int col = 0; col < 3; ++col, ++n) {
            // The cells are 50 x 49, exactly the size of the flag pictures. Cell 5, in the middle,
            // starts at (375, 173) on the screen, which is (232, 133) in the picture.
            const RECT cell = b.At(316 + 59 * col, 115 + 58 * r, 366 + 59 * col, 164 + 58 * r);
            Well(c, cell, Rgb(40, 46, 60));
            TextCentered(c, cell, std::to_string(n), Rgb(110, 120, 140));
        }
    }
    const RECT homes[9] = {{153, 53, 203, 102},  {153, 136, 203, 185}, {153, 219, 203, 268},
                           {153, 300, 203, 349}, {153, 383, 203, 432}, {236, 383, 286, 432},
                           {319, 383, 369, 432}, {402, 383, 452, 432}, {485, 383, 535, 432}};
    for (const RECT& h : homes) {
        Well(c, b.At(h.left, h.top, h.right, h.bottom), Rgb(40, 46, 60));
    }
}

// --- the pieces carried as items and shown by the puzzles ---------------------------

void PaintTrophy(Canvas& c, int n) {
    const Color metal[3] = {Rgb(230, 180, 40), Rgb(180, 184, 196), Rgb(190, 120, 60)};
    // n must be 1 to 3, as it indexes the table directly.
    const Color m = metal[n - 1];
    c.FillEllipse(4, 2, 31, 30, Shade(m, 0.6));   // cup
    c.FillEllipse(5, 3, 30, 29, m);
    // Cuts the cup's ellipses off above row 12 with the key colour, so the cut turns transparent.
    // It must come after the cup and before the rim, whose upper rows lie in the cut.
    c.FillRect(4, 2, 31, 12, kKey);               // open top of the cup
    c.FillEllipse(4, 8, 31, 16, Shade(m, 0.5));   // its rim
    c.FillEllipse(6, 9, 29, 15, Shade(m, 0.8));
    c.Circle(3, 18, 4, Shade(m, 0.6), 2);         // handles
    c.Circle(31, 18, 4, Shade(m, 0.6), 2);
    c.FillRect(15, 29, 20, 40, Shade(m, 0.7));    // stem
    c.Bevel(6, 40, 29, 54, Rgb(80, 50, 30), true);
    OutlinedTextCentered(c, Rect(6, 40, 29, 54), std::to_string(n), kLight);
}

void PaintCube(Canvas& c, int n) {
    // The colour runs from red at n = 1 to blue at n = 9; n = 5 gives the even mix, about (130,
    // 100, 130).
    const Color face = Mix(Rgb(200, 80, 60), Rgb(60, 120, 200), (n - 1) / 8.0);
    c.FillPolygon({{1, 8}, {9, 1}, {33, 1}, {25, 8}}, Shade(face, 1.3));   // top
    c.FillPolygon({{25, 8}, {33, 1}, {33, 43}, {25, 50}}, Shade(face, 0.6)); // side
    // The front face comes after the top and side so that it covers the edges they share. All
    // three begin at x = 1 or later, which leaves the top-left key pixel white.
    c.FillRect(1, 8, 25, 50, face);
    BigTextCentered(c, Rect(1, 8, 25, 50), std::to_string(n), 28, kLight, Shade(face, 0.4));
}

void PaintFlag(Canvas& c, int n) {
    const Color colors[9] = {Rgb(200, 40, 40),  Rgb(40, 120, 200), Rgb(240, 200, 40),
                             Rgb(40, 160, 80),  Rgb(150, 60, 180), Rgb(240, 130, 30),
                             Rgb(40, 40, 40),   Rgb(120, 200, 220), Rgb(200, 90, 140)};
    c.FillRect(4, 2, 7, 48, Rgb(90, 60, 30));  // pole
    // n must be 1 to 9. Pole and cloth start at x = 4 and x = 7, so the top-left pixel keeps the
    // white it is keyed by.
    c.FillRect(7, 4, 46, 30, colors[n - 1]);
    c.FrameRect(7, 4, 46, 30, Shade(colors[n - 1], 0.5));
    OutlinedTextCentered(c, Rect(7, 4, 46, 30), std::to_string(n), kLight);
}

}  // namespace

RECT AssemblyPartRect(int part) { return part >= 0 && part < 6 ? kPartRects[part] : RECT{}; }

void AddCloseUpPictures(Catalogue& cat) {
    const KeyUse W = KeyUse::White;
    const KeyUse T = KeyUse::TopLeft;
    const KeyUse WT = KeyUse::WhiteAndTopLeft;
    const KeyUse N = KeyUse::None;

    Add(cat, "genassemble.jpg", 640, 480, N, PaintCloseUpScreen);

    Add(cat, "l3_codeddoorback.jpg", 411, 407, N, PaintCodedDoorBoard);
    Add(cat, "safe_nums.png", 120, 10, WT, PaintKeyHighlights, {12, 10, 10, 1});

    Add(cat, "l3_puzzleback.jpg", 440, 409, N, PaintAssemblyBoard);
    Add(cat, "l3_rotateback.jpg", 82, 89, N, PaintRotatePanel);
    Add(cat, "hot_rotate.png", 45, 17, W, [](Canvas& c) { HoverFrame(c, kHover); });
    Add(cat, "l3_assemble_text.png", 436, 26, W,
        [](Canvas& c) { PaintTextStrip(c, "Drag the parts into place, turn them, then OK"); });
    for (int i = 0; i < 6; ++i) {
        const RECT r = AssemblyPartRect(i);
        Add(cat, "l3_puzzle" + std::to_string(i + 1) + ".bmp", r.right - r.left, r.bottom - r.top, T,
            [i](Canvas& c) { PaintPart(c, i); }, {}, true);
    }

    Add(cat, "l4_mysticback.jpg", 438, 343, N, PaintMysticBoard);
    Add(cat, "aRotate_TakeIt.jpg", 80, 171, N, PaintSidePanel);
    Add(cat, "hot_takeit.png", 46, 17, W, [](Canvas& c) { HoverFrame(c, kHover); });
    Add(cat, "l4_assemble_text.png", 434, 26, W,
        [](Canvas& c) { PaintTextStrip(c, "The stones are whole again: take the Mystic Stone"); });
    for (int i = 0; i < 16; ++i) {
        Add(cat, "l4_ms" + std::to_string(i + 1) + ".png", 80, 80, N, [i](Canvas& c) { PaintMysticTile(c, i); });
    }

    Add(cat, "l5_numbersback.jpg", 413, 390, N, PaintCubeBoard);
    Add(cat, "l5_safeback.jpg", 192, 279, N, PaintSafeBoard);
    Add(cat, "l2_trophyplace.jpg", 321, 306, N, PaintTrophyBoard);
    Add(cat, "flagsback.jpg", 443, 401, N, PaintFlagBoard);

    // Pieces carried as items: pick-up items are keyed by their top-left pixel.
    for (int n = 1; n <= 3; ++n) {
        Add(cat, PuzzlePieceName("Trophy " + std::to_string(n)), 35, 55, T, [n](Canvas& c) { PaintTrophy(c, n); });
    }
    for (int n = 1; n <= 9; ++n) {
        Add(cat, PuzzlePieceName("Puzzle Cube " + std::to_string(n)), 34, 51, T, [n](Canvas& c) { PaintCube(c, n); });
        Add(cat, PuzzlePieceName("Flag " + std::to_string(n)), 50, 49, T, [n](Canvas& c) { PaintFlag(c, n); });
    }
}

}  // namespace gen
