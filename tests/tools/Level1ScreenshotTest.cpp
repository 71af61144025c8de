// Level 1 as a player meets it, written as screenshots (PNG files in
// "screenshots/" beside the test program) for a person to look at: both
// rooms with some levers pressed, the sign's text and the inventory.
#include <gtest/gtest.h>

#include <string>

#include "actors/UsableActor.h"
#include "objects/PickupItem.h"
#include "shell/Game.h"
#include "support/Harness.h"
#include "support/ScreenshotDir.h"
#include "tools/levels/Level1Layout.h"
#include "world/Hero.h"
#include "world/HeroBox.h"

namespace {

constexpr int kReturn = 28, kAction = 56;

TEST(Level1Screenshots, BothRoomsTheSignAndTheInventory) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    CGame& g = h.Game();
    h.Click(330, 278);  // New game
    h.Step(150);
    ASSERT_EQ(h.State(), StatePlay);
    ASSERT_EQ(g.enteringEffectOn, 0);

    // The sign's text: the keys.
    h.PressKey(kAction);
    h.Step();
    h.ReleaseKey(kAction);
    h.PressKey(kReturn);
    h.Step();
    h.ReleaseKey(kReturn);
    ASSERT_EQ(h.State(), StateTextBox);
    h.Step();
    ASSERT_TRUE(h.WriteScreenshot(ScreenshotDir() + "level1_sign_keys.png"));
    h.PressKey(1);
    h.Step(2);
    h.ReleaseKey(1);
    h.Step();
    ASSERT_EQ(h.State(), StatePlay);

    // Three of the six levers pressed: three lamps lit, the door still shut.
    for (int lever = 12; lever < 15; ++lever) {
        auto* usable = dynamic_cast<CUsableActor*>(g.GetActor(0, lever));
        ASSERT_NE(usable, nullptr);
        g.TriggerLinkedActors(usable);
    }
    h.Step(3);
    ASSERT_TRUE(h.WriteScreenshot(ScreenshotDir() + "level1_room1.png"));

    // Room 2 as the player arrives: the gate shut, the save stone, the sign.
    g.currentRoom = 1;
    PlaceHero(*g.hero, 60.0f, static_cast<float>(gen::kHeroOnFloorY));
    h.Step(3);
    ASSERT_TRUE(h.WriteScreenshot(ScreenshotDir() + "level1_room2.png"));

    // The inventory with the folded bridge in it.
    g.currentRoom = 0;
    auto* bridge = CPickupItem::FromActor(g.GetActor(0, 5));
    ASSERT_NE(bridge, nullptr);
    ASSERT_EQ(bridge->GetName(), "MetalBridge");
    bridge->SetCollected();
    bridge->SetHidden(1);
    ASSERT_EQ(g.AddCarriedItem(0, 5), 1);
    g.inventoryForTarget = 0;
    ASSERT_EQ(g.InitInventory(), 1);
    h.Step(2);
    h.Click(197, 180);  // the first slot
    h.Step(2);
    ASSERT_EQ(h.State(), StateInventory);
    ASSERT_TRUE(h.WriteScreenshot(ScreenshotDir() + "level1_inventory.png"));
    EXPECT_FALSE(h.Ended());
}

}  // namespace
