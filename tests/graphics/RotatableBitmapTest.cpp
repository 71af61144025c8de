/*
 * Turns small bitmaps and checks the answer, the new size and where the pixels land. Rotate snaps
 * an angle to a quarter-turn band and answers 1 when the size changes, 0 when it stays and -1 when
 * it refuses. The transform helpers are checked as the steps that quarter turns are composed of.
 * RotateAnyAngle must agree with Rotate at 90, 180 and 270 degrees, and is then tried at 45, where
 * the bitmap grows and its corners take the background colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/RotatableBitmap.h"
#include "support/TestNames.h"

namespace {

// 3 x 2, every pixel different, alpha = its index so it can be followed.
CRotatableBitmap ThreeByTwo() {
    CRotatableBitmap b;
    b.Reset(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Row 0 holds indices 0 to 2 and row 1 holds 3 to 5; (2, 1) gives 1 * 3 + 2 = 5, hence
            // colour (15, 25, 35) with alpha 5.
            const int i = y * 3 + x;
            b.At(x, y) = plat::Argb(static_cast<uint8_t>(10 + i), static_cast<uint8_t>(20 + i),
                                    static_cast<uint8_t>(30 + i), static_cast<uint8_t>(i));
        }
    return b;
}

// An angle and what Rotate must make of it. When result is -1 the size and corner members are not
// read, so those cases fill them with zeros.
struct TurnCase {
    const char* name;
    int angle;
    int result;
    int width, height;
    // where the source's top-left (index 0) and bottom-right (index 5) land
    int tlX, tlY, brX, brY;
};

class Rotate : public ::testing::TestWithParam<TurnCase> {};

TEST_P(Rotate, TurnsByTheBandOfTheAngle) {
    const TurnCase& c = GetParam();
    CRotatableBitmap b = ThreeByTwo();
    // Rotate changes its bitmap in place, so an untouched twin serves as the source to compare
    // with.
    const CRotatableBitmap before = ThreeByTwo();
    EXPECT_EQ(b.Rotate(c.angle, RGB(1, 2, 3)), c.result) << c.angle;
    // The work copy is made for every angle, refused ones too.
    EXPECT_EQ(b.workBitmap.pixels, before.pixels);
    // A refused angle must leave the pixels alone. The return is needed because the zeros in these
    // cases would fail the size checks below.
    if (c.result == -1) {
        EXPECT_EQ(b.rotated[0], 0);
        EXPECT_EQ(b.pixels, before.pixels);
        return;
    }
    // Both are set for each accepted angle, even 1 to 45, where the picture stays as it was.
    EXPECT_EQ(b.rotated[0], 1);
    EXPECT_EQ(b.rotated[1], 1);
    // The size must be right before the corners are read, or At could be asked for a pixel outside
    // the bitmap.
    ASSERT_EQ(b.width, c.width);
    ASSERT_EQ(b.height, c.height);
    EXPECT_EQ(b.At(c.tlX, c.tlY), before.At(0, 0));
    EXPECT_EQ(b.At(c.brX, c.brY), before.At(2, 1));
    // A quarter turn moves every pixel, alpha and all: nothing of the background is left.
    std::vector<uint32_t> sortedBefore = before.pixels, sortedAfter = b.pixels;
    // Sorting drops the positions, so equality means that the same pixels are present, none lost
    // or doubled; the six different alphas make each one count.
    std::sort(sortedBefore.begin(), sortedBefore.end());
    std::sort(sortedAfter.begin(), sortedAfter.end());
    EXPECT_EQ(sortedBefore, sortedAfter);
}

// The cases sit on both edges of each band: 1 to 45 and 316 to 359 leave the picture upright, 46
// to 135 turn it clockwise, 136 to 225 turn it half round, 226 to 315 turn it three quarters. 0,
// -90 and 360 are refused.
INSTANTIATE_TEST_SUITE_P(Angles, Rotate,
                         ::testing::Values(TurnCase{"Angle1", 1, 0, 3, 2, 0, 0, 2, 1},
                                           TurnCase{"Angle45", 45, 0, 3, 2, 0, 0, 2, 1},
                                           TurnCase{"Angle316", 316, 0, 3, 2, 0, 0, 2, 1},
                                           TurnCase{"Angle359", 359, 0, 3, 2, 0, 0, 2, 1},
                                           TurnCase{"Angle46", 46, 1, 2, 3, 1, 0, 0, 2},
                                           TurnCase{"Angle90", 90, 1, 2, 3, 1, 0, 0, 2},
                                           TurnCase{"Angle135", 135, 1, 2, 3, 1, 0, 0, 2},
                                           TurnCase{"Angle136", 136, 0, 3, 2, 2, 1, 0, 0},
                                           TurnCase{"Angle225", 225, 0, 3, 2, 2, 1, 0, 0},
                                           TurnCase{"Angle226", 226, 1, 2, 3, 0, 2, 1, 0},
                                           TurnCase{"Angle270", 270, 1, 2, 3, 0, 2, 1, 0},
                                           TurnCase{"Angle315", 315, 1, 2, 3, 0, 2, 1, 0},
                                           TurnCase{"Angle0", 0, -1, 0, 0, 0, 0, 0, 0},
                                           TurnCase{"AngleMinus90", -90, -1, 0, 0, 0, 0, 0, 0},
                                           TurnCase{"Angle360", 360, -1, 0, 0, 0, 0, 0, 0}),
                         harness::ByCaseName());

TEST(RotateSquare, QuarterTurnOfASquareKeepsTheSizeAndAnswersZero) {
    CRotatableBitmap b;
    b.Reset(2, 2);
    b.At(0, 0) = 1;
    b.At(1, 0) = 2;
    b.At(0, 1) = 3;
    b.At(1, 1) = 4;
    // The answer tells only whether the size changed: a 2 x 2 bitmap stays 2 x 2, so it is 0
    // although the pixels move.
    EXPECT_EQ(b.Rotate(90, 0), 0);
    // Clockwise: the left column becomes the top row, read upwards.
    EXPECT_EQ(b.pixels, (std::vector<uint32_t>{3, 1, 4, 2}));
}

TEST(RotateTransform, ElementaryOperationsComposeToTheQuarterTurns) {
    int ax = 1, ay = 0, bx = 0, by = 1, ox = 0, oy = 0;
    CRotatableBitmap::SwapTransformAxes(ax, ay, bx, by, ox, oy);
    CRotatableBitmap::FlipTransformX(ax, ay, bx, by, ox, oy);
    // Read as x' = ax * x + ay * y + ox and y' = bx * x + by * y + oy, this is x' = 1 - y, y' = x:
    // (0, 0) goes to (1, 0), a clockwise turn. The offset of 1 brings the flipped axis back into
    // the unit square.
    EXPECT_EQ((std::vector<int>{ax, ay, bx, by, ox, oy}), (std::vector<int>{0, -1, 1, 0, 1, 0}));
    ax = 1, ay = 0, bx = 0, by = 1, ox = 0, oy = 0;
    CRotatableBitmap::SwapTransformAxes(ax, ay, bx, by, ox, oy);
    CRotatableBitmap::FlipTransformY(ax, ay, bx, by, ox, oy);
    // Flipping y instead gives x' = y, y' = 1 - x, so (0, 0) goes to (0, 1): the turn the other
    // way.
    EXPECT_EQ((std::vector<int>{ax, ay, bx, by, ox, oy}), (std::vector<int>{0, 1, -1, 0, 0, 1}));
}

}  // namespace

namespace {

TEST(RotateAnyAngle, QuarterTurnsGiveWhatRotateGives) {
    for (const int angle : {90, 180, 270}) {
        CRotatableBitmap quarter = ThreeByTwo();
        CRotatableBitmap any = ThreeByTwo();
        const int expected = quarter.Rotate(angle, RGB(0, 0, 0));
        EXPECT_EQ(any.RotateAnyAngle(angle, RGB(0, 0, 0)), expected) << angle;
        EXPECT_EQ(any.width, quarter.width) << angle;
        EXPECT_EQ(any.height, quarter.height) << angle;
        EXPECT_EQ(any.pixels, quarter.pixels) << angle;
    }
    CRotatableBitmap back = ThreeByTwo();
    CRotatableBitmap forward = ThreeByTwo();
    back.RotateAnyAngle(-90, 0);
    forward.RotateAnyAngle(270, 0);
    EXPECT_EQ(back.pixels, forward.pixels) << "negative angles turn the other way";
    CRotatableBitmap none = ThreeByTwo();
    // Unlike Rotate, which refuses 360 with -1, this takes a full turn as no turn and answers 0.
    EXPECT_EQ(none.RotateAnyAngle(360, 0), 0);
    EXPECT_EQ(none.pixels, ThreeByTwo().pixels);
}

TEST(RotateAnyAngle, AnEighthTurnFitsTheTurnedPictureAndFillsTheCorners) {
    CRotatableBitmap b;
    b.Reset(10, 10, plat::Argb(200, 100, 50));
    ASSERT_EQ(b.RotateAnyAngle(45, RGB(1, 2, 3)), 1);
    EXPECT_EQ(b.width, 15);  // 10 * sqrt(2), rounded up
    EXPECT_EQ(b.height, 15);
    // RGB() keeps red in its lowest byte while a bitmap pixel has red above green and blue, so the
    // background must come out with its bytes reordered.
    EXPECT_EQ(b.At(0, 0), 0x00010203u) << "a corner the picture left: background, alpha 0";
    EXPECT_EQ(b.At(7, 7), plat::Argb(200, 100, 50)) << "the middle is the picture";
    // At 45 degrees the square stands on a corner, so its tip touches the middle of the top row
    // while (0, 0) lies outside it.
    EXPECT_EQ(b.At(7, 0), plat::Argb(200, 100, 50)) << "the top corner of the turned square";
    CRotatableBitmap empty;
    // A bitmap without pixels has nothing to turn and is refused.
    EXPECT_EQ(empty.RotateAnyAngle(45, 0), -1);
}

}  // namespace
