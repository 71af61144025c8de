// The two puzzles of pieces put into places by clicks: the level-2 trophies
// and the flag table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CloseUpFixture.h"
#include "objects/FlagTable.h"
#include "objects/TrophyPuzzle.h"

namespace {

using closeuptest::CloseUpTest;
using objtest::Same;
using objtest::Show;

// Hot spot 1 is the OK of both puzzles, so the pieces begin at 2: trophy homes 2 to 4 and
// pedestals 5 to 7, flag cells 2 to 10 and flag slots 11 to 19.
constexpr int kOk = 1;
int Home(int trophy) { return trophy + 1; }       // trophy 1 to 3
int Pedestal(int number) { return number + 4; }   // pedestal 1 to 3

// Plays the trophy puzzle by hot spot clicks alone. Clicks number trophies and pedestals from 1,
// while SetItemImage and PlaceOf count trophies from 0.
class TrophyTest : public CloseUpTest {
protected:
    void SetUp() override {
        CloseUpTest::SetUp();
        Prepare(puzzle);
        for (int t = 0; t < 3; ++t) ASSERT_EQ(puzzle.SetItemImage(t, MakeCoded(35, 55)), 1);
    }
    // The first click selects the trophy and the second puts it down. The trophy must be at home:
    // otherwise the first click clears the selection, and the second would take a trophy off the
    // pedestal instead.
    void Put(int trophy, int pedestal) {
        Click(puzzle, Home(trophy));
        Click(puzzle, Pedestal(pedestal));
    }
    // Entry t is the pedestal under trophy t + 1, or 0 while that trophy is at home, so {0, 0, 2}
    // means trophy 3 on pedestal 2.
    std::vector<int> Places() const { return {puzzle.PlaceOf(0), puzzle.PlaceOf(1), puzzle.PlaceOf(2)}; }
    CTrophyPuzzle puzzle;
};

TEST_F(TrophyTest, LevelDefaultsAndHotSpots) {
    EXPECT_TRUE(Same(puzzle.GetRect(), {153, 292, 170, 327}));
    EXPECT_EQ(puzzle.GetMenuIndex(), 4);
    EXPECT_EQ(puzzle.GetImageId(), -1);
    ASSERT_EQ(puzzle.GetRequiredItems().GetCount(), 3);
    EXPECT_EQ(*puzzle.GetRequiredItems().Get(2), "Trophy 3");
    EXPECT_EQ(*puzzle.GetLinkRooms().Get(0), 2);
    EXPECT_EQ(*puzzle.GetLinkActors().Get(0), 37);
    // The valid indices are 0 to 2; the neighbours on both sides are refused with 0.
    EXPECT_EQ(puzzle.SetItemImage(3, 1), 0);
    EXPECT_EQ(puzzle.SetItemImage(-1, 1), 0);

    const std::vector<RECT> spots = Spots(puzzle);
    ASSERT_EQ(spots.size(), 8u);
    // The three homes stand in one column, 75 pixels apart. The pedestals differ in height but
    // share the bottom edge 377.
    const RECT expected[6] = {{450, 161, 492, 218}, {450, 236, 492, 293}, {450, 311, 492, 368},
                              {217, 345, 271, 377}, {291, 328, 345, 377}, {366, 345, 420, 377}};
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Same(spots[i + 2], expected[i])) << i << " " << Show(spots[i + 2]);
    const int board = gfx->LoadImage("l2_trophyplace.jpg");
    EXPECT_EQ(gfx->GetImageWidth(board), 321);
    EXPECT_EQ(gfx->GetImageHeight(board), 306);
}

TEST_F(TrophyTest, EachTrophyOnItsPedestalSolves) {
    // The trophies go up in the order 3, 1, 2, so the solution depends on where they stand and not
    // on the order of the clicks.
    Put(3, 3);
    Put(1, 1);
    Put(2, 2);
    EXPECT_EQ(Places(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(puzzle.IsActive(), 1);
    EXPECT_EQ(Click(puzzle, kOk), ClickSolved);
    EXPECT_EQ(puzzle.IsActive(), 0);
}

TEST_F(TrophyTest, WrongArrangementSendsAllHomeAndKeepsTheSelection) {
    // Trophies 1 and 2 stand on each other's pedestal and trophy 3 is selected but still at home,
    // so the OK meets both a wrong arrangement and a live selection.
    Put(1, 2);
    Put(2, 1);
    Click(puzzle, Home(3));
    ASSERT_EQ(puzzle.GetSelectedTrophy(), 3);
    const uint32_t before = Now();
    EXPECT_EQ(Click(puzzle, kOk), ClickAccepted);
    EXPECT_EQ(Now(), before) << "OK does not pause";
    EXPECT_EQ(Places(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(puzzle.GetSelectedTrophy(), 3);
    EXPECT_EQ(puzzle.IsActive(), 1);
}

TEST_F(TrophyTest, PedestalsAndHomes) {
    const int clicks = Plays("select.wav");
    uint32_t before = Now();
    // Selecting twice clicks twice.
    Click(puzzle, Home(1));
    Click(puzzle, Home(1));
    EXPECT_EQ(puzzle.GetSelectedTrophy(), 1);
    EXPECT_EQ(Plays("select.wav"), clicks + 2);
    // Each selecting click moves the clock on by 200 ms, also when the trophy was selected
    // already: 2 x 200 = 400.
    EXPECT_EQ(Now() - before, 400u);

    // Onto an occupied pedestal: its trophy goes home first.
    Click(puzzle, Pedestal(2));
    Put(3, 2);
    // Trophy 1 was on pedestal 2 until trophy 3 took it. Putting a trophy down also ends the
    // selection.
    EXPECT_EQ(Places(), (std::vector<int>{0, 0, 2}));
    EXPECT_EQ(puzzle.GetSelectedTrophy(), 0);

    // The home of a trophy on a pedestal clears the selection, silently.
    Click(puzzle, Home(2));
    ASSERT_EQ(puzzle.GetSelectedTrophy(), 2);
    int now = Plays("select.wav");
    // Trophy 3 stands on pedestal 2, so its home is empty. The click selects nothing and drops
    // trophy 2 from the selection.
    Click(puzzle, Home(3));
    EXPECT_EQ(puzzle.GetSelectedTrophy(), 0);
    EXPECT_EQ(Plays("select.wav"), now);

    // A pedestal without a selection gives its trophy back; an empty one does nothing.
    Click(puzzle, Pedestal(2));
    EXPECT_EQ(Places(), (std::vector<int>{0, 0, 0}));
    now = Plays("select.wav");
    before = Now();
    EXPECT_EQ(Click(puzzle, Pedestal(1)), ClickNone);
    EXPECT_EQ(Plays("select.wav"), now);
    // Even a click that changes nothing and makes no sound takes the 200 ms pause.
    EXPECT_EQ(Now() - before, 200u);
    // The hot spots end at 7, so 8 is the first index past them.
    EXPECT_EQ(Click(puzzle, 8), ClickNone);
    EXPECT_EQ(Click(puzzle, 0), ClickLeave);
}

TEST_F(TrophyTest, TrophiesStandWhereTheyAreAndTheCornersOutsideTheHome) {
    Put(2, 1);
    Clear();
    ASSERT_EQ(puzzle.DrawCloseUp(*gfx), 1);
    // Taken with trophy 2 already on its pedestal, so the later comparison finds only what the
    // selection adds.
    const auto withoutSelection = Screen();
    // Trophy 2's picture stands on pedestal 1.
    EXPECT_EQ(SourceAt(227, 288).x, 0);
    // Screen row 342 shows source row 54, the last of the picture's 55, so the top edge is at 342
    // - 54 = 288.
    EXPECT_EQ(SourceAt(240, 342).y, 54);
    Click(puzzle, Home(1));
    ASSERT_EQ(puzzle.DrawCloseUp(*gfx), 1);
    const RECT corners = Changed(withoutSelection, Screen());
    // Trophy 1's hot spot is (450, 161)-(492, 218). The marks reach past it by 2 pixels on the
    // left, 4 above, 6 on the right and 9 below.
    EXPECT_TRUE(Same(corners, {448, 157, 498, 227})) << Show(corners);
}

// Plays the flag table the same way, with other rules than the trophies: no click sound, and a
// wrong OK moves nothing.
class FlagTest : public CloseUpTest {
protected:
    void SetUp() override {
        CloseUpTest::SetUp();
        Prepare(table);
        for (int f = 0; f < 9; ++f) ASSERT_EQ(table.SetItemImage(f, MakeCoded(50, 49)), 1);
    }
    static int Cell(int n) { return n + 1; }                                      // 1 to 9
    // The slots do not follow the flag numbers: flag 1 is hot spot 11 + 1 = 12, but flag 2 is 11 +
    // 7 = 18.
    static int Slot(int flag) { return 11 + CFlagTablePuzzle::HomeSlotOf(flag); }  // its home
    // Picks the flag up and puts it down. It must lie in its home slot, since the slot of a flag
    // already in the table only empties the hand.
    void Put(int flag, int cell) {
        Click(table, Slot(flag));
        Click(table, Cell(cell));
    }
    CFlagTablePuzzle table;
};

TEST_F(FlagTest, LevelDefaultsAndHotSpots) {
    EXPECT_TRUE(Same(table.GetRect(), {102, 55, 153, 89}));
    EXPECT_EQ(table.GetMenuIndex(), 2);
    EXPECT_EQ(table.GetImageName(), "flagtable.bmp");
    ASSERT_EQ(table.GetRequiredItems().GetCount(), 9);
    EXPECT_EQ(*table.GetRequiredItems().Get(8), "Flag 9");
    EXPECT_EQ(*table.GetLinkActors().Get(0), 14);
    EXPECT_EQ(table.SetItemImage(9, 1), 0);

    const std::vector<RECT> spots = Spots(table);
    ASSERT_EQ(spots.size(), 20u);
    // Samples from both groups. The cells form a 3 x 3 grid, 59 pixels apart across and 58 down;
    // slots 11 to 14 run down the left side and 15 to 19 along the bottom.
    const struct {
        int index;
        RECT spot;
    } cases[] = {{2, {314, 114, 367, 166}},  {4, {432, 114, 485, 166}},  {6, {373, 172, 426, 224}},
                 {10, {432, 230, 485, 282}}, {11, {151, 52, 204, 104}},  {14, {151, 299, 204, 351}},
                 {15, {151, 382, 204, 434}}, {16, {234, 382, 287, 434}}, {19, {483, 382, 536, 434}}};
    for (const auto& c : cases) EXPECT_TRUE(Same(spots[c.index], c.spot)) << c.index << " " << Show(spots[c.index]);
    // GetCellRect counts from the first cell, so 12 is hot spot 14. Its 50 x 49 rectangle has the
    // size of a flag picture and lies just inside the spot.
    EXPECT_TRUE(Same(table.GetCellRect(12), {153, 300, 203, 349}));
    const int board = gfx->LoadImage("flagsback.jpg");
    EXPECT_EQ(gfx->GetImageWidth(board), 443);
    EXPECT_EQ(gfx->GetImageHeight(board), 401);
    // Flag 1 lies in slot 1, flag 2 in slot 7.
    EXPECT_EQ(CFlagTablePuzzle::HomeSlotOf(1), 1);
    EXPECT_EQ(CFlagTablePuzzle::HomeSlotOf(2), 7);
}

TEST_F(FlagTest, EveryFlagInItsCellSolves) {
    // Cell 9 stays empty, so eight right flags are not yet a solution.
    for (int f = 1; f <= 8; ++f) Put(f, f);
    EXPECT_EQ(Click(table, kOk), ClickAccepted);
    EXPECT_EQ(table.IsActive(), 1);
    EXPECT_EQ(table.CellOf(3), 3) << "a wrong OK leaves the flags where they are";
    const int clicks = Plays("select.wav");
    Put(9, 9);
    EXPECT_EQ(Plays("select.wav"), clicks) << "the table plays no sound";
    EXPECT_EQ(Click(table, kOk), ClickSolved);
    EXPECT_EQ(table.IsActive(), 0);
}

TEST_F(FlagTest, HeldFlagsAndOccupiedCells) {
    // Into an occupied cell: the flag there goes home; the put pauses.
    Put(4, 1);
    const uint32_t before = Now();
    Put(6, 1);
    // Put clicks twice but the clock moves by 200 ms once: picking a flag up takes no time, unlike
    // selecting a trophy.
    EXPECT_EQ(Now() - before, 200u);
    EXPECT_EQ(table.CellOf(4), 0);
    EXPECT_EQ(table.CellOf(6), 1);

    // The slot of a flag in the table drops the held flag, moving nothing.
    Click(table, Slot(5));
    ASSERT_EQ(table.GetHeldFlag(), 5);
    // Flag 6 is in cell 1, so its slot is empty and there is nothing to pick up in place of flag
    // 5.
    Click(table, Slot(6));
    EXPECT_EQ(table.GetHeldFlag(), 0);
    EXPECT_EQ(table.CellOf(6), 1);
    EXPECT_EQ(table.CellOf(5), 0);

    // A cell clicked with nothing held sends its flag home.
    Click(table, Cell(1));
    EXPECT_EQ(table.CellOf(6), 0);
    EXPECT_EQ(Click(table, 20), ClickNone);
    EXPECT_EQ(Click(table, 0), ClickLeave);
}

TEST_F(FlagTest, HeldFlagCornersStraddleItsHomeSlot) {
    ASSERT_EQ(table.DrawCloseUp(*gfx), 1);
    const auto plain = Screen();
    Click(table, Slot(1));  // slot 1: (153, 136)-(203, 185)
    ASSERT_EQ(table.DrawCloseUp(*gfx), 1);
    // The marks reach 2 pixels past the slot's rectangle on each side: 153 - 2 = 151 and 203 + 2 =
    // 205.
    EXPECT_TRUE(Same(Changed(plain, Screen()), {151, 134, 205, 187})) << Show(Changed(plain, Screen()));
}

}  // namespace
