/*
 * Drives a patrolling creature frame by frame and checks its walk pictures, its call and its
 * contact damage. Build gives it a coded picture, so the back buffer tells which cell was drawn,
 * while the sound log tells how often the call was played. The expected numbers rest on a frame of
 * 1/32 s, in which the walk phase and the call timer each grow by 0.3125.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HazardFixture.h"
#include "objects/PatrolCreature.h"

namespace {

using objtest::HazardTest;

class PatrolCreatureTest : public HazardTest {
protected:
    // The picture is 14 cells of 34 pixels wide; speed 32 moves the creature one pixel a frame.
    void Build(CPatrolCreature& p, int16_t axis, int16_t dir) {
        p.SetRect(200, 100, 234, 140);
        p.SetPosition(200.0f, 100.0f);
        p.SetMoveAxis(axis);
        p.SetDirection(dir);
        p.SetMoveRange(0, 600);
        p.SetSpeed(32.0f);
        p.SetImageId(MakeCoded(476, 40));
    }
};

TEST_F(PatrolCreatureTest, WalkCellsFaceTheWayItGoes) {
    struct Case {
        int16_t axis;
        int16_t direction;
        int base;
    };
    // Only a horizontal walk in direction 1 uses the second half of the strip, from 7 x 34 = 238;
    // the other cases start at 0.
    const Case cases[] = {{AxisHorizontal, 1, 238}, {AxisHorizontal, 0, 0}, {AxisVertical, 1, 0}, {AxisNone, 1, 0}};
    // Ping-pong of 10 a second with top 3: past 3 the phase turns to 2 and falls.
    const int cells[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 0};
    for (const Case& k : cases) {
        SCOPED_TRACE("axis " + std::to_string(k.axis) + " dir " + std::to_string(k.direction));
        CPatrolCreature p;
        Build(p, k.axis, k.direction);
        // The ninth frame has phase 2.8125; the tenth would be 3.125, so it becomes 2 and the
        // eleventh falls to 1.6875, cell 1.
        for (int i = 0; i < static_cast<int>(std::size(cells)); ++i) {
            Clear();
            ASSERT_TRUE(Frames(p, 1));
            const RECT r = p.GetRect();
            EXPECT_EQ(SourceAt(r.left, r.top).x, k.base + 34 * cells[i]) << "frame " << i + 1;
            EXPECT_EQ(SourceAt(r.right - 1, r.bottom - 1).y, 39);  // the whole height
        }
    }
    CPatrolCreature blind;
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);
}

TEST_F(PatrolCreatureTest, CallsTwoSecondsAfterCreationOrWhenAPauseEnds) {
    CPatrolCreature p;
    Build(p, AxisHorizontal, 1);
    p.SetSoundId(Sound("m_hello.wav"));
    Near(p);
    const int calls = Calls("play", "m_hello.wav");
    ASSERT_TRUE(Frames(p, 70));
    EXPECT_EQ(Calls("play", "m_hello.wav"), calls);  // sound off: nothing
    EXPECT_FLOAT_EQ(p.GetSoundTimer(), 0.0f);

    CPatrolCreature q;
    Build(q, AxisHorizontal, 1);
    q.SetSoundId(Sound("m_hello.wav"));
    q.SetSoundEnabled(1);
    Near(q);
    // 64 frames make exactly 20, which is not above it.
    ASSERT_TRUE(Frames(q, 64));
    EXPECT_EQ(Calls("play", "m_hello.wav"), calls);
    Near(q);
    // One more frame makes 20.3125, the first value above the limit.
    ASSERT_TRUE(Frames(q, 1));
    EXPECT_EQ(Calls("play", "m_hello.wav"), calls + 1);

    // The end of a pause calls at once.
    CPatrolCreature r;
    Build(r, AxisHorizontal, 1);
    const int id = Sound("m_hello.wav");
    r.SetSoundId(id);
    r.SetSoundEnabled(1);
    r.SetPaused(1);
    r.SetPauseLength(0.0f);
    Near(r);
    snd->Stop(id);
    ASSERT_TRUE(Frames(r, 1));
    // Calls are counted by file name over the whole log, so this total holds q's call as well as
    // r's.
    EXPECT_EQ(Calls("play", "m_hello.wav"), calls + 2);
}

TEST_F(PatrolCreatureTest, DrainsPerSecondAndKeepsTheMovingRecord) {
    CPatrolCreature p;
    Build(p, AxisHorizontal, 1);
    p.SetDamageRate(32.0f);
    // 32 a second over a frame of 1/32 s takes 1 from the hero.
    p.OnContact(&hero, timer);
    EXPECT_FLOAT_EQ(Lost(), 1.0f);
    ExpectTruncationsFail(p, [] { return std::make_unique<CPatrolCreature>(); });
}

}  // namespace
