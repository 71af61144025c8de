// The level-5 number cubes, driven through the puzzle's own operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CloseUpFixture.h"
#include "actors/RecordFile.h"
#include "objects/CubePuzzle.h"

namespace {

using closeuptest::CloseUpTest;
using objtest::Same;
using objtest::Show;

constexpr int kOk = 1;
int Spot(int position) { return position + 2; }

class CubePuzzleTest : public CloseUpTest {
protected:
    void SetUp() override {
        CloseUpTest::SetUp();
        Prepare(puzzle);
        for (int i = 0; i < CCubePuzzle::kPieces; ++i) ASSERT_EQ(puzzle.SetItemImage(i, MakeCoded(34, 51)), 1);
    }
    void TearDown() override {
        puzzle.ReleaseImages(*gfx);
        CloseUpTest::TearDown();
    }
    void Move(int piece, int to) {
        Click(puzzle, Spot(puzzle.PositionOf(piece)));
        Click(puzzle, Spot(to));
    }
    void Solve() {
        for (int i = 0; i < CCubePuzzle::kPieces; ++i) Move(i, CCubePuzzle::SolvedPosition(i + 1));
    }
    std::vector<int> Positions() const {
        std::vector<int> out;
        for (int i = 0; i < CCubePuzzle::kPieces; ++i) out.push_back(puzzle.PositionOf(i));
        return out;
    }
    int Clicks() const { return Plays("select.wav"); }
    CCubePuzzle puzzle;
};

TEST_F(CubePuzzleTest, LevelDefaultsAndTheSameHotSpotsAtEveryOpening) {
    EXPECT_TRUE(Same(puzzle.GetRect(), {275, 351, 290, 378}));
    EXPECT_EQ(puzzle.GetMenuIndex(), 3);
    EXPECT_EQ(puzzle.GetImageId(), -1);
    ASSERT_EQ(puzzle.GetLinkRooms().GetCount(), 1);
    EXPECT_EQ(*puzzle.GetLinkRooms().Get(0), 2);
    EXPECT_EQ(*puzzle.GetLinkActors().Get(0), 12);
    ASSERT_EQ(puzzle.GetRequiredItems().GetCount(), 9);
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(*puzzle.GetRequiredItems().Get(n - 1), "Puzzle Cube " + std::to_string(n));
    EXPECT_EQ(puzzle.GetRewardItemName(), "");
    EXPECT_EQ(Positions(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(puzzle.SetItemImage(9, 1), 0);
    EXPECT_EQ(puzzle.SetItemImage(-1, 1), 0);

    for (int opening = 0; opening < 2; ++opening) {
        const std::vector<RECT> spots = Spots(puzzle);
        ASSERT_EQ(spots.size(), 20u);
        EXPECT_TRUE(Same(spots[0], CCloseUpPuzzle::kGoBackSpot));
        EXPECT_TRUE(Same(spots[1], CCloseUpPuzzle::kOkSpot));
        EXPECT_TRUE(Same(spots[2], {171, 363, 214, 430}));
        EXPECT_TRUE(Same(spots[10], {527, 74, 570, 141}));
        EXPECT_TRUE(Same(spots[11], {223, 108, 294, 175}));
        EXPECT_TRUE(Same(spots[19], {373, 258, 444, 325}));
        EXPECT_EQ(puzzle.GetPositionRectCount(), 18);
        for (int p = 0; p < 18; ++p) EXPECT_TRUE(Same(puzzle.GetPositionRect(p), spots[p + 2])) << p;
    }
    EXPECT_EQ(puzzle.Activate(), ActionNone);  // no menu

    // The pictures fill their places without stretching: the board its
    // rectangle, each cube its 34 x 51 area.
    const int board = gfx->LoadImage("l5_numbersback.jpg");
    EXPECT_EQ(gfx->GetImageWidth(board), 413);
    EXPECT_EQ(gfx->GetImageHeight(board), 390);
    for (int n = 1; n <= 9; ++n) {
        const int piece = gfx->LoadImage("l5_cube" + std::to_string(n) + ".png");
        images.push_back(piece);
        EXPECT_EQ(gfx->GetImageWidth(piece), 34) << n;
        EXPECT_EQ(gfx->GetImageHeight(piece), 51) << n;
    }
}

TEST_F(CubePuzzleTest, TheMenuOpensTheCloseUpOrReadsTheText) {
    const int expected[] = {ActionOpenCloseUp, ActionShowText, ActionNone};
    for (int s = 0; s < 3; ++s) {
        auto menu = Menu(3, s);
        puzzle.SetMenu(menu.get());
        EXPECT_EQ(puzzle.Activate(), expected[s]) << s;
    }
    puzzle.SetMenu(nullptr);
}

TEST_F(CubePuzzleTest, TheRightGridSolves) {
    // Row by row from the top: 3 6 9, 2 5 8, 1 4 7.
    const int grid[9] = {3, 6, 9, 2, 5, 8, 1, 4, 7};
    for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(CCubePuzzle::SolvedPosition(grid[cell]), 9 + cell) << cell;
    Solve();
    EXPECT_EQ(puzzle.IsActive(), 1);
    EXPECT_EQ(Click(puzzle, kOk), ClickSolved);
    EXPECT_EQ(puzzle.IsActive(), 0);
}

TEST_F(CubePuzzleTest, OkWithAWrongCubeChangesNothing) {
    Solve();
    Move(0, 8);  // cube 1 back to the tray's last slot
    Move(1, 0);  // and cube 2 to the first
    const std::vector<int> before = Positions();
    const int clicks = Clicks();
    const uint32_t start = Now();
    EXPECT_EQ(Click(puzzle, kOk), ClickNone);
    EXPECT_EQ(Now(), start) << "OK does not pause";
    EXPECT_EQ(Clicks(), clicks) << "nor click";
    EXPECT_EQ(Positions(), before) << "the cubes stay where they are";
    EXPECT_EQ(puzzle.IsActive(), 1);
    // Two cubes swapped in the grid are wrong as well.
    Solve();
    Move(4, CCubePuzzle::SolvedPosition(6));
    EXPECT_EQ(puzzle.PositionOf(5), CCubePuzzle::SolvedPosition(5));
    EXPECT_EQ(Click(puzzle, kOk), ClickNone);
    EXPECT_EQ(Click(puzzle, 0), ClickLeave);
    EXPECT_EQ(Click(puzzle, 20), ClickNone);
}

TEST_F(CubePuzzleTest, ClicksSelectMoveAndSwap) {
    struct Step {
        int position;          // clicked
        int selectedAfter;     // cube number, 0 none
        bool click;            // the click sound played
        std::vector<int> positions;
    } const steps[] = {
        {12, 0, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}},   // empty, nothing selected
        {3, 4, true, {0, 1, 2, 3, 4, 5, 6, 7, 8}},     // selects cube 4
        {3, 0, true, {0, 1, 2, 3, 4, 5, 6, 7, 8}},     // the same cube again: deselected
        {3, 4, true, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {12, 0, true, {0, 1, 2, 12, 4, 5, 6, 7, 8}},   // onto an empty cell
        {0, 1, true, {0, 1, 2, 12, 4, 5, 6, 7, 8}},
        {12, 0, true, {12, 1, 2, 0, 4, 5, 6, 7, 8}},   // swapped with cube 4
        {0, 4, true, {12, 1, 2, 0, 4, 5, 6, 7, 8}},
        {3, 0, true, {12, 1, 2, 3, 4, 5, 6, 7, 8}},    // cube 4 into its own tray slot
        {12, 1, true, {12, 1, 2, 3, 4, 5, 6, 7, 8}},
        {16, 0, true, {16, 1, 2, 3, 4, 5, 6, 7, 8}},   // any empty cell
        {16, 1, true, {16, 1, 2, 3, 4, 5, 6, 7, 8}},
        {0, 0, true, {0, 1, 2, 3, 4, 5, 6, 7, 8}},     // back into an empty tray slot
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "click at " << s.position);
        const uint32_t start = Now();
        const int clicks = Clicks();
        EXPECT_EQ(Click(puzzle, Spot(s.position)), ClickNone);
        EXPECT_EQ(Now() - start, 150u) << "every click pauses";
        EXPECT_EQ(puzzle.GetSelectedPiece(), s.selectedAfter);
        EXPECT_EQ(Clicks(), clicks + (s.click ? 1 : 0));
        EXPECT_EQ(Positions(), s.positions);
        // Let the click end so the next one may sound.
        snd->Stop(clickSound);
    }
}

// Cubes not handed over yet have nothing to show and nothing to click: their
// places count as empty.
TEST_F(CubePuzzleTest, ACubeWithoutAPictureIsSkipped) {
    CCubePuzzle bare;
    Prepare(bare);
    ASSERT_EQ(bare.SetItemImage(1, MakeCoded(34, 51)), 1);
    Clear();
    ASSERT_EQ(bare.DrawCloseUp(*gfx), 1);
    const auto withOne = Screen();
    EXPECT_EQ(Click(bare, Spot(0)), ClickNone);
    EXPECT_EQ(bare.GetSelectedPiece(), 0);
    EXPECT_EQ(Click(bare, Spot(1)), ClickNone);
    EXPECT_EQ(bare.GetSelectedPiece(), 2);
    EXPECT_EQ(Click(bare, Spot(0)), ClickNone);  // the bare cube's slot is free
    EXPECT_EQ(bare.PositionOf(1), 0);
    EXPECT_EQ(bare.PositionOf(0), 0);
    // Drawn: only the handed-over cube, now in slot 0.
    Clear();
    ASSERT_EQ(bare.DrawCloseUp(*gfx), 1);
    const RECT changed = Changed(withOne, Screen());
    EXPECT_TRUE(Same(changed, {171 + 4, 363 + 8, 283 - 5, 430 - 8})) << Show(changed);
    bare.ReleaseImages(*gfx);
}

// Each cube stands in a 34 x 51 area of its place, tray or grid; the
// selected one is framed inside its whole place.
TEST_F(CubePuzzleTest, CubesDrawIntoTheirPlacesAndTheSelectionIsFramed) {
    Move(0, 9);
    puzzle.SetHoverIndex(-1);
    Clear();
    ASSERT_EQ(puzzle.DrawCloseUp(*gfx), 1);
    // Tray slot 1 holds cube 2: its picture's corners land 34 x 51 inside.
    EXPECT_EQ(SourceAt(240 + 4, 363 + 8).x, 0);
    EXPECT_EQ(SourceAt(240 + 4, 363 + 8).y, 0);
    EXPECT_EQ(SourceAt(283 - 6, 430 - 9).x, 33);
    EXPECT_EQ(SourceAt(283 - 6, 430 - 9).y, 50);
    // Grid cell 9 holds cube 1.
    EXPECT_EQ(SourceAt(223 + 18, 108 + 8).x, 0);
    EXPECT_EQ(SourceAt(294 - 20, 175 - 9).x, 33);
    const auto plain = Screen();
    Click(puzzle, Spot(9));
    ASSERT_EQ(puzzle.GetSelectedPiece(), 1);
    Clear();
    ASSERT_EQ(puzzle.DrawCloseUp(*gfx), 1);
    const RECT changed = Changed(plain, Screen());
    EXPECT_TRUE(Same(changed, {223, 108, 294, 175})) << Show(changed);
}

// The record keeps the solved flag, links and items; the cubes start again
// from the tray, whatever the arrangement was when it was saved.
TEST_F(CubePuzzleTest, RecordRoundTripMidArrangement) {
    Move(0, 9);
    Click(puzzle, Spot(1));
    ASSERT_EQ(puzzle.GetSelectedPiece(), 2);
    ASSERT_TRUE(Write(puzzle));
    CCubePuzzle back;
    ASSERT_TRUE(Read(back));
    EXPECT_EQ(back.GetType(), TypeCloseUpPuzzle);
    EXPECT_EQ(back.IsActive(), 1);
    EXPECT_EQ(back.GetMenuIndex(), 3);
    EXPECT_TRUE(Same(back.GetRect(), puzzle.GetRect()));
    EXPECT_EQ(back.GetRequiredItems().GetCount(), 9);  // not added again
    EXPECT_EQ(back.GetLinkActors().GetCount(), 1);
    EXPECT_EQ(back.PositionOf(0), 0);
    EXPECT_EQ(back.GetSelectedPiece(), 0);
    back.ReleaseImages(*gfx);

    puzzle.SetActive(0);
    ASSERT_TRUE(Write(puzzle));
    CCubePuzzle solved;
    ASSERT_TRUE(Read(solved));
    EXPECT_EQ(solved.IsActive(), 0);
    solved.ReleaseImages(*gfx);
}

// A stored name longer than its field fails the read: a required item of 64
// bytes, a reward of 128.
TEST_F(CubePuzzleTest, NamesLongerThanTheirFieldsFailTheRead) {
    CCubePuzzle made;
    ASSERT_EQ(made.AddRequiredItem(std::string(63, 'c')), 1);
    ASSERT_TRUE(WriteFile("a.rec", [&](CRecordFile& out) { return made.Serialize(out, 1, nullptr, nullptr) == 1; }));
    const std::vector<uint8_t> written = Bytes("a.rec");
    const std::vector<uint8_t> item63 = [] {
        std::vector<uint8_t> v{63, 0};
        v.insert(v.end(), 63, 'c');
        return v;
    }();
    const auto at = std::search(written.begin(), written.end(), item63.begin(), item63.end());
    ASSERT_NE(at, written.end());
    const std::size_t itemAt = static_cast<std::size_t>(at - written.begin());

    struct Case {
        int itemLength;
        int rewardLength;
        bool reads;
    } const cases[] = {{63, 127, true}, {64, 0, false}, {63, 128, false}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(itemAt));
        bytes.push_back(static_cast<uint8_t>(c.itemLength));
        bytes.push_back(0);
        bytes.insert(bytes.end(), static_cast<std::size_t>(c.itemLength), 'c');
        // The rest up to the empty reward name that ends the record.
        bytes.insert(bytes.end(), written.begin() + static_cast<std::ptrdiff_t>(itemAt + item63.size()), written.end() - 2);
        bytes.push_back(static_cast<uint8_t>(c.rewardLength));
        bytes.push_back(0);
        bytes.insert(bytes.end(), static_cast<std::size_t>(c.rewardLength), 'r');
        PutBytes("a.rec", bytes, bytes.size());
        CCubePuzzle back;
        EXPECT_EQ(Read(back, false), c.reads) << c.itemLength << " " << c.rewardLength;
        if (c.reads) {
            EXPECT_EQ(back.GetRewardItemName(), std::string(127, 'r'));
        }
    }
}

}  // namespace
