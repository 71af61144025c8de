// The mystic stones close-up solved with the mouse on the headless game:
// from its start arrangement, through the close-up screen, to the reward.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objects/MysticStonesPuzzle.h"
#include "objects/PickupItem.h"
#include "world/PlayRoom.h"

namespace {

using worldtest::PlayRoom;

// Plays one puzzle from start to reward by mouse clicks in a small play room. Item fills the room,
// and the click helpers turn a rectangle or a board position into a click at its middle. Each step
// leans on the one before: a frame makes the puzzle the target, the menu entry opens the close-up,
// the tiles are set, OK solves it and Take it closes it. The puzzle pointer is null until the test
// has added the puzzle, so ClickPosition can be used only after that.
class MysticStonesRoad : public PlayRoom {
protected:
    MysticStonesRoad() : PlayRoom(true) {}

    CPickupItem* Item(const std::string& name, bool carried) {
        auto item = std::make_unique<CPickupItem>();
        item->SetName(name);
        item->SetImageId(g->graphics->LoadImage("l4_ms1.png"));
        CPickupItem* raw = Add(std::move(item));
        raw->SetHidden(1);
        if (carried) {
            raw->SetCollected();
            // The carried item is named by its index in roomActors[0], taken to be the last one,
            // so nothing else may be added between Add and this call.
            EXPECT_EQ(g->AddCarriedItem(0, g->roomActors[0].GetCount() - 1), 1);
        }
        return raw;
    }
    void ClickCentre(const RECT& r) { h.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
    void ClickPosition(int p) { ClickCentre(puzzle->PositionRect(p)); }

    CMysticStonesPuzzle* puzzle = nullptr;
};

TEST_F(MysticStonesRoad, SolvedWithTheMouseGivesTheMysticStone) {
    g->level = 4;
    FloorUnder(76.0f);
    Place(356.0f, 76.0f, HeroStanding);
    for (int n = 1; n <= 4; ++n) Item("Mystic Stones " + std::to_string(n), true);
    CPickupItem* reward = Item("MysticStone", false);
    CActionMenu* menu = AddMenu({{"Fit the stones", MenuItemDisabled}, {"Look", MenuItemEnabled}});
    auto made = std::make_unique<CMysticStonesPuzzle>();
    made->SetSoundEnabled(1);
    ASSERT_EQ(made->LoadResources(*g->graphics, *g->sound, 0), 1);
    made->SetMenu(menu);
    puzzle = Add(std::move(made));

    ASSERT_EQ(Frame(), 1);
    ASSERT_EQ(g->target, puzzle);
    EXPECT_EQ(menu->GetItem(0)->GetState(), MenuItemEnabled);
    ASSERT_NO_FATAL_FAILURE(TakeFirstMenuEntry());
    ASSERT_EQ(g->state, StateCloseUp);
    ASSERT_EQ(g->hotSpots.GetCount(), 23);

    // Take it before OK does nothing.
    ClickCentre(CMysticStonesPuzzle::kTakeItSpot);
    EXPECT_EQ(g->state, StateCloseUp);

    // Each tile in turn: pick it up, turn it upright, let go, put it on its cell.
    for (int t = 0; t < CMysticStonesPuzzle::kTiles; ++t) {
        if (puzzle->TurnsOf(t) != 0) {
            ClickPosition(puzzle->PositionOf(t));
            // The selection counts from 1 so that 0 can mean none: picking up tile 0 reads 1.
            ASSERT_EQ(puzzle->GetSelectedTile(), t + 1);
            while (puzzle->TurnsOf(t) != 0) ClickCentre(CMysticStonesPuzzle::kRotateSpot);
            ClickPosition(puzzle->PositionOf(t));
            ASSERT_EQ(puzzle->GetSelectedTile(), 0);
        }
        // Tile t belongs at position t + 3, so tile 0 goes to position 3. One that lies there
        // already is left alone.
        if (puzzle->PositionOf(t) != t + 3) {
            ClickPosition(puzzle->PositionOf(t));
            ClickPosition(t + 3);
        }
        ASSERT_EQ(puzzle->PositionOf(t), t + 3) << t;
    }
    ASSERT_TRUE(puzzle->IsBoardRight());
    ClickCentre(CCloseUpPuzzle::kOkSpot);
    EXPECT_EQ(puzzle->IsSolved(), 1);
    EXPECT_EQ(g->state, StateCloseUp);
    EXPECT_EQ(Carried().size(), 4u);

    ClickCentre(CMysticStonesPuzzle::kTakeItSpot);
    EXPECT_EQ(g->state, StatePlay);
    EXPECT_EQ(Carried(), (std::vector<std::string>{"MysticStone"}));
    EXPECT_EQ(reward->IsCollected(), 1);
    EXPECT_EQ(g->bannerText, "MysticStone");
    EXPECT_EQ(puzzle->IsActive(), 0);

    // Solved: no longer the target.
    Place(356.0f, 76.0f, HeroStanding);
    // The hero stands where he stood in the first frame, so the missing target is not a matter of
    // distance.
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g->target, nullptr);
}

}  // namespace
