/*
 * Drives a piston whose one moving edge runs between two limits while its base stays put. Most
 * tests build it with Build, give it a coded picture and step frames of 1/32 s, then look at the
 * edge, the bounds, the sound log or the back buffer. The last tests put pistons into a play room
 * and let the game collide them with the hero. What counts as the stop depends on axis, direction
 * and edge together, so those are tested as a table.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HazardFixture.h"
#include "objects/Piston.h"
#include "world/PlayRoom.h"

namespace {

using objtest::HazardTest;

// A base of 25 x 15 at (100, 100); the range 50 to 300 on either axis.
void Build(CPiston& p, int16_t axis, int16_t dir, int16_t mode) {
    // TakeEdgeFromBounds comes last because it derives the edge value from the bounds and the edge
    // mode set above it. Calling Build again therefore puts a used piston back at its start, but
    // leaves its pause state and sound requests as they were.
    p.SetBaseRect({100, 100, 125, 115});
    p.SetRect(100, 100, 125, 140);
    p.SetPosition(100.0f, 100.0f);
    p.SetMoveAxis(axis);
    p.SetDirection(dir);
    p.SetMoveRange(50, 300);
    p.SetEdgeMode(mode);
    p.TakeEdgeFromBounds();
}

class PistonTest : public HazardTest {};

// Makes the two sound request flags reachable, so that a test can clear them between runs.
struct Requests : CPiston {
    using CPiston::playSound;
    using CPiston::playSound2;
};

TEST_F(PistonTest, StopsByAxisDirectionAndEdge) {
    struct Case {
        int16_t axis, direction, mode;
        float stop;
        int16_t directionAfter;
        // A pointer to the member of RECT that must end on the stop, so one check serves all four
        // edges.
        int RECT::*side;
    };
    // An edge that leads the motion stops on the limit itself; one that trails stops short by the
    // base's size. W is 25 and H is 15, taken from the base and not from the bounds, which are 40
    // high. AxisNone behaves as the vertical axis.
    const Case cases[] = {
        {AxisHorizontal, 1, EdgeRight, 300.0f, 0, &RECT::right},
        {AxisHorizontal, 1, EdgeLeft, 275.0f, 0, &RECT::left},     // moveMax - W
        {AxisHorizontal, 0, EdgeRight, 75.0f, 1, &RECT::right},    // moveMin + W
        {AxisHorizontal, 0, EdgeLeft, 50.0f, 1, &RECT::left},
        {AxisVertical, 1, EdgeBottom, 300.0f, 0, &RECT::bottom},
        {AxisVertical, 1, EdgeTop, 285.0f, 0, &RECT::top},         // moveMax - H
        {AxisNone, 0, EdgeBottom, 65.0f, 1, &RECT::bottom},        // moveMin + H
        {AxisVertical, 0, EdgeTop, 50.0f, 1, &RECT::top},
    };
    const int image = MakeCoded(25, 85);
    for (const Case& k : cases) {
        SCOPED_TRACE("axis " + std::to_string(k.axis) + " dir " + std::to_string(k.direction) + " mode " +
                     std::to_string(k.mode));
        CPiston p;
        Build(p, k.axis, k.direction, k.mode);
        p.SetImageId(image);
        // This is 1000 pixels a frame, far beyond any limit in the table, so the edge must be set
        // back to the stop, not left where the step took it.
        p.SetSpeed(32000.0f);  // overshoots in one frame
        ASSERT_TRUE(Frames(p, 1));
        EXPECT_FLOAT_EQ(p.GetEdge(), k.stop);
        EXPECT_EQ(p.GetRect().*k.side, static_cast<int>(k.stop));
        EXPECT_EQ(p.GetDirection(), k.directionAfter);
        EXPECT_EQ(p.IsPaused(), 1);
        if (k.axis != AxisHorizontal) {
            EXPECT_FLOAT_EQ(p.GetY(), k.stop);
        }
    }
    // An edge that does not belong to the axis moves only the edge value.
    CPiston odd;
    Build(odd, AxisHorizontal, 1, EdgeBottom);
    odd.SetImageId(image);
    odd.SetSpeed(32000.0f);
    ASSERT_TRUE(Frames(odd, 1));
    // The edge starts at the bottom, 140, and gains 1000. No limit applies to this pairing, so it
    // neither stops nor turns.
    EXPECT_FLOAT_EQ(odd.GetEdge(), 1140.0f);
    EXPECT_TRUE(objtest::Same(odd.GetRect(), {100, 100, 125, 140}));
    EXPECT_EQ(odd.IsPaused(), 0);
}

TEST_F(PistonTest, LeftEdgeTravelsAtSpeedThenWaitsAndComesBack) {
    CPiston p;
    Build(p, AxisHorizontal, 1, EdgeLeft);
    p.SetImageId(MakeCoded(25, 85));
    p.SetSpeed(1600.0f);      // 50 px a frame
    p.SetPauseLength(0.05f);  // two waiting frames
    // The fourth step would reach 300 and is held at 275. The wait then counts 0.03125 s, still
    // short of 0.05, and 0.0625 s, which ends the pause; that frame does not move, so the way back
    // begins on the seventh.
    const int lefts[] = {150, 200, 250, 275, 275, 275, 225};
    const int paused[] = {0, 0, 0, 1, 1, 0, 0};
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(Frames(p, 1));
        EXPECT_EQ(p.GetRect().left, lefts[i]) << "frame " << i + 1;
        EXPECT_EQ(p.IsPaused(), paused[i]) << "frame " << i + 1;
    }
}

TEST_F(PistonTest, LoopRunsWhileMovingAndGivesWayToTheStop) {
    for (int pauses = 0; pauses < 2; ++pauses) {
        SCOPED_TRACE(pauses);
        Requests p;
        Build(p, AxisVertical, 1, EdgeBottom);
        p.SetImageId(MakeCoded(25, 85));
        p.SetSpeed(3200.0f);  // 100 px a frame: 240, then the end
        p.SetPauseAtEnds(pauses);
        const int loop = Sound("m_wobble.wav");
        p.SetSoundId(loop);
        p.SetSound2Id(Sound("door_stop.wav"));
        Near(p);
        // The counts are taken anew in each pass because the log keeps the calls of the pass
        // before.
        const int loops = Calls("loop", "m_wobble.wav");
        const int stops = Calls("play", "door_stop.wav");
        const int loopStops = Calls("stop", "m_wobble.wav");
        const int rewinds = Calls("rewind", "m_wobble.wav");
        ASSERT_TRUE(Frames(p, 3));
        EXPECT_EQ(Calls("loop", "m_wobble.wav"), loops);  // sound off
        EXPECT_EQ(Calls("play", "door_stop.wav"), stops);
        p.SetSoundEnabled(1);
        // The silent frames moved the piston and may have left it waiting, so position, pause and
        // requests are all reset before the audible part.
        Build(p, AxisVertical, 1, EdgeBottom);
        p.SetPaused(0);
        p.SetPauseTimer(0.0f);
        p.playSound = 0;  // what the silent frames left asked for
        p.playSound2 = 0;
        Near(p);
        ASSERT_TRUE(Frames(p, 1));
        EXPECT_EQ(Calls("loop", "m_wobble.wav"), loops + 1);
        ASSERT_TRUE(Frames(p, 1));  // reaches 300
        // Adding pauses as 0 or 1 covers both passes: with a pause the stop sound plays and the
        // loop is halted and rewound; without one the piston turns at once and the loop goes on.
        EXPECT_EQ(Calls("play", "door_stop.wav"), stops + pauses);
        EXPECT_EQ(Calls("stop", "m_wobble.wav"), loopStops + pauses);
        EXPECT_EQ(Calls("rewind", "m_wobble.wav"), rewinds + pauses);
        EXPECT_EQ(snd->IsPlaying(loop), pauses ? 0 : 1);
        // Without pauses the loop is still playing here and would run into the next pass.
        snd->Stop(loop);
    }
}

TEST_F(PistonTest, DrawsFromThePreviousBounds) {
    const int image = MakeCoded(25, 85);
    CPiston rod;
    Build(rod, AxisVertical, 1, EdgeBottom);
    rod.SetImageId(image);
    rod.SetSpeed(320.0f);
    Clear();
    ASSERT_TRUE(Frames(rod, 1));
    // The step is 320 / 32 = 10 pixels, so the bounds already end at 150 while the picture still
    // ends at 140.
    EXPECT_EQ(rod.GetRect().bottom, 150);
    // The cap over the base's top, the rod down to the old bottom 140.
    EXPECT_TRUE(objtest::Same(Drawn(), {100, 100, 125, 140})) << objtest::Show(Drawn());
    EXPECT_EQ(SourceAt(100, 100).y, 0);
    // The cap takes picture rows 0 to 14 over the base's 15 pixels, so the rod starts with row 15.
    EXPECT_EQ(SourceAt(100, 115).y, 15);

    CPiston axe;
    Build(axe, AxisVertical, 0, EdgeTop);
    axe.SetBaseRect({200, 100, 210, 200});
    axe.SetRect(200, 150, 210, 200);
    axe.SetImageName("AxeUp.png");
    axe.SetImageId(MakeCoded(10, 31));
    Clear();
    ASSERT_TRUE(Frames(axe, 1));
    EXPECT_EQ(SourceAt(200, 150).y, 0);   // the blade at the top
    EXPECT_EQ(SourceAt(200, 167).y, 18);  // the shaft below it
    // Row 27 at 196 leaves the last four of the 31 rows for the last four pixels above 200.
    EXPECT_EQ(SourceAt(200, 196).y, 27);  // the foot on the base's bottom
    CPiston blind;
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);
}

TEST_F(PistonTest, RecordKeepsTheBaseAndTakesTheEdgeFromTheBounds) {
    CPiston p;
    Build(p, AxisHorizontal, 1, EdgeRight);
    // An edge that disagrees with the bounds shows which one wins after reading: the right side,
    // 125, and not 133.5.
    p.SetEdge(133.5f);
    ASSERT_TRUE(Write(p));
    CPiston back;
    ASSERT_TRUE(Read(back, false));
    EXPECT_TRUE(objtest::Same(back.GetBaseRect(), {100, 100, 125, 115}));
    EXPECT_EQ(back.GetEdgeMode(), EdgeRight);
    EXPECT_FLOAT_EQ(back.GetEdge(), 125.0f);
    ExpectTruncationsFail(p, [] { return std::make_unique<CPiston>(); });

    p.OnContact(&hero, timer);
    EXPECT_FLOAT_EQ(Lost(), 100.0f);  // a blow, whatever the frame time
}

// In play: solid from the sides, a blow from above.
class PistonRoom : public worldtest::PlayRoom {
protected:
    // The base is the top 15 pixels of the rectangle. Ownership goes to Add, and the pointer
    // returned is only for looking at the piston.
    CPiston* AddPiston(RECT r) {
        auto p = std::make_unique<CPiston>();
        p->SetBaseRect({r.left, r.top, r.right, r.top + 15});
        p->SetRect(r.left, r.top, r.right, r.bottom);
        p->SetMoveAxis(AxisVertical);
        p->SetEdgeMode(EdgeBottom);
        p->SetMoveRange(static_cast<int16_t>(r.top), 300);
        p->SetImageId(g->graphics->LoadImage("axeup.png"));
        return Add(std::move(p));
    }
};

TEST_F(PistonRoom, StrikesFromAboveAndIsSolidFromTheSide) {
    hero->SetEnergy(300.0f);
    AddPiston({95, 60, 120, 105});  // over his head: side top
    g->CollideHeroWithActors();
    // The hero is pushed to one pixel below the piston's bottom of 105, and the blow takes 100 of
    // his 300.
    EXPECT_EQ(HeroRect().top, 106);
    EXPECT_FLOAT_EQ(hero->GetEnergy(), 200.0f);

    // The level is released and the hero placed and refilled again, so the second collision is
    // judged by itself.
    g->ReleaseLevel();
    Place(100.0f, 100.0f, HeroStanding);
    hero->SetEnergy(300.0f);
    AddPiston({115, 60, 140, 140});  // at his right
    g->CollideHeroWithActors();
    // From the side he is only moved out to the left; his energy stays whole.
    EXPECT_EQ(HeroRect().left, 97);
    EXPECT_FLOAT_EQ(hero->GetEnergy(), 300.0f);
}

}  // namespace
