// Level 4's set-up objects in play: the gas cloud's contact rule, the
// set-up's rows and menus, and a level-4 save restoring all three.
#include <gtest/gtest.h>

#include <string>

#include "PlayRoom.h"
#include "objects/DynamiteDoor.h"
#include "objects/GasCloud.h"
#include "objects/MysticStonesPuzzle.h"
#include "world/LevelSetup.h"

namespace {

using worldtest::PlayRoom;

// Puts one gas cloud with its menu into play on level 4. The tests move the hero with StandAt, run
// frames and read the energy he has left.
class GasInPlay : public PlayRoom {
protected:
    void SetUp() override {
        PlayRoom::SetUp();
        g->level = 4;
        menu = AddMenu({{"Use", MenuItemEnabled}, {"Look", MenuItemEnabled}});
        auto made = std::make_unique<CGasCloud>();
        // A failed assertion here ends SetUp and the test body is then not run, so the tests can
        // use cloud without a null check.
        ASSERT_EQ(made->LoadResources(*g->graphics, *g->sound, 0), 1);
        made->SetMenu(menu);
        cloud = Add(std::move(made));
    }
    // Standing at (left, top) on a floor just under him.
    void StandAt(int left, int top) {
        // Floors of earlier spots go first, or they would pile up when one test visits several
        // places. Energy goes back to 100, so each loss is measured from the same start.
        g->roomWalls[0].RemoveAll();
        FloorUnder(static_cast<float>(top));
        Place(static_cast<float>(left), static_cast<float>(top), HeroStanding);
        hero->SetEnergy(100.0f);
    }
    CActionMenu* menu = nullptr;
    CGasCloud* cloud = nullptr;
};

// Ten energy a second, only wholly inside: 32 frames of 1/32 s.
TEST_F(GasInPlay, TenASecondWhollyInsideNothingPartlyInside) {
    // The hero's rectangle is 17 wide. At 520 he spans 520 to 537 and lies in the low area; at 553
    // he reaches 570 and straddles the border. Being covered by the two areas together does not
    // count: one of them must hold him whole.
    struct Case {
        int left, top;
        float lost;
        const char* what;
    } const cases[] = {
        {520, 433, 10.0f, "low area"},
        {600, 433, 10.0f, "high area"},
        {553, 433, 0.0f, "across the border of the two areas"},
        {500, 433, 0.0f, "partly left of the low area"},
    };
    for (const Case& c : cases) {
        StandAt(c.left, c.top);
        Frames(32);
        EXPECT_NEAR(100.0f - hero->GetEnergy(), c.lost, 0.01f) << c.what;
        // He must still be where he was put, else the loss would belong to another spot.
        EXPECT_EQ(HeroRect().left, c.left) << c.what;
    }
}

TEST_F(GasInPlay, EntryTargetsTheCloudUntilTheMaskIsUsed) {
    // Near enough for the cloud to become the target, yet outside the gas: the frame costs no
    // energy at all.
    StandAt(580, 331);
    Frames(1);
    EXPECT_EQ(g->target, cloud);
    EXPECT_EQ(g->currentMenu, menu);
    EXPECT_FLOAT_EQ(hero->GetEnergy(), 100.0f);

    cloud->OnUsed();
    Frames(1);
    EXPECT_EQ(g->target, nullptr);
    // This spot cost 10 energy in the test above, so a full second without loss shows that using
    // the cloud ended its effect.
    StandAt(600, 433);
    Frames(32);
    EXPECT_FLOAT_EQ(hero->GetEnergy(), 100.0f);
}

class LevelFourSetup : public PlayRoom {
protected:
    void Menus(int n) {
        for (int i = 0; i < n; ++i) AddMenu({{"Use", MenuItemEnabled}, {"Look", MenuItemEnabled}});
    }
};

TEST_F(LevelFourSetup, PuzzleDoorAndCloudInOrderWithTheirMenus) {
    Menus(6);
    g->roomCount = 2;
    // The probe takes index 0 of room 1, so the puzzle and the door must land at 1 and 2.
    AddProbe(TypeWall, {0, 0, 1, 1}, 1);
    ASSERT_EQ(g->SetupLevel4(0), 1);
    ASSERT_EQ(g->roomActors[1].GetCount(), 3);
    auto* puzzle = dynamic_cast<CMysticStonesPuzzle*>(g->GetActor(1, 1));
    auto* door = dynamic_cast<CDynamiteDoor*>(g->GetActor(1, 2));
    ASSERT_EQ(g->roomActors[0].GetCount(), 1);
    auto* cloud = dynamic_cast<CGasCloud*>(g->GetActor(0, 0));
    ASSERT_NE(puzzle, nullptr);
    ASSERT_NE(door, nullptr);
    ASSERT_NE(cloud, nullptr);
    // Get counts from 0, so the three use the third, second and fifth menu, which is not the order
    // the objects are made in.
    EXPECT_EQ(puzzle->GetMenu(), g->actionMenus.Get(2));
    EXPECT_EQ(door->GetMenu(), g->actionMenus.Get(1));
    EXPECT_EQ(cloud->GetMenu(), g->actionMenus.Get(4));
}

TEST_F(LevelFourSetup, FourMenusLeaveTheCloudWithoutOneAndFailTheLevel) {
    // Four menus fill indices 0 to 3. The puzzle (2) and the door (1) find theirs, the cloud (4)
    // does not, and the set-up fails at its last object.
    Menus(4);
    g->roomCount = 2;
    testing::internal::CaptureStderr();
    EXPECT_EQ(g->SetupLevel4(0), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Can't load the level."), std::string::npos) << err;
    EXPECT_EQ(g->roomActors[1].GetCount(), 2);  // puzzle and door were made
    EXPECT_EQ(g->roomActors[0].GetCount(), 0);  // the cloud is not left behind
}

TEST(LevelFourSetupObjects, PuzzleDoorThenCloud) {
    const std::vector<SetupObject> four = LevelSetupObjects(4);
    ASSERT_EQ(four.size(), 3u);
    EXPECT_EQ(four[0].room, 1);
    EXPECT_EQ(four[0].type, TypeCloseUpPuzzle);
    EXPECT_EQ(four[1].room, 1);
    EXPECT_EQ(four[1].type, TypeDynamiteDoor);
    EXPECT_EQ(four[2].room, 0);
    EXPECT_EQ(four[2].type, TypeGasCloud);
}

// A game saved on level 4 brings the three set-up objects back as
// themselves, with their saved state.
TEST(LevelFourSave, RestoresPuzzleDoorAndCloud) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    CGame& g = h.Game();
    ASSERT_EQ(g.NewGame(), 1);
    g.ReleaseLevel();
    ASSERT_EQ(g.LoadLevel(4, 0), 1);
    // Searches by type, since the indices depend on how many actors the level file gives the room.
    // Answers the first match, or null, which dynamic_cast passes on.
    auto find = [&g](int room, int type) -> CActor* {
        for (CActor* a : g.roomActors[room])
            if (a->GetType() == type) return a;
        return nullptr;
    };
    auto* cloud = dynamic_cast<CGasCloud*>(find(0, TypeGasCloud));
    auto* door = dynamic_cast<CDynamiteDoor*>(find(1, TypeDynamiteDoor));
    ASSERT_NE(cloud, nullptr);
    ASSERT_NE(door, nullptr);
    ASSERT_NE(dynamic_cast<CMysticStonesPuzzle*>(find(1, TypeCloseUpPuzzle)), nullptr);
    // Both are used before the save, so that the checks after the load look for a used state.
    cloud->OnUsed();
    door->OnUsed();
    g.selectedSlot = 2;
    ASSERT_EQ(g.SaveGame(), 1);

    testing::internal::CaptureStderr();
    const int loaded = g.LoadGame();
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(loaded, 1) << err;
    // Looked up again: the pointers taken before the load must not serve for the checks after it.
    cloud = dynamic_cast<CGasCloud*>(find(0, TypeGasCloud));
    door = dynamic_cast<CDynamiteDoor*>(find(1, TypeDynamiteDoor));
    auto* puzzle = dynamic_cast<CMysticStonesPuzzle*>(find(1, TypeCloseUpPuzzle));
    ASSERT_NE(cloud, nullptr);
    ASSERT_NE(door, nullptr);
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(cloud->IsActive(), 0);
    EXPECT_EQ(cloud->GetMenu(), g.actionMenus.Get(4));
    EXPECT_EQ(door->IsActive(), 0);
    EXPECT_EQ(door->GetRect().top, 249);
    EXPECT_EQ(puzzle->GetRewardItemName(), "MysticStone");
    EXPECT_EQ(puzzle->GetMenu(), g.actionMenus.Get(2));
    EXPECT_EQ(puzzle->PositionOf(0), 4);
}

}  // namespace
