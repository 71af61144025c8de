// Level 5's set-up: the cube puzzle, the switch cube, the gravel pit, the
// ladder spot and the safe, in this order, with their menus by position.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PlayRoom.h"
#include "objects/CubePuzzle.h"
#include "objects/LadderSpot.h"
#include "objects/Pit.h"
#include "objects/SafePuzzle.h"
#include "objects/SwitchCube.h"
#include "world/LevelSetup.h"

namespace {

using worldtest::PlayRoom;

class LevelFiveSetup : public PlayRoom {
protected:
    void SetUp() override {
        PlayRoom::SetUp();
        g->level = 5;
        g->roomCount = 2;
    }
    void Menus(int n) {
        for (int i = 0; i < n; ++i) AddMenu({{"Use", MenuItemEnabled}, {"Look", MenuItemEnabled}});
    }
};

TEST(LevelFiveSetupRows, TheFiveObjectsInTheirRoomsAndOrder) {
    const std::pair<int, int> expected[] = {
        {1, TypeCloseUpPuzzle}, {1, TypeSwitchCube}, {0, TypePit}, {0, TypeLadderSpot}, {1, TypeCloseUpPuzzle}};
    const std::vector<SetupObject> rows = LevelSetupObjects(5);
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].room, expected[i].first) << i;
        EXPECT_EQ(rows[i].type, expected[i].second) << i;
    }
    // The items the cube puzzle and the ladder spot ask for.
    EXPECT_EQ(rows[0].requiredItems.size(), 9u);
    ASSERT_EQ(rows[3].requiredItems.size(), 1u);
    EXPECT_EQ(rows[3].requiredItems[0], "Ladder");
}

TEST_F(LevelFiveSetup, ObjectsFollowTheRoomsActorsWithTheirMenus) {
    Menus(6);
    for (int i = 0; i < 4; ++i) AddProbe(TypeWall, {0, 0, 1, 1}, 0);
    for (int i = 0; i < 12; ++i) AddProbe(TypeWall, {0, 0, 1, 1}, 1);
    ASSERT_EQ(g->SetupLevel5(0), 1);
    ASSERT_EQ(g->roomActors[1].GetCount(), 15);

    auto* cubes = dynamic_cast<CCubePuzzle*>(g->GetActor(1, 12));
    ASSERT_NE(cubes, nullptr);
    EXPECT_EQ(cubes->GetMenu(), g->actionMenus.Get(2));
    auto* cube = dynamic_cast<CSwitchCube*>(g->GetActor(1, 13));
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->GetMenu(), g->actionMenus.Get(4));
    auto* safe = dynamic_cast<CSafePuzzle*>(g->GetActor(1, 14));
    ASSERT_NE(safe, nullptr);
    EXPECT_EQ(safe->GetMenu(), g->actionMenus.Get(5));

    ASSERT_EQ(g->roomActors[0].GetCount(), 6);
    EXPECT_NE(dynamic_cast<CGravelPit*>(g->GetActor(0, 4)), nullptr);
    auto* spot = dynamic_cast<CLadderSpot*>(g->GetActor(0, 5));
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->GetMenu(), g->actionMenus.Get(0));

    // The cube puzzle's link names actor 12 of room 2: the level's last file
    // actor there.
    g->TriggerLinkedActors(cubes);
    EXPECT_EQ(static_cast<worldtest::ProbeActor*>(g->GetActor(1, 11))->triggers, 1);
}

// The safe names menu 6: a level of five menus cannot be set up.
TEST_F(LevelFiveSetup, FiveMenusFailTheLevel) {
    Menus(5);
    testing::internal::CaptureStderr();
    EXPECT_EQ(g->SetupLevel5(0), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Can't load the level."), std::string::npos) << err;
    // The safe, made last, is not left in its room.
    int puzzles = 0;
    for (CActor* a : g->roomActors[1])
        if (dynamic_cast<CSafePuzzle*>(a) != nullptr) ++puzzles;
    EXPECT_EQ(puzzles, 0);
}

}  // namespace
