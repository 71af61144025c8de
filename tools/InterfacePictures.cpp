// The interface pictures: screens with their buttons where the screens' hot
// spots are, the status bar, the cursor, the action menu, the food.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/Catalogue.h"
#include "tools/Paint.h"

namespace gen {
namespace {

void Add(Catalogue& cat, const std::string& name, int w, int h, KeyUse key, Painter paint,
         CellLayout cells = {}, bool keyedAfterTurn = false) {
    cat.Add(MakePicture(name, w, h, key, std::move(paint), cells, keyedAfterTurn));
}

constexpr Color kSkyTop = Rgb(20, 18, 52);
constexpr Color kSkyBottom = Rgb(70, 40, 90);
constexpr Color kMenuPlate = Rgb(110, 70, 150);

// A framed panel with a darker inside.
void Panel(Canvas& c, const RECT& r, Color face) {
    // The face is laid over the bevel four pixels in, so Rect(246, 254, 408, 398) has its face
    // from (250, 258) to (404, 394).
    c.Bevel(r, Shade(face, 1.2), true);
    c.FillRect(Inflate(r, -4), face);
}

// The title line of a screen.
void Title(Canvas& c, int y, const std::string& text, int size = 40) {
    // The box is eight rows taller than the text size and as wide as the picture. WritePacks
    // refuses a picture whose text leaves its box, so a longer title may need a smaller size.
    BigTextCentered(c, Rect(0, y, c.Width(), y + size + 8), text, size, kGold, Rgb(60, 30, 0));
}

// --- main menu, credits, controls -------------------------------------------

struct MenuButton {
    RECT hot;
    const char* label;
    const char* hover;
};
// The hot rectangle is used twice: PaintMainMenu draws the button there, and AddInterfacePictures
// gives the hover picture its size, 115 by 21 for New game.
const MenuButton kMenuButtons[] = {
    {{269, 266, 384, 287}, "New game", "mm_newgame.png"},
    {{266, 289, 385, 310}, "Load game", "mm_loadgame.png"},
    {{278, 314, 369, 334}, "Controls", "mm_controls.png"},
    {{283, 339, 364, 359}, "Credits", "mm_credits.png"},
    {{301, 365, 347, 386}, "Exit", "mm_exit.png"},
};

// A pug face, the hero's own, for title pictures and the status bar.
void PugFace(Canvas& c, int cx, int cy, int r, bool happy) {
    const Color fur = Rgb(196, 150, 96);
    const Color mask = Rgb(60, 40, 30);
    // Ears come first so the head covers their inner halves. Sizes are integer fractions of r, and
    // the added 1 keeps eyes and pupils from vanishing at small radii: r = 10 gives eyes of 3 and
    // pupils of 2.
    c.FillEllipse(cx - r - r / 3, cy - r / 2, cx - r + r / 3, cy + r / 3, mask);  // ears
    c.FillEllipse(cx + r - r / 3, cy - r / 2, cx + r + r / 3, cy + r / 3, mask);
    c.FillCircle(cx, cy, r, fur);
    c.FillEllipse(cx - r / 2, cy - r / 8, cx + r / 2, cy + r * 3 / 4, mask);  // muzzle
    c.FillCircle(cx - r / 2 + 1, cy - r / 4, r / 5 + 1, kLight);  // eyes
    c.FillCircle(cx + r / 2 - 1, cy - r / 4, r / 5 + 1, kLight);
    c.FillCircle(cx - r / 2 + 1, cy - r / 4 + (happy ? 0 : 1), r / 9 + 1, kBlack);
    c.FillCircle(cx + r / 2 - 1, cy - r / 4 + (happy ? 0 : 1), r / 9 + 1, kBlack);
    c.FillEllipse(cx - r / 6, cy + r / 10, cx + r / 6, cy + r / 3, kBlack);  // nose
    if (happy) {
        // Both moods draw two strokes meeting at cx. The middle lies lower than the ends for a
        // smile and higher for a frown; r / 10 is 0 below radius 10, so the width is held at 1.
        c.Line(cx - r / 3, cy + r / 2, cx, cy + r * 2 / 3, Rgb(200, 60, 60), std::max(1, r / 10));
        c.Line(cx, cy + r * 2 / 3, cx + r / 3, cy + r / 2, Rgb(200, 60, 60), std::max(1, r / 10));
    } else {
        c.Line(cx - r / 3, cy + r * 2 / 3, cx, cy + r / 2, Rgb(200, 60, 60), std::max(1, r / 10));
        c.Line(cx, cy + r / 2, cx + r / 3, cy + r * 2 / 3, Rgb(200, 60, 60), std::max(1, r / 10));
        c.FillRect(cx + r / 2, cy, cx + r / 2 + 2, cy + r / 4, Rgb(90, 160, 230));  // a tear
    }
}

void PaintMainMenu(Canvas& c) {
    ScreenBackdrop(c, kSkyTop, kSkyBottom, 11);
    // Rolling hills at the bottom.
    for (int x = 0; x < 640; ++x) {
        // Two parts move the ridge around row 420: a noise offset that can change every 40
        // columns, and a triangle wave of period 160 that goes from 0 up to 10 rows and back.
        // Larger h is lower on screen, so the wave's crests fall at multiples of 160 and its
        // lowest point at column 80.
        const int h = 420 + static_cast<int>(18.0 * (Noise2(x / 40, 0, 5) - 0.5)) + (x % 160 < 80 ? x % 80 : 80 - x % 80) / 8;
        c.VerticalGradient(x, h, x + 1, 480, Rgb(40, 90, 50), Rgb(20, 50, 30));
    }
    Title(c, 60, "MOPSEL", 64);
    TextCentered(c, Rect(0, 140, 640, 160), "An adventure in five levels", Rgb(220, 210, 240));
    PugFace(c, 320, 205, 30, true);
    Panel(c, Rect(246, 254, 408, 398), Rgb(50, 36, 80));
    for (const MenuButton& b : kMenuButtons) {
        Button(c, b.hot, b.label, kMenuPlate);
    }
    TextCentered(c, Rect(0, 452, 640, 472), "Move the hand with the mouse and click", Rgb(200, 200, 220));
}

void PaintCredits(Canvas& c) {
    ScreenBackdrop(c, kSkyTop, kSkyBottom, 12);
    Title(c, 40, "Credits");
    Panel(c, Rect(90, 120, 550, 400), Rgb(44, 34, 74));
    const char* lines[] = {
        "MOPSEL",
        "",
        "Game design and programming",
        "the Mopsel team",
        "",
        "Pictures drawn in code",
        "Sounds synthesised in code",
        "",
        "Thanks for playing!",
    };
    int y = 140;
    for (const char* line : lines) {
        TextCentered(c, Rect(0, y, 640, y + 20), line, y == 140 ? kGold : Rgb(230, 226, 240));
        y += 26;
    }
    TextCentered(c, Rect(0, 430, 640, 450), "Click to return to the main menu", Rgb(200, 200, 220));
}

struct ControlRow {
    int y;
    const char* label;
};
// The steps are not even, 37 rows down to Action and 38 from there to Inventory, so a row cannot
// be computed from its index with one pitch.
const ControlRow kControlRows[] = {{174, "Left"},  {211, "Right"},  {248, "Up"},       {285, "Down"},
                                   {322, "Jump"},  {359, "Action"}, {397, "Inventory"}};

void PaintControlConfig(Canvas& c) {
    ScreenBackdrop(c, kSkyTop, kSkyBottom, 13);
    Title(c, 30, "Controls");
    TextCentered(c, Rect(0, 96, 640, 116), "Click a row, then press the key you want for it",
                 Rgb(220, 210, 240));
    Panel(c, Rect(320, 140, 570, 430), Rgb(44, 34, 74));
    TextCentered(c, Rect(330, 148, 560, 168), "Key", kGold);
    for (const ControlRow& row : kControlRows) {
        const RECT field = Rect(439, row.y, 546, row.y + 20);
        Text(c, 428 - TextWidth(row.label), row.y + 2, row.label, Rgb(230, 226, 240));
        Well(c, Inflate(field, 1), kField);
    }
    // Apply, back and defaults, each with the socket its highlight lights up.
    struct B {
        RECT hot;
        RECT light;
        const char* label;
    };
    // Each light box is 19 by 19, the size of ctrlcfghot.png, and the dark socket is drawn three
    // pixels inside it.
    const B buttons[] = {{{175, 245, 253, 267}, {147, 247, 166, 266}, "Apply"},
                         {{165, 290, 255, 309}, {136, 289, 155, 308}, "Back"},
                         {{150, 333, 257, 352}, {125, 333, 144, 352}, "Defaults"}};
    Panel(c, Rect(110, 228, 275, 370), Rgb(44, 34, 74));
    for (const B& b : buttons) {
        Button(c, b.hot, b.label, kMenuPlate);
        c.FillEllipse(b.light.left + 3, b.light.top + 3, b.light.right - 3, b.light.bottom - 3, Rgb(30, 26, 50));
    }
    c.FillRect(0, 444, 640, 472, Rgb(16, 14, 36));  // where the prompt shows
}

// --- status bar ------------------------------------------------------------------

void PaintStatusBar(Canvas& c) {
    c.VerticalGradient(0, 0, 640, 38, Rgb(90, 70, 130), Rgb(40, 30, 70));
    c.FillRect(0, 36, 640, 38, Rgb(20, 14, 30));
    BigText(c, 14, 6, "Mopsel", 24, kGold, Rgb(60, 30, 0));
    Text(c, 184 - TextWidth("Level"), 14, "Level", kLight);
    Well(c, Rect(187, 10, 228, 34), kField);
    Text(c, 412 - TextWidth("Energy"), 14, "Energy", kLight);
    Well(c, Rect(417, 11, 523, 31), kField);
    c.FillCircle(571, 20, 18, kField);
}

void PaintStatusElements(Canvas& c) {
    for (int d = 0; d < 10; ++d) {
        // Digit d sits at column 15 * d, so the ten end at column 150. With its ears the first
        // face spans 157 to 193 and the second 207 to 243, clear of the digits and of the energy
        // segment at 250.
        BigTextCentered(c, Rect(15 * d, 0, 15 * d + 15, 20), std::to_string(d), 20, kGold, Rgb(60, 30, 0));
    }
    PugFace(c, 175, 16, 14, true);
    PugFace(c, 225, 16, 14, false);
    // One energy segment; its right part stays white so segments stand apart.
    c.VerticalGradient(250, 0, 258, 14, Rgb(120, 230, 90), Rgb(30, 140, 40));
}

// --- cursor, icons, menus ----------------------------------------------------------

void PaintHand(Canvas& c) {
    // Normal frame: an arrow whose tip is the hot point at the top-left.
    const std::vector<POINT> arrow = {{1, 1}, {1, 18}, {5, 14}, {8, 21}, {11, 20}, {8, 13}, {14, 13}};
    c.FillPolygon(arrow, Rgb(40, 30, 20));
    c.FillPolygon({{2, 3}, {2, 15}, {5, 12}, {8, 19}, {9, 18}, {6, 11}, {11, 11}}, Rgb(230, 220, 190));
    // Hover frame: a pointing hand, finger to the top-left corner.
    const int o = 24;
    // o is the left edge of the second 24-pixel frame. It also appears in the rows, where o - 23
    // is row 1, so the fingertip starts at (25, 1).
    c.FillPolygon({{o + 1, o - 23}, {o + 5, o - 23}, {o + 9, o - 15}, {o + 4, o - 13}}, Rgb(40, 30, 20));
    c.FillEllipse(o + 3, 7, o + 19, 23, Rgb(40, 30, 20));
    c.FillPolygon({{o + 2, 2}, {o + 4, 2}, {o + 8, 9}, {o + 5, 11}}, kHover);
    c.FillEllipse(o + 4, 8, o + 18, 22, kHover);
    c.Line(o + 9, 12, o + 15, 12, Rgb(150, 110, 20));
    c.Line(o + 9, 16, o + 15, 16, Rgb(150, 110, 20));
    // This comes last, since the corner of both frames must hold the key colour: the sheet is
    // registered with KeyUse::WhiteAndTopLeft.
    c.Set(0, 0, kKey);
    c.Set(o, 0, kKey);
}

// The window's icon: the hero's face on the key colour, which the window
// shows as transparent.
void PaintIcon(Canvas& c) {
    PugFace(c, c.Width() / 2, c.Height() / 2 + 1, c.Width() / 3, true);
}

void PaintQuestionMark(Canvas& c) {
    c.FillEllipse(0, 0, 23, 18, Rgb(40, 30, 20));
    c.FillEllipse(1, 1, 22, 17, Rgb(250, 220, 80));
    c.FillPolygon({{6, 14}, {10, 16}, {4, 20}}, Rgb(250, 220, 80));
    OutlinedTextCentered(c, Rect(0, 0, 23, 18), "?", Rgb(160, 40, 20), Rgb(250, 220, 80));
}

void PaintActionMenu(Canvas& c) {
    c.VerticalGradient(0, 0, c.Width(), c.Height(), Rgb(50, 40, 86), Rgb(26, 20, 50));
    c.FrameRect(0, 0, c.Width(), c.Height(), kGold, 2);
    c.FrameRect(4, 4, c.Width() - 4, c.Height() - 4, Rgb(120, 96, 40), 1);
}

void PaintBanner(Canvas& c) {
    c.VerticalGradient(0, 0, c.Width(), c.Height(), Rgb(240, 226, 180), Rgb(210, 190, 140));
    c.FrameRect(0, 0, c.Width(), c.Height(), Rgb(120, 80, 30), 2);
}

void PaintSelect(Canvas& c) {
    // Four 5 x 5 corners: top-left, top-right, bottom-left, bottom-right.
    // Each a bold L, three pixels thick, in a green that neither the pieces'
    // gold and purple nor the inventory's wood have, edged in black inside.
    const Color col = Rgb(60, 250, 120);
    const Color edge = Rgb(0, 0, 0);
    // One L serves four corners because dx and dy count from the outer corner: in the right-hand
    // pieces x = 4 gives dx = 0.
    for (int cy = 0; cy < 2; ++cy) {
        for (int cx = 0; cx < 2; ++cx) {
            for (int y = 0; y < 5; ++y) {
                for (int x = 0; x < 5; ++x) {
                    // Distances from the frame's corner this piece sits in.
                    const int dx = cx == 0 ? x : 4 - x;
                    const int dy = cy == 0 ? y : 4 - y;
                    // Of the 25 pixels this takes 21. Of the four left, three have a distance of
                    // exactly 3 and become the edge, and the one at (4, 4) keeps the background.
                    if (dx <= 2 || dy <= 2) {
                        c.Set(5 * cx + x, 5 * cy + y, col);
                    } else if (dx == 3 || dy == 3) {
                        c.Set(5 * cx + x, 5 * cy + y, edge);
                    }
                }
            }
        }
    }
}

void PaintHover(Canvas& c) { HoverFrame(c, kHover); }

void PaintEnteringEffect(Canvas& c) {
    // 18 cells of 50 x 45: a ring of sparkles that closes in and brightens.
    for (int n = 0; n < 18; ++n) {
        // The cells fill a grid of 6 columns and 3 rows: n = 7 starts at (50, 45).
        const int ox = 50 * (n % 6);
        const int oy = 45 * (n / 6);
        const int cx = ox + 25;
        const int cy = oy + 22;
        // Dividing by 17 makes t exactly 1 in the last cell, so the radius shrinks from 22 to 8
        // and the colour goes all the way from the first to the second.
        const double t = n / 17.0;
        const int radius = static_cast<int>(22 - 14 * t);
        const Color glow = Mix(Rgb(120, 160, 255), Rgb(250, 240, 150), t);
        // The glowing core appears in cell 9, one pixel to each side and two up and down, and
        // grows to 9 and 18 in the last.
        if (n > 8) {
            c.FillEllipse(cx - (n - 8), cy - (n - 8) * 2, cx + (n - 8), cy + (n - 8) * 2, Shade(glow, 0.9));
        }
        for (int k = 0; k < 8; ++k) {
            // 0.785398 is a quarter of pi, so eight sparkles make a full ring; 0.35 radians per
            // cell turn it. The 0.9 below flattens the ring: at radius 22 a sparkle lies at most
            // 19 rows from row 22, and its arms of three pixels just fit the 45 rows.
            const double a = k * 0.785398 + n * 0.35;
            const int x = cx + static_cast<int>(radius * std::cos(a));
            const int y = cy + static_cast<int>(radius * std::sin(a) * 0.9);
            // Two crossed bars, 3 by 7 and 7 by 3, make a sparkle; the bright centre is set after
            // them or they would cover it.
            c.FillRect(x - 1, y - 3, x + 2, y + 4, glow);
            c.FillRect(x - 3, y - 1, x + 4, y + 2, glow);
            c.Set(x, y, Rgb(250, 250, 200));
        }
    }
}

// --- food ------------------------------------------------------------------------

void PaintMilk(Canvas& c) {
    const Color glass = Rgb(200, 220, 235);
    c.FillRect(7, 1, 16, 4, Rgb(40, 90, 200));         // cap
    c.FillRect(8, 4, 15, 12, glass);                     // neck
    c.FillPolygon({{8, 12}, {15, 12}, {21, 19}, {2, 19}}, glass);
    c.FillRect(2, 19, 21, 44, glass);
    c.FillRect(3, 16, 20, 43, Rgb(238, 238, 232));       // the milk
    c.FillRect(3, 26, 20, 36, Rgb(40, 90, 200));         // label
    TextCentered(c, Rect(2, 25, 21, 37), "M", kLight);
    c.FrameRect(2, 19, 21, 44, Rgb(90, 110, 130));
}

void PaintCake(Canvas& c) {
    c.FillPolygon({{2, 34}, {43, 34}, {43, 16}, {10, 8}}, Rgb(230, 190, 120));  // sponge
    c.FillRect(2, 24, 43, 27, Rgb(200, 40, 80));                                   // jam
    c.FillPolygon({{2, 16}, {43, 16}, {43, 12}, {10, 4}, {2, 10}}, Rgb(240, 230, 215)); // icing
    c.FillCircle(30, 6, 4, Rgb(210, 20, 40));                                      // cherry
    c.Line(30, 2, 34, 0, Rgb(40, 120, 40));
    c.FillRect(0, 34, 45, 38, Rgb(150, 150, 170));                                 // plate
}

void PaintHamburger(Canvas& c) {
    c.FillEllipse(2, 0, 43, 18, Rgb(210, 140, 60));     // top bun
    for (int i = 0; i < 6; ++i) {
        c.Set(10 + 5 * i, 5 + (i % 2) * 3, Rgb(245, 230, 170));
    }
    // The lettuce hides the lower curve of the top bun. The bottom bun is painted last, and its
    // upper curve covers the middle of the cheese, which shows at the sides.
    c.FillRect(1, 14, 44, 18, Rgb(70, 170, 50));        // lettuce
    c.FillRect(2, 18, 43, 23, Rgb(110, 60, 30));        // meat
    c.FillRect(3, 23, 42, 25, Rgb(240, 200, 40));       // cheese
    c.FillEllipse(3, 22, 42, 33, Rgb(200, 130, 55));    // bottom bun
}

// --- inventory ---------------------------------------------------------------------

// The inventory picture is drawn at (16, 22); its parts are placed in screen
// coordinates shifted by that corner.
constexpr int kInvX = 16;
constexpr int kInvY = 22;
// Screen point (40, 150) becomes (24, 128) in the picture. Calls that take a point instead of a
// rectangle subtract the corner themselves.
RECT Inv(int l, int t, int r, int b) { return Rect(l - kInvX, t - kInvY, r - kInvX, b - kInvY); }

void PaintInventory(Canvas& c) {
    c.VerticalGradient(0, 0, c.Width(), c.Height(), Rgb(70, 54, 40), Rgb(40, 30, 24));
    c.Texture(8, 8, c.Width() - 8, c.Height() - 8, Rgb(84, 62, 42), 0.12, 21);
    c.FrameRect(0, 0, c.Width(), c.Height(), kGold, 3);
    BigTextCentered(c, Rect(0, 8, c.Width(), 60), "Inventory", 36, kGold, Rgb(60, 30, 0));
    // Food.
    Panel(c, Inv(40, 150, 166, 300), Rgb(56, 42, 30));
    OutlinedTextCentered(c, Inv(40, 160, 166, 180), "Food", kLight);
    // Each well is 45 by 45, like the item wells, and the three food pictures of 23 x 45, 45 x 38
    // and 45 x 33 fit into that.
    Well(c, Inv(59, 195, 104, 240), Rgb(30, 22, 16));
    Well(c, Inv(110, 195, 155, 240), Rgb(30, 22, 16));
    Well(c, Inv(110, 246, 155, 291), Rgb(30, 22, 16));
    // Energy.
    Text(c, 40 - kInvX, 319 - kInvY, "Energy", kLight);
    Well(c, Inv(94, 316, 170, 339), Rgb(20, 16, 12));
    // Items.
    OutlinedText(c, 175 - kInvX, 132 - kInvY, "Items", kLight);
    Panel(c, Inv(171, 148, 532, 364), Rgb(56, 42, 30));
    for (int r = 0; r < 4; ++r) {
        for (int col = 0; col < 7; ++col) {
            // A pitch of 51 leaves 6 pixels between wells of 45. The last one ends at (526, 355)
            // on the screen, inside the panel that ends at (532, 364).
            Well(c, Inv(175 + 51 * col, 157 + 51 * r, 220 + 51 * col, 202 + 51 * r), Rgb(30, 22, 16));
        }
    }
    // Description line.
    Well(c, Inv(100, 388, 430, 416), Rgb(20, 16, 12));
    // Arrows.
    Button(c, Inv(437, 378, 459, 403), "", kPlate);
    Button(c, Inv(437, 403, 459, 428), "", kPlate);
    // The same inset of 6 is used by PaintArrowHover on its 22 x 25 picture, so the highlight's
    // arrow matches this one in place and size.
    Arrow(c, Inflate(Inv(437, 378, 459, 403), -6), true, Rgb(200, 180, 140));
    Arrow(c, Inflate(Inv(437, 403, 459, 428), -6), false, Rgb(200, 180, 140));
    // Buttons, each label where its highlight is drawn.
    struct B {
        RECT hot;
        RECT label;
        const char* text;
    };
    // The label boxes have the sizes of the highlights added below: 38 x 16 for hot_use.png, 48 x
    // 17 for hot_com.png, 45 x 16 for hot_view.png and 49 x 17 for goback.png. Change a box and
    // its picture together.
    const B buttons[] = {{{543, 229, 601, 287}, {554, 251, 592, 267}, "Use"},
                         {{471, 377, 529, 435}, {474, 399, 523, 416}, "Back"},
                         {{543, 304, 601, 362}, {551, 324, 599, 341}, TextWidth("Combine") <= 56 ? "Combine" : "Mix"},
                         {{543, 377, 601, 435}, {549, 400, 594, 416}, "View"}};
    for (const B& b : buttons) {
        c.Bevel(Inv(b.hot.left, b.hot.top, b.hot.right, b.hot.bottom), kPlate, true);
        OutlinedTextCentered(c, Inv(b.label.left, b.label.top, b.label.right, b.label.bottom), b.text,
                             kLight, Rgb(40, 26, 10));
    }
}

void PaintInventoryDigits(Canvas& c) {
    // Cell n - 1 shows the count n: 1 to 9 as one digit, then two small ones.
    const Color col = Rgb(250, 60, 40);
    for (int n = 1; n <= 99; ++n) {
        const int x = 10 * (n - 1);
        c.FillRect(x, 0, x + 10, 14, Rgb(30, 20, 10));
        if (n < 10) {
            BigTextCentered(c, Rect(x, 0, x + 10, 14), std::to_string(n), 14, col, Rgb(30, 20, 10));
        } else {
            // Each digit gets three columns of the ten. Count 42 has its cell at 410, the 4 in
            // columns 411 to 413 and the 2 in 416 to 418.
            SegmentDigit(c, Rect(x + 1, 2, x + 4, 12), n / 10, col, 1);
            SegmentDigit(c, Rect(x + 6, 2, x + 9, 12), n % 10, col, 1);
        }
    }
    // The first cell's background has covered this pixel; the key colour goes back last because
    // the sheet is registered with KeyUse::TopLeft.
    c.Set(0, 0, kKey);
}

void PaintArrowHover(Canvas& c, bool up) {
    HoverFrame(c, kHover);
    Arrow(c, Rect(6, 6, c.Width() - 6, c.Height() - 6), up, kHover);
}

// --- load / save --------------------------------------------------------------------

constexpr int kLsX = 55;
constexpr int kLsY = 14;
// Like Inv, but for a picture whose corner is at (55, 14) on the screen.
RECT Ls(int l, int t, int r, int b) { return Rect(l - kLsX, t - kLsY, r - kLsX, b - kLsY); }

void PaintLoadSave(Canvas& c) {
    c.VerticalGradient(0, 0, c.Width(), c.Height(), Rgb(44, 40, 90), Rgb(20, 18, 46));
    c.FrameRect(0, 0, c.Width(), c.Height(), kGold, 3);
    Well(c, Ls(195, 48, 445, 95), Rgb(235, 228, 200));  // behind the title
    for (int i = 0; i < 8; ++i) {
        // Slot rows start at 106 and repeat every 45: slot 8 has top = 421, and its well ends at
        // 443, above the picture's lower edge at 467.
        const int top = 106 + 45 * i;
        Well(c, Ls(158, top - 2, 479, top + 22), kField);
        OutlinedText(c, 92 - kLsX, top + 3 - kLsY, std::to_string(i + 1) + ".", kGold);
        c.FillEllipse(124 - kLsX, top + 6 - kLsY, 143 - kLsX, top + 16 - kLsY, Rgb(34, 30, 64));
    }
    c.Bevel(Ls(509, 321, 567, 379), kMenuPlate, true);
    // This box is 26 x 14, the size of ok.png; the one for Cancel is 49 x 17, the size of
    // goback.png.
    OutlinedTextCentered(c, Ls(527, 342, 553, 356), "OK", kLight);
    c.Bevel(Ls(509, 388, 567, 446), kMenuPlate, true);
    OutlinedTextCentered(c, Ls(513, 406, 562, 423), "Cancel", kLight);
    Text(c, 495 - kLsX, 120 - kLsY, "Pick a", Rgb(210, 200, 240));
    Text(c, 495 - kLsX, 138 - kLsY, "slot,", Rgb(210, 200, 240));
    Text(c, 495 - kLsX, 156 - kLsY, "then OK", Rgb(210, 200, 240));
}

void PaintTitleStrip(Canvas& c, const std::string& text) {
    // Only the text is painted, so the background of the canvas stays around the letters. The well
    // painted for it in PaintLoadSave is 250 x 47, larger than both strips.
    BigTextCentered(c, Rect(0, 0, c.Width(), c.Height()), text, 30, Rgb(60, 40, 140), Rgb(200, 180, 120));
}

void PaintSlotPointer(Canvas& c) {
    c.FillPolygon({{1, 6}, {14, 6}, {14, 1}, {26, 11}, {14, 21}, {14, 16}, {1, 16}}, Rgb(120, 70, 0));
    c.FillPolygon({{3, 8}, {16, 8}, {16, 5}, {23, 11}, {16, 17}, {16, 14}, {3, 14}}, kGold);
}

// --- end screens --------------------------------------------------------------------

void PaintEndBanner(Canvas& c, const std::string& title, const std::string& line, Color face) {
    // The ellipses leave the corners unpainted, which the KeyUse::TopLeft of both banners relies
    // on. The second lies six pixels further in, so a dark rim stays.
    c.FillEllipse(4, 4, c.Width() - 4, c.Height() - 4, Shade(face, 0.5));
    c.FillEllipse(10, 10, c.Width() - 10, c.Height() - 10, face);
    BigTextCentered(c, Rect(0, 30, c.Width(), 100), title, 40, kGold, Rgb(60, 30, 0));
    OutlinedTextCentered(c, Rect(0, 104, c.Width(), 124), line, kLight);
    for (int i = 0; i < 10; ++i) {
        const int x = 40 + i * 36;
        const int y = 20 + static_cast<int>(Noise2(i, 4, 9) * 12);
        // Points alternate between tips 6 pixels out and corners 2 pixels in, which gives a
        // four-pointed star.
        c.FillPolygon({{x, y - 6}, {x + 2, y - 2}, {x + 6, y}, {x + 2, y + 2}, {x, y + 6}, {x - 2, y + 2},
                       {x - 6, y}, {x - 2, y - 2}},
                      kGold);
    }
}

void PaintLoading(Canvas& c) {
    c.VerticalGradient(0, 0, c.Width(), c.Height(), Rgb(40, 30, 80), Rgb(20, 16, 40));
    c.FrameRect(0, 0, c.Width(), c.Height(), kGold, 2);
    BigTextCentered(c, Rect(0, 10, c.Width(), 70), "Loading...", 36, kGold, Rgb(60, 30, 0));
    TextCentered(c, Rect(0, 70, c.Width(), 90), "The next level is on its way", kLight);
}

void PaintFinal(Canvas& c) {
    ScreenBackdrop(c, kSkyTop, kSkyBottom, 14);
    Title(c, 60, "Well done!", 56);
    PugFace(c, 320, 210, 44, true);
    const char* lines[] = {"Mopsel has found his way through all five levels.",
                           "Thank you for playing!", "", "Click to return to the main menu"};
    int y = 290;
    for (const char* line : lines) {
        // An empty string paints no letters but still takes 28 rows, so it makes the gap before
        // the last line.
        TextCentered(c, Rect(0, y, 640, y + 20), line, Rgb(230, 226, 240));
        y += 28;
    }
}

}  // namespace

void AddInterfacePictures(Catalogue& cat) {
    const KeyUse W = KeyUse::White;
    const KeyUse T = KeyUse::TopLeft;
    const KeyUse WT = KeyUse::WhiteAndTopLeft;
    // The .jpg pictures below use this one: JPEG compression changes colours slightly, so an exact
    // key colour would not survive it.
    const KeyUse N = KeyUse::None;

    // The layout gives cell width, cell height, columns and rows; the products have to match the
    // picture, here 2 * 24 = 48 by 24.
    Add(cat, "hand.png", 48, 24, WT, PaintHand, {24, 24, 2, 1});
    Add(cat, "icon.png", 32, 32, T, PaintIcon);
    Add(cat, "qmark.png", 23, 20, W, PaintQuestionMark);
    Add(cat, "action_menu.jpg", 254, 100, N, PaintActionMenu);
    Add(cat, "itempicked_back.jpg", 360, 30, N, PaintBanner);
    Add(cat, "mtitle.jpg", 640, 38, N, PaintStatusBar);
    Add(cat, "mtitle_elements.png", 260, 32, W, PaintStatusElements);
    Add(cat, "select.png", 10, 10, W, PaintSelect, {5, 5, 2, 2});
    Add(cat, "ok.png", 26, 14, WT, PaintHover);
    Add(cat, "goback.png", 49, 17, WT, PaintHover);
    Add(cat, "entering_level.png", 300, 135, T, PaintEnteringEffect, {50, 45, 6, 3});
    Add(cat, "milk.png", 23, 45, T, PaintMilk);
    Add(cat, "cake.png", 45, 38, T, PaintCake);
    Add(cat, "hamburger.png", 45, 33, T, PaintHamburger);
    Add(cat, "loading.jpg", 320, 100, N, PaintLoading);

    Add(cat, "main_menu.jpg", 640, 480, N, PaintMainMenu);
    for (const MenuButton& b : kMenuButtons) {
        Add(cat, b.hover, b.hot.right - b.hot.left, b.hot.bottom - b.hot.top, W, PaintHover);
    }
    Add(cat, "credits.jpg", 640, 480, N, PaintCredits);
    Add(cat, "control_config.jpg", 640, 480, N, PaintControlConfig);
    Add(cat, "ctrlcfghot.png", 19, 19, W, [](Canvas& c) {
        c.FillEllipse(1, 1, 18, 18, Rgb(120, 70, 0));
        c.FillPolygon({{6, 4}, {15, 9}, {15, 10}, {6, 15}}, kHover);
    });

    Add(cat, "inventory.jpg", 608, 436, N, PaintInventory);
    Add(cat, "hot_view.png", 45, 16, W, PaintHover);
    Add(cat, "hot_use.png", 38, 16, W, PaintHover);
    Add(cat, "hot_com.png", 48, 17, W, PaintHover);
    // A painter takes only the canvas, so the lambda supplies the direction.
    Add(cat, "inv_arrow_up.png", 22, 25, W, [](Canvas& c) { PaintArrowHover(c, true); });
    Add(cat, "inv_arrow_down.png", 22, 25, W, [](Canvas& c) { PaintArrowHover(c, false); });
    Add(cat, "inv_nums.png", 990, 14, T, PaintInventoryDigits, {10, 14, 99, 1});

    Add(cat, "loadsave.jpg", 531, 453, N, PaintLoadSave);
    Add(cat, "loadgame.bmp", 242, 39, T, [](Canvas& c) { PaintTitleStrip(c, "Load game"); });
    Add(cat, "savegame.bmp", 243, 39, T, [](Canvas& c) { PaintTitleStrip(c, "Save game"); });
    Add(cat, "ls_pointer.png", 27, 22, T, PaintSlotPointer);

    Add(cat, "congratulations.bmp", 400, 160, T, [](Canvas& c) {
        PaintEndBanner(c, kLevelCompleteTitle, kLevelCompleteLine, Rgb(40, 110, 60));
    });
    Add(cat, "gameover.bmp", 400, 160, T, [](Canvas& c) {
        PaintEndBanner(c, "Game over", "Mopsel has run out of energy", Rgb(120, 30, 30));
    });
    Add(cat, "demoinfo.jpg", 640, 480, N, PaintFinal);
}

}  // namespace gen
