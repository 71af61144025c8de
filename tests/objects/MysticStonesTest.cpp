// The level-4 mystic stones close-up driven through its operations: the
// hot spots, moves and swaps between tray and board, turns, OK and take it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CloseUpFixture.h"
#include "objects/MysticStonesPuzzle.h"

namespace {

using closeuptest::CloseUpTest;
using objtest::Same;
using objtest::Show;

constexpr int kOk = 1;
constexpr int kRotate = 2;
constexpr int kTakeIt = 3;
int Spot(int position) { return position + 4; }

// Lets a test take a tile's picture away.
class BarePuzzle : public CMysticStonesPuzzle {
public:
    void DropImages(CGraphicsEngine& gfx, int tile) {
        for (int& id : tileImages[tile]) FreeImage(gfx, id);
    }
};

// Names past the setters' limits, as a damaged save could hold them.
class ForcedNames : public CMysticStonesPuzzle {
public:
    void Force(const std::string& reward, const std::string& item) {
        rewardItemName = reward;
        requiredItems.RemoveAll();
        requiredItems.Add(new std::string(item));
    }
};

class MysticStonesTest : public CloseUpTest {
protected:
    void SetUp() override {
        CloseUpTest::SetUp();
        Prepare(puzzle);
        Spots(puzzle);  // records the position rectangles
        soundBase = Plays("select.wav");
    }
    void TearDown() override {
        puzzle.ReleaseImages(*gfx);
        CloseUpTest::TearDown();
    }
    int Sounds() const { return Plays("select.wav") - soundBase; }
    int soundBase = 0;
    // Selects the tile, turns it until it stands upright, lets it go, then
    // puts it on its own cell.
    void Settle(int tile) {
        Click(puzzle, Spot(puzzle.PositionOf(tile)));
        while (puzzle.TurnsOf(tile) != 0) Click(puzzle, kRotate);
        Click(puzzle, Spot(puzzle.PositionOf(tile)));
        if (puzzle.PositionOf(tile) == tile + 3) return;
        Click(puzzle, Spot(puzzle.PositionOf(tile)));
        Click(puzzle, Spot(tile + 3));
    }
    BarePuzzle puzzle;
};

TEST_F(MysticStonesTest, LevelDefaultsAndHotSpots) {
    EXPECT_TRUE(Same(puzzle.GetRect(), {355, 76, 374, 106}));
    EXPECT_EQ(puzzle.GetMenuIndex(), 3);
    EXPECT_EQ(puzzle.GetImageId(), -1);
    EXPECT_EQ(puzzle.GetRewardItemName(), "MysticStone");
    EXPECT_EQ(puzzle.GetLinkActors().GetCount(), 0);
    std::vector<std::string> items;
    for (const std::string* item : puzzle.GetRequiredItems()) items.push_back(*item);
    EXPECT_EQ(items, (std::vector<std::string>{"Mystic Stones 1", "Mystic Stones 2", "Mystic Stones 3",
                                               "Mystic Stones 4"}));

    const std::vector<RECT> spots = Spots(puzzle);
    ASSERT_EQ(spots.size(), 23u);
    EXPECT_TRUE(Same(spots[kRotate], {34, 146, 92, 204}));
    EXPECT_TRUE(Same(spots[kTakeIt], {34, 228, 92, 286}));
    EXPECT_TRUE(Same(spots[Spot(0)], {494, 89, 574, 169}));
    EXPECT_TRUE(Same(spots[Spot(2)], {494, 311, 574, 391}));
    EXPECT_TRUE(Same(spots[Spot(3)], {150, 78, 230, 158}));
    EXPECT_TRUE(Same(spots[Spot(18)], {396, 324, 476, 404})) << Show(spots[Spot(18)]);
    // Building again gives the same spots, and each position keeps its own.
    for (int p = 0; p < CMysticStonesPuzzle::kPositions; ++p)
        EXPECT_TRUE(Same(puzzle.PositionRect(p), spots[Spot(p)])) << p;

    // Every tile in four turns, each as big as its cell.
    for (int t = 0; t < CMysticStonesPuzzle::kTiles; ++t)
        for (int r = 0; r < 4; ++r) {
            const int id = puzzle.TileImage(t, r);
            ASSERT_NE(id, -1) << t << " " << r;
            EXPECT_EQ(gfx->GetImageWidth(id), 80);
            EXPECT_EQ(gfx->GetImageHeight(id), 80);
        }
}

TEST_F(MysticStonesTest, StartingArrangement) {
    for (int t = 0; t < 16; ++t) {
        EXPECT_EQ(puzzle.PositionOf(t), CMysticStonesPuzzle::kStartPositions[t]) << t;
        EXPECT_EQ(puzzle.TurnsOf(t), CMysticStonesPuzzle::kStartTurns[t]) << t;
    }
    for (int empty : {2, 15, 16}) EXPECT_EQ(puzzle.TileAt(empty), -1) << empty;
    EXPECT_EQ(puzzle.TileAt(0), 3);
    EXPECT_EQ(puzzle.TileAt(1), 15);
    EXPECT_FALSE(puzzle.IsBoardRight());
    EXPECT_EQ(puzzle.GetSelectedTile(), 0);
}

// Clicks on positions, each with its pause; the click sounds when something changed.
TEST_F(MysticStonesTest, MovesAndSwapsBetweenTrayAndBoard) {
    struct Case {
        const char* what;
        std::vector<int> positions;            // clicked in this order
        std::vector<std::pair<int, int>> at;   // (tile, position) afterwards
        int selected;
        int sounds;
    } const cases[] = {
        {"an empty slot without a selection does nothing", {2}, {{3, 0}}, 0, 0},
        {"a tile is selected", {0}, {{3, 0}}, 4, 1},
        {"a tray tile onto an empty board cell", {0, 15}, {{3, 15}}, 0, 2},
        {"a board tile back into the empty tray slot", {3, 2}, {{4, 2}}, 0, 2},
        {"a tray tile swapped with a board tile", {1, 3}, {{15, 3}, {4, 1}}, 0, 2},
        {"two board tiles swapped", {3, 18}, {{4, 18}, {6, 3}}, 0, 2},
        {"the selected tile clicked again", {9, 9}, {{1, 9}}, 0, 2},
        {"a move, then an empty click does nothing", {9, 16, 2}, {{1, 16}}, 0, 2},
    };
    for (const Case& c : cases) {
        CMysticStonesPuzzle fresh;
        fresh.SetSoundEnabled(1);
        ASSERT_EQ(fresh.LoadResources(*gfx, *snd, 0), 1);
        fresh.SetClickSound(clickSound);
        fresh.SetPauseClock(&Clock());
        const int soundsBefore = Sounds();
        const uint32_t before = Now();
        for (int p : c.positions) {
            EXPECT_EQ(fresh.OnHotSpotClick(Spot(p), *snd), ClickNone) << c.what;
            snd->Stop(clickSound);  // each click may sound
        }
        EXPECT_EQ(Now() - before, 150u * c.positions.size()) << c.what;
        for (auto [tile, position] : c.at) EXPECT_EQ(fresh.PositionOf(tile), position) << c.what << ": tile " << tile;
        EXPECT_EQ(fresh.GetSelectedTile(), c.selected) << c.what;
        EXPECT_EQ(Sounds() - soundsBefore, c.sounds) << c.what;
        fresh.ReleaseImages(*gfx);
    }
}

TEST_F(MysticStonesTest, RotateTurnsTheSelectedTileOnly) {
    uint32_t before = Now();
    EXPECT_EQ(Click(puzzle, kRotate), ClickNone);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(Sounds(), 0);

    Click(puzzle, Spot(3));  // tile 4, three turns
    ASSERT_EQ(puzzle.GetSelectedTile(), 5);
    snd->Stop(clickSound);
    before = Now();
    EXPECT_EQ(Click(puzzle, kRotate), ClickNone);
    EXPECT_EQ(Now() - before, 200u);
    EXPECT_EQ(puzzle.TurnsOf(4), 0);  // after 3 comes 0
    EXPECT_EQ(Sounds(), 2);
    EXPECT_EQ(puzzle.GetSelectedTile(), 5);  // still selected
    Click(puzzle, kRotate);
    EXPECT_EQ(puzzle.TurnsOf(4), 1);
}

TEST_F(MysticStonesTest, TakeItBeforeOkDoesNothing) {
    const uint32_t before = Now();
    EXPECT_EQ(Click(puzzle, kTakeIt), ClickNone);
    EXPECT_EQ(Click(puzzle, kOk), ClickNone);  // a wrong board is kept as it is
    EXPECT_EQ(Click(puzzle, kTakeIt), ClickNone);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(Sounds(), 0);
    EXPECT_EQ(puzzle.IsSolved(), 0);
    EXPECT_EQ(puzzle.IsActive(), 1);
    EXPECT_EQ(puzzle.PositionOf(0), 4);
}

TEST_F(MysticStonesTest, SolvedFromTheStartThenOkThenTakeIt) {
    for (int t = 0; t < 16; ++t) Settle(t);
    ASSERT_TRUE(puzzle.IsBoardRight());
    for (int tray = 0; tray < 3; ++tray) EXPECT_EQ(puzzle.TileAt(tray), -1);

    // A right place with 1, 2 or 3 quarter turns is not right.
    for (int turns = 1; turns <= 3; ++turns) {
        Click(puzzle, Spot(10));  // tile 7
        for (int i = 0; i < turns; ++i) Click(puzzle, kRotate);
        Click(puzzle, Spot(10));
        EXPECT_FALSE(puzzle.IsBoardRight()) << turns;
        EXPECT_EQ(Click(puzzle, kOk), ClickNone);
        EXPECT_EQ(puzzle.IsSolved(), 0) << turns;
        Click(puzzle, Spot(10));
        for (int i = turns; i < 4; ++i) Click(puzzle, kRotate);
        Click(puzzle, Spot(10));
    }

    snd->Stop(clickSound);
    const int sounds = Sounds();
    EXPECT_EQ(Click(puzzle, kOk), ClickNone);
    EXPECT_EQ(puzzle.IsSolved(), 1);
    EXPECT_EQ(Sounds(), sounds);  // OK is silent
    EXPECT_EQ(puzzle.IsActive(), 1);
    // Solved stays solved when a tile moves afterwards.
    Click(puzzle, Spot(3));
    Click(puzzle, Spot(0));
    EXPECT_EQ(puzzle.IsSolved(), 1);
    EXPECT_EQ(Click(puzzle, kTakeIt), ClickSolvedWithReward);
    EXPECT_EQ(puzzle.IsActive(), 0);
}

TEST_F(MysticStonesTest, DrawsTilesTurnedInTheirCellsAndTheTextOnceSolved) {
    // Tile 0 stands on board cell (0, 1) unturned, tile 4 on cell (0, 0) three turns.
    puzzle.SetHoverIndex(-1);
    ASSERT_EQ(puzzle.DrawCloseUp(*gfx), 1);
    const auto before = Screen();
    const RECT cell01 = CMysticStonesPuzzle::BoardRect(0, 1);
    EXPECT_EQ(At(cell01.left + 40, cell01.top + 40),
              gfx->FindImage(puzzle.TileImage(0, 0))->GetSurface()->Pixel(40, 40));
    const RECT cell00 = CMysticStonesPuzzle::BoardRect(0, 0);
    EXPECT_EQ(At(cell00.left + 10, cell00.top + 20),
              gfx->FindImage(puzzle.TileImage(4, 3))->GetSurface()->Pixel(10, 20));

    // The rotate and take-it highlights land in their buttons.
    RECT rotate = HoverChange(puzzle, kRotate);
    EXPECT_GE(rotate.left, 44);
    EXPECT_LE(rotate.right, 88);
    EXPECT_GE(rotate.top, 165);
    EXPECT_LE(rotate.bottom, 181);
    RECT take = HoverChange(puzzle, kTakeIt);
    EXPECT_GE(take.left, 41);
    EXPECT_LE(take.right, 87);
    EXPECT_GE(take.top, 248);
    EXPECT_LE(take.bottom, 265);

    // The selection corners inside the selected tile's cell.
    Click(puzzle, Spot(4));  // tile 0
    puzzle.SetHoverIndex(-1);
    ASSERT_EQ(puzzle.DrawCloseUp(*gfx), 1);
    const RECT corners = Changed(before, Screen());
    EXPECT_LT(corners.left, corners.right);
    EXPECT_GE(corners.left, cell01.left);
    EXPECT_GE(corners.top, cell01.top);
    EXPECT_LE(corners.right, cell01.right);
    EXPECT_LE(corners.bottom, cell01.bottom);
    Click(puzzle, Spot(4));

    for (int t = 0; t < 16; ++t) Settle(t);
    Click(puzzle, kOk);
    ASSERT_EQ(puzzle.DrawCloseUp(*gfx), 1);
    const auto solved = Screen();
    // The strip shows below the board, inside its rectangle.
    bool inStrip = false;
    for (int x = 148; x < 582 && !inStrip; ++x)
        for (int y = 420; y < 446 && !inStrip; ++y)
            inStrip = solved[y * 640 + x] != before[y * 640 + x];
    EXPECT_TRUE(inStrip);
}

// A tile without a picture is neither drawn nor taken by a click.
TEST_F(MysticStonesTest, TileWithoutPictureIsSkipped) {
    CMysticStonesPuzzle unloaded;
    for (int t = 0; t < 16; ++t)
        for (int r = 0; r < 4; ++r) EXPECT_EQ(unloaded.TileImage(t, r), -1);

    ASSERT_EQ(puzzle.DrawCloseUp(*gfx), 1);
    const auto withTile = Screen();
    puzzle.DropImages(*gfx, 3);  // in tray slot 0
    ASSERT_EQ(puzzle.DrawCloseUp(*gfx), 1);
    const RECT changed = Changed(withTile, Screen());
    const RECT& slot = CMysticStonesPuzzle::kTrayRects[0];
    EXPECT_LT(changed.left, changed.right);
    EXPECT_GE(changed.left, slot.left);
    EXPECT_GE(changed.top, slot.top);
    EXPECT_LE(changed.right, slot.right);
    EXPECT_LE(changed.bottom, slot.bottom);
    EXPECT_EQ(puzzle.TileAt(0), -1);
    Click(puzzle, Spot(0));
    EXPECT_EQ(puzzle.GetSelectedTile(), 0);
}

// The record is the close-up record; a load starts from the starting
// arrangement, unsolved, keeping the record's data.
TEST_F(MysticStonesTest, RecordRoundTripStartsAfresh) {
    Click(puzzle, Spot(0));
    Click(puzzle, Spot(2));
    Click(puzzle, Spot(3));
    Click(puzzle, kRotate);
    puzzle.SetActive(0);
    ASSERT_TRUE(Write(puzzle));

    CMysticStonesPuzzle back;
    ASSERT_TRUE(Read(back));
    EXPECT_EQ(back.IsActive(), 0);
    EXPECT_EQ(back.GetRewardItemName(), "MysticStone");
    EXPECT_EQ(back.GetMenuIndex(), 3);
    EXPECT_TRUE(Same(back.GetRect(), {355, 76, 374, 106}));
    EXPECT_EQ(back.GetRequiredItems().GetCount(), 4);
    EXPECT_EQ(back.PositionOf(3), 0);
    EXPECT_EQ(back.TurnsOf(4), 3);
    EXPECT_EQ(back.GetSelectedTile(), 0);
    EXPECT_EQ(back.IsSolved(), 0);
    EXPECT_NE(back.TileImage(15, 3), -1);
    back.ReleaseImages(*gfx);
}

// A stored reward or required-item name longer than its field fails the read.
TEST_F(MysticStonesTest, OverlongNamesFailTheRead) {
    struct Case {
        const char* what;
        std::string reward;
        std::string item;
        bool reads;
    } const cases[] = {
        {"names that fit", std::string(127, 'r'), std::string(63, 'i'), true},
        {"a reward one byte too long", std::string(128, 'r'), "Mystic Stones 1", false},
        {"an item name one byte too long", "MysticStone", std::string(64, 'i'), false},
    };
    for (const Case& c : cases) {
        ForcedNames source;
        source.Force(c.reward, c.item);
        ASSERT_TRUE(Write(source));
        CMysticStonesPuzzle back;
        EXPECT_EQ(Read(back, false), c.reads) << c.what;
        if (c.reads) {
            EXPECT_EQ(back.GetRewardItemName(), c.reward);
        }
    }
}

}  // namespace
