// The cube puzzle on the whole road: the hero touches it carrying the nine
// cubes, opens it from its menu, moves the cubes with the mouse through the
// close-up screen and solves it; the cubes leave the inventory and its link
// fires.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objects/CubePuzzle.h"
#include "objects/PickupItem.h"
#include "world/PlayRoom.h"

namespace {

using worldtest::PlayRoom;
using worldtest::ProbeActor;

class CubeRoadTest : public PlayRoom {
protected:
    CubeRoadTest() : PlayRoom(true) {}
    void SetUp() override {
        PlayRoom::SetUp();
        g->level = 5;
        FloorUnder(350.0f);
        Place(270.0f, 350.0f, HeroStanding);
        for (int n = 1; n <= 9; ++n) {
            auto item = std::make_unique<CPickupItem>();
            item->SetName("Puzzle Cube " + std::to_string(n));
            item->SetImageId(g->graphics->LoadImage("l5_cube" + std::to_string(n) + ".png"));
            item->SetCollected();
            item->SetHidden(1);
            Add(std::move(item));
            ASSERT_EQ(g->AddCarriedItem(0, n - 1), 1);
        }
        linked = AddProbe(TypeUsableActor, {});  // actor 10
        menu = AddMenu({{"Put the cubes", MenuItemDisabled}, {"Look", MenuItemEnabled}});
        auto made = std::make_unique<CCubePuzzle>();
        made->SetSoundEnabled(1);
        ASSERT_EQ(made->LoadResources(*g->graphics, *g->sound, 0), 1);
        made->ClearLists();
        for (int n = 1; n <= 9; ++n) made->AddRequiredItem("Puzzle Cube " + std::to_string(n));
        made->AddLink(1, 10);
        made->SetMenu(menu);
        puzzle = Add(std::move(made));
    }
    void Open() {
        ASSERT_NO_FATAL_FAILURE(TakeFirstMenuEntry());
        ASSERT_EQ(g->state, StateCloseUp);
    }
    static POINT Centre(int position) {
        const RECT& r = CCubePuzzle::kPositionRects[position];
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void ClickPosition(int position) {
        const POINT c = Centre(position);
        h.Click(c.x, c.y);
    }
    ProbeActor* linked = nullptr;
    CActionMenu* menu = nullptr;
    CCubePuzzle* puzzle = nullptr;
};

TEST_F(CubeRoadTest, FromTheTrayToSolvedThroughTheCloseUp) {
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g->target, puzzle);
    EXPECT_EQ(menu->GetItem(0)->GetState(), MenuItemEnabled);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(g->hotSpots.GetCount(), 20);

    // A wrong grid first: OK keeps the close-up open and the cubes carried.
    for (int i = 0; i < 9; ++i) {
        ClickPosition(i);
        ClickPosition(9 + i);
        ASSERT_EQ(puzzle->PositionOf(i), 9 + i) << i;
    }
    h.Click(60, 330);
    EXPECT_EQ(g->state, StateCloseUp);
    EXPECT_EQ(g->carriedRooms.GetCount(), 9);
    EXPECT_EQ(linked->triggers, 0);

    // Leaving and opening again keeps the arrangement.
    h.Click(60, 410);
    ASSERT_EQ(g->state, StatePlay);
    h.Step();
    ASSERT_EQ(Frame(), 1);
    ASSERT_EQ(g->target, puzzle);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(puzzle->PositionOf(8), 17);

    // Every cube onto its right cell: a move onto an empty cell or a swap.
    for (int i = 0; i < 9; ++i) {
        const int right = CCubePuzzle::SolvedPosition(i + 1);
        if (puzzle->PositionOf(i) == right) continue;
        ClickPosition(puzzle->PositionOf(i));
        ClickPosition(right);
        ASSERT_EQ(puzzle->PositionOf(i), right) << i;
    }
    h.Click(60, 330);
    EXPECT_EQ(g->state, StatePlay);
    EXPECT_EQ(puzzle->IsActive(), 0);
    EXPECT_EQ(g->carriedRooms.GetCount(), 0);
    EXPECT_EQ(linked->triggers, 1);

    // Solved, it is no longer a target.
    Place(270.0f, 350.0f, HeroStanding);
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g->target, nullptr);
}

TEST_F(CubeRoadTest, EightCubesOpenNothing) {
    ASSERT_EQ(g->carriedRooms.RemoveAt(8), 1);
    ASSERT_EQ(g->carriedIndexes.RemoveAt(8), 1);
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g->target, puzzle);
    EXPECT_EQ(menu->GetItem(0)->GetState(), MenuItemDisabled);
    EXPECT_EQ(puzzle->GetPieceImage(8), -1);
    EXPECT_NE(puzzle->GetPieceImage(7), -1);
}

}  // namespace
