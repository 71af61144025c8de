#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "HazardFixture.h"
#include "objects/DripHazard.h"

namespace {

using objtest::HazardTest;

class DripHazardTest : public HazardTest {
protected:
    // A 14 x 18 drop from moveMin 100 to the floor line 200, 10 px a frame.
    void Build(CDripHazard& d) {
        d.SetRect(50, 100, 64, 118);
        d.SetPosition(50.0f, 100.0f);
        d.SetDirection(1);
        d.SetMoveRange(100, 200);
        d.SetSpeed(320.0f);
        d.SetPauseLength(0.1f);
        d.SetDamageRate(15.0f);
        d.SetImageId(MakeCoded(156, 18));
    }
    // The splash on the floor line, left being the drop's.
    RECT SplashArea(const CDripHazard& d) const {
        const int left = d.GetRect().left;
        return {left - 9, 185, left + 23, 200};
    }
};

TEST_F(DripHazardTest, FallsWaitsUnseenSplashesAndRises) {
    CDripHazard d;
    Build(d);
    const int splash = Sound("click.wav");
    d.SetSoundId(splash);
    d.SetSoundEnabled(1);
    Near(d);
    const int plays = Calls("play", "click.wav");
    ASSERT_TRUE(Frames(d, 8));
    EXPECT_EQ(d.GetRect().top, 180);
    Clear();
    ASSERT_TRUE(Frames(d, 1));  // 190 is past 182 = moveMax - height: landed
    EXPECT_EQ(d.GetRect().top, 182);
    EXPECT_EQ(d.IsPaused(), 1);
    EXPECT_EQ(d.GetDirection(), 0);
    EXPECT_EQ(SourceAt(50, 182).x, 0);  // drawn once more, with the rising cell

    // Waiting: only the resting splash cell (28, 0, 60, 15) shows.
    for (int i = 0; i < 3; ++i) {
        Clear();
        ASSERT_TRUE(Frames(d, 1));
        EXPECT_TRUE(objtest::Same(Drawn(), SplashArea(d))) << objtest::Show(Drawn());
        EXPECT_EQ(SourceAt(41, 185).x, 28);
    }
    ASSERT_TRUE(Frames(d, 1));  // 0.125 s > 0.1 s
    EXPECT_EQ(d.IsPaused(), 0);
    EXPECT_EQ(d.IsSplashing(), 1);
    EXPECT_EQ(Calls("play", "click.wav"), plays);  // it plays in the next frame
    ASSERT_TRUE(Frames(d, 1));
    EXPECT_EQ(Calls("play", "click.wav"), plays + 1);
    EXPECT_EQ(d.GetRect().top, 172);  // rising

    // The splash swings once through its cells and ends: up past 3 in 10
    // steps of 0.3125 (from the frame that ended the wait), back below 0 in 7.
    int steps = 2;
    int highest = 0;
    int topmost = d.GetRect().top;
    while (d.IsSplashing() && steps < 100) {
        Clear();
        ASSERT_TRUE(Frames(d, 1));
        highest = std::max(highest, SourceAt(41, 185).x);
        topmost = std::min(topmost, static_cast<int>(d.GetRect().top));
        ++steps;
    }
    EXPECT_EQ(steps, 17);
    EXPECT_EQ(highest, 28 + 32 * 2);
    Clear();
    ASSERT_TRUE(Frames(d, 1));
    EXPECT_EQ(SourceAt(41, 185).x, 28);
    EXPECT_EQ(topmost, 100);  // rose back to moveMin and falls again
    EXPECT_EQ(d.GetDirection(), 1);
}

TEST_F(DripHazardTest, AHitLandsTheDropAndHurtsOncePerDrop) {
    CDripHazard d;
    Build(d);
    ASSERT_TRUE(Frames(d, 3));
    d.OnContact(&hero, timer);
    EXPECT_FLOAT_EQ(Lost(), 15.0f);  // per drop, not per second
    EXPECT_EQ(d.IsPaused(), 1);
    EXPECT_EQ(d.GetDirection(), 0);
    EXPECT_EQ(d.GetRect().top, 130);  // the bounds stay where it hit
    EXPECT_FLOAT_EQ(d.GetY(), 182.0f);
    d.OnContact(&hero, timer);
    EXPECT_FLOAT_EQ(Lost(), 15.0f);
    Clear();
    ASSERT_TRUE(Frames(d, 1));
    EXPECT_TRUE(objtest::Same(Drawn(), SplashArea(d)));  // unseen while it waits
    ASSERT_TRUE(Frames(d, 4));
    EXPECT_EQ(d.GetRect().top, 172);  // rising from the floor
    d.OnContact(&hero, timer);
    EXPECT_FLOAT_EQ(Lost(), 30.0f);  // it can hurt again as soon as it rises
}

// The record holds where the drop is but not its exact fall: read in
// mid-fall it falls again from the top of its range; rising or waiting it
// goes on from where it was.
TEST_F(DripHazardTest, ARecordReadInMidFallFallsAgainFromTheTop) {
    struct Case {
        const char* what;
        int frames;  // played before the save
        bool hit;    // the hero was hit just before the save
        int top;     // read back
        int direction;
        int paused;
    };
    const Case cases[] = {
        {"as placed", 0, false, 100, 1, 0},
        {"mid-fall", 4, false, 100, 1, 0},
        {"waiting after a hit", 4, true, 140, 0, 1},
        {"rising", 14, false, 172, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDripHazard d;
        Build(d);
        ASSERT_TRUE(Frames(d, c.frames));
        if (c.hit) d.OnContact(&hero, timer);
        ASSERT_TRUE(Write(d));
        CDripHazard back;
        ASSERT_TRUE(Read(back, false));
        EXPECT_EQ(back.GetRect().top, c.top);
        EXPECT_EQ(back.GetRect().bottom, c.top + 18);
        EXPECT_EQ(back.GetDirection(), c.direction);
        EXPECT_EQ(back.IsPaused(), c.paused);
        back.SetImageId(d.GetImageId());
        // One frame on it moves as a drop does from there: 10 px.
        if (!c.paused) {
            ASSERT_TRUE(Frames(back, 1));
            EXPECT_EQ(back.GetRect().top, c.top + (c.direction == 1 ? 10 : -10));
        }
    }
}

TEST_F(DripHazardTest, RecordKeysTheImageAndCutRecordsFail) {
    CDripHazard d;
    d.SetImageName("bigball.bmp");
    ASSERT_TRUE(Write(d));
    CDripHazard back;
    ASSERT_TRUE(Read(back));
    EXPECT_TRUE(gfx->FindImage(back.GetImageId())->IsKeyed());
    gfx->FreeImage(back.GetImageId());
    CDripHazard blind;
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);
    ExpectTruncationsFail(d, [] { return std::make_unique<CDripHazard>(); });
}

}  // namespace
