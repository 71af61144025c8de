/*
 * Sends a moving block and a hanging bar back and forth through their shared base class and counts
 * frames to prove speed, pause length and turning points. A trip runs to the range end, pauses
 * there with the direction already reversed, then returns. Build sets up either kind, and Run and
 * Until step it by a fixed count or up to a change of the pausing flag. Frames last 1/32 s, which
 * a float holds exactly, so the frame counts and pause times can be compared for equality.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ObjectFixture.h"
#include "objects/Shuttle.h"

namespace {

using objtest::ObjectTest;

class ShuttleTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        timer->SetFrameRate(32.0f);
    }
    // Starts the shuttle towards the range's upper end with the listener at its lower right
    // corner, well within hearing. The float position is set along with the rectangle because the
    // movement keeps fractions of a pixel there.
    void Build(CShuttleBase& s, RECT r, int16_t axis, int16_t min, int16_t max, bool image = true) {
        s.SetRect(r.left, r.top, r.right, r.bottom);
        s.SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
        s.SetMoveAxis(axis);
        s.SetDirection(1);
        s.SetMoveRange(min, max);
        if (image) s.SetImageId(MakeCoded(r.right - r.left, r.bottom - r.top));
        s.SetSoundId(Sound("m_wobble.wav"));
        s.SetSound2Id(Sound("door_stop.wav"));
        s.SetSoundEnabled(1);
        s.SetListenerPoint(r.right, r.bottom);
    }
    // Returns 0 at the first update that fails, otherwise 1.
    int Run(CShuttleBase& s, int n) {
        for (int i = 0; i < n; ++i)
            if (!s.Update(*gfx, *snd, *timer)) return 0;
        return 1;
    }
    // Frames until the pausing flag becomes want.
    int Until(CShuttleBase& s, int want) {
        int n = 0;
        while (s.IsPausing() != want && n < 2000) {
            if (!s.Update(*gfx, *snd, *timer)) return -1;
            ++n;
        }
        return n;
    }
};

// One outward trip. The range bounds the whole rectangle, so a shuttle 40 wide in 100 to 300 stops
// with its left edge at 260.
struct TripCase {
    const char* name;
    bool bar;
    RECT start;
    int16_t axis, moveMin, moveMax;
    int outFrames;  // frames to the range end at 1/32 s
    RECT atEnd;
};

// The block makes 0.9375 px a frame, the bar 0.5625.
const TripCase kTrips[] = {
    {"block across", false, {100, 200, 140, 220}, AxisHorizontal, 100, 300, 171, {260, 200, 300, 220}},
    {"block up and down", false, {100, 100, 140, 120}, AxisVertical, 100, 200, 86, {100, 180, 140, 200}},
    {"bar across", true, {100, 200, 140, 210}, AxisHorizontal, 100, 300, 285, {260, 200, 300, 210}},
};

TEST_F(ShuttleTest, TravelsPausesJustOverFiveSecondsAndReturns) {
    for (const TripCase& c : kTrips) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CShuttleBase> s;
        if (c.bar)
            s = std::make_unique<CHangingBar>();
        else
            s = std::make_unique<CMovingBlock>();
        Build(*s, c.start, c.axis, c.moveMin, c.moveMax);
        EXPECT_EQ(Until(*s, 1), c.outFrames);
        EXPECT_TRUE(objtest::Same(s->GetRect(), c.atEnd)) << objtest::Show(s->GetRect());
        EXPECT_EQ(s->GetDirection(), 0);
        // After 160 frames the total is exactly 5.0, which does not yet end the pause.
        EXPECT_EQ(Until(*s, 0), 161);  // 161/32 s is the first total above 5.0
        EXPECT_TRUE(objtest::Same(s->GetRect(), c.atEnd));  // the frame that ends the pause stands still
        ASSERT_EQ(Run(*s, 1), 1);
        // Adding left and top makes one check serve both axes. Even a step below one pixel shows
        // here, as 260 - 0.5625 truncates to 259.
        EXPECT_NE(s->GetRect().left + s->GetRect().top, c.atEnd.left + c.atEnd.top);
        // One frame less than the way out, because the Run above already made the first step back.
        EXPECT_EQ(Until(*s, 1), c.outFrames - 1);
        EXPECT_TRUE(objtest::Same(s->GetRect(), c.start)) << objtest::Show(s->GetRect());
        EXPECT_EQ(s->GetDirection(), 1);
    }
}

TEST_F(ShuttleTest, AnOvershootIsCutBackKeepingTheSize) {
    timer->SetFrameRate(1.0f);  // 30 px in one frame
    CMovingBlock b;
    Build(b, {250, 200, 290, 220}, AxisHorizontal, 100, 300);
    ASSERT_EQ(Run(b, 1), 1);
    // The step would take the left edge to 280 and the right to 320. The right edge is held at
    // 300, and the left follows to 260 so that the width stays 40.
    EXPECT_TRUE(objtest::Same(b.GetRect(), {260, 200, 300, 220}));
    EXPECT_EQ(b.GetX(), 260.0f);
    EXPECT_EQ(b.IsPausing(), 1);
}

TEST_F(ShuttleTest, ATriggerSwitchesItOffAndOnAndAPauseStillRunsOut) {
    CMovingBlock b;
    Build(b, {100, 200, 140, 220}, AxisHorizontal, 100, 300);
    ASSERT_EQ(Until(b, 1), 171);
    ASSERT_EQ(Run(b, 10), 1);
    const float paused = b.GetPauseTimer();
    EXPECT_EQ(b.Trigger(nullptr), 0);
    EXPECT_EQ(b.IsRunning(), 0);
    ASSERT_EQ(Run(b, 50), 1);  // frozen, pause and all
    EXPECT_EQ(b.GetPauseTimer(), paused);
    EXPECT_EQ(b.GetRect().left, 260);
    const int loops = Calls("loop", "m_wobble.wav");
    EXPECT_EQ(b.Trigger(nullptr), 0);
    EXPECT_EQ(b.IsRunning(), 1);
    ASSERT_EQ(Run(b, 1), 1);  // switching on asks for the travel sound, even pausing
    EXPECT_EQ(Calls("loop", "m_wobble.wav"), loops + 1);
    EXPECT_EQ(b.IsPausing(), 1);
    // Only running frames count towards the pause: 10 before the switch-off and 1 after switching
    // on again. The 50 frozen ones add nothing.
    EXPECT_EQ(Until(b, 0), 161 - 11);
}

TEST_F(ShuttleTest, TravelLoopFollowsDistanceAndGivesWayAtTheEnds) {
    for (const bool bar : {false, true}) {
        SCOPED_TRACE(bar ? "bar" : "block");
        std::unique_ptr<CShuttleBase> s;
        if (bar)
            s = std::make_unique<CHangingBar>();
        else
            s = std::make_unique<CMovingBlock>();
        // The range leaves 10 pixels of travel, so the end comes soon after the three frames
        // counted below.
        Build(*s, {100, 200, 140, 210}, AxisHorizontal, 100, 150);
        const int loops = Calls("loop", "m_wobble.wav");
        const int volumes = Calls("volume", "m_wobble.wav");
        const int rewinds = Calls("rewind", "m_wobble.wav");
        const int ends = Plays("door_stop.wav");
        ASSERT_EQ(Run(*s, 3), 1);
        EXPECT_EQ(Calls("loop", "m_wobble.wav"), loops + 1);  // started once
        EXPECT_EQ(Calls("volume", "m_wobble.wav"), volumes + 3);  // set every moving frame
        Until(*s, 1);
        EXPECT_EQ(Plays("door_stop.wav"), ends + 1);
        EXPECT_FALSE(snd->IsPlaying(s->GetSoundId()));
        EXPECT_EQ(Calls("rewind", "m_wobble.wav"), rewinds + (bar ? 0 : 1));  // only the block rewinds
        // Waits out the pause. The frame that ends it stands still, so one more is run to get the
        // shuttle moving and its loop started.
        Until(*s, 0);
        ASSERT_EQ(Run(*s, 1), 1);
        EXPECT_EQ(Calls("loop", "m_wobble.wav"), loops + 2);  // leaving the end restarts it

        s->SetListenerPoint(600, 470);  // out of hearing: the loop stops
        ASSERT_EQ(Run(*s, 1), 1);
        EXPECT_FALSE(snd->IsPlaying(s->GetSoundId()));
    }
}

TEST_F(ShuttleTest, SwitchedOffWhileLoopingLeavesTheSoundPlaying) {
    CMovingBlock b;
    Build(b, {100, 200, 140, 220}, AxisHorizontal, 100, 300);
    ASSERT_EQ(Run(b, 2), 1);
    ASSERT_TRUE(snd->IsPlaying(b.GetSoundId()));
    b.Trigger(nullptr);
    ASSERT_EQ(Run(b, 5), 1);
    EXPECT_TRUE(snd->IsPlaying(b.GetSoundId()));
    // Switching off only halts the updates' work on the sound, so silence needs this explicit
    // call.
    b.StopSounds(*snd);
    EXPECT_FALSE(snd->IsPlaying(b.GetSoundId()));
}

TEST_F(ShuttleTest, AVerticalBarStaysButKeepsAskingForItsSound) {
    CHangingBar bar;
    Build(bar, {100, 200, 140, 210}, AxisVertical, 100, 300);
    const int volumes = Calls("volume", "m_wobble.wav");
    ASSERT_EQ(Run(bar, 20), 1);
    EXPECT_TRUE(objtest::Same(bar.GetRect(), {100, 200, 140, 210}));
    // The volume is set once in each of the 20 frames although the bar does not move along this
    // axis.
    EXPECT_EQ(Calls("volume", "m_wobble.wav"), volumes + 20);

    CMovingBlock still;  // no axis: neither moves nor sounds
    Build(still, {100, 200, 140, 210}, AxisNone, 100, 300);
    const int loops = Calls("loop", "m_wobble.wav");
    ASSERT_EQ(Run(still, 20), 1);
    EXPECT_EQ(Calls("loop", "m_wobble.wav"), loops);
    EXPECT_EQ(still.GetRect().left, 100);
}

TEST_F(ShuttleTest, WithoutImageOnlyTheBarFails) {
    CMovingBlock block;
    Build(block, {100, 200, 140, 220}, AxisHorizontal, 100, 300, false);
    EXPECT_EQ(Run(block, 3), 1);
    // Three steps of 0.9375 make 102.8, cut to 102.
    EXPECT_EQ(block.GetRect().left, 102);  // moves though not drawn
    CHangingBar bar;
    Build(bar, {100, 200, 140, 210}, AxisHorizontal, 100, 300, false);
    EXPECT_EQ(bar.Update(*gfx, *snd, *timer), 0);
}

TEST_F(ShuttleTest, WithoutSoundNothingPlays) {
    CMovingBlock b;
    Build(b, {100, 200, 140, 220}, AxisHorizontal, 100, 150);
    // Build switches sound on, so this has to come after it. The log's size is taken later still,
    // which leaves only the calls made by the updates to be compared.
    b.SetSoundEnabled(0);
    const std::size_t calls = harness->SoundLog().size();
    ASSERT_EQ(Until(b, 1), 11);
    EXPECT_EQ(harness->SoundLog().size(), calls);
}

TEST_F(ShuttleTest, RecordResumesAPauseWhereItWasSaved) {
    for (const bool bar : {false, true}) {
        SCOPED_TRACE(bar ? "bar" : "block");
        std::unique_ptr<CShuttleBase> s, back;
        if (bar) {
            s = std::make_unique<CHangingBar>();
            back = std::make_unique<CHangingBar>();
        } else {
            s = std::make_unique<CMovingBlock>();
            back = std::make_unique<CMovingBlock>();
        }
        Build(*s, {100, 200, 140, 210}, AxisHorizontal, 100, 150);
        s->SetImageName("l1_slight.png");
        // Ten pixels take 10 / 0.5625 = 17.8, so 18 frames for the bar, and 10 / 0.9375 = 10.7, so
        // 11 for the block.
        ASSERT_EQ(Until(*s, 1), bar ? 18 : 11);
        ASSERT_EQ(Run(*s, 40), 1);
        // Saved while switched off, so the record has to carry the running flag, the pausing flag
        // and the timer separately.
        s->Trigger(nullptr);  // off
        ASSERT_TRUE(Write(*s));
        ASSERT_TRUE(Read(*back));
        images.push_back(back->GetImageId());
        EXPECT_TRUE(objtest::Same(back->GetRect(), {110, 200, 150, 210}));
        EXPECT_EQ(back->GetDirection(), 0);
        EXPECT_EQ(back->GetMoveMin(), 100);
        EXPECT_EQ(back->GetMoveMax(), 150);
        EXPECT_EQ(back->IsRunning(), 0);
        EXPECT_EQ(back->IsPausing(), 1);
        EXPECT_EQ(back->GetPauseTimer(), 40 / 32.0f);
        EXPECT_TRUE(gfx->FindImage(back->GetImageId())->IsKeyed());
        // The restored shuttle is off and would stay frozen, so it is switched on before the rest
        // of its pause, 161 - 40 = 121 frames, is counted.
        back->Trigger(nullptr);
        back->SetListenerPoint(150, 210);
        EXPECT_EQ(Until(*back, 0), 161 - 40);
    }
}

}  // namespace
