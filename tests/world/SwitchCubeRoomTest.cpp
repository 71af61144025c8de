// The switch cube in a room: its contact rule (the gun, the creature), the
// road from the menu to the shot, and what the level release frees.
#include <gtest/gtest.h>

#include <memory>

#include "objects/SwitchCube.h"
#include "sound/SoundEngine.h"
#include "world/PlayRoom.h"

namespace {

using worldtest::PlayRoom;

class SwitchCubeRoomTest : public PlayRoom {
protected:
    SwitchCubeRoomTest() : PlayRoom(true) {}
    void SetUp() override {
        PlayRoom::SetUp();
        g->level = 5;
        menu = AddMenu({{"Fire", MenuItemEnabled}, {"Look", MenuItemEnabled}});
        auto made = std::make_unique<CSwitchCube>();
        made->SetSoundEnabled(1);
        ASSERT_EQ(made->LoadResources(*g->graphics, *g->sound, 0), 1);
        made->SetMenu(menu);
        cube = Add(std::move(made));
    }
    int FreedSounds(const std::string& name) {
        int n = 0;
        for (const auto& c : h.SoundLog())
            if (c.call == "free" && c.name == name) ++n;
        return n;
    }
    CActionMenu* menu = nullptr;
    CSwitchCube* cube = nullptr;
};

TEST_F(SwitchCubeRoomTest, AtTheGunTheCubeIsTheTarget) {
    FloorUnder(407.0f);
    Place(545.0f, 407.0f, HeroStanding);
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g->target, cube);
    EXPECT_EQ(g->currentMenu, menu);
    EXPECT_EQ(HeroRect().left, 545);  // the gun does not hold him
    // Beside the gun's area, still overlapping the cube: no target.
    Place(600.0f, 407.0f, HeroStanding);
    ASSERT_EQ(Frame(), 1);
    Place(527.0f - 17.0f, 407.0f, HeroStanding);
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g->target, nullptr);
}

TEST_F(SwitchCubeRoomTest, TheCreatureHoldsTheHeroUntilItIsShot) {
    FloorUnder(340.0f);
    struct Case {
        float x;
        int active;
        int left;  // after the frame
    } const cases[] = {
        {555.0f, 1, 562},  // inside the creature's area: put just right of it
        {545.0f, 1, 562},
        {562.0f, 1, 562},  // clear of it already
        {555.0f, 0, 555},  // shot: he passes
    };
    for (const Case& c : cases) {
        cube->SetActive(c.active);
        Place(c.x, 340.0f, HeroStanding);
        ASSERT_EQ(Frame(), 1);
        EXPECT_EQ(HeroRect().left, c.left) << c.x << " active " << c.active;
        EXPECT_EQ(g->target, nullptr);
    }
    // Shot, the gun is no target either.
    Place(545.0f, 407.0f, HeroStanding);
    FloorUnder(407.0f);
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(g->target, nullptr);
}

TEST_F(SwitchCubeRoomTest, TheMenuFiresTheGun) {
    FloorUnder(407.0f);
    Place(545.0f, 407.0f, HeroStanding);
    ASSERT_EQ(Frame(), 1);
    ASSERT_EQ(g->target, cube);
    ASSERT_NO_FATAL_FAILURE(TakeFirstMenuEntry());
    EXPECT_EQ(cube->IsShotFlying(), 1);
    EXPECT_EQ(cube->IsRecoiling(), 1);
}

// Sounds 1 and 2 go with the level as every actor's do; the explosion is the
// cube's own and goes with them.
TEST_F(SwitchCubeRoomTest, TheLevelReleaseFreesTheExplosionSoundToo) {
    const int bang = cube->GetExplosionSound();
    ASSERT_NE(g->sound->FindSound(bang), nullptr);
    g->ReleaseLevel();
    EXPECT_EQ(FreedSounds("explosion1.wav"), 1);
    EXPECT_EQ(FreedSounds("explode.wav"), 1);
    EXPECT_EQ(FreedSounds("dblclick2.wav"), 1);
    EXPECT_EQ(g->sound->FindSound(bang), nullptr);
}

}  // namespace
