// Level 3 as a player meets it, written as screenshots (PNG files in
// "screenshots/" beside the test program) for a person to look at: the three
// rooms with every object a player uses in sight, the lift at both ends, the
// crate pushed over its lever, the signs' texts and the assembly's close-up
// as it opens.
#include <gtest/gtest.h>

#include <string>

#include "actors/UsableActor.h"
#include "objects/AssemblyPuzzle.h"
#include "objects/PickupItem.h"
#include "objects/Shuttle.h"
#include "shell/Game.h"
#include "support/Harness.h"
#include "support/ScreenshotDir.h"
#include "tools/levels/Level3.h"
#include "world/Hero.h"
#include "world/HeroBox.h"

namespace {

namespace l3 = gen::level3;

constexpr int kReturn = 28, kAction = 56, kEscape = 1, kRight = 205;

class Level3Shots : public ::testing::Test {
protected:
    harness::Harness h;
    CGame* g = nullptr;

    void SetUp() override {
        ASSERT_EQ(h.Start(), harness::kRunning);
        g = &h.Game();
        h.Click(330, 278);  // New game
        h.Step(150);
        ASSERT_EQ(h.State(), StatePlay);
        g->level = 3;
        g->state = StateLoadLevel;
        for (int i = 0; i < 600 && (h.State() != StatePlay || g->enteringEffectOn); ++i) h.Step();
        ASSERT_EQ(g->level, 3);
        ASSERT_EQ(h.State(), StatePlay);
    }

    void Shot(const std::string& name) { ASSERT_TRUE(h.WriteScreenshot(ScreenshotDir() + name)); }

    void Put(int room, int x, int y) {
        g->currentRoom = room;
        PlaceHero(*g->hero, static_cast<float>(x), static_cast<float>(y));
        g->hero->SetState(HeroStanding);
        h.Step(3);
    }

    void Tap(int key) {
        h.PressKey(key);
        h.Step();
        h.ReleaseKey(key);
    }

    // The text of the sign the hero stands at, in its box.
    void ReadSign(int room, int x, const std::string& name) {
        Put(room, x, gen::kHeroOnFloorY);
        ASSERT_NE(g->target, nullptr) << name;
        Tap(kAction);
        Tap(kReturn);
        ASSERT_EQ(h.State(), StateTextBox) << name;
        h.Step();
        Shot(name);
        h.PressKey(kEscape);
        h.Step(2);
        h.ReleaseKey(kEscape);
        h.Step(2);
        ASSERT_EQ(h.State(), StatePlay);
    }
};

TEST_F(Level3Shots, EveryRoomTheLiftTheSignsAndTheAssembly) {
    // The yard: the lift resting at the floor, then at the ledge.
    auto* lift = dynamic_cast<CMovingBlock*>(g->GetActor(0, l3::kYardLift - 1));
    ASSERT_NE(lift, nullptr);
    Put(0, l3::kLiftWaitLeft, gen::kHeroOnFloorY);
    for (int i = 0; i < 3000 && !(lift->IsPausing() && lift->GetRect().top == l3::kLift.top); ++i) h.Step();
    Shot("level3_room1_lift_down.png");
    for (int i = 0; i < 3000 && !(lift->IsPausing() && lift->GetRect().top == l3::kDoorLedge.top); ++i) h.Step();
    Shot("level3_room1_lift_up.png");

    // The crate pushed under the shelf, over its lever: the pit covered.
    CActor* crate = g->GetActor(0, l3::kYardCrate - 1);
    ASSERT_NE(crate, nullptr);
    Put(0, 40, gen::kHeroOnFloorY);
    h.PressKey(kRight);
    for (int i = 0; i < 600 && crate->GetRect().left != l3::kShelf.left; ++i) h.Step();
    h.ReleaseKey(kRight);
    h.Step(3);
    ASSERT_EQ(crate->GetRect().left, l3::kShelf.left);
    Shot("level3_room1_crate_pushed.png");

    ReadSign(0, 30, "level3_sign_yard.png");
    ReadSign(0, l3::kClueSign.left, "level3_sign_code.png");

    // The hall, and the workshop with its timed step shown.
    Put(1, 60, gen::kHeroOnFloorY);
    Shot("level3_room2.png");
    ReadSign(1, 100, "level3_sign_hall.png");
    Put(2, 60, gen::kHeroOnFloorY);
    ReadSign(2, 20, "level3_sign_workshop.png");
    g->GetActor(2, 8)->SetHidden(0);
    h.Step(2);
    Shot("level3_room3.png");

    // Every part carried, at the picture's frame: its close-up as it opens.
    int parts = 0;
    for (int room = 0; room < 3; ++room) {
        for (int i = 0; CActor* a = g->GetActor(room, i); ++i) {
            CPickupItem* item = CPickupItem::FromActor(a);
            if (item == nullptr || item->GetName().rfind("Puzzle Part ", 0) != 0) continue;
            item->SetCollected();
            item->SetHidden(1);
            ASSERT_EQ(g->AddCarriedItem(room, i), 1);
            ++parts;
        }
    }
    ASSERT_EQ(parts, CAssemblyPuzzle::kParts);
    Put(1, CAssemblyPuzzle::kPuzzleRect.left - kHeroWidth, l3::kAssemblyLedge.top - 31);
    ASSERT_NE(g->target, nullptr);
    Tap(kAction);
    Tap(kReturn);
    ASSERT_EQ(h.State(), StateCloseUp);
    h.Step(2);
    Shot("level3_assembly.png");
    EXPECT_FALSE(h.Ended());
}

}  // namespace
