#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayRoom.h"
#include "objects/AssemblyPuzzle.h"
#include "objects/Bridge.h"
#include "objects/FireActor.h"
#include "objects/CodedDoor.h"
#include "objects/Lever.h"
#include "objects/SlidingDoor.h"
#include "objects/SwingGate.h"
#include "objects/TriggerCounter.h"
#include "objects/TrophyPuzzle.h"
#include "sound/SoundEngine.h"
#include "world/LevelSetup.h"

namespace {

using worldtest::PlayRoom;

class LevelSetup : public PlayRoom {
protected:
    void Menus(int n) {
        for (int i = 0; i < n; ++i) AddMenu({{"Use", MenuItemEnabled}, {"Look", MenuItemEnabled}});
    }
};

// The set-up's objects follow the level file's actors of their room.
TEST_F(LevelSetup, LevelOneObjectsFollowTwentyActors) {
    Menus(3);
    for (int i = 0; i < 20; ++i) AddProbe(TypeWall, {0, 0, 1, 1});
    ASSERT_EQ(g->SetupLevel1(0), 1);
    ASSERT_EQ(g->roomActors[0].GetCount(), 22);

    auto* counter = dynamic_cast<CTriggerCounter*>(g->GetActor(0, 20));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetMenu(), nullptr);
    EXPECT_EQ(*counter->GetLinkRooms().Get(0), 1);
    EXPECT_EQ(*counter->GetLinkActors().Get(0), 12);

    auto* bridge = dynamic_cast<CBridge*>(g->GetActor(0, 21));
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->GetMenu(), g->actionMenus.Get(2));
    ASSERT_EQ(bridge->GetLinkActors().GetCount(), 1);
    EXPECT_EQ(*bridge->GetLinkRooms().Get(0), 1);
    EXPECT_EQ(*bridge->GetLinkActors().Get(0), 22);
    ASSERT_EQ(bridge->GetRequiredItems().GetCount(), 1);
    EXPECT_EQ(*bridge->GetRequiredItems().Get(0), "MetalBridge");

    // Its link lays the bridge itself.
    g->TriggerLinkedActors(bridge);
    EXPECT_EQ(bridge->IsPlaced(), 1);
    EXPECT_EQ(g->quitRequested, 0);
}

TEST_F(LevelSetup, TooFewMenusFailTheLevel) {
    Menus(2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(g->SetupLevel1(0), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Can't load the level."), std::string::npos) << err;
    // The bridge is not left in the room.
    ASSERT_EQ(g->roomActors[0].GetCount(), 1);
    EXPECT_NE(dynamic_cast<CTriggerCounter*>(g->GetActor(0, 0)), nullptr);
}

TEST_F(LevelSetup, RestoringMakesNothingAndSilenceTouchesNoAmbientField) {
    ASSERT_EQ(g->soundEnabled, 0);
    Menus(7);
    g->ambientSound = 77;
    g->ambientLoops = 5;
    g->ambientTimer = 3.5f;
    CGame& game = *g;
    auto setUpAll = [&game](int restore) {
        return game.SetupLevel1(restore) + game.SetupLevel2(restore) + game.SetupLevel3(restore) +
               game.SetupLevel4(restore) + (restore ? game.SetupLevel5(restore) : 1);
    };
    EXPECT_EQ(setUpAll(1), 5);
    EXPECT_EQ(g->roomActors[0].GetCount(), 0);
    EXPECT_EQ(g->roomActors[1].GetCount(), 0);
    EXPECT_EQ(setUpAll(0), 5);
    EXPECT_EQ(g->ambientSound, 77);
    EXPECT_EQ(g->ambientLoops, 5);
    EXPECT_EQ(g->ambientTimer, 3.5f);
    // Level 1's objects, level 2's fire, level 3's coded door and level 4's
    // gas cloud come without sound.
    ASSERT_EQ(g->roomActors[0].GetCount(), 5);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(g->GetActor(0, i)->GetSoundId(), -1) << i;
    g->ambientSound = -1;
}

// Level 2: the trophy puzzle joins the second room with the fourth menu, the
// fire the first room at its fixed place.
TEST_F(LevelSetup, LevelTwoMakesThePuzzleThenTheFire) {
    Menus(4);
    for (int i = 0; i < 3; ++i) AddProbe(TypeWall, {0, 0, 1, 1});
    ASSERT_EQ(g->SetupLevel2(0), 1);
    ASSERT_EQ(g->roomActors[0].GetCount(), 4);
    ASSERT_EQ(g->roomActors[1].GetCount(), 1);

    auto* puzzle = dynamic_cast<CTrophyPuzzle*>(g->GetActor(1, 0));
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->GetMenu(), g->actionMenus.Get(3));
    EXPECT_EQ(*puzzle->GetLinkRooms().Get(0), 2);
    EXPECT_EQ(*puzzle->GetLinkActors().Get(0), 37);

    // The fire's own resources leave its place alone; the set-up sets it after them.
    auto* fire = dynamic_cast<CFireActor*>(g->GetActor(0, 3));
    ASSERT_NE(fire, nullptr);
    EXPECT_NE(fire->GetImageId(), -1);
    EXPECT_NE(fire->GetWaterfallImage(), -1);
    const RECT r = fire->GetRect();
    EXPECT_EQ(r.left, 85);
    EXPECT_EQ(r.top, 123);
    EXPECT_EQ(r.right, 119);
    EXPECT_EQ(r.bottom, 177);
    EXPECT_EQ(fire->IsActive(), 1);
}

TEST_F(LevelSetup, LevelTwoWithThreeMenusFails) {
    Menus(3);
    testing::internal::CaptureStderr();
    EXPECT_EQ(g->SetupLevel2(0), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Can't load the level."), std::string::npos) << err;
    // Neither the puzzle nor the fire after it is left in a room.
    EXPECT_EQ(g->roomActors[0].GetCount(), 0);
    EXPECT_EQ(g->roomActors[1].GetCount(), 0);
}

// Level 3: the coded door joins room 0 on menu 6, the assembly puzzle
// room 1 on menu 7, each after its room's own actors; menus go by position.
TEST_F(LevelSetup, LevelThreeMakesTheCodedDoorThenTheAssemblyPuzzle) {
    Menus(7);
    AddProbe(TypeWall, {0, 0, 1, 1});
    for (int i = 0; i < 3; ++i) AddProbe(TypeWall, {0, 0, 1, 1}, 1);
    ASSERT_EQ(g->SetupLevel3(0), 1);
    ASSERT_EQ(g->roomActors[0].GetCount(), 2);
    ASSERT_EQ(g->roomActors[1].GetCount(), 4);
    auto* door = dynamic_cast<CCodedDoor*>(g->GetActor(0, 1));
    auto* assembly = dynamic_cast<CAssemblyPuzzle*>(g->GetActor(1, 3));
    ASSERT_NE(door, nullptr);
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(door->GetMenu(), g->actionMenus.Get(5));
    EXPECT_EQ(assembly->GetMenu(), g->actionMenus.Get(6));
    EXPECT_EQ(*assembly->GetLinkRooms().Get(0), 2);
    EXPECT_EQ(*assembly->GetLinkActors().Get(0), 32);
}

TEST_F(LevelSetup, LevelThreeWithSixMenusFailsAtTheAssemblyPuzzle) {
    Menus(6);
    testing::internal::CaptureStderr();
    EXPECT_EQ(g->SetupLevel3(0), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Can't load the level."), std::string::npos) << err;
    // The coded door found menu 6 and stays; no puzzle is left in room 1.
    ASSERT_EQ(g->roomActors[0].GetCount(), 1);
    auto* door = dynamic_cast<CCodedDoor*>(g->GetActor(0, 0));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetMenu(), g->actionMenus.Get(5));
    EXPECT_EQ(g->roomActors[1].GetCount(), 0);
}

TEST_F(LevelSetup, RestoredLevelThreeMakesNeither) {
    Menus(7);
    ASSERT_EQ(g->SetupLevel3(1), 1);
    EXPECT_EQ(g->roomActors[0].GetCount(), 0);
    EXPECT_EQ(g->roomActors[1].GetCount(), 0);
}

class LevelSetupSound : public PlayRoom {
protected:
    LevelSetupSound() : PlayRoom(true) {}
    int Calls(const std::string& call, const std::string& name) {
        int n = 0;
        for (const auto& c : h.SoundLog())
            if (c.call == call && c.name == name) ++n;
        return n;
    }
};

TEST_F(LevelSetupSound, RestoredLevelStillLoadsItsLoopedSound) {
    ASSERT_EQ(g->soundEnabled, 1);
    ASSERT_EQ(g->SetupLevel2(1), 1);
    EXPECT_EQ(g->roomActors[0].GetCount(), 0);  // no fire and no puzzle: the save has them
    EXPECT_EQ(g->roomActors[1].GetCount(), 0);
    EXPECT_NE(g->ambientSound, -1);
    EXPECT_EQ(g->ambientLoops, 1);
    FloorUnder(100.0f);
    Frames(1);
    EXPECT_EQ(Calls("loop", "l2_snd.wav"), 1);
    Frames(3);
    EXPECT_EQ(Calls("loop", "l2_snd.wav"), 1);
    // A screen stopped it: the loop starts again.
    g->sound->Stop(g->ambientSound);
    Frames(1);
    EXPECT_EQ(Calls("loop", "l2_snd.wav"), 2);
}

// At 1/32 s a frame, 25 seconds are exactly 800 frames, which is not more.
TEST_F(LevelSetupSound, LevelOneSoundEveryTwentyFiveSeconds) {
    for (int i = 0; i < 3; ++i) AddMenu({{"Use", MenuItemEnabled}, {"Look", MenuItemEnabled}});
    ASSERT_EQ(g->SetupLevel1(0), 1);
    EXPECT_EQ(g->ambientLoops, 0);
    FloorUnder(100.0f);
    const int before = h.CountPlays("l1_snd.wav");
    Frames(800);
    EXPECT_EQ(h.CountPlays("l1_snd.wav"), before);
    Frames(1);
    EXPECT_EQ(h.CountPlays("l1_snd.wav"), before + 1);
    Frames(800);
    EXPECT_EQ(h.CountPlays("l1_snd.wav"), before + 1);
    Frames(1);
    EXPECT_EQ(h.CountPlays("l1_snd.wav"), before + 2);
}

}  // namespace

namespace {

TEST(LevelSetupObjects, LevelOneMakesTheBoardThenTheBridge) {
    const std::vector<SetupObject> one = LevelSetupObjects(1);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].room, 0);
    EXPECT_EQ(one[0].type, TypeTriggerCounter);
    EXPECT_EQ(one[1].room, 0);
    EXPECT_EQ(one[1].type, TypeBridge);
    const std::vector<SetupObject> two = LevelSetupObjects(2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].room, 1);
    EXPECT_EQ(two[0].type, TypeCloseUpPuzzle);
    EXPECT_EQ(two[1].room, 0);
    EXPECT_EQ(two[1].type, TypeFireActor);
    const std::vector<SetupObject> three = LevelSetupObjects(3);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[0].room, 0);
    EXPECT_EQ(three[1].room, 1);
    EXPECT_EQ(three[1].type, TypeCloseUpPuzzle);
    for (int level : {0, 6}) EXPECT_TRUE(LevelSetupObjects(level).empty()) << level;
}

// The generated level 1 as the game loads it: six levers light the board,
// whose sixth lamp opens the door before the exit pad; the second room's
// lever swings the gate off the road.
class LevelOneData : public PlayRoom {};

TEST_F(LevelOneData, LeversBoardDoorAndGateAreWired) {
    g->ReleaseLevel();
    ASSERT_EQ(g->LoadLevel(1, 0), 1);
    ASSERT_EQ(g->roomActors[0].GetCount(), 22);
    auto* board = dynamic_cast<CTriggerCounter*>(g->GetActor(0, 20));
    ASSERT_NE(board, nullptr);
    ASSERT_NE(dynamic_cast<CBridge*>(g->GetActor(0, 21)), nullptr);
    auto* door = dynamic_cast<CSlidingDoor*>(g->GetActor(0, 11));
    ASSERT_NE(door, nullptr);

    std::vector<CLever*> levers;
    for (CActor* actor : g->roomActors[0])
        if (auto* lever = dynamic_cast<CLever*>(actor)) levers.push_back(lever);
    ASSERT_EQ(levers.size(), 6u);
    for (std::size_t i = 0; i < levers.size(); ++i) {
        EXPECT_EQ(door->IsActive(), 1) << i;
        ASSERT_EQ(levers[i]->Activate(), ActionTriggerLinks);
        g->TriggerLinkedActors(levers[i]);
    }
    EXPECT_EQ(board->GetCount(), 6);
    EXPECT_EQ(door->IsActive(), 0);
    EXPECT_EQ(door->IsSliding(), 1);

    CActor* gate = nullptr;
    CLever* gateLever = nullptr;
    for (CActor* actor : g->roomActors[1]) {
        if (actor->GetType() == TypeSwingGate) gate = actor;
        if (auto* lever = dynamic_cast<CLever*>(actor)) gateLever = lever;
    }
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(gateLever, nullptr);
    gateLever->Activate();
    g->TriggerLinkedActors(gateLever);
    EXPECT_EQ(static_cast<CSwingGate*>(gate)->IsSwinging(), 1);
    EXPECT_EQ(g->quitRequested, 0);
}

}  // namespace
