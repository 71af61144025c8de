// Level 5's way back: the pad at the end of room 2's walkway takes the hero
// to room 1's top ledge, where he lands on his feet by the save point, clear
// of the hole.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "tools/levels/Level5.h"
#include "world/HeroBox.h"

namespace {

using namespace e2e;

TEST(LevelFiveWayBack, TheWalkwaysPadLeadsToRoom1sTopLedge) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 5));
    CGame& game = h.Game();
    game.currentRoom = 1;
    PlaceHero(*game.hero, static_cast<float>(gen::kL5LeverALeft + 20), static_cast<float>(gen::kL5Walkway.top - 31));
    ASSERT_TRUE(StepUntil(h, 30, [&] { return OnFeet(h); }));
    const float energy = game.hero->GetEnergy();
    Player p(h);
    ASSERT_TRUE(p.Hold(kLeft, 300, [&] { return h.State() == StateTeleport; })) << "the pad not entered";
    ASSERT_TRUE(StepUntil(h, 400, [&] { return h.State() == StatePlay; }));
    EXPECT_EQ(game.currentRoom, 0);
    ASSERT_TRUE(StepUntil(h, 120, [&] { return OnFeet(h); }));
    h.Step(10);
    EXPECT_EQ(HeroBox(h).bottom, gen::kL5Top.top - 1);
    const RECT save = gen::kL5TopSavePoint;
    EXPECT_TRUE(HeroBox(h).left < save.right && HeroBox(h).right > save.left) << "not at the save point";
    EXPECT_EQ(game.hero->GetEnergy(), energy);
}

}  // namespace
