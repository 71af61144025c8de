#include <algorithm>
#include <array>

#include "LevelPlay.h"
#include "actors/ActionMenu.h"
#include "core/FrameTimer.h"
#include "objects/CrumblingPlatform.h"
#include "platform/Files.h"
#include "objects/DynamiteDoor.h"
#include "objects/ExamineObject.h"
#include "objects/GasCloud.h"
#include "objects/MysticStonesPuzzle.h"
#include "objects/Piston.h"
#include "objects/SinkingPlatform.h"
#include "objects/SlidingDoor.h"
#include "tools/levels/Level4Design.h"
#include "world/HeroBox.h"

// Level 4: the stones of rooms 1 and 2, the piston and the crumbling step,
// the mystic stones close-up up on the ledge, the dynamite door and the altar
// beyond it, the lift of room 3 and the gas mask, then the save point on the
// ledge, the mask on the cloud, down the ladder through the gas and the exit.
namespace e2e {
namespace {

bool Carries(Player& p, const std::string& name) {
    for (int i = 0; i < p.Carried(); ++i)
        if (p.CarriedName(i) == name) return true;
    return false;
}

// Opens the target's menu and takes its first entry.
void FirstEntry(Player& p) {
    p.Tap(kAction);
    ASSERT_EQ(StateOfHero(p.h), HeroInMenu);
    p.Tap(kReturn);
}

// The first entry of the target's menu, then the first carried item used on it.
void UseFirstItem(Player& p) {
    ASSERT_NO_FATAL_FAILURE(FirstEntry(p));
    ASSERT_EQ(p.h.State(), StateInventory);
    EXPECT_EQ(p.SelectFirstSlotThenUse(), 0);
    ASSERT_TRUE(StepUntil(p.h, 30, [&] { return p.h.State() == StatePlay; }));
}

void Centre(harness::Harness& h, const RECT& r) { h.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

// The close-up from its start: each tile picked up, turned upright and put
// on its cell, then OK and Take it.
void SolveStones(Player& p, CMysticStonesPuzzle& puzzle) {
    harness::Harness& h = p.h;
    Centre(h, CMysticStonesPuzzle::kTakeItSpot);  // before OK: nothing
    ASSERT_EQ(h.State(), StateCloseUp);
    for (int t = 0; t < CMysticStonesPuzzle::kTiles; ++t) {
        if (puzzle.TurnsOf(t) != 0) {
            Centre(h, puzzle.PositionRect(puzzle.PositionOf(t)));
            ASSERT_EQ(puzzle.GetSelectedTile(), t + 1);
            while (puzzle.TurnsOf(t) != 0) Centre(h, CMysticStonesPuzzle::kRotateSpot);
            Centre(h, puzzle.PositionRect(puzzle.PositionOf(t)));
        }
        if (puzzle.PositionOf(t) != t + 3) {
            Centre(h, puzzle.PositionRect(puzzle.PositionOf(t)));
            Centre(h, puzzle.PositionRect(t + 3));
        }
        ASSERT_EQ(puzzle.PositionOf(t), t + 3) << t;
    }
    Centre(h, CCloseUpPuzzle::kOkSpot);
    ASSERT_EQ(puzzle.IsSolved(), 1);
    ASSERT_EQ(h.State(), StateCloseUp);
    Centre(h, CMysticStonesPuzzle::kTakeItSpot);
    ASSERT_EQ(h.State(), StatePlay);
}

// From the level's start to the first room's ledge over the gas, every
// stone, the dynamite and the mask gathered and the stone laid on the altar.
void PlayToTheLedge(Player& p) {
    harness::Harness& h = p.h;
    CGame* game = p.game;
    ASSERT_EQ(game->level, 4);
    ASSERT_EQ(game->currentRoom, 0);
    h.Step();
    p.ExpectBackgroundAt(320, 100);

    // Room 1: the first stone and the dynamite on the way to the pad.
    ASSERT_TRUE(p.Hold(kRight, 900, [&] { return h.State() == StateTeleport; }));
    EXPECT_TRUE(Carries(p, gen::MysticStonesName(1)));
    EXPECT_TRUE(Carries(p, "Dinamite"));
    EXPECT_EQ(game->milkCount, 1u);
    ASSERT_TRUE(StepUntil(h, 300, [&] { return h.State() == StatePlay; }));
    ASSERT_EQ(game->currentRoom, 1);
    ASSERT_TRUE(StepUntil(h, 60, [&] { return OnFeet(h); }));

    // Room 2: over the crumbling step, which gives way behind him.
    auto* step = FindInRoom<CCrumblingPlatform>(*game, 1);
    auto* piston = FindInRoom<CPiston>(*game, 1);
    ASSERT_NE(step, nullptr);
    ASSERT_NE(piston, nullptr);
    ASSERT_TRUE(p.Hold(kRight, 300, [&] { return HeroBox(h).left >= gen::kL4StepSave.left; }));
    EXPECT_EQ(step->IsTriggered(), 1);
    ASSERT_TRUE(StepUntil(h, 120, [&] { return step->IsFinished() == 1; }));
    EXPECT_TRUE(step->IsHidden());
    // Under the piston while it rests drawn back into its base.
    ASSERT_TRUE(StepUntil(h, 400, [&] { return piston->IsPaused() && piston->GetRect().bottom <= 71; }));
    const float beforePiston = game->hero->GetEnergy();
    ASSERT_TRUE(p.Hold(kRight, 200, [&] { return HeroBox(h).left > gen::kL4PistonLeft + 25; }));
    EXPECT_FLOAT_EQ(game->hero->GetEnergy(), beforePiston);
    // On past the ladder and the spider to the third stone, then back.
    ASSERT_TRUE(p.Hold(kRight, 600, [&] { return Carries(p, gen::MysticStonesName(3)); }));
    EXPECT_TRUE(Carries(p, gen::MysticStonesName(2)));
    ASSERT_TRUE(p.Hold(kLeft, 600, [&] { return HeroBox(h).left <= gen::kL4LowLadderLeft + 10; }));
    h.Step(2);
    ASSERT_TRUE(p.Hold(kUp, 300, [&] { return HeroBox(h).top == gen::kL4DoorLedgeTop - 31; }));
    ASSERT_TRUE(p.Hold(kRight, 100, [&] { return HeroBox(h).left >= gen::kL4HighLadderLeft + 2; }));
    h.Step(3);
    ASSERT_EQ(HeroBox(h).bottom, gen::kL4DoorLedgeTop - 1);
    ASSERT_TRUE(p.Hold(kUp, 300, [&] { return HeroBox(h).top == gen::kL4PuzzleLedgeTop - 31; }));
    auto* puzzle = FindInRoom<CMysticStonesPuzzle>(*game, 1);
    ASSERT_NE(puzzle, nullptr);
    ASSERT_TRUE(p.Hold(kRight, 300, [&] { return Carries(p, gen::MysticStonesName(4)); }));
    ASSERT_TRUE(p.Hold(kLeft, 300, [&] { return game->target == puzzle; }));
    h.Step(2);
    ASSERT_EQ(game->target, puzzle);
    ASSERT_EQ(puzzle->GetMenu()->GetItem(0)->GetState(), MenuItemEnabled);
    ASSERT_NO_FATAL_FAILURE(FirstEntry(p));
    ASSERT_EQ(h.State(), StateCloseUp);
    ASSERT_NO_FATAL_FAILURE(SolveStones(p, *puzzle));
    EXPECT_FALSE(Carries(p, gen::MysticStonesName(1)));
    EXPECT_TRUE(Carries(p, "MysticStone"));
    EXPECT_EQ(puzzle->IsActive(), 0);

    // Down to the door's ledge and blow the door up.
    ASSERT_TRUE(p.Hold(kLeft, 200, [&] { return HeroBox(h).left <= gen::kL4HighLadderLeft + 12; }));
    ASSERT_TRUE(p.Hold(kDown, 400, [&] { return OnFeet(h) && HeroBox(h).bottom == gen::kL4DoorLedgeTop - 1; }));
    auto* door = FindInRoom<CDynamiteDoor>(*game, 1);
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(p.Hold(kRight, 200, [&] { return game->target == door; }));
    h.Step();
    const int explosionsBefore = h.CountPlays("explosion1.wav");
    ASSERT_NO_FATAL_FAILURE(UseFirstItem(p));
    EXPECT_EQ(door->IsActive(), 0);
    EXPECT_FALSE(Carries(p, "Dinamite"));
    ASSERT_TRUE(StepUntil(h, 200, [&] { return door->IsExploding() == 0; }));
    EXPECT_EQ(h.CountPlays("explosion1.wav"), explosionsBefore + 1);

    // Walking on over the rubble, which lies in the ledge, to the altar.
    auto* altar = FindInRoom<CExamineObject>(*game, 1);
    ASSERT_NE(altar, nullptr);
    ASSERT_TRUE(p.Hold(kRight, 300, [&] { return game->target == altar; }));
    EXPECT_EQ(HeroBox(h).bottom, gen::kL4DoorLedgeTop - 1);
    h.Step();
    ASSERT_EQ(p.CarriedName(0), "MysticStone");
    // Its first entry reads the altar, the second lays the stone.
    p.Tap(kAction);
    ASSERT_EQ(StateOfHero(h), HeroInMenu);
    p.Tap(kDown);
    ASSERT_EQ(altar->GetMenu()->GetSelection(), 1);
    p.Tap(kReturn);
    ASSERT_EQ(h.State(), StateInventory);
    EXPECT_EQ(p.SelectFirstSlotThenUse(), 0);
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    EXPECT_EQ(altar->GetMenu()->GetItem(2)->GetState(), MenuItemEnabled);  // its picture
    EXPECT_EQ(altar->GetMenu()->GetItem(1)->GetState(), MenuItemDisabled);  // drawn with the stone
    auto* altarDoor = FindInRoom<CSlidingDoor>(*game, 1);
    ASSERT_NE(altarDoor, nullptr);
    EXPECT_EQ(altarDoor->IsActive(), 0);
    ASSERT_TRUE(p.Hold(kRight, 600, [&] { return h.State() == StateTeleport; }));
    ASSERT_TRUE(StepUntil(h, 300, [&] { return h.State() == StatePlay; }));
    ASSERT_EQ(game->currentRoom, 2);
    ASSERT_TRUE(StepUntil(h, 60, [&] { return OnFeet(h); }));

    // Room 3: onto the lift, which the railing stops him on; down with it.
    auto* lift = FindInRoom<CSinkingPlatform>(*game, 2);
    ASSERT_NE(lift, nullptr);
    int lastLeft = -1;
    ASSERT_TRUE(p.Hold(kRight, 300, [&] {
        const bool stuck = HeroBox(h).left == lastLeft && HeroBox(h).left > gen::kL4LiftLeft;
        lastLeft = HeroBox(h).left;
        return stuck;
    }));
    ASSERT_TRUE(StepUntil(h, 60, [&] { return lift->IsSinking() == 1; }));
    ASSERT_TRUE(StepUntil(h, 400, [&] { return HeroBox(h).top > gen::kL4RailBottom; }));
    // Under the railing, past the bouncing stone, the mask on the way, to the pad.
    ASSERT_TRUE(p.Hold(kRight, 600, [&] { return h.State() == StateTeleport; }));
    EXPECT_TRUE(Carries(p, "GasMask"));
    ASSERT_TRUE(StepUntil(h, 300, [&] { return h.State() == StatePlay; }));
    ASSERT_EQ(game->currentRoom, 0);
    ASSERT_TRUE(StepUntil(h, 60, [&] { return OnFeet(h); }));
    EXPECT_EQ(HeroBox(h).bottom, gen::kL4LedgeTop - 1);
}

// From the ledge down the ladder to the pit's floor.
void ClimbIntoTheGas(Player& p) {
    harness::Harness& h = p.h;
    ASSERT_TRUE(p.Hold(kRight, 200, [&] { return HeroBox(h).left >= gen::kL4GasLadderLeft + 5; }));
    ASSERT_TRUE(p.Hold(kDown, 400, [&] { return OnFeet(h) && HeroBox(h).bottom == gen::kL4PitFloor - 1; }));
}

}  // namespace

void PlayLevel4(Player& p) {
    harness::Harness& h = p.h;
    CGame* game = p.game;
    ASSERT_NO_FATAL_FAILURE(PlayToTheLedge(p));

    // The save point on the ledge, before the gas.
    ASSERT_TRUE(p.Hold(kLeft, 200, [&] { return game->target == game->GetActor(0, 7); }));
    h.Step();
    ASSERT_NO_FATAL_FAILURE(FirstEntry(p));
    ASSERT_EQ(h.State(), StateSaveGame);
    h.Step(2);
    h.Click(300, 116);  // slot 0
    h.Click(538, 350);  // OK
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    EXPECT_TRUE(plat::IsRegularFile(game->SaveFilePath(0)));

    // At the entry the cloud is the target: the mask goes on.
    auto* cloud = FindInRoom<CGasCloud>(*game, 0);
    ASSERT_NE(cloud, nullptr);
    ASSERT_TRUE(p.Hold(kRight, 300, [&] { return game->target == cloud; }));
    h.Step();
    ASSERT_EQ(p.CarriedName(0), "GasMask");
    ASSERT_NO_FATAL_FAILURE(UseFirstItem(p));
    EXPECT_EQ(cloud->IsActive(), 0);

    // Through the gas without loss, to the exit.
    const float energy = game->hero->GetEnergy();
    EXPECT_GT(energy, 0.0f);
    ASSERT_NO_FATAL_FAILURE(ClimbIntoTheGas(p));
    EXPECT_EQ(cloud->IsHeroInGas(*game->hero), 1);
    h.Step(30);
    EXPECT_FLOAT_EQ(game->hero->GetEnergy(), energy);
    ASSERT_TRUE(p.Hold(kRight, 200, [&] { return h.State() == StateLevelComplete; }));
    EXPECT_FLOAT_EQ(game->hero->GetEnergy(), energy);
}

TEST(Level4, PlaysFromItsStartToTheExit) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 4));
    Player p(h);
    ASSERT_NO_FATAL_FAILURE(PlayLevel4(p));
}

// Without the mask the gas costs ten energy a second.
TEST(Level4, TheGasWithoutTheMaskCostsTenASecond) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 4));
    Player p(h);
    ASSERT_NO_FATAL_FAILURE(PlayToTheLedge(p));
    ASSERT_NO_FATAL_FAILURE(ClimbIntoTheGas(p));
    CGame& game = h.Game();
    const float before = game.hero->GetEnergy();
    h.Step(30);
    const float second = 30 * game.frameTimer->GetFrameTime();
    EXPECT_NEAR(before - game.hero->GetEnergy(), 10.0f * second, 0.01f);
}

// Puts the hero on his feet at (x, top) of the room (0-based).
void PlaceOnFeet(harness::Harness& h, int room, int x, int top) {
    CGame& game = h.Game();
    game.currentRoom = room;
    PlaceHero(*game.hero, static_cast<float>(x), static_cast<float>(top));
    ASSERT_TRUE(StepUntil(h, 30, [&] { return OnFeet(h); }));
    h.Step(2);
}

// Standing at the altar: its second entry, the stone chosen in the inventory.
void LayTheStone(Player& p) {
    harness::Harness& h = p.h;
    auto* altar = FindInRoom<CExamineObject>(*p.game, 1);
    ASSERT_NE(altar, nullptr);
    ASSERT_EQ(p.game->target, altar);
    p.Tap(kAction);
    ASSERT_EQ(StateOfHero(h), HeroInMenu);
    p.Tap(kDown);
    p.Tap(kReturn);
    ASSERT_EQ(h.State(), StateInventory);
    int slot = 0;
    while (slot < p.Carried() && p.CarriedName(slot) != "MysticStone") ++slot;
    ASSERT_LT(slot, 7);
    h.Step(2);
    h.Click(197 + 51 * slot, 180);
    h.Step(2);
    ASSERT_EQ(p.game->inventorySelection, slot);
    h.Click(572, 258);  // Use
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
}

// Leaving room 2 early costs nothing: its pad by the arrival leads back to
// room 1, and the pad on to room 3 stays shut behind the altar's door until
// the stone is laid, so room 3 is never met without it.
TEST(Level4, RoomTwoLeadsBackAndKeepsTheWayOnShutUntilTheStoneIsLaid) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 4));
    Player p(h);
    CGame& game = h.Game();
    ASSERT_TRUE(p.Hold(kRight, 900, [&] { return h.State() == StateTeleport; }));
    ASSERT_TRUE(StepUntil(h, 300, [&] { return h.State() == StatePlay; }));
    ASSERT_EQ(game.currentRoom, 1);
    ASSERT_TRUE(p.Hold(kLeft, 300, [&] { return h.State() == StateTeleport; }));
    ASSERT_TRUE(StepUntil(h, 300, [&] { return h.State() == StatePlay; }));
    ASSERT_EQ(game.currentRoom, 0);
    ASSERT_TRUE(StepUntil(h, 60, [&] { return OnFeet(h); }));
    EXPECT_EQ(HeroBox(h).left, gen::kL4ReturnLeft);

    // Beyond the dynamite door, before the stone: the altar's door holds him.
    ASSERT_NO_FATAL_FAILURE(PlaceOnFeet(h, 1, gen::kL4Altar.right + 4, gen::kL4DoorLedgeTop - 31));
    EXPECT_FALSE(p.Hold(kRight, 300, [&] { return h.State() == StateTeleport; }));
    EXPECT_LT(HeroBox(h).right, gen::kL4AltarDoor.left);
    // The stone laid, the door rises and the pad takes him on.
    ASSERT_TRUE(CarryEvery(game, "MysticStone"));
    ASSERT_NO_FATAL_FAILURE(PlaceOnFeet(h, 1, gen::kL4Altar.left, gen::kL4DoorLedgeTop - 31));
    ASSERT_NO_FATAL_FAILURE(LayTheStone(p));
    ASSERT_TRUE(p.Hold(kRight, 600, [&] { return h.State() == StateTeleport; }));
    ASSERT_TRUE(StepUntil(h, 300, [&] { return h.State() == StatePlay; }));
    EXPECT_EQ(game.currentRoom, 2);
}

// The altar reads what it wants before the stone is there, shows its empty
// hollow until the stone is laid and the stone from then on.
TEST(Level4, TheAltarSaysWhatItWantsAndShowsTheStoneOnceLaid) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 4));
    Player p(h);
    CGame& game = h.Game();
    ASSERT_NO_FATAL_FAILURE(PlaceOnFeet(h, 1, gen::kL4Altar.left, gen::kL4DoorLedgeTop - 31));
    auto* altar = FindInRoom<CExamineObject>(game, 1);
    ASSERT_NE(altar, nullptr);
    ASSERT_EQ(game.target, altar);

    // The hollow's middle as the screen shows it: dark while empty, lit by
    // the stone once it lies there.
    const int x = gen::kL4Altar.left + 15, y = gen::kL4Altar.top + 5;
    auto channels = [&] {
        const uint32_t argb = plat::ArgbFromRgb565(h.RawPixel(x, y));
        return std::array<int, 3>{static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                                  static_cast<int>(argb & 0xFF)};
    };
    const auto empty = channels();
    EXPECT_TRUE(empty[0] < 70 && empty[1] < 70 && empty[2] < 70) << empty[0] << "," << empty[1] << "," << empty[2];

    FirstEntry(p);
    ASSERT_EQ(h.State(), StateTextBox);
    EXPECT_NE(std::string(game.textBoxText).find("Mystic Stone"), std::string::npos) << game.textBoxText;
    p.Tap(kEscape);
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    p.Tap(kEscape);
    ASSERT_TRUE(StepUntil(h, 30, [&] { return OnFeet(h) && game.target == altar; }));

    ASSERT_TRUE(CarryEvery(game, "MysticStone"));
    ASSERT_NO_FATAL_FAILURE(LayTheStone(p));
    h.Step(2);
    const auto laid = channels();
    EXPECT_GT(std::max({laid[0], laid[1], laid[2]}), 150) << laid[0] << "," << laid[1] << "," << laid[2];
    EXPECT_EQ(altar->GetMenu()->GetItem(2)->GetState(), MenuItemEnabled);
}

}  // namespace e2e
