#include <gtest/gtest.h>

#include <string>

#include "E2eSupport.h"
#include "actors/UsableActor.h"
#include "objects/Bridge.h"
#include "objects/PickupItem.h"
#include "tools/levels/LevelDesign.h"

// The whole game on the headless harness: from the main menu through every
// level by scripted keys to the final picture and back to the main menu.
namespace {

using namespace e2e;

constexpr int kInventory = 15;  // Tab

class PlayThrough : public RunningGame {
protected:

    // Holds a key until done() holds (at most limit frames), then lets go.
    bool Hold(int key, int limit, const std::function<bool()>& done) {
        h.PressKey(key);
        const bool ok = StepUntil(h, limit, done);
        h.ReleaseKey(key);
        return ok;
    }

    // The room's background as the screen shows it at (x, y).
    void ExpectBackgroundAt(int x, int y) {
        const std::string name = "level" + std::to_string(game->level) + "_room" +
                                 std::to_string(game->currentRoom + 1) + ".png";
        EXPECT_EQ(h.RawPixel(x, y), PicturePixel565(name, x, y - gen::kBackgroundTop))
            << name << " at " << x << "," << y;
    }

    // One frame with the key down.
    void Tap(int key) {
        h.PressKey(key);
        h.Step();
        h.ReleaseKey(key);
    }

    // In the inventory: selects the first slot, answers the selection, then
    // clicks Use.
    int SelectFirstSlotThenUse() {
        h.Step(2);
        h.Click(197, 180);  // the first slot
        h.Step(2);
        const int selection = game->inventorySelection;
        h.Click(572, 258);  // Use
        return selection;
    }

    int Carried() const { return game->carriedRooms.GetCount(); }
    std::string CarriedName(int i) const {
        CPickupItem* item = game->GetCarriedItem(i);
        return item != nullptr ? item->GetName() : "";
    }

    // Walks right through every room of the level to its exit, jumping when
    // something stops him and taking the teleports on the way; answers the
    // rooms passed and counts the jumps.
    int WalkLevelToExit(int* jumps) {
        int rooms = 1;
        int lastLeft = -1;
        h.PressKey(kRight);
        for (int frame = 0; frame < 3000 && h.State() != StateLevelComplete; ++frame) {
            if (h.Ended()) break;
            if (h.State() == StateTeleport) {
                h.ReleaseKey(kRight);
                EXPECT_TRUE(StepUntil(h, 300, [&] { return h.State() == StatePlay; }));
                EXPECT_TRUE(StepUntil(h, 60, [&] { return OnFeet(h); }));
                ++rooms;
                lastLeft = -1;
                h.PressKey(kRight);
                continue;
            }
            const int left = HeroBox(h).left;
            const bool stuck = left == lastLeft && OnFeet(h);
            lastLeft = left;
            if (stuck) {
                ++*jumps;
                h.PressKey(kJump);
                h.Step();
                h.ReleaseKey(kJump);
            } else {
                h.Step();
            }
        }
        h.ReleaseKey(kRight);
        EXPECT_EQ(h.State(), StateLevelComplete) << "stuck in level " << game->level << " room "
                                                 << game->currentRoom << " at x " << HeroBox(h).left;
        return rooms;
    }
};

// Level 1's gap: a running jump from the near side falls short into the pit,
// whose ladder leads back to where he came from, never across.
TEST_F(PlayThrough, Level1GapHoldsHimBackUntilTheBridgeIsLaid) {
    ASSERT_TRUE(StartNewGame(h));
    ASSERT_TRUE(Hold(kLeft, 200, [&] { return HeroBox(h).left <= gen::kGapRight; }));
    h.PressKey(kLeft);
    h.PressKey(kJump);
    h.Step();
    h.ReleaseKey(kJump);
    ASSERT_TRUE(StepUntil(h, 200, [&] { return OnFeet(h) && HeroBox(h).bottom > gen::kFloorTop; }));
    // Down in the gap the far side's wall holds him.
    h.Step(60);
    h.ReleaseKey(kLeft);
    EXPECT_GT(HeroBox(h).bottom, gen::kFloorTop);
    EXPECT_GE(HeroBox(h).left, gen::kGapLeft);
    EXPECT_GT(game->hero->GetEnergy(), 0.0f);

    ASSERT_TRUE(Hold(kRight, 200, [&] { return HeroBox(h).right >= gen::kGapRight - 1; }));
    ASSERT_TRUE(Hold(kUp, 200, [&] { return HeroBox(h).top == gen::kHeroOnFloorY; }));
    EXPECT_EQ(StateOfHero(h), HeroOnLadder);
    ASSERT_TRUE(Hold(kRight, 100, [&] { return HeroBox(h).left > gen::kGapRight + 5; }));
    h.Step(5);
    EXPECT_EQ(HeroBox(h).bottom, gen::kFloorTop - 1);
    EXPECT_TRUE(OnFeet(h));
}

TEST_F(PlayThrough, FromTheMainMenuToTheFinalPictureAndBack) {
    ASSERT_EQ(h.State(), StateMainMenu);
    ASSERT_TRUE(StartNewGame(h));

    // Level 1 begins standing at the start, by the sign.
    ASSERT_EQ(game->level, 1);
    ASSERT_EQ(game->currentRoom, 0);
    EXPECT_EQ(HeroBox(h).left, gen::kLevel1Start);
    EXPECT_EQ(HeroBox(h).top, gen::kHeroOnFloorY);
    EXPECT_FLOAT_EQ(game->hero->GetEnergy(), 100.0f);
    h.Step(2);
    EXPECT_EQ(StateOfHero(h), HeroStanding);
    EXPECT_EQ(game->target, game->GetActor(0, 0));
    ExpectBackgroundAt(320, 100);

    // The sign's menu reads its text in the text box; Escape leaves it, and
    // the menu that is open again.
    h.PressKey(kAction);
    h.Step();
    h.ReleaseKey(kAction);
    EXPECT_EQ(StateOfHero(h), HeroInMenu);
    h.PressKey(kReturn);
    h.Step();
    h.ReleaseKey(kReturn);
    EXPECT_EQ(h.State(), StateTextBox);
    EXPECT_EQ(game->textBoxText, "Jump the crate, climb the ladder, lay the bridge and find the pad.");
    h.Step();
    // Inside the panel, clear of its thin frame lines and of the text.
    EXPECT_TRUE(Near565(h.RawPixel(100, 270), StretchedPixel565("action_menu.jpg", RECT{50, 190, 590, 290}, 100, 270), 24));
    h.PressKey(kEscape);
    h.Step(2);
    h.ReleaseKey(kEscape);
    EXPECT_EQ(h.State(), StatePlay);
    EXPECT_EQ(StateOfHero(h), HeroWalking);
    h.Step();

    // Walk: the milk on the road is counted, not carried; the crate stops him.
    int lastLeft = HeroBox(h).left;
    ASSERT_TRUE(Hold(kRight, 200, [&] {
        const int left = HeroBox(h).left;
        const bool stuck = left == lastLeft && left > gen::kLevel1Start + 20;
        lastLeft = left;
        return stuck;
    }));
    EXPECT_EQ(game->milkCount, 1u);
    EXPECT_EQ(Carried(), 0);
    EXPECT_EQ(game->bannerText, "Milk");
    EXPECT_EQ(HeroBox(h).right, 394);  // one pixel short of the crate

    // Jump onto the crate.
    h.PressKey(kRight);
    h.PressKey(kJump);
    h.Step();
    h.ReleaseKey(kJump);
    EXPECT_EQ(StateOfHero(h), HeroJumping);
    int highest = HeroBox(h).top;
    ASSERT_TRUE(StepUntil(h, 120, [&] {
        highest = std::min(highest, static_cast<int>(HeroBox(h).top));
        return OnFeet(h) && HeroBox(h).bottom == 409;
    }));
    EXPECT_LE(highest, gen::kHeroOnFloorY - 30);
    EXPECT_GE(HeroBox(h).left, 378);
    h.ReleaseKey(kRight);
    EXPECT_FLOAT_EQ(game->hero->GetEnergy(), 100.0f);

    // Down the far side to the rope; up to its top, where the cake hangs; down again.
    ASSERT_TRUE(Hold(kRight, 200, [&] { return HeroBox(h).left >= 461; }));
    h.Step(40);
    EXPECT_EQ(HeroBox(h).bottom, gen::kFloorTop - 1);
    ASSERT_TRUE(Hold(kUp, 150, [&] { return HeroBox(h).top == 300; }));
    EXPECT_EQ(StateOfHero(h), HeroOnRope);
    EXPECT_EQ(HeroBox(h).left, 476 + 3 - 17);
    EXPECT_EQ(game->cakeCount, 1u);
    ASSERT_TRUE(Hold(kDown, 150, [&] { return OnFeet(h); }));
    ASSERT_TRUE(StepUntil(h, 10, [&] { return OnFeet(h) && HeroBox(h).bottom == gen::kFloorTop - 1; }));

    // Over the hamburger to the foot of the ladder.
    ASSERT_TRUE(Hold(kRight, 200, [&] { return HeroBox(h).left >= 513; }));
    h.Step();
    EXPECT_EQ(HeroBox(h).bottom, gen::kFloorTop - 1);
    EXPECT_EQ(game->hamburgerCount, 1u);

    // Climb until the ceiling stops him level with the ledge.
    ASSERT_TRUE(Hold(kUp, 150, [&] { return HeroBox(h).top == 350; }));
    EXPECT_EQ(StateOfHero(h), HeroOnLadder);
    const RECT onLadder = HeroBox(h);
    h.Step(3);
    EXPECT_EQ(HeroBox(h).top, onLadder.top);  // holds on the ladder

    // Step off onto the ledge and take the bridge lying there.
    ASSERT_TRUE(Hold(kRight, 200, [&] { return Carried() == 1; }));
    EXPECT_EQ(HeroBox(h).bottom, 380);
    EXPECT_EQ(CarriedName(0), "MetalBridge");
    EXPECT_EQ(game->carriedIndexes.Get(0) != nullptr ? *game->carriedIndexes.Get(0) : -1, 5);
    EXPECT_TRUE(game->GetActor(0, 5)->IsHidden());

    // Off the ledge's end: a short drop without harm.
    ASSERT_TRUE(Hold(kRight, 300, [&] { return HeroBox(h).left >= 601; }));
    h.Step(40);
    EXPECT_EQ(HeroBox(h).bottom, gen::kFloorTop - 1);
    EXPECT_FLOAT_EQ(game->hero->GetEnergy(), 100.0f);

    // Back left under the ledge, over the last levers, and over the crate.
    lastLeft = HeroBox(h).left;
    ASSERT_TRUE(Hold(kLeft, 400, [&] {
        const int left = HeroBox(h).left;
        const bool stuck = left == lastLeft && left < 500;
        lastLeft = left;
        return stuck;
    }));
    EXPECT_EQ(HeroBox(h).left, 436);
    h.PressKey(kLeft);
    h.PressKey(kJump);
    h.Step();
    h.ReleaseKey(kJump);
    ASSERT_TRUE(StepUntil(h, 120, [&] { return OnFeet(h) && HeroBox(h).bottom == 409; }));
    h.ReleaseKey(kLeft);

    // To the gap's near side, where the bridge's spot is the target.
    CActor* bridge = game->GetActor(0, 21);
    ASSERT_NE(bridge, nullptr);
    ASSERT_EQ(bridge->GetType(), TypeBridge);
    ASSERT_TRUE(Hold(kLeft, 300, [&] { return game->target == bridge; }));
    h.Step();
    EXPECT_EQ(game->target, bridge);
    EXPECT_GE(HeroBox(h).left, gen::kGapRight);
    EXPECT_EQ(HeroBox(h).bottom, gen::kFloorTop - 1);

    // The inventory key's inventory uses nothing on the target: Use there
    // leaves the bridge unlaid and the item carried; Back returns to play.
    Tap(kInventory);
    ASSERT_EQ(h.State(), StateInventory);
    EXPECT_EQ(game->inventoryForTarget, 0);
    EXPECT_EQ(SelectFirstSlotThenUse(), 0);
    h.Step(2);
    EXPECT_EQ(h.State(), StateInventory);
    EXPECT_EQ(Carried(), 1);
    EXPECT_EQ(static_cast<CBridge*>(bridge)->IsPlaced(), 0);
    h.Click(500, 406);  // Back
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    h.Step(2);
    ASSERT_EQ(game->target, bridge);

    // Its menu's Use opens the inventory for the target: MetalBridge, then Use.
    Tap(kAction);
    ASSERT_EQ(StateOfHero(h), HeroInMenu);
    Tap(kReturn);
    ASSERT_EQ(h.State(), StateInventory);
    EXPECT_EQ(game->inventoryForTarget, 1);
    CPickupItem* metalBridge = game->GetCarriedItem(0);
    ASSERT_NE(metalBridge, nullptr);
    const int keptAfterUse = metalBridge->IsKeptAfterUse();
    EXPECT_EQ(SelectFirstSlotThenUse(), 0);
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    EXPECT_EQ(keptAfterUse, 0);  // the level's items are used up
    EXPECT_EQ(Carried(), keptAfterUse ? 1 : 0);
    EXPECT_EQ(static_cast<CBridge*>(bridge)->IsPlaced(), 1);
    EXPECT_EQ(static_cast<CUsableActor*>(bridge)->IsActive(), 0);
    EXPECT_EQ(bridge->GetRect().left, gen::kGapLeft);
    EXPECT_EQ(bridge->GetRect().right, gen::kGapRight);
    h.Step(2);
    {
        const RECT laid = bridge->GetRect();
        const int x = (laid.left + laid.right) / 2, y = (laid.top + laid.bottom) / 2;
        EXPECT_EQ(h.RawPixel(x, y), StretchedPixel565("l1_bridge.png", laid, x, y));
        EXPECT_NE(h.RawPixel(x, y), PicturePixel565("level1_room1.png", x, y - gen::kBackgroundTop));
    }

    // Over the bridge, through the door the six levers opened, into the pad:
    // the teleport to the second room.
    ASSERT_TRUE(Hold(kLeft, 400, [&] {
        EXPECT_LT(HeroBox(h).bottom, gen::kFloorTop);  // never in the gap
        return h.State() == StateTeleport;
    }));
    EXPECT_LE(HeroBox(h).left, 100 - 17);
    EXPECT_EQ(h.CountPlays(gen::kBeamSound), 1);
    ASSERT_TRUE(StepUntil(h, 300, [&] { return h.State() == StatePlay; }));
    EXPECT_EQ(game->currentRoom, 1);
    EXPECT_EQ(h.CountPlays(gen::kArriveSound), 1);
    ASSERT_TRUE(StepUntil(h, 60, [&] { return OnFeet(h); }));
    EXPECT_EQ(HeroBox(h).left, 60);
    EXPECT_EQ(HeroBox(h).bottom, gen::kFloorTop - 1);
    h.Step();
    ExpectBackgroundAt(320, 100);

    // To the exit: the level-complete screen with its sound, then level 2.
    ASSERT_TRUE(Hold(kRight, 600, [&] { return h.State() == StateLevelComplete; }));
    EXPECT_EQ(game->milkCount, 2u);
    EXPECT_EQ(h.CountPlays("congratulations.wav"), 1);
    h.Step();
    {
        const gen::PictureEntry* done = GameCatalogue().FindPicture("congratulations.bmp");
        ASSERT_NE(done, nullptr);
        const int x = (640 - done->width) / 2 + done->width / 2;
        const int y = (442 - done->height) / 2 + 38 + done->height / 2;
        EXPECT_EQ(h.RawPixel(x, y), PicturePixel565("congratulations.bmp", done->width / 2, done->height / 2));
    }
    ASSERT_TRUE(StepUntil(h, 200, [&] { return h.State() == StatePlay && game->level == 2; }));
    EXPECT_EQ(Carried(), 0);
    EXPECT_EQ(game->milkCount, 0u);
    EXPECT_FLOAT_EQ(game->hero->GetEnergy(), 100.0f);

    // Levels 2 to 5: through every room to the exit, picking up the food and
    // the item lying on the road of each room.
    const int roomsOf[] = {0, 2, 2, 3, 2, 2};
    for (int level = 2; level <= 5; ++level) {
        ASSERT_EQ(game->level, level);
        ASSERT_TRUE(StepUntil(h, 400, [&] { return game->enteringEffectOn == 0; }));
        EXPECT_EQ(HeroBox(h).left, 40);
        h.Step();
        ExpectBackgroundAt(320, 100);
        int jumps = 0;
        EXPECT_EQ(WalkLevelToExit(&jumps), roomsOf[level]) << "level " << level;
        EXPECT_EQ(jumps, 1) << "level " << level;  // the crate of the first room
        EXPECT_EQ(Carried(), roomsOf[level]) << "level " << level;
        EXPECT_EQ(game->milkCount + game->cakeCount + game->hamburgerCount, static_cast<unsigned>(roomsOf[level]));
        EXPECT_FLOAT_EQ(game->hero->GetEnergy(), 100.0f);
        if (level < 5) {
            ASSERT_TRUE(StepUntil(h, 200, [&] { return h.State() == StatePlay && game->level == level + 1; }));
        }
    }

    // After the fifth level: the final picture, then a click to the main menu.
    ASSERT_TRUE(StepUntil(h, 200, [&] { return h.State() == StateFinalInfo; }));
    EXPECT_EQ(game->roomCount, 0);  // the finished game's level is released
    h.Step();
    EXPECT_TRUE(Near565(h.RawPixel(320, 200), StretchedPixel565("demoinfo.jpg", RECT{0, 0, 640, 480}, 320, 200), 40));
    h.Click(300, 300);
    EXPECT_EQ(h.State(), StateMainMenu);
    h.Step();
    EXPECT_FALSE(h.Ended());
}

}  // namespace
