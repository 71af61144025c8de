/*
 * Pins down small actors with little behaviour of their own: what a trigger does to the two ropes,
 * the record that four plain actors share, and the cell order of the teleporter and its
 * destination. The record test writes each actor with Serialize, counts the bytes and reads them
 * back. The animation tests set a frame rate on a timer over a fake clock and load no picture, so
 * the chosen cell is read from the source rectangle and not from drawn pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/RecordFixture.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "objects/LadderZone.h"
#include "objects/Rope.h"
#include "objects/RopeVariant.h"
#include "objects/TeleportDestination.h"
#include "objects/Teleporter.h"
#include "objects/Wall.h"
#include "platform/Clock.h"
#include "platform/HeadlessPlatform.h"
#include "sound/SoundEngine.h"

namespace {

TEST(Rope, TriggerTurnsTheHiddenFlagOverAndPassesNothingOn) {
    CRope rope;
    CRopeVariant variant;
    // Each rope is triggered once without and once with an argument, so the flag goes 0, 1, 0 and
    // the argument makes no difference.
    for (CRope* r : std::initializer_list<CRope*>{&rope, &variant}) {
        EXPECT_EQ(r->Trigger(nullptr), 0);
        EXPECT_EQ(r->IsHidden(), 1);
        EXPECT_EQ(r->Trigger(&rope), 0);
        EXPECT_EQ(r->IsHidden(), 0);
    }
    EXPECT_EQ(rope.GetType(), TypeRope);
    EXPECT_EQ(variant.GetType(), TypeRopeVariant);
}

class PassiveRecord : public RecordTest {};

// Each of the four is exactly the actor record; a record without a picture
// reads and never touches an engine.
TEST_F(PassiveRecord, IsTheActorRecordAlone) {
    CLadderZone ladder;
    CWall wall;
    CRope rope;
    CRopeVariant variant;
    struct Case {
        CActor* actor;
        int type;
    } const cases[] = {{&ladder, TypeLadderZone}, {&wall, TypeWall}, {&rope, TypeRope}, {&variant, TypeRopeVariant}};
    for (const Case& c : cases) {
        c.actor->SetRect(10, 20, 40, 80);
        ASSERT_TRUE(WriteFile("a", [&](CRecordFile& out) { return c.actor->Serialize(out, 1, nullptr, nullptr) == 1; }));
        // tag, four coordinates, empty name, axis, hidden, two empty names.
        EXPECT_EQ(Bytes("a").size(), 2u * 10) << c.type;
        // The tag's low byte comes first in the file, so the first byte alone equals the type.
        EXPECT_EQ(Bytes("a")[0], c.type);
        // Serialize writes the tag but does not read it, so the tag is taken off first here. The
        // closing ReadU16 must fail, which shows that the actor left nothing of its record unread.
        EXPECT_TRUE(ReadFile("a", [&](CRecordFile& in) {
            uint16_t tag = 0;
            return in.ReadU16(tag) && c.actor->Serialize(in, 0, nullptr, nullptr) == 1 && !in.ReadU16(tag);
        })) << c.type;
        EXPECT_EQ(c.actor->GetImageId(), -1);
    }
}

// A timer whose frame time is exactly 0.25 s or 1 s.
class Animation : public ::testing::Test {
protected:
    plat::FakeClock clock;
    CFrameTimer timer{clock};
    plat::HeadlessPlatform host;
    CGraphicsEngine gfx;
    CSoundEngine snd{host};

    // Gives the cell number after each update, counted row by row over 34-pixel cells.
    template <class A>
    std::vector<int> Cells(A& actor, int updates, int perRow) {
        std::vector<int> cells;
        for (int i = 0; i < updates; ++i) {
            // Without a picture the update answers 0, but the cell is chosen.
            EXPECT_EQ(actor.Update(gfx, snd, timer), 0);
            const RECT& r = actor.GetSourceRect();
            EXPECT_EQ(r.right - r.left, 34);
            EXPECT_EQ(r.bottom - r.top, 34);
            cells.push_back(r.top / 34 * perRow + r.left / 34);
        }
        return cells;
    }
};

// From 0 the position goes 2.5, 5, 7.5, 10, 12.5; the next step would be 15 and becomes 13, then
// 10.5, 8, 5.5, 3, 0.5, and -2 becomes 1. The cell is the position without its fraction.
TEST_F(Animation, TeleporterLoopsUpAndDownWithoutPause) {
    timer.SetFrameRate(4.0f);
    CTeleporter pad;
    EXPECT_EQ(pad.GetType(), TypeTeleporter);
    // +2.5 a frame; above 14 it turns at 13, below 0 at 1.
    EXPECT_EQ(Cells(pad, 13, 5), (std::vector<int>{2, 5, 7, 10, 12, 13, 10, 8, 5, 3, 0, 1, 3}));
}

// 2.5 in a quarter second makes 10 in a whole one, so a single step can pass an end by several
// cells and must still land on a valid one.
TEST_F(Animation, TeleporterStaysInRangeOnOneSecondFrames) {
    timer.SetFrameRate(1.0f);
    CTeleporter pad;
    for (int cell : Cells(pad, 12, 5)) {
        EXPECT_GE(cell, 0);
        EXPECT_LE(cell, 14);
    }
}

TEST_F(Animation, DestinationRunsBackwardThenForwardAndFlagsItsEnd) {
    timer.SetFrameRate(4.0f);
    CTeleportDestination dest;
    EXPECT_EQ(dest.GetType(), TypeTeleportDestination);
    dest.Start(1);
    EXPECT_EQ(dest.GetFrame(), 29.0f);
    EXPECT_EQ(dest.IsBackward(), 1);
    // Eleven steps reach 29 - 27.5 = 1.5, which is still inside the range, so the end is not
    // flagged yet.
    std::vector<int> cells = Cells(dest, 11, 6);
    EXPECT_EQ(cells.front(), 26);  // (68, 136): column 2, row 4
    EXPECT_EQ(dest.IsFinished(), 0);
    cells = Cells(dest, 1, 6);     // 29 - 12 x 2.5 < 0: back to 1
    EXPECT_EQ(cells.front(), 1);
    EXPECT_EQ(dest.IsFinished(), 1);
    Cells(dest, 3, 6);             // runs on, the flag stays
    EXPECT_EQ(dest.IsFinished(), 1);

    // The flag outlasts the run that set it; left standing, it could satisfy the last check
    // without the forward run having ended.
    dest.ClearFinished();
    dest.Start(0);
    EXPECT_EQ(dest.GetFrame(), 0.0f);
    cells = Cells(dest, 12, 6);
    EXPECT_EQ(cells.front(), 2);
    EXPECT_EQ(cells.back(), 0);    // 12 x 2.5 = 30 > 29: restarts from 0
    EXPECT_EQ(dest.IsFinished(), 1);
}

}  // namespace
