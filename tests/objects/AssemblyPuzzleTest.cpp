// The level-3 picture put together from six carried parts: dragged inside
// the board, turned, and OK once each lies at its place the right way round.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CloseUpFixture.h"
#include "objects/AssemblyPuzzle.h"

namespace {

using closeuptest::CloseUpTest;
using objtest::Same;
using objtest::Show;

// These three number the hot spots in the order Spots lists them, and are what Click takes.
constexpr int kBack = 0;
constexpr int kOk = 1;
constexpr int kRotate = 2;

POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Starts each test with a prepared puzzle that has all six items' pictures. The helpers press,
// drag and turn parts through the puzzle's own calls, so the rules on selection and bounds apply
// to them too.
class AssemblyTest : public CloseUpTest {
protected:
    void SetUp() override {
        CloseUpTest::SetUp();
        Prepare(puzzle);
        // The items' pictures, as the contact rule hands them over.
        for (int i = 0; i < CAssemblyPuzzle::kParts; ++i)
            ASSERT_EQ(puzzle.SetItemImage(i, gfx->LoadImage(CAssemblyPuzzle::PartPictureName(i))), 1);
    }
    // gfx belongs to the base fixture, so the puzzle gives its pictures back before the base is
    // taken down.
    void TearDown() override {
        puzzle.ReleaseImages(*gfx);
        CloseUpTest::TearDown();
    }
    // A press may select a part, release the one already selected or hit nothing; callers have to
    // check which.
    void Press(int x, int y) { puzzle.BeginDrag(x, y, *gfx, *snd); }
    void Press(POINT p) { Press(p.x, p.y); }
    // One drag of the selected part by (dx, dy): the frame's movement is
    // applied when the board is drawn.
    void Drag(int dx, int dy) {
        // Starting from the puzzle's last drag point makes the movement exactly (dx, dy), with no
        // jump from wherever the press happened.
        const POINT from = puzzle.GetDragCurrent();
        puzzle.DragTo(from.x + dx, from.y + dy);
        // The drawing has to come between DragTo and EndDrag: it is what moves the part, and once
        // the drag has ended, drawing moves nothing.
        ASSERT_EQ(puzzle.DrawCloseUp(*gfx), 1);
        puzzle.EndDrag(from.x + dx, from.y + dy);
    }
    // Picks the part by its middle, turns it and drags its corner to `to`.
    void Arrange(int part, int turns, POINT to) {
        Press(Centre(puzzle.PartRect(*gfx, part)));
        // Pressing a part that is already selected releases it, so a second press is needed to
        // pick it up again.
        if (puzzle.GetSelectedPart() != part) Press(Centre(puzzle.PartRect(*gfx, part)));
        ASSERT_EQ(puzzle.GetSelectedPart(), part);
        while (puzzle.GetPartTurns(part) != turns) Click(puzzle, kRotate);
        // Read after the turning, since the drag is the difference between this corner and `to`.
        const POINT at = puzzle.GetPartPosition(part);
        Press(Centre(puzzle.PartRect(*gfx, part)));  // the turn moved its middle: a fresh press
        if (puzzle.GetSelectedPart() != part) Press(Centre(puzzle.PartRect(*gfx, part)));
        Drag(to.x - at.x, to.y - at.y);
        // Fails if the bounds stopped the part short of `to`, so a caller finds out at once that
        // its arrangement was not reached.
        ASSERT_EQ(puzzle.GetPartPosition(part).x, to.x) << part;
        ASSERT_EQ(puzzle.GetPartPosition(part).y, to.y) << part;
    }
    // Every part at a corner of its target, turned right.
    void ArrangeAll() {
        for (int i = 0; i < CAssemblyPuzzle::kParts; ++i) {
            const RECT& t = CAssemblyPuzzle::kTargets[i];
            // A target is the range allowed for a part's top-left corner, not the area the part
            // covers. Using opposite corners for even and odd parts checks that both ends of the
            // range count as in place.
            Arrange(i, 0, i % 2 ? POINT{t.right, t.bottom} : POINT{t.left, t.top});
        }
    }
    CAssemblyPuzzle puzzle;
};

TEST_F(AssemblyTest, LevelDefaultsHotSpotsAndStartingArrangement) {
    EXPECT_EQ(puzzle.GetType(), TypeCloseUpPuzzle);
    EXPECT_TRUE(Same(puzzle.GetRect(), {510, 280, 530, 310}));
    EXPECT_EQ(puzzle.GetMenuIndex(), 7);
    EXPECT_EQ(puzzle.GetImageId(), -1);
    EXPECT_EQ(puzzle.GetRewardItemName(), "");
    ASSERT_EQ(puzzle.GetLinkRooms().GetCount(), 1);
    EXPECT_EQ(*puzzle.GetLinkRooms().Get(0), 2);
    EXPECT_EQ(*puzzle.GetLinkActors().Get(0), 32);
    ASSERT_EQ(puzzle.GetRequiredItems().GetCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(*puzzle.GetRequiredItems().Get(i), "Puzzle Part " + std::to_string(i + 1));

    const std::vector<RECT> spots = Spots(puzzle);
    ASSERT_EQ(spots.size(), 3u);
    EXPECT_TRUE(Same(spots[kRotate], {34, 228, 92, 286})) << Show(spots[kRotate]);

    // Top-left corners and quarter turns at the start, in part order. No part starts unturned, so
    // each must be rotated at least once.
    const POINT starts[6] = {{400, 250}, {350, 200}, {240, 100}, {170, 90}, {140, 270}, {200, 110}};
    const int turns[6] = {3, 3, 1, 2, 3, 2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(puzzle.GetPartPosition(i).x, starts[i].x) << i;
        EXPECT_EQ(puzzle.GetPartPosition(i).y, starts[i].y) << i;
        EXPECT_EQ(puzzle.GetPartTurns(i), turns[i]) << i;
        // Each turned copy is a picture of its own, a quarter turn swapping its sides.
        const int plain = puzzle.GetPartImage(i, 0);
        for (int r = 1; r < 4; ++r) {
            const int id = puzzle.GetPartImage(i, r);
            ASSERT_NE(id, -1);
            EXPECT_NE(id, plain);
            // One and three quarter turns exchange width and height; a half turn keeps them.
            const bool swapped = r % 2 == 1;
            EXPECT_EQ(gfx->GetImageWidth(id), swapped ? gfx->GetImageHeight(plain) : gfx->GetImageWidth(plain));
        }
    }
    EXPECT_EQ(puzzle.GetSelectedPart(), -1);
}

// Loading the puzzle before the items (as a save's rooms come) once left a
// turned copy as the picture a load by the plain name found.
TEST_F(CloseUpTest, ALoadByThePlainNameFindsTheUnturnedPicture) {
    CAssemblyPuzzle restored;
    // The turned copies are made here, before any picture is loaded by its plain name, which is
    // the order this test is about.
    Prepare(restored);
    for (int i = 0; i < CAssemblyPuzzle::kParts; ++i) {
        const int id = gfx->LoadImage(CAssemblyPuzzle::PartPictureName(i));
        for (int r = 1; r < 4; ++r) EXPECT_NE(id, restored.GetPartImage(i, r)) << i;
        // A quarter-turned copy is as wide as the plain picture is high, so this confirms by size,
        // and not just by id, that the unturned one was found.
        EXPECT_EQ(gfx->GetImageHeight(id), gfx->GetImageWidth(restored.GetPartImage(i, 1))) << i;
    }
    restored.ReleaseImages(*gfx);
}

TEST_F(AssemblyTest, ThePressPicksTheTopmostPartUnderTheMouse) {
    // Part 6 (turned half round, 34 x 100 at (200, 110)) dragged over part 3
    // (72 x 53 at (240, 100)).
    Press(210, 150);
    ASSERT_EQ(puzzle.GetSelectedPart(), 5);
    // Moves part 6 from (200, 110) to (260, 110), so its right edge at 294 overlaps part 3, which
    // begins at 240.
    Drag(60, 0);
    ASSERT_TRUE(Same(puzzle.PartRect(*gfx, 5), {260, 110, 294, 210})) << Show(puzzle.PartRect(*gfx, 5));
    // The rows run in order on one puzzle, and each starts with the selection the row before left.
    // That is why the same point (270, 120) releases part 6 first and selects it afterwards.
    struct Case {
        int x, y;
        int selected;  // after the press
        int dragging;
    } const cases[] = {
        {270, 120, -1, 0},  // the selected part 6, on top of part 3: released
        {270, 120, 5, 1},   // pressed again: selected again
        {250, 120, 2, 1},   // part 3 alone
        {600, 50, 2, 0},    // nothing there: the selection stays
        {294, 210, 5, 1},   // the bottom-right corner counts
        {295, 210, 5, 0},   // a pixel beyond: nothing
        {312, 153, 2, 1},   // part 3's far corner
    };
    // Edges count as part of the picture: part 6 reaches x = 294 but not 295, and part 3 ends at
    // 240 + 72 = 312 and 100 + 53 = 153.
    for (const Case& c : cases) {
        const uint32_t before = Now();
        Press(c.x, c.y);
        EXPECT_EQ(puzzle.GetSelectedPart(), c.selected) << c.x << "," << c.y;
        EXPECT_EQ(puzzle.IsDragging(), c.dragging) << c.x << "," << c.y;
        EXPECT_EQ(Now() - before, 100u) << "every press pauses";
        // Ends the drag but keeps the selection, so the next row starts without a drag in
        // progress.
        puzzle.EndDrag(c.x, c.y);
    }
}

TEST_F(AssemblyTest, OnlyANewlySelectedPartClicks) {
    const int clicks = Plays("select.wav");
    Press(210, 150);  // selects part 6
    Press(210, 150);  // releases it
    Press(600, 50);   // nothing
    // Of the three presses only the first selects a part, so there is one sound; releasing and
    // missing are silent.
    EXPECT_EQ(Plays("select.wav"), clicks + 1);
}

TEST_F(AssemblyTest, APartWithoutItsItemIsNeitherPickedNorDrawn) {
    CAssemblyPuzzle bare;
    Prepare(bare);
    // Only part 6 gets its picture; the other five stay as if their items had not been brought.
    ASSERT_EQ(bare.SetItemImage(5, puzzle.GetPartImage(5, 0)), 1);
    // The point lies inside part 1's place at (400, 250), so only the missing picture keeps it
    // from being picked.
    bare.BeginDrag(410, 260, *gfx, *snd);  // on part 1, not handed over
    EXPECT_EQ(bare.GetSelectedPart(), -1);
    Clear();
    ASSERT_EQ(bare.DrawCloseUp(*gfx), 1);
    // Taken with part 6 alone. After part 1 is handed over, the one area that differs is part 1's
    // own rectangle, 100 x 67 at (400, 250).
    const auto withOne = Screen();
    ASSERT_EQ(bare.SetItemImage(0, puzzle.GetPartImage(0, 0)), 1);
    ASSERT_EQ(bare.DrawCloseUp(*gfx), 1);
    EXPECT_TRUE(Same(Changed(withOne, Screen()), {400, 250, 500, 317})) << Show(Changed(withOne, Screen()));
    // The answer is 1 even though index 6 is out of range, so a caller cannot tell from it whether
    // the picture was kept.
    EXPECT_EQ(bare.SetItemImage(6, 1), 1) << "beyond the six parts: nothing kept";
    bare.ReleaseImages(*gfx);
}

TEST_F(AssemblyTest, ADraggedPartStaysInsideTheBounds) {
    // Part 6 is 34 x 100 at its start turns; the bounds are (122, 35)-(605, 445).
    struct Case {
        int dx, dy;
        POINT at;
    } const cases[] = {
        {-1000, 0, {122, 110}}, {1000, 0, {571, 110}}, {0, -1000, {200, 35}},
        {0, 1000, {200, 345}},  {-78, -75, {122, 35}}, {-5, 3, {195, 113}},
    };
    // A new puzzle for each case, so every drag starts from (200, 110). The whole part has to stay
    // inside: the furthest corner is 605 - 34 = 571 across and 445 - 100 = 345 down. (-78, -75)
    // lands exactly on the top-left bound.
    for (const Case& c : cases) {
        CAssemblyPuzzle fresh;
        Prepare(fresh);
        fresh.SetItemImage(5, puzzle.GetPartImage(5, 0));
        fresh.BeginDrag(210, 150, *gfx, *snd);
        ASSERT_EQ(fresh.GetSelectedPart(), 5);
        fresh.DragTo(210 + c.dx, 150 + c.dy);
        ASSERT_EQ(fresh.DrawCloseUp(*gfx), 1);
        EXPECT_EQ(fresh.GetPartPosition(5).x, c.at.x) << c.dx << "," << c.dy;
        EXPECT_EQ(fresh.GetPartPosition(5).y, c.at.y) << c.dx << "," << c.dy;
        // Released: drawing again moves nothing.
        fresh.EndDrag(210 + c.dx, 150 + c.dy);
        ASSERT_EQ(fresh.DrawCloseUp(*gfx), 1);
        EXPECT_EQ(fresh.GetPartPosition(5).x, c.at.x) << "no drag, no move";
        fresh.ReleaseImages(*gfx);
    }
}

TEST_F(AssemblyTest, RotateTurnsTheSelectedPartOnly) {
    const uint32_t before = Now();
    // With no part selected the button does nothing: no turn and no pause.
    EXPECT_EQ(Click(puzzle, kRotate), ClickNone);
    EXPECT_EQ(Now(), before) << "nothing selected: no pause";
    Press(210, 150);
    const int clicks = Plays("select.wav");
    // Part 6 starts at 2 quarter turns, so the clicks give 3, then wrap to 0, 1 and 2. Each turn
    // takes 200 on the test's clock.
    for (int expected : {3, 0, 1, 2}) {
        const uint32_t start = Now();
        EXPECT_EQ(Click(puzzle, kRotate), ClickNone);
        EXPECT_EQ(puzzle.GetPartTurns(5), expected);
        EXPECT_EQ(Now() - start, 200u);
    }
    EXPECT_GE(Plays("select.wav"), clicks + 1);
    EXPECT_EQ(Click(puzzle, kBack), ClickLeave);
    // Index 3 is past the three hot spots and is answered like a click on nothing.
    EXPECT_EQ(Click(puzzle, 3), ClickNone);
}

TEST_F(AssemblyTest, RightTurns) {
    // Rows are parts and columns quarter turns. Unturned is right for all six; parts 3 and 4 are
    // also accepted half turned.
    const bool right[6][4] = {
        {true, false, false, false}, {true, false, false, false}, {true, false, true, false},
        {true, false, true, false},  {true, false, false, false}, {true, false, false, false},
    };
    for (int p = 0; p < 6; ++p)
        for (int t = 0; t < 4; ++t) EXPECT_EQ(CAssemblyPuzzle::IsRightTurn(p, t), right[p][t]) << p << "/" << t;
}

TEST_F(AssemblyTest, OkSolvesOnlyWithEveryPartInPlaceAndTurnedRight) {
    // The starting arrangement is no solution, so OK leaves the puzzle open.
    EXPECT_EQ(Click(puzzle, kOk), ClickNone);
    ArrangeAll();
    struct Case {
        const char* what;
        int part;
        int turns;
        POINT at;  // relative to the target's top-left
        bool solved;
    } const cases[] = {
        {"part 3 half round", 2, 2, {0, 0}, true},
        {"part 4 half round", 3, 2, {18, 18}, true},
        {"part 1 half round", 0, 2, {0, 0}, false},
        {"part 2 a pixel left", 1, 0, {-1, 5}, false},
        {"part 6 a pixel low", 5, 0, {5, 19}, false},
        {"part 5 a quarter turned", 4, 1, {0, 0}, false},
    };
    // Each case changes a single part of a solved arrangement, presses OK and puts the part back,
    // so a refusal can only come from that part. The offsets probe the edges: part 4 is accepted
    // 18 across and 18 down, while part 6 is refused at 19 down and part 2 at one pixel to the
    // left.
    for (const Case& c : cases) {
        const RECT& t = CAssemblyPuzzle::kTargets[c.part];
        const POINT before = puzzle.GetPartPosition(c.part);
        const int turnsBefore = puzzle.GetPartTurns(c.part);
        Arrange(c.part, c.turns, {t.left + c.at.x, t.top + c.at.y});
        const uint32_t start = Now();
        EXPECT_EQ(Click(puzzle, kOk), c.solved ? ClickSolved : ClickNone) << c.what;
        EXPECT_EQ(Now(), start) << "OK does not pause";
        EXPECT_EQ(puzzle.IsActive(), c.solved ? 0 : 1) << c.what;
        // Solving switches the puzzle off. It is switched on again so the next case can check that
        // a refused OK leaves it active.
        puzzle.SetActive(1);
        Arrange(c.part, turnsBefore, before);
    }
    const int clicks = Plays("select.wav");
    // Solving once more shows that every case really did put its part back.
    EXPECT_EQ(Click(puzzle, kOk), ClickSolved);
    EXPECT_EQ(Plays("select.wav"), clicks) << "the screen plays its own click";
}

TEST_F(AssemblyTest, DrawsBoardPartsHighlightCornersAndText) {
    EXPECT_TRUE(Same(HoverChange(puzzle, kRotate), {42, 247, 87, 264})) << Show(HoverChange(puzzle, kRotate));
    // Takes the hover highlight away, so the reference picture holds nothing but the board and its
    // parts.
    puzzle.SetHoverIndex(-1);
    ASSERT_EQ(puzzle.DrawCloseUp(*gfx), 1);
    const auto plain = Screen();
    // Selects part 6. The changed area is exactly its 34 x 100 rectangle at (200, 110), so the
    // marks for a selection reach its edges but not beyond.
    Press(210, 150);
    ASSERT_EQ(puzzle.DrawCloseUp(*gfx), 1);
    // The corners just inside part 6's picture.
    EXPECT_TRUE(Same(Changed(plain, Screen()), {200, 110, 234, 210})) << Show(Changed(plain, Screen()));
}

TEST_F(AssemblyTest, RecordKeepsTheObjectAndStartsTheArrangementAgain) {
    // Moves part 2 away from its start and turns it upright. Finding it at x = 350 with 3 turns
    // after reading shows that the arrangement is not kept in the record.
    Arrange(1, 0, {100 + 200, 100});
    puzzle.SetActive(0);
    puzzle.SetRewardItemName("");
    ASSERT_TRUE(Write(puzzle));
    CAssemblyPuzzle back;
    back.SetSoundEnabled(1);
    ASSERT_TRUE(Read(back));
    EXPECT_EQ(back.IsActive(), 0);
    EXPECT_EQ(back.GetMenuIndex(), 7);
    EXPECT_TRUE(Same(back.GetRect(), {510, 280, 530, 310}));
    ASSERT_EQ(back.GetRequiredItems().GetCount(), 6);
    EXPECT_EQ(*back.GetLinkActors().Get(0), 32);
    EXPECT_EQ(back.GetPartPosition(1).x, 350);
    EXPECT_EQ(back.GetPartTurns(1), 3);
    // Reading makes the turned copies again, while the unturned picture at index 0 stays unset
    // until the item is handed over.
    EXPECT_NE(back.GetPartImage(1, 2), -1);
    EXPECT_EQ(back.GetPartImage(1, 0), -1) << "the item's picture comes again on contact";
    back.ReleaseImages(*gfx);

    // A required item's name longer than its 63 bytes fails the read.
    CAssemblyPuzzle shortName;
    // With the default lists gone, the run of 63 x's to be searched for can only be the name added
    // here.
    shortName.ClearLists();
    ASSERT_EQ(shortName.AddRequiredItem(std::string(63, 'x')), 1);
    ASSERT_TRUE(Write(shortName));
    std::vector<uint8_t> bytes = Bytes("a.rec");
    const std::vector<uint8_t> name(63, 'x');
    auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(at, bytes.end());
    const auto offset = at - bytes.begin();
    // The name's length stands two bytes before its text; this makes sure the right byte is about
    // to be changed.
    ASSERT_EQ(bytes[offset - 2], 63);
    // Length and text grow together, to 64 and one more x, so the record still fits together and
    // the read fails on the limit for names, not on a mismatch.
    bytes[offset - 2] = 64;
    bytes.insert(at, 'x');
    PutBytes("a.rec", bytes, bytes.size());
    CAssemblyPuzzle longName;
    EXPECT_FALSE(Read(longName, false));
}

}  // namespace
