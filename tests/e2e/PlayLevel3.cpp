#include <string>
#include <vector>

#include "LevelPlay.h"
#include "actors/ActionMenu.h"
#include "graphics/GraphicsEngine.h"
#include "objects/AssemblyPuzzle.h"
#include "objects/CodedDoor.h"
#include "objects/Pit.h"
#include "objects/PickupItem.h"
#include "objects/PushableBlock.h"
#include "objects/Shuttle.h"
#include "objects/SlidingDoor.h"
#include "objects/SlidingPlatform.h"
#include "objects/TimedBlock.h"
#include "tools/levels/Level3.h"

// Level 3 by keys and mouse alone: the crate pushed under the shelf covers
// the pit, the lift rides up to the coded door, whose code the scratched
// sign gives; in the workshop the springboard, the sliding platform, the
// timed step and the bar lead to the other parts; the cabinet shows the
// plan once the lamp is used on it; the picture is put together in the hall
// with the mouse, which opens the door to the exit; the game is saved at the
// save point on the way.
namespace e2e {
namespace {

namespace l3 = gen::level3;

template <class T>
T* ActorAt(CGame* game, int room, int index) {
    return dynamic_cast<T*>(game->GetActor(room, index));
}

std::string Where(harness::Harness& h) {
    const RECT b = HeroBox(h);
    return "hero at " + std::to_string(b.left) + "," + std::to_string(b.top) + " state " +
           std::to_string(StateOfHero(h)) + " room " + std::to_string(h.Game().currentRoom);
}

// Walks with the key held until done() holds.
#define WALK(key, limit, done) ASSERT_TRUE(p.Hold(key, limit, done)) << Where(h)

}  // namespace

void PlayLevel3(Player& p) {
    harness::Harness& h = p.h;
    CGame* game = p.game;
    ASSERT_EQ(game->level, 3);
    ASSERT_EQ(game->currentRoom, 0);
    EXPECT_EQ(HeroBox(h).left, 40);
    h.Step(2);
    p.ExpectBackgroundAt(320, 100);

    // --- The yard ---------------------------------------------------------
    // Pushed right, the crate slides under the shelf onto the lever, which
    // covers the pit for good; the hero stops at the shelf.
    auto* crate = ActorAt<CPushableBlock>(game, 0, l3::kYardCrate - 1);
    auto* pit = ActorAt<CPit>(game, 0, l3::kYardPit - 1);
    ASSERT_NE(crate, nullptr);
    ASSERT_NE(pit, nullptr);
    EXPECT_EQ(pit->IsCovered(), 0);
    int lastLeft = -1;
    WALK(kRight, 600, [&] {
        const int left = HeroBox(h).left;
        const bool stuck = left == lastLeft && left > 150;
        lastLeft = left;
        return stuck;
    });
    EXPECT_EQ(HeroBox(h).right, l3::kShelf.left - 1);
    EXPECT_EQ(crate->GetRect().left, l3::kShelf.left);
    EXPECT_EQ(crate->GetRect().top, l3::kCrate.top);
    EXPECT_EQ(pit->IsCovered(), 1);
    EXPECT_EQ(game->milkCount, 1u);

    // Up onto the shelf, off its far end and over the covered pit to part 1.
    h.PressKey(kRight);
    h.PressKey(kJump);
    h.Step();
    h.ReleaseKey(kJump);
    ASSERT_TRUE(StepUntil(h, 120, [&] { return OnFeet(h) && HeroBox(h).bottom == l3::kShelf.top - 1; })) << Where(h);
    h.ReleaseKey(kRight);
    WALK(kRight, 600, [&] { return p.Carried() == 1; });
    EXPECT_EQ(p.CarriedName(0), "Puzzle Part 1");
    EXPECT_EQ(HeroBox(h).bottom, gen::kFloorTop - 1);
    EXPECT_FALSE(game->hero->IsDead());

    // The scratched sign tells the code.
    auto* clue = ActorAt<CUsableActor>(game, 0, l3::kYardClue - 1);
    WALK(kRight, 200, [&] { return game->target == clue; });
    h.Step();
    p.Tap(kAction);
    ASSERT_EQ(StateOfHero(h), HeroInMenu);
    p.Tap(kReturn);
    ASSERT_EQ(h.State(), StateTextBox);
    const std::vector<int> code = l3::DigitsOf(game->textBoxText);
    ASSERT_EQ(code.size(), 5u) << game->textBoxText;
    h.PressKey(kEscape);
    h.Step(2);
    h.ReleaseKey(kEscape);
    ASSERT_EQ(h.State(), StatePlay);
    h.Step();

    // Past the lamp to beside the lift, which comes down and rests flush
    // with the floor; he walks on.
    auto* lift = ActorAt<CMovingBlock>(game, 0, l3::kYardLift - 1);
    ASSERT_NE(lift, nullptr);
    WALK(kRight, 200, [&] { return HeroBox(h).left >= l3::kLiftWaitLeft; });
    EXPECT_EQ(p.CarriedName(1), "Lamp");
    ASSERT_TRUE(StepUntil(h, 2400, [&] { return lift->IsPausing() && lift->GetRect().top == l3::kLift.top; }));
    EXPECT_FLOAT_EQ(game->hero->GetEnergy(), 100.0f);
    WALK(kRight, 200, [&] { return HeroBox(h).left >= l3::kLiftRideLeft; });
    ASSERT_TRUE(StepUntil(h, 30, [&] { return game->platform == lift; })) << Where(h);
    const int rideLeft = HeroBox(h).left;
    EXPECT_EQ(HeroBox(h).bottom, gen::kFloorTop - 1);

    // The lift carries him up to the door's ledge.
    ASSERT_TRUE(StepUntil(h, 900, [&] { return lift->GetRect().top == l3::kDoorLedge.top; })) << Where(h);
    h.Step();
    EXPECT_EQ(HeroBox(h).bottom, l3::kDoorLedge.top - 1) << Where(h);
    EXPECT_EQ(HeroBox(h).left, rideLeft);

    // Along the ledge, taking part 2, to the coded door.
    auto* door = ActorAt<CCodedDoor>(game, 0, l3::kYardCodedDoor - 1);
    ASSERT_NE(door, nullptr);
    WALK(kRight, 300, [&] { return game->target == door; });
    h.Step(2);
    EXPECT_EQ(p.CarriedName(2), "Puzzle Part 2");
    EXPECT_EQ(HeroBox(h).right, CCodedDoor::kDoorRect.left);

    // The keypad: the code from the sign, then OK.
    p.Tap(kAction);
    ASSERT_EQ(StateOfHero(h), HeroInMenu);
    p.Tap(kReturn);
    ASSERT_EQ(h.State(), StateCloseUp);
    for (int d : code) {
        const POINT key = Middle(CCodedDoor::KeyRect(d));
        h.Click(key.x, key.y);
        h.Step();
    }
    h.Click(60, 330);
    ASSERT_EQ(h.State(), StatePlay);
    EXPECT_EQ(door->IsActive(), 0);
    EXPECT_EQ(door->IsOpening(), 1);
    ASSERT_TRUE(StepUntil(h, 120, [&] { return door->IsOpening() == 0; }));
    EXPECT_EQ(door->GetRect().bottom, CCodedDoor::kDoorRect.top + CCodedDoor::kOpenHeight);

    // Under the opened door into the pad: the hall.
    WALK(kRight, 300, [&] { return h.State() == StateTeleport; });
    ASSERT_TRUE(StepUntil(h, 300, [&] { return h.State() == StatePlay && game->currentRoom == 1; }));
    ASSERT_TRUE(StepUntil(h, 120, [&] { return OnFeet(h); }));
    h.Step();
    p.ExpectBackgroundAt(320, 100);

    // --- The hall: saved at the save point, then on to the workshop -------
    auto* savePoint = ActorAt<CUsableActor>(game, 1, 2);
    WALK(kRight, 300, [&] { return game->target == savePoint; });
    h.Step();
    p.Tap(kAction);
    ASSERT_EQ(StateOfHero(h), HeroInMenu);
    p.Tap(kReturn);
    ASSERT_EQ(h.State(), StateSaveGame);
    h.Click(200, 116 + 45 * 1);  // slot 1
    h.Click(530, 350);           // OK
    ASSERT_EQ(h.State(), StatePlay);
    ASSERT_TRUE(harness::Exists(h.Dir() + "s1.sav"));
    WALK(kRight, 600, [&] { return h.State() == StateTeleport; });
    ASSERT_TRUE(StepUntil(h, 300, [&] { return h.State() == StatePlay && game->currentRoom == 2; }));
    ASSERT_TRUE(StepUntil(h, 120, [&] { return OnFeet(h); }));
    h.Step();
    p.ExpectBackgroundAt(320, 100);

    // The springboard throws him up onto the first shelf, where part 5 lies.
    lastLeft = -1;
    WALK(kRight, 200, [&] {
        const int left = HeroBox(h).left;
        const bool stuck = left == lastLeft;
        lastLeft = left;
        return stuck;
    });
    EXPECT_EQ(HeroBox(h).right, l3::kSpringboard.left - 1);
    h.PressKey(kRight);
    h.PressKey(kJump);
    h.Step();
    h.ReleaseKey(kJump);
    int highest = HeroBox(h).top;
    ASSERT_TRUE(StepUntil(h, 200, [&] {
        highest = std::min(highest, static_cast<int>(HeroBox(h).top));
        return OnFeet(h) && HeroBox(h).bottom == l3::kShelf1.top - 1;
    })) << Where(h);
    h.ReleaseKey(kRight);
    EXPECT_LE(highest, l3::kSpringboard.top - 32 - l3::kSpringHeight + 2);

    // The shelf's lever slides the platform over to the second shelf.
    auto* platform = ActorAt<CSlidingPlatform>(game, 2, 4);
    auto* shelfLever = ActorAt<CUsableActor>(game, 2, 3);
    ASSERT_NE(platform, nullptr);
    WALK(kLeft, 200, [&] { return game->target == shelfLever; });
    h.Step();
    p.Tap(kAction);
    ASSERT_EQ(StateOfHero(h), HeroInMenu);
    p.Tap(kReturn);
    ASSERT_TRUE(StepUntil(h, 200, [&] { return platform->IsFinished() == 1; }));
    EXPECT_EQ(platform->GetRect().left, l3::kShelf1.right);
    EXPECT_EQ(platform->GetRect().right, l3::kShelf2.left);

    // Over the platform to part 3 and the lever at the shelf's end, which
    // shows the step, and off the end down to the floor.
    auto* step = ActorAt<CTimedBlock>(game, 2, 8);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->IsHidden(), 1);
    WALK(kRight, 400, [&] { return HeroBox(h).left > l3::kShelf2.right; });
    EXPECT_EQ(p.CarriedName(3), "Puzzle Part 5");
    EXPECT_EQ(p.CarriedName(4), "Puzzle Part 3");
    ASSERT_TRUE(StepUntil(h, 120, [&] { return OnFeet(h) && HeroBox(h).bottom == gen::kFloorTop - 1; })) << Where(h);
    EXPECT_EQ(step->IsHidden(), 0) << Where(h);
    EXPECT_FLOAT_EQ(game->hero->GetEnergy(), 100.0f);

    // Two jumps while the step lasts: onto it, then onto the third shelf.
    for (int top : {l3::kStep.top, l3::kShelf3.top}) {
        lastLeft = -1;
        WALK(kRight, 100, [&] {
            const int left = HeroBox(h).left;
            const bool stuck = left == lastLeft;
            lastLeft = left;
            return stuck;
        });
        h.PressKey(kRight);
        h.PressKey(kJump);
        h.Step();
        h.ReleaseKey(kJump);
        ASSERT_TRUE(StepUntil(h, 120, [&] { return OnFeet(h) && HeroBox(h).bottom == top - 1; })) << Where(h);
        h.ReleaseKey(kRight);
    }
    EXPECT_EQ(step->IsHidden(), 0);

    // Down at the shelf's end, under where the bar rests.
    auto* bar = ActorAt<CHangingBar>(game, 2, 11);
    ASSERT_NE(bar, nullptr);
    WALK(kRight, 200, [&] { return HeroBox(h).left > l3::kShelf3.right; });
    EXPECT_EQ(p.CarriedName(5), "Puzzle Part 4");
    ASSERT_TRUE(StepUntil(h, 120, [&] { return OnFeet(h) && HeroBox(h).bottom == gen::kFloorTop - 1; })) << Where(h);
    WALK(kRight, 200, [&] { return HeroBox(h).left >= l3::kBar.left + 5; });
    ASSERT_LT(HeroBox(h).right, l3::kBarPitLeft);

    // The bar: caught from below at the left end, ridden over the pit,
    // let go at the right end; part 6 beyond; and back again.
    // Caught as it comes in to rest at that end, not as it leaves.
    auto hangOn = [&](int end) {
        ASSERT_TRUE(StepUntil(h, 1500, [&] { return bar->GetRect().left != end; }));
        ASSERT_TRUE(StepUntil(h, 1500, [&] { return bar->IsPausing() && bar->GetRect().left == end; }));
        h.PressKey(kJump);
        h.Step();
        h.ReleaseKey(kJump);
        ASSERT_TRUE(StepUntil(h, 60, [&] { return StateOfHero(h) == HeroHanging; })) << Where(h);
    };
    auto letGoAt = [&](int end) {
        ASSERT_TRUE(StepUntil(h, 1500, [&] { return bar->GetRect().left == end; })) << Where(h);
        h.Step();
        EXPECT_EQ(StateOfHero(h), HeroHanging);
        EXPECT_EQ(HeroBox(h).top, l3::kBar.bottom);
        h.PressKey(kDown);
        h.Step();
        h.ReleaseKey(kDown);
        ASSERT_TRUE(StepUntil(h, 60, [&] { return OnFeet(h) && HeroBox(h).bottom == gen::kFloorTop - 1; })) << Where(h);
    };
    const int rightEnd = l3::kBarRangeEnd - (l3::kBar.right - l3::kBar.left);
    ASSERT_NO_FATAL_FAILURE(hangOn(l3::kBar.left));
    ASSERT_NO_FATAL_FAILURE(letGoAt(rightEnd));
    EXPECT_GE(HeroBox(h).left, l3::kBarPitLeft + l3::kPitWidth);
    WALK(kRight, 200, [&] { return p.Carried() == 7; });
    EXPECT_EQ(p.CarriedName(6), "Puzzle Part 6");
    WALK(kLeft, 200, [&] { return HeroBox(h).left <= rightEnd + 12; });
    ASSERT_NO_FATAL_FAILURE(hangOn(rightEnd));
    ASSERT_NO_FATAL_FAILURE(letGoAt(l3::kBar.left));
    EXPECT_FALSE(game->hero->IsDead());

    // Back left under the shelves to the pad to the hall.
    WALK(kLeft, 900, [&] { return h.State() == StateTeleport; });
    ASSERT_TRUE(StepUntil(h, 300, [&] { return h.State() == StatePlay && game->currentRoom == 1; }));
    ASSERT_TRUE(StepUntil(h, 120, [&] { return OnFeet(h); }));
    h.Step();
    EXPECT_EQ(p.Carried(), 7);

    // --- The hall: the cabinet, the picture, the save point, the exit -----
    // The lamp used on the cabinet turns its menu to the plan, which shows
    // where the parts go.
    auto* cabinet = ActorAt<CUsableActor>(game, 1, 5);
    CActionMenu* cabinetMenu = game->actionMenus.Get(l3::kCabinetMenu - 1);
    ASSERT_NE(cabinet, nullptr);
    WALK(kRight, 300, [&] { return game->target == cabinet; });
    h.Step();
    p.Tap(kAction);
    ASSERT_EQ(StateOfHero(h), HeroInMenu);
    p.Tap(kReturn);
    ASSERT_EQ(h.State(), StateInventory);
    EXPECT_EQ(game->inventoryForTarget, 1);
    h.Step(2);
    h.Click(248, 180);  // the second slot: the lamp
    h.Step(2);
    EXPECT_EQ(game->inventorySelection, 1);
    h.Click(572, 258);  // Use
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    EXPECT_EQ(cabinetMenu->GetItem(0)->GetState(), MenuItemDisabled);
    EXPECT_EQ(cabinetMenu->GetItem(1)->GetState(), MenuItemEnabled);
    EXPECT_EQ(p.Carried(), 6);
    h.Step(2);
    ASSERT_EQ(game->target, cabinet);
    p.Tap(kAction);
    p.Tap(kReturn);
    ASSERT_EQ(h.State(), StatePictureView);
    h.Step();
    EXPECT_EQ(game->pictureImage, game->graphics->LoadImage(l3::kPlanPicture));
    h.Click(320, 240);
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));

    // Up the ladder and along the ledge to the picture.
    auto* assembly = ActorAt<CAssemblyPuzzle>(game, 1, 33);
    auto* exitDoor = ActorAt<CSlidingDoor>(game, 1, 31);
    ASSERT_NE(assembly, nullptr);
    ASSERT_NE(exitDoor, nullptr);
    WALK(kRight, 300, [&] { return HeroBox(h).left >= l3::kHallLadder.left + 5; });
    WALK(kUp, 400, [&] { return HeroBox(h).top == l3::kHallLadder.top; });
    EXPECT_EQ(StateOfHero(h), HeroOnLadder);
    WALK(kRight, 300, [&] { return game->target == assembly; });
    h.Step(2);
    EXPECT_EQ(HeroBox(h).right, CAssemblyPuzzle::kPuzzleRect.left);
    CActionMenu* assemblyMenu = game->actionMenus.Get(CAssemblyPuzzle::kMenuNumber - 1);
    EXPECT_EQ(assemblyMenu->GetItem(0)->GetState(), MenuItemEnabled);
    p.Tap(kAction);
    ASSERT_EQ(StateOfHero(h), HeroInMenu);
    p.Tap(kReturn);
    ASSERT_EQ(h.State(), StateCloseUp);

    // Each part dragged by the mouse to its place, then turned there.
    const int turns[CAssemblyPuzzle::kParts] = {1, 1, 1, 0, 1, 2};
    for (int i = 0; i < CAssemblyPuzzle::kParts; ++i) {
        const POINT press = Middle(assembly->PartRect(*game->graphics, i));
        const POINT at = assembly->GetPartPosition(i);
        const RECT& target = CAssemblyPuzzle::kTargets[i];
        h.MoveMouseTo(press.x, press.y);
        h.PressLeft();
        h.Step();
        ASSERT_EQ(assembly->GetSelectedPart(), i);
        h.MoveMouseTo(press.x + target.left + 9 - at.x, press.y + target.top + 9 - at.y);
        h.Step();
        h.ReleaseLeft();
        h.Step();
        for (int c = 0; c < turns[i]; ++c) h.Click(60, 257);  // rotate
        EXPECT_EQ(assembly->GetPartPosition(i).x, target.left + 9) << i;
        EXPECT_EQ(assembly->GetPartPosition(i).y, target.top + 9) << i;
        EXPECT_TRUE(CAssemblyPuzzle::IsRightTurn(i, assembly->GetPartTurns(i))) << i;
    }
    EXPECT_EQ(exitDoor->IsOpened(), 0);
    h.Click(60, 330);  // OK
    ASSERT_EQ(h.State(), StatePlay);
    EXPECT_EQ(assembly->IsActive(), 0);
    EXPECT_EQ(p.Carried(), 0);
    EXPECT_EQ(exitDoor->IsOpened(), 1);

    // Back down the ladder.
    WALK(kLeft, 300, [&] { return HeroBox(h).left <= l3::kHallLadder.left + 12; });
    WALK(kDown, 400, [&] { return OnFeet(h) && HeroBox(h).bottom == gen::kFloorTop - 1; });
    EXPECT_FLOAT_EQ(game->hero->GetEnergy(), 100.0f);

    // Under the opened door to the exit.
    WALK(kRight, 600, [&] { return h.State() == StateLevelComplete; });
    EXPECT_GT(HeroBox(h).left, l3::kExitDoor.right);
}

TEST(Level3, PlaysFromItsStartToTheExit) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 3));
    Player p(h);
    ASSERT_NO_FATAL_FAILURE(PlayLevel3(p));

    // The game saved in the hall comes back as it was left: the coded door
    // open, the pit covered, the crate where it was pushed, the assembly
    // still to do and the parts and lamp carried.
    CGame* game = p.game;
    game->selectedSlot = 1;
    ::testing::internal::CaptureStderr();
    const int loaded = game->LoadGame();
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(loaded, 1) << err;
    game->state = StatePlay;
    EXPECT_EQ(game->level, 3);
    EXPECT_EQ(game->currentRoom, 1);
    auto* door = ActorAt<CCodedDoor>(game, 0, l3::kYardCodedDoor - 1);
    auto* assembly = ActorAt<CAssemblyPuzzle>(game, 1, 33);
    ASSERT_NE(door, nullptr);
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(door->IsActive(), 0);
    EXPECT_EQ(door->GetRect().bottom, CCodedDoor::kDoorRect.top + CCodedDoor::kOpenHeight);
    EXPECT_EQ(assembly->IsActive(), 1);
    EXPECT_EQ(ActorAt<CSlidingDoor>(game, 1, 31)->IsOpened(), 0);
    EXPECT_EQ(ActorAt<CPit>(game, 0, l3::kYardPit - 1)->IsCovered(), 1);
    EXPECT_EQ(ActorAt<CPushableBlock>(game, 0, l3::kYardCrate - 1)->GetRect().left, l3::kShelf.left);
    ASSERT_EQ(p.Carried(), 3);
    EXPECT_EQ(p.CarriedName(0), "Puzzle Part 1");
    EXPECT_EQ(p.CarriedName(1), "Lamp");
    EXPECT_EQ(p.CarriedName(2), "Puzzle Part 2");
    h.Step(3);
    EXPECT_FALSE(h.Ended());
}

}  // namespace e2e
