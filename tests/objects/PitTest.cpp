/*
 * Puts a plain pit and a pit with a gravel chute through update, contact and save calls, then
 * judges them by the pixels drawn, the sounds counted and the state getters. Plain pits are built
 * by hand inside the tests, while the chute's pit is loaded by its fixture and stepped a frame at
 * a time. The pixel probes look at whatever is on the screen, so it is cleared before an update
 * whose drawing is measured. Records go out through Write and come back through Read into a fresh
 * object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectFixture.h"
#include "objects/Pit.h"
#include "world/Hero.h"

namespace {

using objtest::ObjectTest;
using objtest::Same;
using objtest::Show;

using PitTest = ObjectTest;

// Rows that only the chute's parts cover: the chute, the lid, the falling gravel.
constexpr int kLidRow = 166;
constexpr int kChuteRow = 125;  // at x 527 to 536, beside where the gravel falls

TEST_F(PitTest, OpenHalfUntilTriggeredThenTheCoveredHalfWithOneSound) {
    CPit pit;
    EXPECT_EQ(pit.GetType(), TypePit);
    pit.SetSoundEnabled(1);
    // The picture is twice the pit's 30 pixels wide: columns 0 to 29 show it open, 30 to 59
    // covered.
    pit.SetImageId(MakeCoded(60, 10));
    pit.SetSoundId(Sound("gravelfall.wav"));
    pit.SetRect(100, 200, 130, 210);

    struct Case {
        bool trigger;
        RECT source;
        int plays;  // sound plays after the update
    } const cases[] = {
        {false, {0, 0, 30, 10}, 0},
        {true, {30, 0, 60, 10}, 1},
        {false, {30, 0, 60, 10}, 1},
        {true, {30, 0, 60, 10}, 1},  // already covered: no second sound
    };
    // Plays are counted from this point, so a row's figure is the running total and not what its
    // own update added. That is why the last two rows still say 1.
    const int before = Plays("gravelfall.wav");
    for (const Case& c : cases) {
        if (c.trigger) {
            EXPECT_EQ(pit.Trigger(nullptr), 0);
        }
        Clear();
        ASSERT_EQ(pit.Update(*gfx, *snd, *timer), 1);
        EXPECT_TRUE(Same(pit.GetSourceRect(), c.source)) << Show(pit.GetSourceRect());
        // Probing the first and the last pixel pins the whole half: when covered, x 100 must come
        // from column 30 and x 129 from column 59.
        EXPECT_EQ(SourceAt(100, 200).x, c.source.left);
        EXPECT_EQ(SourceAt(129, 209).x, c.source.right - 1);
        EXPECT_EQ(Plays("gravelfall.wav"), before + c.plays);
    }
}

TEST_F(PitTest, WithoutAPictureTheUpdateFails) {
    CPit pit;
    EXPECT_EQ(pit.Update(*gfx, *snd, *timer), 0);
}

TEST_F(PitTest, OnlyTheHeroDiesAndOnlyInAnOpenPit) {
    struct Case {
        bool covered;
        bool hero;
        bool dies;
    } const cases[] = {
        {false, true, true},
        {true, true, false},
        {false, false, false},  // another actor falling in is none of the pit's business
    };
    for (const Case& c : cases) {
        CPit pit;
        pit.SetCovered(c.covered);
        CHero hero;
        hero.SetEnergy(100.0f);
        // Stands for an actor that is not the hero. In that row the hero takes no part in the
        // contact and must still be alive.
        CPit other;
        pit.OnContact(c.hero ? static_cast<CActor*>(&hero) : &other, nullptr);
        EXPECT_EQ(hero.IsDead() != 0, c.dies) << c.covered << " " << c.hero;
        if (c.dies) {
            EXPECT_LE(hero.GetEnergy(), 0.0f);
            EXPECT_EQ(hero.GetHurtSound(), HurtSoundDamage3);
        }
    }
}

TEST_F(PitTest, RecordKeepsTheCoveredFlag) {
    for (int covered : {0, 1}) {
        CPit pit;
        pit.SetRect(40, 400, 91, 417);
        pit.SetImageName("hole.png");
        pit.SetCovered(covered);
        ASSERT_TRUE(Write(pit));
        CPit back;
        ASSERT_TRUE(Read(back));
        images.push_back(back.GetImageId());
        EXPECT_EQ(back.IsCovered(), covered);
        EXPECT_TRUE(Same(back.GetRect(), {40, 400, 91, 417}));
        EXPECT_NE(back.GetImageId(), -1);
    }
    // A pit without a picture cannot be keyed: its read fails with engines.
    CPit bare;
    ASSERT_TRUE(Write(bare));
    CPit back;
    EXPECT_FALSE(Read(back));
    // The same record reads back without engines, so the failure above comes from the picture and
    // not from the bytes.
    EXPECT_TRUE(Read(back, false));
}

// Holds one chute pit whose rectangle, pictures and sound come from its own LoadResources, not
// from setters. Each test starts with the lid shut and the pit open.
class GravelPitTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        timer->SetFrameRate(10.0f);  // 0.1 s a frame: the lid moves 5 pixels, the gravel 4
        pit.SetSoundEnabled(1);
        ASSERT_EQ(pit.LoadResources(*gfx, *snd, 0), 1);
        images.push_back(pit.GetImageId());
        images.push_back(pit.GetChuteImage());
        sounds.push_back(pit.GetSoundId());
    }
    // What one update draws.
    struct Seen {
        int state;
        int lidRight;    // one past the lid's last pixel, 0 when no lid
        int gravelTop;   // first row drawn above the pit, 0 when none
        bool chute;
    };
    // Clears, updates once and measures, so the figures belong to one frame. The state is read
    // after the update: in a frame that changes stage it is already the new one while the pixels
    // still show the old stage.
    Seen Frame() {
        Clear();
        EXPECT_EQ(pit.Update(*gfx, *snd, *timer), 1);
        Seen s{pit.GetChuteState(), 0, 0, false};
        // Overwriting while scanning rightwards leaves the last lit column: a lid ending at pixel
        // 572 gives 573.
        for (int x = 500; x < 600; ++x)
            if (At(x, kLidRow) != 0) s.lidRight = x + 1;
        for (int x = 527; x < 537; ++x) s.chute = s.chute || At(x, kChuteRow) != 0;
        // The second condition catches the frame in which the gravel lands: the state has moved on
        // to closing, but no lid was drawn yet. With a lid on screen, the topmost row would belong
        // to the chute's parts and not to the gravel.
        if (s.state == CGravelPit::ChuteGravelFalling || s.lidRight == 0) {
            const RECT d = Drawn();
            if (d.top < CGravelPit::kPitRect.top) s.gravelTop = d.top;
        }
        return s;
    }
    CGravelPit pit;
};

TEST_F(GravelPitTest, SetUpPlacesThePitAndTheChuteWaitsWithTheLidShut) {
    EXPECT_EQ(pit.GetType(), TypePit);
    EXPECT_TRUE(Same(pit.GetRect(), {527, 225, 578, 242}));
    EXPECT_EQ(pit.GetImageName(), "hole.png");
    EXPECT_EQ(pit.GetSoundName(), "gravelfall.wav");
    EXPECT_EQ(gfx->GetImageWidth(pit.GetImageId()), 102);  // two halves of the pit's 51 pixels
    EXPECT_EQ(gfx->GetImageWidth(pit.GetChuteImage()), 82);
    EXPECT_EQ(gfx->GetImageHeight(pit.GetChuteImage()), 37);
    const Seen idle = Frame();
    EXPECT_EQ(idle.state, CGravelPit::ChuteIdle);
    EXPECT_EQ(idle.lidRight, 578);
    EXPECT_TRUE(idle.chute);
}

TEST_F(GravelPitTest, LidOpensGravelFallsLidClosesAtTheirRates) {
    EXPECT_EQ(pit.Trigger(nullptr), 0);
    std::vector<Seen> frames;
    // All frames are recorded first so that the table and the checks after it can pick among them.
    // The gravel drops 4 rows a frame, from 127 at frame 12 to 127 + 21 x 4 = 211 at frame 33, and
    // the last step is cut to 1 because it lands at 212.
    for (int i = 0; i < 46; ++i) frames.push_back(Frame());
    struct Expect {
        int frame;  // 1-based
        int state;  // after the frame
        int lidRight;
        int gravelTop;
        bool covered;
    } const expected[] = {
        {1, 1, 573, 0, false},   {2, 1, 568, 0, false},   {10, 1, 528, 0, false},
        {11, 2, 528, 0, false},  // 578 - 55 is below 528: the lid stops at 528 and the fall starts
        {12, 2, 0, 127, false},  {33, 2, 0, 211, false},
        {34, 3, 0, 212, true},   // the gravel lands and covers the pit
        {35, 3, 532, 0, true},   {44, 3, 577, 0, true},
        {45, 0, 578, 0, true},   // shut at full width, as when idle
        {46, 0, 578, 0, true},
    };
    for (const Expect& e : expected) {
        const Seen& s = frames[e.frame - 1];
        EXPECT_EQ(s.state, e.state) << "frame " << e.frame;
        EXPECT_EQ(s.lidRight, e.lidRight) << "frame " << e.frame;
        // Zero in the table means not compared. At frame 11 the state is already falling while the
        // lid is still drawn, so Frame has measured the chute's parts there.
        if (e.gravelTop != 0) {
            EXPECT_EQ(s.gravelTop, e.gravelTop) << "frame " << e.frame;
        }
    }
    EXPECT_TRUE(frames[0].chute) << "the chute shows while the lid opens";
    EXPECT_FALSE(frames[11].chute) << "only the gravel shows while it falls";
    EXPECT_FALSE(frames[45].chute) << "a covered pit's chute is no longer drawn";
    EXPECT_EQ(pit.IsCovered(), 1);
}

TEST_F(GravelPitTest, TheFallPlaysItsSoundOnceAndATriggerRunsTheChuteAgain) {
    const int before = Plays("gravelfall.wav");
    pit.Trigger(nullptr);
    // 45 frames are one whole run: 11 to open, 23 to fall and 11 to close.
    for (int i = 0; i < 45; ++i) Frame();
    EXPECT_EQ(Plays("gravelfall.wav"), before + 1);
    EXPECT_EQ(pit.GetChuteState(), CGravelPit::ChuteIdle);
    pit.Trigger(nullptr);
    for (int i = 0; i < 45; ++i) Frame();
    EXPECT_EQ(Plays("gravelfall.wav"), before + 2);
    // A trigger halfway keeps the progress gathered and opens the lid again.
    pit.Trigger(nullptr);
    for (int i = 0; i < 14; ++i) Frame();
    ASSERT_EQ(pit.GetChuteState(), CGravelPit::ChuteGravelFalling);
    pit.Trigger(nullptr);
    EXPECT_EQ(pit.GetChuteState(), CGravelPit::ChuteLidOpening);
    // The 14 frames were 11 of opening and 3 of falling, so the progress is 3 x 4 = 12. It is not
    // reset, and the next frame adds the lid's 5 to make 17.
    EXPECT_FLOAT_EQ(pit.GetChuteProgress(), 12.0f);
    EXPECT_EQ(Frame().lidRight, 578 - 17);
}

TEST_F(GravelPitTest, RestoredMidFallItIsIdleAndKeepsWhatTheRecordHolds) {
    pit.Trigger(nullptr);
    for (int i = 0; i < 14; ++i) Frame();
    ASSERT_EQ(pit.GetChuteState(), CGravelPit::ChuteGravelFalling);
    ASSERT_TRUE(Write(pit));
    // Taken now because the next Write replaces the same file.
    const std::vector<uint8_t> gravel = Bytes("a.rec");

    // The same record as a plain pit's.
    CPit plain;
    // With the same rectangle and names the bytes must match, so nothing about the chute's stage
    // is stored. A restored pit therefore has to start idle with no progress.
    plain.SetRect(527, 225, 578, 242);
    plain.SetImageName("hole.png");
    plain.SetSoundName("gravelfall.wav");
    ASSERT_TRUE(Write(plain));
    EXPECT_EQ(Bytes("a.rec"), gravel);

    for (int covered : {0, 1}) {
        pit.SetCovered(covered);
        ASSERT_TRUE(Write(pit));
        CGravelPit back;
        back.SetSoundEnabled(1);
        ASSERT_TRUE(Read(back));
        images.push_back(back.GetImageId());
        images.push_back(back.GetChuteImage());
        sounds.push_back(back.GetSoundId());
        EXPECT_EQ(back.GetChuteState(), CGravelPit::ChuteIdle);
        EXPECT_EQ(back.GetChuteProgress(), 0.0f);
        EXPECT_EQ(back.IsCovered(), covered);
        EXPECT_TRUE(Same(back.GetRect(), {527, 225, 578, 242}));
        Clear();
        ASSERT_EQ(back.Update(*gfx, *snd, *timer), 1);
        bool chute = false;
        for (int x = 527; x < 537; ++x) chute = chute || At(x, kChuteRow) != 0;
        // Both pits come back idle, so only the covered flag decides whether the chute is drawn.
        EXPECT_EQ(chute, covered == 0) << covered;
        EXPECT_NE(At(550, kLidRow), 0) << "the lid shows in both";
        // The covered half begins right after the open one, which is as wide as the pit: 578 - 527
        // = 51.
        EXPECT_EQ(back.GetSourceRect().left, covered ? 51 : 0);
    }
}

}  // namespace
