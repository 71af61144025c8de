// Level 2 as a player meets it, written as screenshots (PNG files in
// "screenshots/" beside the test program) for a person to look at: each room
// as he arrives, the water on the fire and the fire out, the plaque unbolted and the
// trophies' close-up.
#include <gtest/gtest.h>

#include <string>

#include "actors/UsableActor.h"
#include "objects/PickupItem.h"
#include "shell/Game.h"
#include "support/Harness.h"
#include "tools/levels/Level2.h"
#include "tools/levels/LevelDesign.h"
#include "world/Hero.h"
#include "world/HeroBox.h"
#include "support/ScreenshotDir.h"

namespace {

constexpr int kReturn = 28, kAction = 56;

bool StepUntil(harness::Harness& h, int limit, const std::function<bool()>& done) {
    for (int i = 0; i < limit && !done(); ++i)
        if (h.Ended() || h.Step() == 0) return false;
    return done();
}

TEST(Level2Screenshots, EachRoomTheFireOutThePlaqueAndThePedestals) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    CGame& g = h.Game();
    h.Click(330, 278);  // New game
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    g.level = 2;
    g.state = StateLoadLevel;
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay && g.level == 2; }));
    ASSERT_TRUE(StepUntil(h, 400, [&] { return g.enteringEffectOn == 0; }));

    const std::string dir = ScreenshotDir();
    ASSERT_TRUE(h.WriteScreenshot(dir + "level2_room1.png"));
    for (int room = 1; room < 3; ++room) {
        g.currentRoom = room;
        PlaceHero(*g.hero, 60.0f, static_cast<float>(gen::kHeroOnFloorY));
        h.Step(3);
        ASSERT_TRUE(h.WriteScreenshot(dir + "level2_room" + std::to_string(room + 1) + ".png"));
    }

    // The fire put out: the water pours from its spout, then the ledge is clear.
    g.currentRoom = 0;
    PlaceHero(*g.hero, 240.0f, static_cast<float>(gen::kHeroOnFloorY));
    CActor* fire = g.GetActor(0, gen::level2::kRoom1Actors);
    ASSERT_NE(fire, nullptr);
    fire->Trigger(nullptr);
    h.Step(30);
    ASSERT_TRUE(h.WriteScreenshot(dir + "level2_room1_water.png"));
    ASSERT_TRUE(StepUntil(h, 400, [&] { return fire->IsHidden() == 1; }));
    h.Step(2);
    ASSERT_TRUE(h.WriteScreenshot(dir + "level2_room1_fire_out.png"));

    // The plaque unbolted: its cover off the writing, lying on the ledge.
    g.currentRoom = 1;
    PlaceHero(*g.hero, 60.0f, static_cast<float>(gen::kHeroOnFloorY));
    auto* plaque = dynamic_cast<CUsableActor*>(g.GetActor(1, gen::level2::kPlaqueActor - 1));
    ASSERT_NE(plaque, nullptr);
    g.TriggerLinkedActors(plaque);
    h.Step(3);
    ASSERT_TRUE(h.WriteScreenshot(dir + "level2_room2_unbolted.png"));

    // The trophies carried to the pedestals: the close-up opens on them.
    for (int room = 0; room < 3; ++room)
        for (int i = 0; i < g.roomActors[room].GetCount(); ++i) {
            auto* item = CPickupItem::FromActor(g.GetActor(room, i));
            if (item == nullptr || item->GetName().rfind("Trophy ", 0) != 0) continue;
            item->SetCollected();
            item->SetHidden(1);
            ASSERT_EQ(g.AddCarriedItem(room, i), 1);
        }
    PlaceHero(*g.hero, 150.0f, static_cast<float>(gen::level2::kHallLedgeTop - 31));
    h.Step(3);
    ASSERT_EQ(g.target, g.GetActor(1, static_cast<int>(gen::level2::kDoorActor) + 1));
    h.PressKey(kAction);
    h.Step();
    h.ReleaseKey(kAction);
    h.PressKey(kReturn);
    h.Step();
    h.ReleaseKey(kReturn);
    ASSERT_TRUE(StepUntil(h, 10, [&] { return h.State() == StateCloseUp; }));
    h.Step(2);
    ASSERT_TRUE(h.WriteScreenshot(dir + "level2_pedestals_closeup.png"));
    EXPECT_FALSE(h.Ended());
}

}  // namespace
