/*
 * Checks a hazard that drifts sideways while bouncing between a floor and a ceiling line. The
 * first test sends the settings through a record and compares the speeds on the copy read back.
 * The second steps one object frame by frame along a path worked out by hand, and its later checks
 * build on the state the earlier ones leave, so their order matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HazardFixture.h"
#include "objects/BouncingHazard.h"

namespace {

using objtest::HazardTest;

class BouncingHazardTest : public HazardTest {};

TEST_F(BouncingHazardTest, SpeedsFollowTheFactorAndTheBounceHeight) {
    struct Case {
        int16_t factor, floor, ceiling;
        float speed;
        float x, y;
    };
    // The expected x is speed * (factor / 2) / 100 with integer division, and y is speed * (floor
    // - ceiling) / 100. The first row gives 50 * 5 / 100 = 2.5 and 50 * 200 / 100 = 100; in the
    // fourth, -3 / 2 truncates to -1, hence -0.5.
    const Case cases[] = {
        {10, 300, 100, 50.0f, 2.5f, 100.0f},
        {5, 300, 100, 50.0f, 1.0f, 100.0f},  // 5 / 2 truncates to 2
        {1, 300, 100, 50.0f, 0.0f, 100.0f},  // no drift at all
        {-3, 300, 100, 50.0f, -0.5f, 100.0f},
        {10, 200, 200, 50.0f, 2.5f, 0.0f},  // floor = ceiling: no bounce
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.factor);
        CBouncingHazard b;
        b.SetSpeed(k.speed);
        b.SetBounce(k.floor, k.ceiling, k.factor);
        ASSERT_TRUE(Write(b));
        CBouncingHazard back;
        ASSERT_TRUE(Read(back, false));
        EXPECT_FLOAT_EQ(back.GetXSpeed(), k.x);
        EXPECT_FLOAT_EQ(back.GetYSpeed(), k.y);
        EXPECT_EQ(back.IsGoingUp(), 1);
    }
    CBouncingHazard b;
    b.SetBounce(300, 100, 10);
    ExpectTruncationsFail(b, [] { return std::make_unique<CBouncingHazard>(); });
}

TEST_F(BouncingHazardTest, BouncesBetweenTheLinesAndDriftsBetweenTheEnds) {
    // Makes the inherited playSound public, so the test can read the pending request itself.
    struct Requests : CBouncingHazard {
        using CBouncingHazard::playSound;
    };
    Requests b;
    b.SetRect(100, 200, 120, 220);
    b.SetPosition(100.0f, 200.0f);
    b.SetMoveAxis(AxisVertical);  // drifts sideways all the same
    b.SetDirection(1);
    b.SetMoveRange(90, 140);
    b.SetSpeed(320.0f);
    b.SetBounce(260, 160, 200);  // x 320 px/s, y 320 px/s: 10 px a frame each way
    b.SetImageId(MakeCoded(20, 20));
    struct Row {
        int left, top, goingUp, request;
    };
    const Row rows[] = {
        {110, 190, 1, 0}, {120, 180, 1, 0},  // 120 = moveMax - width: turns
        {110, 170, 1, 0}, {100, 160, 0, 1},  // the ceiling line 160: turns, with a bounce sound
        {90, 170, 0, 1},                     // moveMin: turns
        {100, 180, 0, 1}, {110, 190, 0, 1},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        Clear();
        ASSERT_TRUE(Frames(b, 1));
        EXPECT_EQ(b.GetRect().left, rows[i].left) << "frame " << i + 1;
        EXPECT_EQ(b.GetRect().top, rows[i].top) << "frame " << i + 1;
        EXPECT_EQ(b.GetRect().right - b.GetRect().left, 20);
        EXPECT_EQ(b.IsGoingUp(), rows[i].goingUp) << "frame " << i + 1;
        EXPECT_EQ(b.playSound, rows[i].request) << "frame " << i + 1;  // kept while sound is off
        EXPECT_TRUE(objtest::Same(Drawn(), b.GetRect()));
    }
    ASSERT_TRUE(Frames(b, 5));  // 190 + 50 = 240 = floor - height
    EXPECT_EQ(b.GetRect().top, 240);
    EXPECT_EQ(b.IsGoingUp(), 1);

    const int id = Sound("click.wav");
    b.SetSoundId(id);
    b.SetSoundEnabled(1);
    Near(b);
    // The bounces above left a request pending while sound was off; the first frame with sound on
    // plays it once and clears it.
    const int plays = Calls("play", "click.wav");
    ASSERT_TRUE(Frames(b, 1));
    EXPECT_EQ(Calls("play", "click.wav"), plays + 1);
    EXPECT_EQ(b.playSound, 0);

    // Contact damage is per second: 320 px/s moves 10 px a frame, so a frame is 1/32 s and a rate
    // of 32 costs 1.0.
    b.SetDamageRate(32.0f);
    b.OnContact(&hero, timer);
    EXPECT_FLOAT_EQ(Lost(), 1.0f);
}

}  // namespace
