/*
 * Drives two kinds of ledge frame by frame and checks when they react to the hero, how they
 * animate or move, and what a saved record brings back. A test places the hero, reports the touch
 * with OnContact and then calls Update, which advances the delay, the animation or the motion by
 * one frame. The expected frame numbers follow from the timer's fixed rate, the ledge rectangles
 * and the move range, so changing one of these shifts them.
 */
#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "objects/CrumblingPlatform.h"
#include "objects/SinkingPlatform.h"
#include "world/Hero.h"

namespace {

using objtest::ObjectTest;

class LedgeTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        // At this rate a frame lasts 1/32 s, a power of two, so steps such as 5 / 32 = 0.15625 and
        // 20 / 32 = 0.625 are exact floats and the tests can compare sums with EXPECT_EQ.
        timer->SetFrameRate(32.0f);
    }
    // The hero's 17 x 30 box with its top-left corner at (x, y).
    void PlaceHero(int x, int y) {
        hero.SetRect(x, y, x + 17, y + 30);
        hero.SetPosition(static_cast<float>(x), static_cast<float>(y));
    }
    // The hero with his feet 1 pixel into the ledge's top (the support probe).
    void OnTop(const CActor& ledge) { PlaceHero(ledge.GetRect().left + 5, ledge.GetRect().top - 30); }

    CHero hero;
};

class CrumblingTest : public LedgeTest {
protected:
    void Build(CCrumblingPlatform& p) {
        p.SetRect(100, 200, 134, 217);
        // Eight cells side by side, each as wide as the ledge, so the source column divided by 34
        // is the cell being shown.
        p.SetImageId(MakeCoded(34 * 8, 17));
        p.SetSoundId(Sound("gravelfall.wav"));
        p.SetSoundEnabled(1);
        p.SetListenerPoint(134, 217);
    }
};

TEST_F(CrumblingTest, OneFrameOnTopCrumblesItAwayInUnderTwoSeconds) {
    CCrumblingPlatform p;
    Build(p);
    OnTop(p);
    p.OnContact(&hero, timer);
    EXPECT_EQ(p.IsTriggered(), 1);
    const int falls = Plays("gravelfall.wav");
    // 0.4 s of delay end in frame 13; then 5 cells a second, 0.15625 a frame.
    int finishedAt = 0;
    for (int n = 1; n <= 80 && finishedAt == 0; ++n) {
        Clear();
        ASSERT_EQ(p.Update(*gfx, *snd, *timer), 1);
        if (p.IsFinished()) {
            finishedAt = n;
            EXPECT_EQ(p.IsHidden(), 1);
            EXPECT_TRUE(objtest::Same(Drawn(), {}));
            break;
        }
        // Truncation picks the cell: frame 18 gives 6 * 0.15625 = 0.9375, still cell 0, and frame
        // 19 gives 1.09375, cell 1. Twelve frames are only 0.375 s, so the delay holds through
        // frame 12.
        const int cell = n < 13 ? 0 : static_cast<int>((n - 12) * 0.15625f);
        EXPECT_EQ(SourceAt(100, 200).x, 34 * cell) << "frame " << n;
        if (n == 12) {
            EXPECT_EQ(Plays("gravelfall.wav"), falls);
        }
        if (n == 13) {
            EXPECT_GT(Plays("gravelfall.wav"), falls);
        }
    }
    EXPECT_EQ(finishedAt, 57);  // 1.78 s: the 45th step passes 7.0
    const int played = Plays("gravelfall.wav");
    EXPECT_LE(played - falls, 4);  // asked for only in the first tenth of a second
    ASSERT_EQ(p.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(Plays("gravelfall.wav"), played);
}

TEST_F(CrumblingTest, OnlyTheHeroOnItsTopStartsIt) {
    struct Touch {
        const char* name;
        int x, y;
        bool starts;
    };
    // The ledge is (100, 200)-(134, 217).
    const Touch touches[] = {
        {"feet on the top", 105, 171, true},
        {"feet on the top-left corner", 90, 171, true},
        {"feet on the top-right corner", 125, 171, true},
        {"against its left side", 84, 195, false},
        {"against its right side", 133, 195, false},
        {"head against its underside", 105, 216, false},
    };
    for (const Touch& t : touches) {
        CCrumblingPlatform p;
        Build(p);
        PlaceHero(t.x, t.y);
        ASSERT_TRUE(hero.IntersectsRect(p.GetRect())) << t.name;
        p.OnContact(&hero, timer);
        EXPECT_EQ(p.IsTriggered(), t.starts ? 1 : 0) << t.name;
    }
    CCrumblingPlatform p;
    Build(p);
    OnTop(p);
    p.OnContact(&hero, nullptr);  // no frame timer: ignored
    CCrumblingPlatform other;
    // The same box as the hero with his feet on the top, so what is refused here is the object and
    // not its place.
    other.SetRect(105, 171, 122, 201);
    p.OnContact(&other, timer);  // not the hero
    EXPECT_EQ(p.IsTriggered(), 0);
}

TEST_F(CrumblingTest, SavedWhileCrumblingWaitsTheDelayAgain) {
    CCrumblingPlatform p;
    Build(p);
    p.SetImageName("l1_slight.png");
    p.SetSoundName("gravelfall.wav");
    OnTop(p);
    p.OnContact(&hero, timer);
    // Thirty frames are 12 of delay and 18 steps of 0.15625, which leaves the animation at 2.8125,
    // well before its end.
    for (int i = 0; i < 30; ++i) ASSERT_EQ(p.Update(*gfx, *snd, *timer), 1);
    const float frame = p.GetCrumbleFrame();
    ASSERT_GT(frame, 2.0f);
    ASSERT_TRUE(Write(p));
    CCrumblingPlatform back;
    back.SetSoundEnabled(1);
    ASSERT_TRUE(Read(back));
    images.push_back(back.GetImageId());
    sounds.push_back(back.GetSoundId());
    EXPECT_EQ(back.IsTriggered(), 1);
    EXPECT_EQ(back.IsFinished(), 0);
    // The animation frame survives with its fraction while the delay starts anew, so the next 12
    // updates leave it unchanged.
    EXPECT_EQ(back.GetCrumbleFrame(), frame);
    EXPECT_TRUE(gfx->FindImage(back.GetImageId())->IsKeyed());
    back.SetListenerPoint(134, 217);
    const int falls = Plays("gravelfall.wav");
    for (int i = 0; i < 12; ++i) ASSERT_EQ(back.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(back.GetCrumbleFrame(), frame);
    EXPECT_EQ(Plays("gravelfall.wav"), falls);
    ASSERT_EQ(back.Update(*gfx, *snd, *timer), 1);
    EXPECT_GT(back.GetCrumbleFrame(), frame);
    EXPECT_GT(Plays("gravelfall.wav"), falls);  // and its sound once more

    // The key's failure does not fail the record.
    CCrumblingPlatform noImage;
    ASSERT_TRUE(Write(noImage));
    CCrumblingPlatform blind;
    EXPECT_TRUE(Read(blind));
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);  // but drawing it does
}

class SinkingTest : public LedgeTest {
protected:
    void Build(CSinkingPlatform& p, bool endSound = true) {
        p.SetRect(100, 200, 150, 220);
        p.SetPosition(100.0f, 200.0f);
        // The range bounds the whole ledge, not just its top: with a height of 20 the top can go
        // from 200 to 280, where the bottom edge reaches 300.
        p.SetMoveRange(200, 300);
        p.SetImageId(MakeCoded(50, 20));
        p.SetSoundId(Sound("m_wobble.wav"));
        if (endSound) p.SetSound2Id(Sound("door_stop.wav"));
        p.SetSoundEnabled(1);
        p.SetListenerPoint(150, 220);
    }
    // One frame with the hero reported standing on it (or not).
    int Frame(CSinkingPlatform& p, bool heroOn) {
        if (heroOn) {
            // The touch has to come before Update, because an Update with no touch since the last
            // one puts the countdown back to 2.5. OnTop reads the current rectangle, so the hero
            // follows the ledge down.
            OnTop(p);
            p.OnContact(&hero, timer);
        }
        return p.Update(*gfx, *snd, *timer);
    }
};

TEST_F(SinkingTest, HalfASecondOnItStartsItAndAFrameOffResets) {
    CSinkingPlatform p;
    Build(p);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(Frame(p, true), 1);
    EXPECT_EQ(p.GetCountdown(), 2.5f - 10 * 0.15625f);
    ASSERT_EQ(Frame(p, false), 1);
    EXPECT_EQ(p.GetCountdown(), 2.5f);
    // 16 reports bring it to exactly 0; the 17th below.
    for (int i = 0; i < 16; ++i) ASSERT_EQ(Frame(p, true), 1);
    // Zero is not enough to start it: the countdown has to fall below zero, and 16 * 0.15625 is
    // exactly 2.5.
    EXPECT_EQ(p.IsSinking(), 0);
    const int wobbles = Plays("m_wobble.wav");
    ASSERT_EQ(Frame(p, true), 1);
    EXPECT_EQ(p.IsSinking(), 1);
    EXPECT_EQ(Plays("m_wobble.wav"), wobbles + 1);
    EXPECT_EQ(p.GetY(), 200.625f);  // it moves in the frame it starts

    // Touches from the side tell it the hero is there but do not count down.
    CSinkingPlatform side;
    Build(side);
    PlaceHero(84, 195);
    side.OnContact(&hero, timer);
    EXPECT_EQ(side.GetCountdown(), 2.5f);
}

TEST_F(SinkingTest, SinksToItsRangeEndAndRisesBackExactly) {
    // The end sound is optional, and the second pass shows that leaving it out changes neither the
    // distance nor the number of frames.
    for (const bool endSound : {true, false}) {
        SCOPED_TRACE(endSound ? "with an end sound" : "without one");
        CSinkingPlatform p;
        Build(p, endSound);
        for (int i = 0; i < 17; ++i) ASSERT_EQ(Frame(p, true), 1);
        ASSERT_EQ(p.IsSinking(), 1);
        const int ends = Plays("door_stop.wav");
        // 20 px/s is 0.625 a frame: 80 px take 128 frames, the first already run.
        int frames = 1;
        while (p.IsSinking()) {
            ASSERT_EQ(Frame(p, true), 1);  // touches are ignored meanwhile
            ++frames;
        }
        EXPECT_EQ(frames, 128);
        EXPECT_TRUE(objtest::Same(p.GetRect(), {100, 280, 150, 300}));
        EXPECT_EQ(p.IsRising(), 1);
        EXPECT_EQ(Plays("door_stop.wav"), ends + (endSound ? 1 : 0));
        frames = 0;
        while (p.IsRising()) {
            ASSERT_EQ(Frame(p, false), 1);
            ++frames;
        }
        EXPECT_EQ(frames, 128);
        EXPECT_TRUE(objtest::Same(p.GetRect(), {100, 200, 150, 220}));
        EXPECT_EQ(p.GetY(), 200.0f);
        EXPECT_EQ(p.GetCountdown(), 2.5f);
        ASSERT_EQ(Frame(p, true), 1);  // and waits for the next visitor
        EXPECT_EQ(p.GetCountdown(), 2.5f - 0.15625f);
    }
}

TEST_F(SinkingTest, RecordKeepsTheMotionButNotTheCountdown) {
    CSinkingPlatform p;
    Build(p);
    p.SetImageName("l1_slight.png");
    // The 17th frame starts the motion, so 40 frames hold 24 steps of 0.625, which is 15 pixels:
    // the top is at 215 when the record is written.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(Frame(p, true), 1);
    ASSERT_TRUE(Write(p));
    CSinkingPlatform back;
    ASSERT_TRUE(Read(back));
    images.push_back(back.GetImageId());
    EXPECT_TRUE(objtest::Same(back.GetRect(), p.GetRect()));
    EXPECT_EQ(back.GetY(), static_cast<float>(p.GetRect().top));
    EXPECT_EQ(back.IsSinking(), 1);
    EXPECT_EQ(back.IsRising(), 0);
    EXPECT_EQ(back.GetMoveMin(), 200);
    EXPECT_EQ(back.GetMoveMax(), 300);
    EXPECT_EQ(back.GetCountdown(), 2.5f);
    EXPECT_TRUE(gfx->FindImage(back.GetImageId())->IsKeyed());

    CSinkingPlatform blind;
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);
}

}  // namespace
