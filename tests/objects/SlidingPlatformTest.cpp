/*
 * Drives two objects that run once after a trigger: a platform that slides to one end of its
 * range, and a block that stands for six seconds and then hides. Both fixtures set frames of 1/32
 * s, so distances and times can be worked out by hand and compared exactly. The tests count
 * updates up to the finished or hidden state, then look at the rectangle, the drawing and the
 * sounds. The record tests save halfway and show what differs: the platform comes back at rest,
 * while the block goes on counting.
 */
#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "objects/SlidingPlatform.h"
#include "objects/TimedBlock.h"

namespace {

using objtest::ObjectTest;

class SlidingPlatformTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        timer->SetFrameRate(32.0f);
    }
    // Sets the float position to the rectangle's corner, since the slide adds its fractions there
    // and derives the rectangle from it. The picture has the rectangle's own size.
    void Build(CSlidingPlatform& p, RECT r, int16_t axis, int16_t dir, int16_t min, int16_t max) {
        p.SetRect(r.left, r.top, r.right, r.bottom);
        p.SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
        p.SetMoveAxis(axis);
        p.SetDirection(dir);
        p.SetMoveRange(min, max);
        p.SetImageId(MakeCoded(r.right - r.left, r.bottom - r.top));
        p.SetSoundId(Sound("door_move.wav"));
        p.SetSound2Id(Sound("door_stop.wav"));
        p.SetSoundEnabled(1);
        p.SetListenerPoint(r.right, r.bottom);  // the hero right there: full volume
    }
};

// One slide from start to end. The frame count includes the one that arrives and is cut back to
// the range.
struct SlideCase {
    const char* name;
    RECT start;
    int16_t axis, direction, moveMin, moveMax;
    int frames;   // moving frames until it finishes, at 1/32 s
    RECT end;
};

// 30 px/s at 1/32 s is 0.9375 px a frame, an exact float step.
const SlideCase kSlides[] = {
    {"right to the range end", {100, 200, 140, 220}, AxisHorizontal, 1, 0, 300, 171, {260, 200, 300, 220}},
    {"left to the range start", {100, 200, 140, 220}, AxisHorizontal, 0, 50, 300, 54, {50, 200, 90, 220}},
    {"down to the range end", {100, 200, 140, 220}, AxisVertical, 1, 0, 300, 86, {100, 280, 140, 300}},
    {"any other axis is vertical", {100, 200, 140, 220}, 7, 1, 0, 300, 86, {100, 280, 140, 300}},
    {"already at its end", {260, 200, 300, 220}, AxisHorizontal, 1, 0, 300, 1, {260, 200, 300, 220}},
};

TEST_F(SlidingPlatformTest, SlidesToItsRangeEndAndStays) {
    for (const SlideCase& c : kSlides) {
        SCOPED_TRACE(c.name);
        CSlidingPlatform p;
        Build(p, c.start, c.axis, c.direction, c.moveMin, c.moveMax);
        ASSERT_EQ(p.Update(*gfx, *snd, *timer), 1);  // at rest until fired
        EXPECT_TRUE(objtest::Same(p.GetRect(), c.start));
        // Counted after the resting update and before the trigger, so exactly one stop sound must
        // follow, including for the platform that already stands at its end.
        const int ends = Plays("door_stop.wav");
        EXPECT_EQ(p.Trigger(nullptr), 0);
        int frames = 0;
        // The limit keeps a platform that never finishes from hanging the test, and the count
        // check below then fails.
        while (!p.IsFinished() && frames < 1000) {
            ASSERT_EQ(p.Update(*gfx, *snd, *timer), 1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_TRUE(objtest::Same(p.GetRect(), c.end)) << objtest::Show(p.GetRect());
        EXPECT_EQ(p.IsMoving(), 0);
        EXPECT_EQ(Plays("door_stop.wav"), ends + 1);
        // Frames after the finish must neither move the platform nor repeat the stop sound.
        for (int i = 0; i < 40; ++i) ASSERT_EQ(p.Update(*gfx, *snd, *timer), 1);
        EXPECT_TRUE(objtest::Same(p.GetRect(), c.end));
        EXPECT_EQ(Plays("door_stop.wav"), ends + 1);
    }
}

TEST_F(SlidingPlatformTest, MovesByTheFrameTimeAndTruncatesItsEdge) {
    CSlidingPlatform p;
    Build(p, {100, 200, 140, 220}, AxisHorizontal, 1, 0, 300);
    p.Trigger(nullptr);
    // The fraction is dropped and not rounded: frame 1 is at 100.9375 and shows 100, frame 8 is at
    // 107.5 and shows 107.
    const int expected[] = {100, 101, 102, 103, 104, 105, 106, 107};  // 100 + n x 0.9375
    for (int n = 0; n < 8; ++n) {
        ASSERT_EQ(p.Update(*gfx, *snd, *timer), 1);
        EXPECT_EQ(p.GetRect().left, expected[n]) << "frame " << n + 1;
        // Plain equality is fine here because 0.9375 is 15/16, which a float adds up without
        // error.
        EXPECT_EQ(p.GetX(), 100.0f + (n + 1) * 0.9375f);
        EXPECT_EQ(p.GetRect().right - p.GetRect().left, 40);
    }
}

TEST_F(SlidingPlatformTest, LoopSoundFollowsTheHerosDistanceAtTheStart) {
    CSlidingPlatform near, far;
    Build(near, {100, 200, 140, 220}, AxisHorizontal, 1, 0, 150);
    Build(far, {100, 200, 140, 220}, AxisHorizontal, 1, 0, 150);
    // Both platforms share one sound name and the same path, so only the listener's distance can
    // make the difference: 300 across and 300 down is 300 x 1.414 = 424.
    far.SetListenerPoint(140 + 300, 220 + 300);  // 424 px away, corner to corner
    const int loops = Calls("loop", "door_move.wav");
    near.Trigger(nullptr);
    far.Trigger(nullptr);
    ASSERT_EQ(near.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(Calls("loop", "door_move.wav"), loops + 1);
    ASSERT_EQ(far.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(Calls("loop", "door_move.wav"), loops + 1);  // too far: never started
    while (!near.IsFinished()) ASSERT_EQ(near.Update(*gfx, *snd, *timer), 1);
    // Reaching the end must silence the loop, and the loop was started just once for the whole
    // slide.
    EXPECT_FALSE(snd->IsPlaying(near.GetSoundId()));
    EXPECT_EQ(Calls("loop", "door_move.wav"), loops + 1);
}

TEST_F(SlidingPlatformTest, UsedItemStartsItAndMenuEntriesAnswer) {
    CSlidingPlatform p;
    Build(p, {100, 200, 140, 220}, AxisHorizontal, 1, 0, 300);
    // Starts the slide as a trigger would, and also uses up the platform, which can then no longer
    // be activated by the player.
    EXPECT_EQ(p.OnUsed(), 0);
    EXPECT_EQ(p.IsActive(), 0);  // one-shot by default
    EXPECT_EQ(p.IsMoving(), 1);
    const int expected[] = {ActionUseItem, ActionShowText, ActionNone};
    p.SetMenuIndex(1);
    for (int s = 0; s < 3; ++s) {
        // Each pass needs its own menu, and the platform is pointed at the new one before it is
        // asked.
        auto menu = Menu(3, s);
        p.SetMenu(menu.get());
        EXPECT_EQ(p.Activate(), expected[s]) << "entry " << s;
    }
    CSlidingPlatform blind;
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);  // no image fails the frame
}

TEST_F(SlidingPlatformTest, RecordKeepsPositionFinishedAndRangeButNotTheSlide) {
    CSlidingPlatform p;
    Build(p, {100, 200, 140, 220}, AxisHorizontal, 1, 20, 300);
    p.SetImageName("l1_slight.png");
    p.Trigger(nullptr);
    // Ten frames bring the position to 109.375, a value with a fraction, to show what the record
    // does with it.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(p.Update(*gfx, *snd, *timer), 1);
    ASSERT_TRUE(Write(p));
    CSlidingPlatform back;
    ASSERT_TRUE(Read(back));
    images.push_back(back.GetImageId());
    EXPECT_TRUE(objtest::Same(back.GetRect(), p.GetRect()));
    // Only the whole pixel survives: the position comes back as 109.0, taken from the rectangle's
    // left edge.
    EXPECT_EQ(back.GetX(), static_cast<float>(p.GetRect().left));
    EXPECT_EQ(back.GetDirection(), 1);
    EXPECT_EQ(back.GetMoveMin(), 20);
    EXPECT_EQ(back.GetMoveMax(), 300);
    // A platform saved in mid-slide stops where it was, neither moving nor finished.
    EXPECT_EQ(back.IsMoving(), 0);  // read back at rest
    EXPECT_EQ(back.IsFinished(), 0);
    EXPECT_TRUE(gfx->FindImage(back.GetImageId())->IsKeyed());

    CSlidingPlatform noImage;
    ASSERT_TRUE(Write(noImage));
    CSlidingPlatform unkeyed;
    EXPECT_FALSE(Read(unkeyed));  // nothing to key fails the read
    // The same record reads when no picture has to be keyed, so the bytes themselves are good.
    EXPECT_TRUE(Read(unkeyed, false));
}

class TimedBlockTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        timer->SetFrameRate(32.0f);
    }
    // Leaves the block shown and untriggered. Tests that need it to come back hide it themselves
    // afterwards.
    void Build(CTimedBlock& b) {
        b.SetRect(100, 200, 140, 220);
        b.SetImageId(MakeCoded(40, 20));
        b.SetSoundId(Sound("s_bang.wav"));
        b.SetSoundEnabled(1);
        b.SetListenerPoint(140, 220);
    }
};

TEST_F(TimedBlockTest, StandsSixSecondsAndExpiresInTheLastOne) {
    CTimedBlock b;
    Build(b);
    b.Trigger(nullptr);
    int firstExpiring = 0, expiringFrames = 0, hiddenFrom = 0;
    // Stops at the frame that hides the block. The 250 frames allowed are 7.8 s, enough for the
    // six seconds with room to spare.
    for (int n = 1; n <= 250 && hiddenFrom == 0; ++n) {
        Clear();
        ASSERT_EQ(b.Update(*gfx, *snd, *timer), 1);
        if (b.IsExpiring()) {
            if (firstExpiring == 0) firstExpiring = n;
            ++expiringFrames;
        }
        if (b.IsHidden()) {
            hiddenFrom = n;
            // The block hides before it draws, so its last picture belongs to the frame before.
            EXPECT_TRUE(objtest::Same(Drawn(), {})) << "drawn in the frame it hides";
        } else {
            EXPECT_TRUE(objtest::Same(Drawn(), {100, 200, 140, 220}));
        }
    }
    // 1/32 s frames: more than 5 s after 161 frames, more than 6 s after 193.
    EXPECT_EQ(firstExpiring, 161);
    // Frames 161 to 192 are the expiring ones, and the flag is cleared again in frame 193 as the
    // block hides.
    EXPECT_EQ(expiringFrames, 32);
    EXPECT_EQ(hiddenFrom, 193);
    EXPECT_EQ(b.IsExpiring(), 0);
}

TEST_F(TimedBlockTest, OnlyABlockThatComesBackSounds) {
    CTimedBlock b;
    Build(b);
    // A trigger sounds only when it brings back a hidden block, so it has to be hidden first.
    b.SetHidden(1);
    const int bangs = Plays("s_bang.wav");
    b.Trigger(nullptr);
    ASSERT_EQ(b.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(Plays("s_bang.wav"), bangs + 1);
    // Just over three seconds, so the block is still standing when the second trigger comes.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(b.Update(*gfx, *snd, *timer), 1);
    b.Trigger(nullptr);  // shown: restarts its count silently
    EXPECT_EQ(b.GetTimer(), 0.0f);
    ASSERT_EQ(b.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(Plays("s_bang.wav"), bangs + 1);

    CTimedBlock far;
    Build(far);
    far.SetHidden(1);
    // Hidden and triggered like the first block, but out of hearing, so the count must not rise.
    far.SetListenerPoint(600, 470);
    far.Trigger(nullptr);
    ASSERT_EQ(far.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(Plays("s_bang.wav"), bangs + 1);

    CTimedBlock blind;
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);
}

TEST_F(TimedBlockTest, ASavedBlockGoesOnFromItsTimer) {
    CTimedBlock b;
    Build(b);
    b.SetImageName("l1_slight.png");
    b.Trigger(nullptr);
    // Saved inside the last second, so that both the timer and the expiring flag have to be right
    // after the read.
    for (int i = 0; i < 176; ++i) ASSERT_EQ(b.Update(*gfx, *snd, *timer), 1);  // 5.5 s
    ASSERT_EQ(b.GetTimer(), 5.5f);
    ASSERT_TRUE(Write(b));
    CTimedBlock back;
    ASSERT_TRUE(Read(back));
    images.push_back(back.GetImageId());
    EXPECT_EQ(back.GetTimer(), 5.5f);
    EXPECT_EQ(back.IsExpiring(), 1);
    EXPECT_TRUE(gfx->FindImage(back.GetImageId())->IsKeyed());
    int frames = 0;
    // No trigger is given: the restored block must go on counting by itself.
    while (!back.IsHidden()) {
        ASSERT_EQ(back.Update(*gfx, *snd, *timer), 1);
        ++frames;
        if (!back.IsHidden()) {
            EXPECT_EQ(back.IsExpiring(), 1);
        }
    }
    // 16 frames bring the timer to exactly 6.0, which is not yet past the limit, so the 17th hides
    // it.
    EXPECT_EQ(frames, 17);  // half a second later, the first frame past 6.0

    CTimedBlock noImage;
    ASSERT_TRUE(Write(noImage));
    CTimedBlock unkeyed;
    EXPECT_FALSE(Read(unkeyed));
}

}  // namespace
