// Pictures of level objects and hazards that the game loads by a fixed name.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/Catalogue.h"
#include "tools/Paint.h"

namespace gen {
namespace {

// Builds the picture from its painter and hands it to the catalogue. Since paint is taken by value
// and then moved, each lambda or function below ends up owned by the picture. An empty cells
// argument fits pictures that are not a sheet of equal cells.
void Add(Catalogue& cat, const std::string& name, int w, int h, KeyUse key, Painter paint,
         CellLayout cells = {}, bool keyedAfterTurn = false) {
    cat.Add(MakePicture(name, w, h, key, std::move(paint), cells, keyedAfterTurn));
}

constexpr Color kMetal = Rgb(130, 136, 150);
constexpr Color kWood = Rgb(140, 92, 50);

// One frame of an explosion, t from 0 (flash) to 1 (smoke gone).
void Explosion(Canvas& c, int cx, int cy, double t, uint32_t seed) {
    // The radius grows from 6 at t = 0 to 26 at t = 0.5 and then holds. The fire fades more slowly
    // and reaches 0 at t = 0.625, so the last part is smoke alone.
    const int r = static_cast<int>(6 + 20 * std::min(t * 2.0, 1.0));
    const double fire = std::max(0.0, 1.0 - t * 1.6);
    const Color smoke = Mix(Rgb(90, 86, 80), Rgb(190, 186, 180), t);
    for (int k = 0; k < 9; ++k) {
        // 0.698 radians is about 40 degrees, so nine puffs close the ring. The seed is added as an
        // angle and turns the whole ring.
        const double a = k * 0.698 + seed;
        const int px = cx + static_cast<int>(r * 0.55 * std::cos(a));
        const int py = cy + static_cast<int>(r * 0.55 * std::sin(a));
        const int pr = std::max(2, r / 2 - static_cast<int>(Noise2(k, 1, seed) * 4));
        // The threshold 0.2 is crossed at t = 0.5. With t = f / 15.0, frames 0 to 7 have glowing
        // puffs and frames 8 to 15 plain smoke.
        c.FillCircle(px, py, pr, fire > 0.2 ? Mix(smoke, Rgb(240, 120, 20), fire) : smoke);
    }
    if (fire > 0.0) {
        // The core is drawn over the puffs and shrinks with the fire. At frame 9, fire is 0.04 and
        // the product falls below 1, so the lower limit of 2 keeps a spark visible. From frame 10
        // on there is no core.
        c.FillCircle(cx, cy, std::max(2, static_cast<int>(r * 0.6 * fire)), Mix(Rgb(250, 90, 20), Rgb(250, 230, 90), fire));
    }
}

void PaintExplosionSheet(Canvas& c) {
    for (int f = 0; f < 16; ++f) {
        // Each frame gets its own canvas because a puff can pass the cell edge: its centre lies up
        // to 14 pixels out and its radius can come near 13, while the edge is only 25 away. The
        // small canvas keeps that out of the neighbouring frames.
        Canvas cell(51, 51, kKey);
        Explosion(cell, 25, 25, f / 15.0, 3);
        cell.Set(0, 0, kKey);
        // Frames run row by row, four to a row: frame 6 lands at (102, 51). This has to match the
        // 4 x 4 layout given when the sheet is added.
        c.Blit(cell, 51 * (f % 4), 51 * (f / 4));
    }
}

void PaintBall(Canvas& c, int x, int y, int size, int frame, Color body) {
    // The radius leaves a margin inside the cell: size 17 gives radius 7 around offset 8, so the
    // ball covers offsets 1 to 15.
    const int r = size / 2 - 1;
    const int cx = x + size / 2;
    const int cy = y + size / 2;
    c.FillCircle(cx, cy, r, Shade(body, 0.5));
    c.FillCircle(cx, cy, r - 1, body);
    // A stripe turns with the frame, so the roll shows.
    const double a = frame * 0.785398;
    // The angle is 45 degrees per frame. The stripe runs through the centre to both sides, so it
    // looks the same again after four frames.
    c.Line(cx - static_cast<int>(r * 0.8 * std::cos(a)), cy - static_cast<int>(r * 0.8 * std::sin(a)),
           cx + static_cast<int>(r * 0.8 * std::cos(a)), cy + static_cast<int>(r * 0.8 * std::sin(a)),
           Shade(body, 0.45), std::max(1, size / 8));
    // The highlight does not depend on the frame. It stays at the upper left while the stripe
    // turns, as the light on a rolling ball would.
    c.FillCircle(cx - r / 3, cy - r / 3, std::max(1, r / 5), Shade(body, 1.4));
}

void PaintHitBurst(Canvas& c, int x, int y, int size, int k) {
    const int cx = x + size / 2;
    const int cy = y + size / 2;
    // The rays grow by 2 pixels a step, from 2 at k = 0 to 10 at k = 4, and the whole star turns
    // by 0.3 radians each step. The divisor 4.0 in the blend below makes k = 4 the final colour.
    const int r = 2 + k * 2;
    for (int i = 0; i < 8; ++i) {
        const double a = i * 0.785398 + k * 0.3;
        c.Line(cx, cy, cx + static_cast<int>(r * std::cos(a)), cy + static_cast<int>(r * std::sin(a)),
               Mix(Rgb(250, 220, 60), Rgb(200, 80, 20), k / 4.0), 2);
    }
}

// A launcher barrel pointing right (or up when vertical).
void PaintLauncher(Canvas& c, const RECT& r, bool vertical, bool pointsLow) {
    const Color dark = Rgb(50, 52, 60);
    if (vertical) {
        c.FillRect(r.left + 4, r.top, r.right - 4, r.bottom, dark);
        c.FillRect(r.left + 6, r.top + 2, r.right - 6, r.bottom - 2, kMetal);
        // The 6 pixel band across the full width marks one end of the barrel. With pointsLow it is
        // the top end here but the right end in the horizontal case, so the flag does not mean the
        // same side in both.
        c.FillRect(r.left, pointsLow ? r.top : r.bottom - 6, r.right, pointsLow ? r.top + 6 : r.bottom, dark);
    } else {
        c.FillRect(r.left, r.top + 4, r.right, r.bottom - 4, dark);
        c.FillRect(r.left + 2, r.top + 6, r.right - 2, r.bottom - 6, kMetal);
        c.FillRect(pointsLow ? r.right - 6 : r.left, r.top, pointsLow ? r.right : r.left + 6, r.bottom, dark);
    }
}

void PaintCannonBall(Canvas& c) {
    for (int f = 0; f < 3; ++f) {
        // Passing f * 2 makes each frame a quarter turn instead of an eighth, which suits a run of
        // only three frames.
        PaintBall(c, 17 * f, 0, 17, f * 2, Rgb(60, 60, 70));
    }
    for (int k = 0; k < 5; ++k) {
        PaintHitBurst(c, 51 + 17 * k, 0, 17, k);
    }
    // The strip is packed without gaps: three balls to 51, five bursts to 136, then launchers 26,
    // 17 and 17 wide up to 196. Changing one width moves everything after it and the picture
    // width. The cells differ in size, so the picture is added without a cell layout.
    PaintLauncher(c, Rect(136, 0, 162, 26), true, true);
    PaintLauncher(c, Rect(162, 0, 179, 26), false, true);
    PaintLauncher(c, Rect(179, 0, 196, 26), false, false);
    c.Set(0, 0, kKey);
}

void PaintGunBall(Canvas& c) {
    for (int f = 0; f < 3; ++f) {
        c.FillEllipse(17 * f + 3, 6, 17 * f + 14, 11, Rgb(200, 160, 40));
    }
    for (int k = 0; k < 4; ++k) {
        PaintHitBurst(c, 51 + 17 * k, 0, 17, k);
    }
    // Three cells of the gun, 60 x 40: at rest, flash, fading flash.
    for (int f = 0; f < 3; ++f) {
        // The gun cells start at 119, after three shots and four bursts of 17 pixels each (51 +
        // 68). Three cells of 60 then end at the picture width of 299.
        const int x = 119 + 60 * f;
        c.FillRect(x + 10, 14, x + 56, 24, Rgb(50, 52, 60));  // barrel
        c.FillRect(x + 38, 18, x + 50, 38, Rgb(90, 60, 30));  // grip
        c.FillRect(x + 12, 16, x + 54, 19, kMetal);
        if (f > 0) {
            const int s = f == 1 ? 9 : 5;
            // The flash points left from the front of the barrel at x + 10 and is centred on row
            // 19, the middle of the barrel. With s = 9 its tip is at x + 1, still inside the cell.
            c.FillPolygon({{x + 10, 19 - s}, {x + 10 - s, 19}, {x + 10, 19 + s}}, Rgb(250, 200, 40));
            c.FillCircle(x + 8, 19, s / 2, Rgb(250, 240, 150));
        }
    }
    c.Set(0, 0, kKey);
}

void PaintRollingBall(Canvas& c) {
    for (int f = 0; f < 8; ++f) {
        // Eight frames of 45 degrees make one full turn, so the sheet can loop without a jump.
        PaintBall(c, 34 * f, 0, 34, f, Rgb(150, 120, 90));
    }
    c.Set(0, 0, kKey);
}

void PaintAxe(Canvas& c) {
    // Blade (rows 0-16), shaft (18-25), foot (27-30).
    c.FillPolygon({{0, 2}, {10, 0}, {10, 17}, {0, 15}}, Rgb(170, 176, 190));
    c.FillRect(0, 2, 2, 15, Rgb(230, 230, 236));
    // Right and bottom ends are exclusive: 18 to 26 paints rows 18 to 25 and leaves row 26 empty
    // between shaft and foot.
    c.FillRect(3, 18, 7, 26, kWood);
    c.FillRect(0, 27, 10, 31, Rgb(60, 60, 70));
}

void PaintFire(Canvas& c) {
    for (int f = 0; f < 6; ++f) {
        const int x = 34 * f;
        for (int k = 0; k < 5; ++k) {
            // The frame number goes into the noise, so each of the five tongues changes height
            // from frame to frame and the fire flickers. The yellow inner tongue is two thirds as
            // high as the red one.
            const int h = 26 + static_cast<int>(Noise2(k, f, 7) * 26);
            const int cx = x + 5 + k * 6;
            c.FillPolygon({{cx - 6, 54}, {cx + 6, 54}, {cx + 1, 54 - h}}, Rgb(220, 70, 20));
            c.FillPolygon({{cx - 3, 54}, {cx + 3, 54}, {cx, 54 - h * 2 / 3}}, Rgb(250, 200, 50));
        }
        // Painted after the flames so that the embers cover their feet.
        c.FillRect(x + 2, 50, x + 32, 54, Rgb(80, 40, 20));  // embers
    }
    c.Set(0, 0, kKey);
}

void PaintWaterfallStream(Canvas& c) {
    for (int f = 0; f < 6; ++f) {
        const int x = 34 * f;
        c.FillRect(x + 4, 0, x + 30, 76, Rgb(60, 120, 220));
        for (int k = 0; k < 10; ++k) {
            // The modulo keeps every streak inside the stream: sx is at most x + 27 and the streak
            // ends at x + 29, left of x + 30, while sy is at most 69 and ends at 75 of 76. For k =
            // 3, f = 2 this gives sx = x + 11 and sy = 7.
            const int sx = x + 6 + (k * 7 + f * 3) % 22;
            // Each frame moves a streak down by 13 rows, and the modulo brings it back in at the
            // top: for k = 3 it goes from 64 in frame 1 to 7 in frame 2.
            const int sy = (k * 17 + f * 13) % 70;
            c.FillRect(sx, sy, sx + 2, sy + 6, Rgb(170, 210, 250));
        }
    }
}

void PaintWater(Canvas& c) {
    // 3 x 2 cells of 68 x 34: water with its waves in six phases.
    for (int cell = 0; cell < 6; ++cell) {
        const int x0 = 68 * (cell % 3);
        const int y0 = 34 * (cell / 3);
        c.VerticalGradient(x0, y0 + 3, x0 + 68, y0 + 34, Rgb(70, 140, 220), Rgb(30, 70, 160));
        for (int x = 0; x < 68; ++x) {
            // The factor 0.37 gives a wave about 17 pixels long, so four waves fill the 68 pixels
            // and the crest joins up when cells stand side by side. Each cell shifts the wave by 6
            // pixels. The value never drops below 0, so the crest stays out of the cell above.
            const int h = static_cast<int>(2.0 + 2.0 * std::sin((x + cell * 6) * 0.37));
            c.FillRect(x0 + x, y0 + h, x0 + x + 1, y0 + h + 2, Rgb(170, 210, 250));
        }
    }
    c.Set(0, 0, kKey);
}

void PaintPig(Canvas& c) {
    // Three cells facing left (toward the hero), then the same mirrored in
    // reverse order: cell 5 - c is cell c flipped.
    for (int f = 0; f < 3; ++f) {
        Canvas cell(58, 51, kKey);
        const Color pink = Rgb(226, 140, 150);
        // The body sinks one pixel per frame. Each part of it adds bob, while the legs below end
        // at row 51 regardless, so the feet stay on the ground.
        const int bob = f;
        cell.FillEllipse(8, 12 + bob, 54, 44 + bob, Shade(pink, 0.6));
        cell.FillEllipse(9, 13 + bob, 53, 43 + bob, pink);
        cell.FillEllipse(0, 16 + bob, 18, 32 + bob, Shade(pink, 0.8));  // snout
        cell.FillCircle(5, 24 + bob, 2, Rgb(120, 50, 60));
        cell.FillCircle(11, 24 + bob, 2, Rgb(120, 50, 60));
        cell.FillCircle(20, 18 + bob, 3, kBlack);                      // eye
        cell.FillPolygon({{22, 12 + bob}, {30, 4 + bob}, {32, 14 + bob}}, Shade(pink, 0.7));
        for (int leg = 0; leg < 4; ++leg) {
            // Neighbouring legs are shifted by 2 pixels in turn, and the frame number swaps which
            // ones, which gives the walk.
            const int lx = 14 + leg * 10 + ((leg + f) % 2) * 2;
            cell.FillRect(lx, 40 + bob, lx + 5, 51, Shade(pink, 0.7));
        }
        cell.Circle(55, 20 + bob, 3, Shade(pink, 0.6));  // tail
        cell.Set(0, 0, kKey);
        c.Blit(cell, 58 * f, 0);
        // Frame 0 goes to x = 290, frame 2 to x = 174. A separate canvas per frame is what makes
        // the mirrored copy possible.
        c.Blit(cell.MirroredX(), 58 * (5 - f), 0);
    }
}

void PaintGun(Canvas& c) {
    // Four recoil cells of 60 x 40, the barrel pointing left.
    for (int f = 0; f < 4; ++f) {
        const int x = 60 * f;
        const int back = f * 2;
        c.FillRect(x + 20, 32, x + 56, 40, Rgb(70, 60, 50));           // base
        // The barrel slides right by 0, 2, 4 and 6 pixels. Its rear end moves from x + 44 to x +
        // 50 and stays behind the body, which spans x + 34 to x + 52 and therefore has to be
        // painted after it.
        c.FillRect(x + 2 + back, 10, x + 44 + back, 20, Rgb(50, 52, 60)); // barrel
        c.FillRect(x + 4 + back, 12, x + 42 + back, 14, kMetal);
        c.FillRect(x + 34, 6, x + 52, 32, Rgb(90, 96, 110));           // body
        c.FillRect(x + 36, 8, x + 50, 12, kMetal);
    }
    c.Set(0, 0, kKey);
}

void PaintSwitchCube(Canvas& c) {
    // Switch closed (0..31), open (31..62), then the shot (62..82 x 0..20).
    for (int s = 0; s < 2; ++s) {
        const int x = 31 * s;
        c.Bevel(x + 1, 1, x + 30, 35, Rgb(90, 96, 110), true);
        c.FillRect(x + 4, 15, x + 27, 21, Rgb(30, 30, 40));  // the channel
        if (s == 0) {
            // The closed state fills the whole channel with green; the open one leaves it dark and
            // shows a raised red lever.
            c.FillRect(x + 4, 15, x + 27, 21, Rgb(60, 200, 80));
        } else {
            c.Line(x + 8, 18, x + 22, 6, Rgb(200, 60, 40), 3);
        }
    }
    c.FillCircle(72, 10, 7, Rgb(250, 180, 40));
    c.FillCircle(72, 10, 4, Rgb(250, 240, 160));
    c.Set(0, 0, kKey);
}

}  // namespace

// Adds the pictures one by one. Width, height, cell layout and painter of an entry depend on each
// other: {68, 34, 3, 2} means three columns of 68 and two rows of 34, which must give the 204 x 68
// of the picture and the positions the painter uses.
void AddObjectPictures(Catalogue& cat) {
    const KeyUse W = KeyUse::White;
    // Painters of T pictures either stay clear of pixel (0, 0) or set it back to kKey as their
    // last step. A new T picture has to do the same. W pictures may paint the corner.
    const KeyUse T = KeyUse::TopLeft;

    Add(cat, "hole.png", 102, 17, W, [](Canvas& c) {
        // Open pit on the left half, the pit filled with gravel on the right.
        c.FillRect(0, 0, 51, 17, Rgb(40, 30, 24));
        // Inset by 3 at the left, right and top but not at the bottom, so the pit has a rim and no
        // floor.
        c.FillRect(3, 3, 48, 17, Rgb(12, 8, 6));
        c.Texture(51, 0, 102, 17, Rgb(130, 120, 104), 0.35, 31);
    });
    Add(cat, "l5_specgravel.bmp", 82, 37, T, [](Canvas& c) {
        // Chute (a hopper), gravel block, lid.
        c.FillPolygon({{0, 0}, {51, 0}, {40, 35}, {11, 35}}, Rgb(70, 74, 84));
        c.FillPolygon({{4, 2}, {47, 2}, {38, 33}, {13, 33}}, kMetal);
        c.Texture(51, 0, 82, 30, Rgb(130, 120, 104), 0.35, 32);
        c.Bevel(51, 30, 82, 37, Rgb(150, 120, 60), true);
        // Needed because the chute has a corner of its outline at (0, 0).
        c.Set(0, 0, kKey);
    });
    Add(cat, "l1_slight.png", 17, 18, T, [](Canvas& c) {
        c.FillCircle(8, 8, 7, Rgb(120, 90, 10));
        c.FillCircle(8, 8, 5, Rgb(250, 230, 80));
        c.FillRect(5, 15, 12, 18, Rgb(70, 70, 80));
    });
    Add(cat, "bigexp1s.bmp", 204, 204, T, PaintExplosionSheet, {51, 51, 4, 4});
    Add(cat, "l4_doorexp.png", 20, 68, W, [](Canvas& c) {
        // Left half the closed door with dynamite, right half what is left of
        // it. Its bottom ten rows stand in the slot of the ledge it closes,
        // where the rubble lies too, so the hero walks over the splinters.
        c.Texture(0, 0, 10, 58, kWood, 0.2, 33);
        c.FillRect(2, 30, 8, 42, Rgb(200, 40, 30));
        c.FillRect(4, 26, 5, 30, Rgb(60, 60, 60));
        // Both halves get the same strip, so this part does not change when the door is blown up.
        for (int half = 0; half < 2; ++half) c.FillRect(10 * half, 58, 10 * half + 10, 68, Rgb(44, 38, 40));
        c.FillRect(10, 56, 20, 58, Shade(kWood, 0.7));
        c.FillRect(11, 55, 14, 56, Shade(kWood, 0.6));
        c.FillRect(16, 55, 19, 56, Shade(kWood, 0.8));
    });
    Add(cat, "l1_bridge.png", 77, 8, W, [](Canvas& c) {
        c.FillRect(0, 0, 77, 8, Rgb(80, 84, 96));
        c.FillRect(0, 1, 77, 3, kMetal);
        for (int x = 2; x < 77; x += 8) {
            c.Line(x, 7, x + 4, 3, Rgb(160, 166, 180));
        }
    });
    Add(cat, "l5_ladderspec.png", 34, 68, W, [](Canvas& c) {
        c.FillRect(3, 0, 7, 68, kWood);
        c.FillRect(27, 0, 31, 68, kWood);
        // Rungs start at 5, 15 and so on up to 65, and the last one ends exactly at the bottom
        // row.
        for (int y = 5; y < 68; y += 10) {
            c.FillRect(7, y, 27, y + 3, Shade(kWood, 1.2));
        }
    });
    // Shared by the two large notes, which differ only in the heading. Their painters capture it
    // by copy, so they hold no reference to a local of this function.
    auto codeNote = [](Canvas& c, const std::string& heading) {
        c.FillPolygon({{10, 6}, {c.Width() - 8, 2}, {c.Width() - 4, c.Height() - 8}, {6, c.Height() - 4}},
                      Rgb(236, 226, 190));
        TextCentered(c, Rect(0, 20, c.Width(), 40), heading, Rgb(90, 60, 30));
        std::string code;
        // The digits come from kSafeCombination, so the note follows that constant. Each digit is
        // followed by a space and the last space is removed, or the code would sit left of the
        // centre. The list must hold at least one number, since pop_back needs a non-empty string.
        for (int d : kSafeCombination) {
            code += std::to_string(d);
            code += ' ';
        }
        code.pop_back();
        BigTextCentered(c, Rect(0, 50, c.Width(), 120), code, 48, Rgb(180, 30, 30), Rgb(90, 20, 20));
        TextCentered(c, Rect(0, 130, c.Width(), 150), "the numbers of the safe", Rgb(90, 60, 30));
    };
    Add(cat, "l5_safecode_max.jpg", 320, 180, T, [codeNote](Canvas& c) { codeNote(c, "Written very small:"); });
    Add(cat, "safecode_max.jpg", 320, 180, T, [codeNote](Canvas& c) { codeNote(c, "Under the glass:"); });
    Add(cat, "safecode_min.jpg", 240, 140, T, [](Canvas& c) {
        c.FillRect(10, 10, 230, 130, Rgb(236, 226, 190));
        TextCentered(c, Rect(0, 30, 240, 50), "Tiny numbers,", Rgb(90, 60, 30));
        TextCentered(c, Rect(0, 50, 240, 70), "too small to read.", Rgb(90, 60, 30));
        // Five plain blots replace the digits here; their count is fixed and does not follow
        // kSafeCombination.
        for (int i = 0; i < 5; ++i) {
            c.FillRect(90 + 12 * i, 90, 96 + 12 * i, 96, Rgb(120, 90, 60));
        }
    });
    Add(cat, "safecode_table.bmp", 25, 34, W, [](Canvas& c) {
        c.FillRect(0, 14, 25, 18, kWood);
        c.FillRect(2, 18, 5, 34, Shade(kWood, 0.7));
        c.FillRect(20, 18, 23, 34, Shade(kWood, 0.7));
        c.FillRect(5, 10, 19, 14, Rgb(236, 226, 190));
    });
    Add(cat, "bigball.bmp", 272, 34, T, PaintRollingBall, {34, 34, 8, 1});
    Add(cat, "cannon_ball.bmp", 196, 26, T, PaintCannonBall);
    Add(cat, "cannongun_ball.png", 299, 40, T, PaintGunBall);
    Add(cat, "axeup.png", 10, 31, T, PaintAxe);
    Add(cat, "fire.bmp", 204, 54, T, PaintFire, {34, 54, 6, 1});
    Add(cat, "waterfall.jpg", 204, 76, T, PaintWaterfallStream, {34, 76, 6, 1});
    Add(cat, "water.png", 204, 68, T, PaintWater, {68, 34, 3, 2});
    Add(cat, "l4_clouds.png", 54, 20, W, [](Canvas& c) {
        for (int p = 0; p < 2; ++p) {
            const int x = 27 * p;
            const Color gas = p == 0 ? Rgb(120, 190, 80) : Rgb(150, 200, 90);
            c.FillCircle(x + 8, 12, 6, gas);
            c.FillCircle(x + 15, 8, 7, gas);
            c.FillCircle(x + 20, 13, 6, gas);
            // Fills the gaps under the three circles and gives the cloud a flat underside at row
            // 18, where the outer circles end too.
            c.FillRect(x + 8, 12, x + 21, 19, gas);
        }
    }, {27, 20, 2, 1});
    Add(cat, "bigpig.png", 348, 51, T, PaintPig, {58, 51, 6, 1});
    Add(cat, "gun.png", 240, 40, T, PaintGun, {60, 40, 4, 1});
    Add(cat, "l5_switchcube.png", 82, 36, T, PaintSwitchCube);
    Add(cat, "flagtable.bmp", 51, 34, W, [](Canvas& c) {
        c.FillRect(0, 12, 51, 16, kWood);
        c.FillRect(3, 16, 6, 34, Shade(kWood, 0.7));
        c.FillRect(45, 16, 48, 34, Shade(kWood, 0.7));
        for (int i = 0; i < 3; ++i) {
            c.FillRect(8 + 14 * i, 2, 9 + 14 * i, 12, Rgb(60, 60, 60));
            // Each flag is a one pixel pole with an 8 x 5 cloth at its top. At a step of 14 the
            // third cloth ends at x = 45, within the 51 of the table.
            c.FillRect(9 + 14 * i, 2, 17 + 14 * i, 7, i == 0 ? Rgb(200, 40, 40) : (i == 1 ? Rgb(40, 120, 200) : Rgb(240, 200, 40)));
        }
    });
    Add(cat, "door_keyL.png", 13, 51, T, [](Canvas& c) {
        c.Bevel(0, 0, 13, 51, Rgb(100, 104, 116), true);
        c.FillRect(3, 20, 10, 30, Rgb(40, 40, 50));
        for (int i = 0; i < 3; ++i) {
            c.FillRect(4 + 2 * i, 22, 5 + 2 * i, 24, Rgb(250, 200, 60));
            c.FillRect(4 + 2 * i, 26, 5 + 2 * i, 28, Rgb(250, 200, 60));
        }
        // The bevel covers the whole picture, corner included, so the key pixel has to be restored
        // afterwards.
        c.Set(0, 0, kKey);
    });
    Add(cat, "l5_safe.png", 48, 31, W, [](Canvas& c) {
        // Closed safe on the left, 24 wide; the open safe on the right.
        c.Bevel(0, 0, 24, 31, Rgb(70, 74, 90), true);
        c.FillCircle(12, 15, 5, Rgb(170, 176, 190));
        c.FillRect(11, 10, 13, 15, Rgb(40, 40, 50));
        c.FillRect(24, 0, 48, 31, Rgb(40, 42, 50));
        c.FillRect(27, 3, 45, 28, Rgb(16, 16, 20));
        // Painted last because it overlaps the dark inside by one column, x = 27.
        c.FillRect(24, 0, 28, 31, Rgb(90, 94, 110));  // the door swung open
    });
}

}  // namespace gen
