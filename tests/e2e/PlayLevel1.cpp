#include <algorithm>

#include "LevelPlay.h"
#include "actors/UsableActor.h"
#include "objects/Bridge.h"
#include "objects/SwingGate.h"
#include "support/ScratchDir.h"
#include "tools/levels/Level1Layout.h"

// Level 1: the sign, the crate, the rope, the ledge's MetalBridge, the levers
// and their door, the bridge laid over the pit, and the exit in room 2.
namespace e2e {

namespace {
constexpr int kLevel1Slot = 1;
}  // namespace

void PlayLevel1(Player& p) {
    ASSERT_NO_FATAL_FAILURE(PlayLevel1ToRoom2(p));
    ASSERT_NO_FATAL_FAILURE(SaveAtLevel1SavePoint(p, kLevel1Slot));
    ASSERT_NO_FATAL_FAILURE(FinishLevel1FromRoom2(p));
}

void PlayLevel1ToRoom2(Player& p) {
    harness::Harness& h = p.h;
    CGame* game = p.game;

    // Level 1 begins standing at the start, by the sign.
    ASSERT_EQ(game->level, 1);
    ASSERT_EQ(game->currentRoom, 0);
    EXPECT_EQ(HeroBox(h).left, gen::kLevel1Start);
    EXPECT_EQ(HeroBox(h).top, gen::kHeroOnFloorY);
    EXPECT_FLOAT_EQ(game->hero->GetEnergy(), 100.0f);
    h.Step(2);
    EXPECT_EQ(StateOfHero(h), HeroStanding);
    EXPECT_EQ(game->target, game->GetActor(0, 0));
    p.ExpectBackgroundAt(320, 100);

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
    EXPECT_EQ(game->textBoxText, gen::kLevel1KeysText);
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
    ASSERT_TRUE(p.Hold(kRight, 200, [&] {
        const int left = HeroBox(h).left;
        const bool stuck = left == lastLeft && left > gen::kLevel1Start + 20;
        lastLeft = left;
        return stuck;
    }));
    EXPECT_EQ(game->milkCount, 1u);
    EXPECT_EQ(p.Carried(), 0);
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
    ASSERT_TRUE(p.Hold(kRight, 200, [&] { return HeroBox(h).left >= 461; }));
    h.Step(40);
    EXPECT_EQ(HeroBox(h).bottom, gen::kFloorTop - 1);
    ASSERT_TRUE(p.Hold(kUp, 150, [&] { return HeroBox(h).top == 300; }));
    EXPECT_EQ(StateOfHero(h), HeroOnRope);
    EXPECT_EQ(HeroBox(h).left, 476 + 3 - 17);
    EXPECT_EQ(game->cakeCount, 1u);
    ASSERT_TRUE(p.Hold(kDown, 150, [&] { return OnFeet(h); }));
    ASSERT_TRUE(StepUntil(h, 10, [&] { return OnFeet(h) && HeroBox(h).bottom == gen::kFloorTop - 1; }));

    // Over the hamburger to the foot of the ladder.
    ASSERT_TRUE(p.Hold(kRight, 200, [&] { return HeroBox(h).left >= 513; }));
    h.Step();
    EXPECT_EQ(HeroBox(h).bottom, gen::kFloorTop - 1);
    EXPECT_EQ(game->hamburgerCount, 1u);

    // Climb until the ceiling stops him level with the ledge.
    ASSERT_TRUE(p.Hold(kUp, 150, [&] { return HeroBox(h).top == 350; }));
    EXPECT_EQ(StateOfHero(h), HeroOnLadder);
    const RECT onLadder = HeroBox(h);
    h.Step(3);
    EXPECT_EQ(HeroBox(h).top, onLadder.top);  // holds on the ladder

    // Step off onto the ledge and take the bridge lying there.
    ASSERT_TRUE(p.Hold(kRight, 200, [&] { return p.Carried() == 1; }));
    EXPECT_EQ(HeroBox(h).bottom, 380);
    EXPECT_EQ(p.CarriedName(0), "MetalBridge");
    EXPECT_EQ(game->carriedIndexes.Get(0) != nullptr ? *game->carriedIndexes.Get(0) : -1, 5);
    EXPECT_TRUE(game->GetActor(0, 5)->IsHidden());

    // Off the ledge's end: a short drop without harm.
    ASSERT_TRUE(p.Hold(kRight, 300, [&] { return HeroBox(h).left >= 601; }));
    h.Step(40);
    EXPECT_EQ(HeroBox(h).bottom, gen::kFloorTop - 1);
    EXPECT_FLOAT_EQ(game->hero->GetEnergy(), 100.0f);

    // Back left under the ledge, over the last levers, and over the crate.
    lastLeft = HeroBox(h).left;
    ASSERT_TRUE(p.Hold(kLeft, 400, [&] {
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
    ASSERT_TRUE(p.Hold(kLeft, 300, [&] { return game->target == bridge; }));
    h.Step();
    EXPECT_EQ(game->target, bridge);
    EXPECT_GE(HeroBox(h).left, gen::kGapRight);
    EXPECT_EQ(HeroBox(h).bottom, gen::kFloorTop - 1);

    // The inventory key's inventory uses nothing on the target: Use there
    // leaves the bridge unlaid and the item carried; Back returns to play.
    p.Tap(kInventory);
    ASSERT_EQ(h.State(), StateInventory);
    EXPECT_EQ(game->inventoryForTarget, 0);
    EXPECT_EQ(p.SelectFirstSlotThenUse(), 0);
    h.Step(2);
    EXPECT_EQ(h.State(), StateInventory);
    EXPECT_EQ(p.Carried(), 1);
    EXPECT_EQ(static_cast<CBridge*>(bridge)->IsPlaced(), 0);
    h.Click(500, 406);  // Back
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    h.Step(2);
    ASSERT_EQ(game->target, bridge);

    // Its menu's Use opens the inventory for the target: MetalBridge, then Use.
    p.Tap(kAction);
    ASSERT_EQ(StateOfHero(h), HeroInMenu);
    p.Tap(kReturn);
    ASSERT_EQ(h.State(), StateInventory);
    EXPECT_EQ(game->inventoryForTarget, 1);
    CPickupItem* metalBridge = game->GetCarriedItem(0);
    ASSERT_NE(metalBridge, nullptr);
    const int keptAfterUse = metalBridge->IsKeptAfterUse();
    EXPECT_EQ(p.SelectFirstSlotThenUse(), 0);
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    EXPECT_EQ(keptAfterUse, 0);  // the level's items are used up
    EXPECT_EQ(p.Carried(), keptAfterUse ? 1 : 0);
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
    ASSERT_TRUE(p.Hold(kLeft, 400, [&] {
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
    p.ExpectBackgroundAt(320, 100);
}

void SaveAtLevel1SavePoint(Player& p, int slot) {
    harness::Harness& h = p.h;
    CGame* game = p.game;
    ASSERT_EQ(game->currentRoom, 1);
    CActor* point = nullptr;
    for (CActor* a : game->roomActors[1])
        if (a->GetType() == TypeSavePoint) point = a;
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(p.Hold(kRight, 200, [&] { return game->target == point; }));
    h.Step(2);
    ASSERT_EQ(game->target, point);
    // Its menu's one entry opens the save window.
    p.Tap(kAction);
    ASSERT_EQ(StateOfHero(h), HeroInMenu);
    p.Tap(kReturn);
    ASSERT_EQ(h.State(), StateSaveGame);
    h.Step();
    h.Click(200, 116 + 45 * slot);
    h.Step();
    h.Click(530, 350);  // OK
    h.Step();
    ASSERT_EQ(h.State(), StatePlay);
    EXPECT_TRUE(harness::Exists(game->SaveFilePath(slot)));
    h.Step(2);
}

void FinishLevel1FromRoom2(Player& p) {
    harness::Harness& h = p.h;
    CGame* game = p.game;
    ASSERT_EQ(game->currentRoom, 1);
    CSwingGate* gate = nullptr;
    for (CActor* a : game->roomActors[1])
        if (a->GetType() == TypeSwingGate) gate = static_cast<CSwingGate*>(a);
    ASSERT_NE(gate, nullptr);

    // The gate, still closed, bars the road to the exit.
    int lastLeft = -1;
    ASSERT_TRUE(p.Hold(kRight, 400, [&] {
        const int left = HeroBox(h).left;
        const bool stuck = left == lastLeft && left > 400;
        lastLeft = left;
        return stuck;
    }));
    EXPECT_EQ(HeroBox(h).right, gen::kLevel1Gate.left - 1);
    EXPECT_EQ(gate->GetRect().left, gen::kLevel1Gate.left);
    EXPECT_EQ(gate->GetRect().bottom, gen::kLevel1Gate.bottom);

    // Back to the ladder, up to the ledge and over its lever: the gate swings up.
    ASSERT_TRUE(p.Hold(kLeft, 400, [&] { return HeroBox(h).left <= 203; }));
    h.Step(2);
    ASSERT_TRUE(p.Hold(kUp, 150, [&] { return HeroBox(h).top == 350; }));
    EXPECT_EQ(StateOfHero(h), HeroOnLadder);
    ASSERT_TRUE(p.Hold(kRight, 200, [&] { return HeroBox(h).left >= gen::kLevel1GateLever; }));
    EXPECT_EQ(HeroBox(h).bottom, gen::kLedgeTop - 1);
    ASSERT_TRUE(StepUntil(h, 60, [&] { return gate->GetRect().bottom < gen::kLevel1Gate.bottom; }));
    // Swung, it hangs clear above the road.
    EXPECT_LT(gate->GetRect().bottom, gen::kHeroOnFloorY);

    // Off the ledge and on to the exit: the level-complete screen with its sound.
    ASSERT_TRUE(p.Hold(kRight, 600, [&] { return h.State() == StateLevelComplete; }));
    EXPECT_EQ(h.CountPlays("congratulations.wav"), 1);
    h.Step();
    {
        const gen::PictureEntry* done = GameCatalogue().FindPicture("congratulations.bmp");
        ASSERT_NE(done, nullptr);
        const int x = (640 - done->width) / 2 + done->width / 2;
        const int y = (442 - done->height) / 2 + 38 + done->height / 2;
        EXPECT_EQ(h.RawPixel(x, y), PicturePixel565("congratulations.bmp", done->width / 2, done->height / 2));
    }
}

namespace {

// Saved at the save point, the program ended; started again in the same
// program directory, the main menu's Load game resumes the level there and
// it is finished from where it was saved.
TEST(Level1SaveAndRestart, TheSlotResumesInRoomTwoAndTheLevelIsFinished) {
    std::string saved;
    int milk = 0;
    {
        harness::Harness h;
        ASSERT_EQ(h.Start(), harness::kRunning);
        ASSERT_TRUE(StartNewGame(h));
        Player p(h);
        ASSERT_NO_FATAL_FAILURE(PlayLevel1ToRoom2(p));
        ASSERT_NO_FATAL_FAILURE(SaveAtLevel1SavePoint(p, 4));
        milk = static_cast<int>(h.Game().milkCount);
        saved = ScratchDir::ReadAll(h.Game().SaveFilePath(4));
        h.Close();
        ASSERT_TRUE(h.Ended());
    }
    harness::Harness h;
    ASSERT_TRUE(harness::WriteFile(h.Dir() + "s4.sav", saved));
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Step();
    h.Click(326, 299);  // Load game
    h.Step();
    ASSERT_EQ(h.State(), StateLoadGame);
    h.Click(200, 116 + 45 * 4);
    h.Step();
    h.Click(530, 350);  // OK
    ASSERT_TRUE(StepUntil(h, 5, [&] { return h.State() == StatePlay; }));
    CGame& game = h.Game();
    EXPECT_EQ(game.level, 1);
    EXPECT_EQ(game.currentRoom, 1);
    EXPECT_EQ(static_cast<int>(game.milkCount), milk);
    EXPECT_EQ(game.carriedIndexes.GetCount(), 0);
    ASSERT_TRUE(StepUntil(h, 30, [&] { return OnFeet(h); }));
    Player p(h);
    ASSERT_NO_FATAL_FAILURE(FinishLevel1FromRoom2(p));
}

}  // namespace
}  // namespace e2e
