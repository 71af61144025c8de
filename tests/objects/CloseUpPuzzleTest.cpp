/*
 * Checks what close-up puzzles share: the two button spots, clicks, drag tracking, hover
 * highlights, and the record with its reward name. A minimal subclass stands on the base class so
 * that its own behaviour shows, and it notes how its resources get loaded. Spot indices tie the
 * tests together, since the same number selects a button for clicking and for hovering. The last
 * test needs no running game and checks which puzzle class the factory makes for a level and a
 * record's position in it.
 */
#include <gtest/gtest.h>

#include <string>

#include "CloseUpFixture.h"
#include "actors/RecordFile.h"
#include "objects/AssemblyPuzzle.h"
#include "objects/CloseUpPuzzle.h"
#include "objects/CodedDoor.h"
#include "objects/SafePuzzle.h"
#include "objects/TrophyPuzzle.h"
#include "world/LevelFactory.h"

namespace {

using closeuptest::CloseUpTest;
using objtest::Same;
using objtest::Show;

// The base with nothing of its own.
class PlainPuzzle : public CCloseUpPuzzle {
public:
    int SetItemImage(int, int) override { return 1; }
    // Notes the call before loading the shared close-up images, so the record test can tell
    // whether Read loaded resources, how often, and with which restoring flag.
    int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) override {
        ++loads;
        lastRestoring = restoring;
        return LoadCloseUpImages(gfx, snd);
    }
    int loads = 0;
    // Stays -1 until the first load, which tells "not called" apart from a flag of 0 or 1.
    int lastRestoring = -1;
};

using BaseTest = CloseUpTest;

TEST_F(BaseTest, IsTypeThirtyTwoAndEveryClickLeaves) {
    PlainPuzzle puzzle;
    EXPECT_EQ(puzzle.GetType(), TypeCloseUpPuzzle);
    // Indices without a button, even -1, give the same result as the two real ones.
    for (int index : {0, 1, 2, 7, -1}) EXPECT_EQ(Click(puzzle, index), ClickLeave) << index;
}

TEST_F(BaseTest, HotSpotsAreGoBackThenOkAndTheListIsEmptiedFirst) {
    PlainPuzzle puzzle;
    CLinkedList<RECT> list;
    ASSERT_EQ(CCloseUpPuzzle::AddHotSpot(list, 1, 2, 3, 4), 1);
    EXPECT_TRUE(Same(*list.Get(0), {1, 3, 2, 4}));  // left, right, top, bottom in
    // The first round must drop the spot added by hand, the second the two spots of the first.
    // Without the emptying the counts would be 3 and then 5.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(puzzle.BuildHotSpots(list), 1);
        ASSERT_EQ(list.GetCount(), 2);
        // Go back has index 0 although it lies below OK on the screen, so the order in the list
        // does not follow the position.
        EXPECT_TRUE(Same(*list.Get(0), {34, 383, 92, 441})) << Show(*list.Get(0));
        EXPECT_TRUE(Same(*list.Get(1), {34, 305, 92, 363})) << Show(*list.Get(1));
    }
}

TEST_F(BaseTest, DragsOnlyBetweenBeginAndEnd) {
    PlainPuzzle puzzle;
    // With no drag begun, both calls must leave the points alone: the current x stays 0 instead of
    // becoming 5 or 7.
    puzzle.DragTo(5, 6);
    puzzle.EndDrag(7, 8);
    EXPECT_EQ(puzzle.IsDragging(), 0);
    EXPECT_EQ(puzzle.GetDragCurrent().x, 0);

    puzzle.BeginDrag(10, 20, *gfx, *snd);
    EXPECT_EQ(puzzle.IsDragging(), 1);
    EXPECT_EQ(puzzle.GetDragStart().x, 10);
    EXPECT_EQ(puzzle.GetDragPrevious().y, 20);
    puzzle.DragTo(11, 21);
    // Two moves are needed to tell the points apart: previous takes the old current, 11, current
    // becomes 12, and the start stays at 10.
    puzzle.DragTo(12, 22);
    EXPECT_EQ(puzzle.GetDragPrevious().x, 11);
    EXPECT_EQ(puzzle.GetDragCurrent().x, 12);
    EXPECT_EQ(puzzle.GetDragStart().x, 10);
    // Ending counts as one last move, so previous becomes 12 and current takes the end point.
    puzzle.EndDrag(13, 23);
    EXPECT_EQ(puzzle.IsDragging(), 0);
    EXPECT_EQ(puzzle.GetDragPrevious().x, 12);
    EXPECT_EQ(puzzle.GetDragCurrent().y, 23);
    // A new drag starts over wherever it begins.
    puzzle.BeginDrag(50, 60, *gfx, *snd);
    EXPECT_EQ(puzzle.GetDragStart().x, 50);
    EXPECT_EQ(puzzle.GetDragPrevious().x, 50);
}

TEST_F(BaseTest, HoveredButtonLightsOnlyItsOwnHighlight) {
    PlainPuzzle puzzle;
    ASSERT_EQ(puzzle.LoadResources(*gfx, *snd, 0), 1);
    // HoverChange returns the box around the pixels that differ from a drawing without hover. It
    // need only lie within these bounds, which sit inside the button's hot spot.
    const RECT goBack = HoverChange(puzzle, 0);
    EXPECT_GE(goBack.left, 38);
    EXPECT_GE(goBack.top, 401);
    EXPECT_LE(goBack.right, 86);
    EXPECT_LE(goBack.bottom, 417);
    EXPECT_LT(goBack.left, goBack.right) << "the go-back highlight shows";
    const RECT ok = HoverChange(puzzle, 1);
    EXPECT_GE(ok.left, 49);
    EXPECT_GE(ok.top, 327);
    EXPECT_LE(ok.right, 74);
    EXPECT_LE(ok.bottom, 340);
    EXPECT_LT(ok.left, ok.right) << "the OK highlight shows";
    for (int h : {2, 5}) EXPECT_TRUE(Same(HoverChange(puzzle, h), {})) << h;
}

TEST_F(BaseTest, RewardNameIsCutToItsField) {
    PlainPuzzle puzzle;
    // The setter cuts a long name silently, whereas reading a record with too long a name fails.
    puzzle.SetRewardItemName(std::string(200, 'r'));
    EXPECT_EQ(puzzle.GetRewardItemName().size(), CCloseUpPuzzle::kMaxRewardNameLength);
}

TEST_F(BaseTest, RecordKeepsTheRewardAndRestoresResources) {
    struct Case {
        const char* reward;
    } const cases[] = {{"Bearing"}, {""}};
    for (const Case& c : cases) {
        PlainPuzzle out;
        out.SetRect(1, 2, 30, 40);
        out.SetActive(0);
        out.SetMenuIndex(6);
        ASSERT_EQ(out.AddRequiredItem("Trophy 1"), 1);
        ASSERT_EQ(out.AddLink(2, 37), 1);
        out.SetRewardItemName(c.reward);
        ASSERT_TRUE(Write(out));

        PlainPuzzle in;
        ASSERT_TRUE(Read(in));
        EXPECT_EQ(in.GetRewardItemName(), c.reward);
        EXPECT_TRUE(Same(in.GetRect(), {1, 2, 30, 40}));
        EXPECT_EQ(in.IsActive(), 0);
        EXPECT_EQ(in.GetMenuIndex(), 6);
        EXPECT_EQ(in.GetRequiredItems().GetCount(), 1);
        EXPECT_EQ(in.GetLinkRooms().GetCount(), 1);
        EXPECT_EQ(in.loads, 1);
        // Reading with engines loads the resources once and passes 1 as the restoring flag, unlike
        // the 0 of a fresh load.
        EXPECT_EQ(in.lastRestoring, 1);

        // Without engines the record alone is read.
        PlainPuzzle bare;
        ASSERT_TRUE(Read(bare, false));
        EXPECT_EQ(bare.loads, 0);
        EXPECT_EQ(bare.GetRewardItemName(), c.reward);
    }
}

TEST_F(BaseTest, NoRewardWritesAZeroLengthAndAnOverlongOneIsRefused) {
    PlainPuzzle plain;
    ASSERT_TRUE(Write(plain));
    std::vector<uint8_t> bytes = Bytes("a.rec");
    ASSERT_GE(bytes.size(), 2u);
    // The name comes last in the record, after a two-byte length with the low byte first. With no
    // name, that length is all that remains at the end.
    EXPECT_EQ(bytes[bytes.size() - 2], 0);
    EXPECT_EQ(bytes[bytes.size() - 1], 0);

    // The same record with a stored name of 128 bytes.
    bytes[bytes.size() - 2] = 128;
    // The 128 bytes are really supplied, so the read fails because of the stored length and not
    // because the file ends early.
    bytes.insert(bytes.end(), 128, 'n');
    PutBytes("a.rec", bytes, bytes.size());
    PlainPuzzle in;
    EXPECT_FALSE(Read(in));
}


TEST(CloseUpFactoryTest, ClassFollowsTheLevelAndTheOrderOfRecords) {
    const struct {
        int level;
        int ordinal;
        const char* made;
    } cases[] = {
        {1, 1, nullptr}, {2, 1, "trophy"}, {2, 2, "trophy"}, {3, 1, "door"}, {3, 2, "assembly"}, {3, 3, "assembly"},
        {5, 2, "safe"},  {5, 3, "safe"},   {6, 1, nullptr},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CActor> actor = CreateCloseUpPuzzle(c.level, c.ordinal);
        // Null becomes an empty name, matching the null rows of the table, and an unlisted class
        // becomes "other", which matches no row and so fails.
        std::string made = actor == nullptr                                   ? ""
                           : dynamic_cast<CTrophyPuzzle*>(actor.get()) != nullptr ? "trophy"
                           : dynamic_cast<CCodedDoor*>(actor.get()) != nullptr    ? "door"
                           : dynamic_cast<CSafePuzzle*>(actor.get()) != nullptr   ? "safe"
                           : dynamic_cast<CAssemblyPuzzle*>(actor.get()) != nullptr ? "assembly"
                                                                                  : "other";
        EXPECT_EQ(made, c.made != nullptr ? c.made : "") << c.level << "/" << c.ordinal;
        if (actor != nullptr) {
            EXPECT_EQ(actor->GetType(), TypeCloseUpPuzzle);
        }
    }
    // A level file never holds one.
    EXPECT_EQ(CreateLevelActor(TypeCloseUpPuzzle), nullptr);
}

}  // namespace
