/*
 * Drives hazards one 1/32 s frame at a time and checks their travel, pauses, drawing, sound
 * requests, saved records and damage. The directly driven tests build an actor, give it a
 * rectangle, a range and a speed in pixels per second, then step it with the fixture's Frames and
 * compare whole pixels, which works because the speeds divide evenly by 32. Timer, sound log and
 * record file are shared within a test, so a changed frame rate is put back and call counts are
 * compared with a value taken beforehand. The last two tests run complete game frames in a room
 * instead, where the contact and drawing passes decide whether a hazard acts at all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HazardFixture.h"
#include "objects/HazardActor.h"
#include "objects/MovingHazard.h"
#include "world/PlayRoom.h"

namespace {

using objtest::HazardTest;
using objtest::kFrame;

// Lets the tests read the requests the motion leaves for subclasses.
struct Moving : CMovingHazard {
    using CMovingHazard::playSound;
    using CMovingHazard::playSound2;
    using CMovingHazard::StartSound;
    using enum CActor::SoundStart;
    // Sets the whole-pixel rectangle and the float position to the same corner. The motion tests
    // compare both after a frame, so a start where they differ would spoil the expected values.
    void Place(int left, int top, int w, int h) {
        SetRect(left, top, left + w, top + h);
        SetPosition(static_cast<float>(left), static_cast<float>(top));
    }
    // Direction 1 heads for max and 0 for min. The limits bound the actor's edges, not its corner:
    // min stops the left or top edge, max the right or bottom one, so the corner's last place is
    // max minus the size.
    void Travel(int16_t axis, int16_t dir, int16_t min, int16_t max, float pxPerSecond) {
        SetMoveAxis(axis);
        SetDirection(dir);
        SetMoveRange(min, max);
        SetSpeed(pxPerSecond);
    }
};

class MovingHazardTest : public HazardTest {};

// The direction flips in the frame of arrival, before the wait, so a paused hazard already reports
// the way it will leave. The arrival frame does not count toward the pause: three waiting frames
// make 0.09375 s, still short of 0.1 s, and the fourth makes 0.125 s and ends it.
TEST_F(MovingHazardTest, TravelsPausesAndTurnsFrameByFrame) {
    Moving m;
    m.Place(100, 200, 20, 10);
    m.Travel(AxisHorizontal, 1, 100, 160, 320.0f);  // 10 px a frame
    m.SetPauseLength(0.1f);                         // over after the 4th waiting frame
    struct Row {
        int left;
        int paused;
        int direction;
    };
    const Row rows[] = {
        {110, 0, 1}, {120, 0, 1}, {130, 0, 1}, {140, 1, 0},  // 140 = moveMax - width: the end
        {140, 1, 0}, {140, 1, 0}, {140, 1, 0}, {140, 0, 0},  // 0.125 s > 0.1 s: resumes, no move
        {130, 0, 0}, {120, 0, 0}, {110, 0, 0}, {100, 1, 1},  // moveMin, equality counts
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        ASSERT_TRUE(Frames(m, 1));
        EXPECT_EQ(m.GetRect().left, rows[i].left) << "frame " << i + 1;
        EXPECT_EQ(m.GetRect().right, rows[i].left + 20) << "frame " << i + 1;
        EXPECT_EQ(m.IsPaused(), rows[i].paused) << "frame " << i + 1;
        EXPECT_EQ(m.GetDirection(), rows[i].direction) << "frame " << i + 1;
        EXPECT_FLOAT_EQ(m.GetX(), static_cast<float>(rows[i].left));
        // The requests are read in the very frame that raises them: arriving asks for the second
        // sound, resuming for the first.
        if (i == 3) {
            EXPECT_EQ(m.playSound2, 1);
            EXPECT_EQ(m.HasReachedEnd(), 1);
        }
        if (i == 7) {
            EXPECT_EQ(m.playSound, 1);
            EXPECT_EQ(m.HasResumed(), 1);
        }
    }
}

TEST_F(MovingHazardTest, EdgeCasesOfTheMotion) {
    {
        SCOPED_TRACE("pause length 0 lasts exactly one frame");
        Moving m;
        m.Place(0, 0, 10, 10);
        // The far end is 20 - 10 = 10, reached in the first frame. The second frame only ends the
        // pause, and the third travels the 10 px back to 0.
        m.Travel(AxisHorizontal, 1, 0, 20, 320.0f);
        ASSERT_TRUE(Frames(m, 1));
        EXPECT_EQ(m.IsPaused(), 1);
        ASSERT_TRUE(Frames(m, 1));
        EXPECT_EQ(m.IsPaused(), 0);
        EXPECT_EQ(m.GetRect().left, 10);
        ASSERT_TRUE(Frames(m, 1));
        EXPECT_EQ(m.GetRect().left, 0);
    }
    {
        SCOPED_TRACE("an overshooting frame stops exactly at the end");
        timer->SetFrameRate(1.0f);  // a whole second
        Moving m;
        m.Place(0, 0, 10, 10);
        // Unchecked, this frame would carry it 1000 px. It is held at 57 - 10 = 47, and with
        // pauses off it turns in the same frame and asks for no end sound.
        m.Travel(AxisHorizontal, 1, 0, 57, 1000.0f);
        m.SetPauseAtEnds(0);
        ASSERT_TRUE(Frames(m, 1));
        EXPECT_FLOAT_EQ(m.GetX(), 47.0f);
        EXPECT_EQ(m.GetDirection(), 0);
        EXPECT_EQ(m.IsPaused(), 0);
        EXPECT_EQ(m.playSound2, 0);
        // The timer is shared with the blocks below, whose distances count on 1/32 s: at one frame
        // a second the next one would try to move 64 px instead of 2.
        timer->SetFrameRate(32.0f);
    }
    {
        SCOPED_TRACE("AxisNone moves vertically");
        Moving m;
        m.Place(5, 50, 10, 8);
        m.Travel(AxisNone, 0, 30, 100, 64.0f);
        ASSERT_TRUE(Frames(m, 1));
        EXPECT_EQ(m.GetRect().left, 5);
        EXPECT_EQ(m.GetRect().top, 48);
        EXPECT_EQ(m.GetRect().bottom, 56);
        EXPECT_FLOAT_EQ(m.GetY(), 48.0f);
    }
    {
        SCOPED_TRACE("jump back without pauses stops for good at the end");
        Moving m;
        m.Place(0, 0, 10, 10);
        m.Travel(AxisHorizontal, 1, 0, 30, 640.0f);
        m.SetJumpBack(1);
        m.SetPauseAtEnds(0);
        // At 20 px a frame it reaches 30 - 10 = 20 in the first frame. The other nine show that it
        // neither turns nor jumps, since the jump comes with the end of a pause.
        ASSERT_TRUE(Frames(m, 10));
        EXPECT_EQ(m.GetRect().left, 20);
        EXPECT_EQ(m.GetDirection(), 1);
        EXPECT_EQ(m.IsPaused(), 0);
    }
    {
        SCOPED_TRACE("jump back puts it at the end it set out from, keeping its size");
        Moving m;
        m.Place(70, 40, 10, 6);
        m.Travel(AxisVertical, 0, 20, 46, 640.0f);  // rising toward moveMin
        // The jump lines up the bottom edge with max, so the top lands on 46 - 6 = 40. The
        // direction stays 0, unlike the turn of an ordinary hazard, so it rises again from there.
        m.SetJumpBack(1);
        ASSERT_TRUE(Frames(m, 1));  // 40 - 20 = 20: at moveMin
        EXPECT_EQ(m.GetRect().top, 20);
        EXPECT_EQ(m.IsPaused(), 1);
        ASSERT_TRUE(Frames(m, 1));  // pause length 0: over
        EXPECT_EQ(m.GetRect().bottom, 46);
        EXPECT_EQ(m.GetRect().top, 40);
        EXPECT_FLOAT_EQ(m.GetY(), 40.0f);
        EXPECT_EQ(m.GetDirection(), 0);
    }
}

TEST_F(MovingHazardTest, PlainOneIsDrawnWhereItWasBallTurnsWithItsDirection) {
    Moving plain;
    plain.Place(100, 100, 10, 10);
    plain.Travel(AxisHorizontal, 1, 0, 400, 320.0f);
    plain.SetImageId(MakeCoded(10, 10));
    Clear();
    ASSERT_TRUE(Frames(plain, 1));
    // The picture covers the old place while the rectangle is already 10 px further on: a plain
    // hazard draws first and moves afterwards.
    EXPECT_TRUE(objtest::Same(Drawn(), {100, 100, 110, 110})) << objtest::Show(Drawn());
    EXPECT_EQ(plain.GetRect().left, 110);

    Moving ball;
    ball.Place(200, 100, 34, 34);
    ball.Travel(AxisHorizontal, 1, 0, 600, 32.0f);
    ball.SetImageName("bigball.bmp");
    // Eight cells of 34 px side by side. One frame adds 10 / 32 = 0.3125 of a cell, so the fourth
    // brings the sum to 1.25 and the first step.
    ball.SetImageId(MakeCoded(272, 34));
    // 10 cells a second: a step once the timer passes 1, every 4th frame here.
    const int forward[] = {0, 0, 0, 1, 1, 1, 1, 2};
    for (int i = 0; i < 8; ++i) {
        Clear();
        ASSERT_TRUE(Frames(ball, 1));
        EXPECT_EQ(ball.GetRollFrame(), forward[i]) << "frame " << i + 1;
        const RECT r = ball.GetRect();
        // The cell's own left edge is found at the moved corner, so the ball, unlike the plain
        // hazard, is drawn after its move and with the new cell.
        EXPECT_EQ(SourceAt(r.left, r.top).x, 34 * forward[i]) << "frame " << i + 1;
    }
    ball.SetDirection(0);
    ASSERT_TRUE(Frames(ball, 4));
    EXPECT_EQ(ball.GetRollFrame(), 1);
    ball.SetDirection(1);
    Moving back;
    back.Place(200, 100, 34, 34);
    back.Travel(AxisHorizontal, 0, 0, 600, 32.0f);
    // The other spelling shows that the ball is recognised by its image name without regard to
    // case.
    back.SetImageName("BigBall.BMP");
    back.SetImageId(ball.GetImageId());
    ASSERT_TRUE(Frames(back, 4));
    EXPECT_EQ(back.GetRollFrame(), 7);  // before 0 comes 7
}

TEST_F(MovingHazardTest, BallLoopsItsSoundOnlyWhileSoundIsOnAndAudible) {
    Moving ball;
    ball.Place(200, 100, 34, 34);
    ball.Travel(AxisHorizontal, 1, 0, 600, 32.0f);
    ball.SetImageName("bigball.bmp");
    ball.SetImageId(MakeCoded(272, 34));
    ball.SetSoundId(Sound("m_wobble.wav"));
    Near(ball);
    const int loops = Calls("loop", "m_wobble.wav");
    ASSERT_TRUE(Frames(ball, 3));
    EXPECT_EQ(Calls("loop", "m_wobble.wav"), loops);
    ball.SetSoundEnabled(1);
    ASSERT_TRUE(Frames(ball, 3));
    EXPECT_EQ(Calls("loop", "m_wobble.wav"), loops + 1);  // started once, then kept
    const int stops = Calls("stop", "m_wobble.wav");
    // Moving the listener away is enough to stop the loop on the next update, although sound is
    // still enabled.
    Far(ball);
    ASSERT_TRUE(Frames(ball, 1));
    EXPECT_EQ(Calls("stop", "m_wobble.wav"), stops + 1);
}

TEST_F(MovingHazardTest, PositionalOneShotModes) {
    Moving a;
    a.Place(100, 100, 10, 10);
    const int id = Sound("click.wav");
    Near(a);
    const int plays = Calls("play", "click.wav");
    const int rewinds = Calls("rewind", "click.wav");
    a.StartSound(*snd, id, Moving::SoundOnceIfSilent);
    a.StartSound(*snd, id, Moving::SoundOnceIfSilent);  // still playing: nothing
    EXPECT_EQ(Calls("play", "click.wav"), plays + 1);
    // On a sound that is still playing this mode does not rewind. The same call at the end, after
    // the far listener has stopped the sound, both rewinds and plays.
    a.StartSound(*snd, id, Moving::SoundOnceRewound);
    EXPECT_EQ(Calls("rewind", "click.wav"), rewinds);
    a.StartSound(*snd, id, Moving::SoundOnce);
    EXPECT_EQ(Calls("play", "click.wav"), plays + 2);
    const int stops = Calls("stop", "click.wav");
    Far(a);
    a.StartSound(*snd, id, Moving::SoundOnce);
    EXPECT_EQ(Calls("stop", "click.wav"), stops + 1);
    EXPECT_EQ(Calls("play", "click.wav"), plays + 2);
    Near(a);
    a.StartSound(*snd, id, Moving::SoundOnceRewound);
    EXPECT_EQ(Calls("rewind", "click.wav"), rewinds + 1);
    EXPECT_EQ(Calls("play", "click.wav"), plays + 3);
}

// The cast cuts 2.5 down to 2, so cell 3 shows for the single call where the phase is exactly 3.0.
// A turn moves further than the usual half step: after 3, cell 2 shows once instead of twice, and
// the second 0 is followed at once by 1. The return value is 1 only on the call that turns upward;
// the turn at the top returns 0.
TEST_F(MovingHazardTest, PingPongShowsTheTopCellOnlyAtExactlyTheTop) {
    float phase = 0.0f;
    int falling = 0;
    std::vector<int> cells;
    std::vector<int> turnsUp;
    for (int i = 0; i < 12; ++i) {
        turnsUp.push_back(AdvancePingPong(phase, falling, 0.5f, 3.0f));
        cells.push_back(static_cast<int>(phase));
    }
    EXPECT_EQ(cells, (std::vector<int>{0, 1, 1, 2, 2, 3, 2, 1, 1, 0, 0, 1}));
    EXPECT_EQ(turnsUp, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(falling, 0);
}

TEST_F(MovingHazardTest, RecordsRoundTripAndCutRecordsFail) {
    Moving m;
    m.Place(-5, 20, 30, 40);
    m.Travel(AxisVertical, 1, -12, 300, 42.5f);
    m.SetDamageRate(7.25f);
    m.SetActive(0);
    m.SetPaused(1);
    m.SetPauseLength(1.5f);
    m.SetPauseTimer(0.75f);
    m.SetPauseAtEnds(0);
    m.SetJumpBack(1);
    ASSERT_TRUE(Write(m));
    Moving back;
    ASSERT_TRUE(Read(back, false));
    EXPECT_TRUE(objtest::Same(back.GetRect(), m.GetRect()));
    EXPECT_EQ(back.GetDirection(), 1);
    EXPECT_EQ(back.GetMoveMin(), -12);
    EXPECT_EQ(back.GetMoveMax(), 300);
    EXPECT_FLOAT_EQ(back.GetDamageRate(), 7.25f);
    EXPECT_EQ(back.IsActive(), 0);
    EXPECT_EQ(back.IsPaused(), 1);
    EXPECT_FLOAT_EQ(back.GetPauseLength(), 1.5f);
    EXPECT_FLOAT_EQ(back.GetPauseTimer(), 0.75f);
    EXPECT_FLOAT_EQ(back.GetSpeed(), 42.5f);
    EXPECT_EQ(back.GetPauseAtEnds(), 0);
    // Whoever loads a hazard that jumps back has to set this again after reading.
    EXPECT_EQ(back.GetJumpBack(), 0);  // not saved
    ExpectTruncationsFail(m, [] { return std::make_unique<CMovingHazard>(); });

    CHazardActor zone;
    zone.SetRect(1, 2, 3, 4);
    zone.SetDamageRate(3.0f);
    ASSERT_TRUE(Write(zone));
    CHazardActor zoneBack;
    // Disarmed beforehand, so the check below proves that reading arms it, not that a fresh
    // object's value survived.
    zoneBack.SetActive(0);
    ASSERT_TRUE(Read(zoneBack, false));
    EXPECT_EQ(zoneBack.IsActive(), 1);
    EXPECT_FLOAT_EQ(zoneBack.GetDamageRate(), 3.0f);
    ExpectTruncationsFail(zone, [] { return std::make_unique<CHazardActor>(); });
}

TEST_F(MovingHazardTest, ReadingKeysTheImageOfTheTypesThatAskForIt) {
    CHazardActor zone;
    zone.SetImageName("bigball.bmp");
    ASSERT_TRUE(Write(zone));
    CHazardActor zoneBack;
    ASSERT_TRUE(Read(zoneBack));
    // Stops the test here if no image was loaded, because the next line dereferences what
    // FindImage returns.
    ASSERT_NE(zoneBack.GetImageId(), -1);
    EXPECT_TRUE(gfx->FindImage(zoneBack.GetImageId())->IsKeyed());
    gfx->FreeImage(zoneBack.GetImageId());

    CMovingHazard moving;
    moving.SetImageName("bigball.bmp");
    ASSERT_TRUE(Write(moving));
    CMovingHazard movingBack;
    ASSERT_TRUE(Read(movingBack));
    EXPECT_TRUE(gfx->FindImage(movingBack.GetImageId())->IsKeyed());
    gfx->FreeImage(movingBack.GetImageId());
}

// One contact costs 64 / 32 = 2 energy. The calls with no timer and with another actor must leave
// the loss at 2.
TEST_F(MovingHazardTest, BaseContactIsPerSecondAndOnlyForTheHeroWithATimer) {
    CHazardActor zone;
    zone.SetDamageRate(64.0f);
    zone.SetActive(0);  // the contact itself does not look at it
    zone.OnContact(&hero, timer);
    EXPECT_FLOAT_EQ(Lost(), 2.0f);
    zone.OnContact(&hero, nullptr);
    CHazardActor other;
    zone.OnContact(&other, timer);
    EXPECT_FLOAT_EQ(Lost(), 2.0f);
    EXPECT_EQ(zone.IsHazard(), 1);
    EXPECT_EQ(zone.GetType(), TypeHazardActor);
    EXPECT_EQ(zone.Trigger(nullptr), 0);
    EXPECT_EQ(zone.Update(*gfx, *snd, *timer), 1);  // no image: nothing to draw
}

// In play the contact pass asks the hazard whether it is armed.
class HazardRoom : public worldtest::PlayRoom {};

TEST_F(HazardRoom, ADisarmedHazardNeitherHurtsNorBlocks) {
    FloorUnder(100.0f);
    auto zone = std::make_unique<CHazardActor>();
    zone->SetRect(90, 90, 130, 140);
    zone->SetDamageRate(64.0f);  // 2.0 a frame
    // The room takes ownership; the raw pointer is kept to disarm the zone while the room is
    // running.
    CHazardActor* z = Add(std::move(zone));
    auto block = std::make_unique<Moving>();
    block->Place(110, 95, 30, 40);  // a moving hazard at his right, not moving
    block->SetActive(0);
    Add(std::move(block));
    hero->SetEnergy(100.0f);
    // Three frames at 2.0 each bring 100 down to 94. After the zone is disarmed, three more must
    // leave it there.
    Frames(3);
    EXPECT_FLOAT_EQ(hero->GetEnergy(), 94.0f);
    EXPECT_EQ(HeroRect().left, 100);  // walked into by nothing, pushed by nothing
    z->SetActive(0);
    Frames(3);
    EXPECT_FLOAT_EQ(hero->GetEnergy(), 94.0f);
}

TEST_F(HazardRoom, APlainHazardAreaIsNeverDrawnInPlay) {
    FloorUnder(100.0f);
    const int image = g->graphics->CreateBlankImage(10, 10);
    ASSERT_NE(image, -1);
    plat::Surface16* pixels = g->graphics->FindImage(image)->GetSurface();
    // Each pixel gets the same value, so one sample from the middle of each place tells whether
    // the picture was drawn there.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) pixels->SetPixel(x, y, 0x1234);
    auto zone = std::make_unique<CHazardActor>();
    zone->SetRect(300, 300, 310, 310);
    zone->SetImageId(image);
    Add(std::move(zone));
    // The control: it proves that this image does reach the back buffer, without which the missing
    // pixel at the zone would show nothing.
    auto shown = std::make_unique<Moving>();  // the same picture, drawn
    shown->Place(400, 300, 10, 10);
    shown->SetImageId(image);
    Add(std::move(shown));
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g->graphics->GetBackBuffer()->Pixel(405, 305), 0x1234);
    EXPECT_NE(g->graphics->GetBackBuffer()->Pixel(305, 305), 0x1234);
}

}  // namespace
