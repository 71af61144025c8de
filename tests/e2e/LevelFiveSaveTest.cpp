// A game saved on level 5 brings back every object of the level's set-up as
// its own class, with what its record keeps.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "objects/CubePuzzle.h"
#include "objects/LadderSpot.h"
#include "objects/Pit.h"
#include "objects/SafePuzzle.h"
#include "objects/SwitchCube.h"

namespace {

using namespace e2e;

// Answers the first match in list order, or null, so each caller asserts the result before using
// it.
template <class T>
T* Find(CGame& game, int room) {
    for (CActor* a : game.roomActors[room])
        if (auto* found = dynamic_cast<T*>(a)) return found;
    return nullptr;
}

TEST(LevelFiveSave, EverySetUpObjectComesBackAsItself) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 5));
    CGame& game = h.Game();
    auto* cube = Find<CSwitchCube>(game, 1);
    auto* spot = Find<CLadderSpot>(game, 0);
    ASSERT_NE(cube, nullptr);
    ASSERT_NE(spot, nullptr);
    // The two switches get different values, so a load that swapped them or gave both the same
    // value would show.
    cube->SetSwitches(1, 0);
    spot->SetActive(0);
    auto* safe = Find<CSafePuzzle>(game, 1);
    ASSERT_NE(safe, nullptr);
    safe->SetActive(0);
    // The chute runs in the first room; the game is saved in the second.
    auto* pit = Find<CGravelPit>(game, 0);
    ASSERT_NE(pit, nullptr);
    ASSERT_EQ(pit->IsCovered(), 0);
    pit->Trigger(nullptr);
    // The save waits until the pit is covered, so the record holds the finished chute and not one
    // still running.
    ASSERT_TRUE(StepUntil(h, 200, [&] { return pit->IsCovered() == 1; }));
    // Saving from the other room makes the pit and the ladder spot prove that a room the hero is
    // not in is kept as well.
    game.currentRoom = 1;
    game.selectedSlot = 3;
    ASSERT_EQ(game.SaveGame(), 1);

    game.selectedSlot = 3;
    ASSERT_EQ(game.LoadGame(), 1);
    ASSERT_EQ(game.level, 5);
    EXPECT_EQ(game.currentRoom, 1);
    // Indices are 0-based, so this is the 22nd actor of the second room. The cube puzzle, switch
    // cube and safe are fetched by place, which checks their order as well as their class; all
    // pointers are fetched afresh after the load.
    auto* cubes = dynamic_cast<CCubePuzzle*>(game.GetActor(1, 21));
    ASSERT_NE(cubes, nullptr) << "the first close-up of the file is the cube puzzle";
    // Menus are compared by pointer: the loaded object must share the game's own menu entry, not
    // hold an equal copy.
    EXPECT_EQ(cubes->GetMenu(), game.actionMenus.Get(2));
    EXPECT_EQ(cubes->GetRequiredItems().GetCount(), 9);
    cube = dynamic_cast<CSwitchCube*>(game.GetActor(1, 22));
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->GetSwitchA(), 1);
    EXPECT_EQ(cube->GetSwitchB(), 0);
    EXPECT_EQ(cube->GetMenu(), game.actionMenus.Get(4));
    safe = dynamic_cast<CSafePuzzle*>(game.GetActor(1, 23));
    ASSERT_NE(safe, nullptr) << "later close-ups are the safe";
    EXPECT_EQ(safe->IsActive(), 0);
    spot = Find<CLadderSpot>(game, 0);
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->IsActive(), 0);
    EXPECT_EQ(spot->GetMenu(), game.actionMenus.Get(0));
    pit = Find<CGravelPit>(game, 0);
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(pit->IsCovered(), 1);
    EXPECT_EQ(pit->GetChuteState(), 0);
    EXPECT_EQ(pit->GetImageName(), "hole.png");
    // And it plays on.
    h.Step(5);
    // A few frames are run because a badly restored object may only fail once the level is updated
    // and drawn.
    EXPECT_EQ(h.State(), StatePlay);
    EXPECT_FALSE(h.Ended());
}

}  // namespace
