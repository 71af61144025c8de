#include "LevelPlay.h"
#include "actors/UsableActor.h"
#include "objects/CubePuzzle.h"
#include "objects/LadderSpot.h"
#include "objects/Pit.h"
#include "objects/SafePuzzle.h"
#include "objects/SwitchCube.h"
#include "tools/levels/Level5.h"

// Level 5 by scripted keys and mouse: the ladder set up at its spot, the
// chute's lever, over the filled hole; the two levers, the gun and the
// creature; the note read through the glass, the safe, the cubes in order,
// a save, the door's bearing and the exit.
namespace e2e {
namespace {

// Holds the key until the hero's left edge passes x (toward the key's side).
bool WalkTo(Player& p, int x) {
    const bool left = HeroBox(p.h).left > x;
    return p.Hold(left ? kLeft : kRight, 800, [&] {
        const int l = HeroBox(p.h).left;
        return left ? l <= x : l >= x;
    });
}

bool Climb(Player& p, int key, int top) {
    return p.Hold(key, 400, [&] { return HeroBox(p.h).top == top; });
}

int SlotOf(Player& p, const std::string& name) {
    for (int i = 0; i < p.Carried(); ++i)
        if (p.CarriedName(i) == name) return i;
    return -1;
}

// In the inventory: the named item's slot, then Use.
void UseCarried(Player& p, const std::string& name) {
    const int slot = SlotOf(p, name);
    ASSERT_GE(slot, 0) << name;
    p.h.Step(2);
    p.h.Click(197 + 51 * (slot % 7), 179 + 51 * (slot / 7));
    p.h.Step(2);
    ASSERT_EQ(p.game->inventorySelection, slot);
    p.h.Click(572, 258);  // Use
}

}  // namespace

void PlayLevel5(Player& p) {
    harness::Harness& h = p.h;
    CGame* game = p.game;
    ASSERT_EQ(game->level, 5);
    ASSERT_EQ(game->currentRoom, 0);
    EXPECT_EQ(HeroBox(h).left, 40);
    h.Step();
    p.ExpectBackgroundAt(320, 100);

    // Room 1 floor: the milk, the ladder, two cubes and the cake.
    ASSERT_TRUE(WalkTo(p, 600));
    EXPECT_EQ(p.CarriedName(0), "Ladder");
    EXPECT_EQ(p.Carried(), 3);
    // Up the ladder to the middle ledge, along it to the glass and back to the spot.
    ASSERT_TRUE(WalkTo(p, gen::kL5LadderLeft + 6));
    ASSERT_TRUE(Climb(p, kUp, gen::kL5Middle.top - 31));
    ASSERT_TRUE(WalkTo(p, 395));
    EXPECT_EQ(p.Carried(), 5);  // cube 3 and the glass
    ASSERT_TRUE(WalkTo(p, 330));
    h.Step(3);
    ASSERT_NE(game->target, nullptr);
    ASSERT_EQ(game->target->GetType(), TypeLadderSpot);
    ASSERT_NO_FATAL_FAILURE(p.Choose(0));
    ASSERT_EQ(h.State(), StateInventory);
    ASSERT_NO_FATAL_FAILURE(UseCarried(p, "Ladder"));
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    EXPECT_EQ(SlotOf(p, "Ladder"), -1);
    // Up the ladder now standing there, onto the landing and up the step.
    ASSERT_TRUE(Climb(p, kUp, CLadderSpot::kSpot.top - 31));
    ASSERT_TRUE(WalkTo(p, 400));
    h.Step(5);
    EXPECT_EQ(HeroBox(h).bottom, gen::kL5Landing.top - 1);
    h.PressKey(kRight);
    h.PressKey(kJump);
    h.Step();
    h.ReleaseKey(kJump);
    ASSERT_TRUE(StepUntil(h, 120, [&] { return OnFeet(h) && HeroBox(h).bottom == gen::kL5Top.top - 1; }));
    h.ReleaseKey(kRight);
    // The chute's lever; the gravel fills the hole.
    ASSERT_TRUE(WalkTo(p, gen::kL5ChuteLeverLeft - 4));
    h.Step(3);
    ASSERT_NE(game->target, nullptr);
    ASSERT_EQ(game->target->GetType(), TypeLever);
    ASSERT_NO_FATAL_FAILURE(p.Choose(0));
    auto* pit = dynamic_cast<CGravelPit*>(game->GetActor(0, 17));
    ASSERT_NE(pit, nullptr) << "the set-up's pit follows the room's 17 file actors";
    EXPECT_EQ(pit->IsCovered(), 0);
    ASSERT_TRUE(StepUntil(h, 200, [&] { return pit->IsCovered() == 1 && pit->GetChuteState() == 0; }));
    EXPECT_GE(h.CountPlays("gravelfall.wav"), 1);
    EXPECT_EQ(p.Carried(), 6);  // the ladder stays where it was set up
    // Over the filled hole to the pad.
    ASSERT_TRUE(p.Hold(kRight, 400, [&] { return h.State() == StateTeleport; }));
    EXPECT_GT(game->hero->GetEnergy(), 0.0f);
    ASSERT_TRUE(StepUntil(h, 300, [&] { return h.State() == StatePlay; }));
    ASSERT_EQ(game->currentRoom, 1);
    ASSERT_TRUE(StepUntil(h, 60, [&] { return OnFeet(h); }));
    p.ExpectBackgroundAt(320, 100);

    // Room 2: cube 7 in the gun's pocket, up both ladders to the walkway.
    ASSERT_TRUE(WalkTo(p, 415));
    EXPECT_EQ(p.Carried(), 7);
    ASSERT_TRUE(WalkTo(p, gen::kL5PocketLadderLeft + 5));
    ASSERT_TRUE(Climb(p, kUp, gen::kL5Ledge.top - 31));
    ASSERT_TRUE(WalkTo(p, gen::kL5WalkwayLadderLeft + 4));
    ASSERT_TRUE(Climb(p, kUp, gen::kL5Walkway.top - 31));
    // Both levers pulled close both switches.
    auto* cube = dynamic_cast<CSwitchCube*>(game->GetActor(1, 22));
    ASSERT_NE(cube, nullptr);
    for (int lever : {gen::kL5LeverBLeft, gen::kL5LeverALeft}) {
        ASSERT_TRUE(WalkTo(p, lever - 3));
        h.Step(3);
        ASSERT_NE(game->target, nullptr);
        ASSERT_EQ(game->target->GetType(), TypeLever);
        ASSERT_NO_FATAL_FAILURE(p.Choose(0));
        h.Step(3);
    }
    EXPECT_EQ(cube->GetSwitchA(), 1);
    EXPECT_EQ(cube->GetSwitchB(), 1);
    ASSERT_TRUE(WalkTo(p, gen::kL5Cube6Left));
    EXPECT_EQ(p.Carried(), 8);
    // Down to the gun and fire.
    ASSERT_TRUE(WalkTo(p, gen::kL5WalkwayLadderLeft + 4));
    ASSERT_TRUE(Climb(p, kDown, gen::kL5Ledge.top - 31));
    ASSERT_TRUE(WalkTo(p, gen::kL5PocketLadderLeft + 5));
    ASSERT_TRUE(p.Hold(kDown, 400, [&] { return HeroBox(h).bottom == gen::kFloorTop - 1; }));
    ASSERT_TRUE(p.Hold(kLeft, 300, [&] { return game->target == cube; }));
    h.Step(3);
    ASSERT_NO_FATAL_FAILURE(p.Choose(0));
    ASSERT_TRUE(StepUntil(h, 300, [&] { return cube->IsActive() == 0; }));
    EXPECT_GE(h.CountPlays("explosion1.wav"), 1);

    // Past where the creature stood, along the ledge: the hamburger, cubes 8 and 9.
    ASSERT_TRUE(WalkTo(p, gen::kL5PocketLadderLeft + 5));
    ASSERT_TRUE(Climb(p, kUp, gen::kL5Ledge.top - 31));
    ASSERT_TRUE(WalkTo(p, 175));
    EXPECT_EQ(p.Carried(), 10);
    EXPECT_EQ(game->hamburgerCount, 1u);

    // Up to the shelf: the note read through the glass shows the code.
    ASSERT_TRUE(WalkTo(p, gen::kL5ShelfLadderLeft + 5));
    ASSERT_TRUE(Climb(p, kUp, gen::kL5Shelf.top - 31));
    p.Hold(kLeft, 200, [&] { return game->target != nullptr && game->target->GetType() == TypeExamineObject; });
    ASSERT_TRUE(game->target != nullptr && game->target->GetType() == TypeExamineObject) << HeroBox(h).left << "," << HeroBox(h).top << " " << StateOfHero(h) << " " << (game->target ? game->target->GetType() : -1);
    h.Step(3);
    ASSERT_NO_FATAL_FAILURE(p.Choose(1));
    ASSERT_EQ(h.State(), StateInventory);
    ASSERT_NO_FATAL_FAILURE(UseCarried(p, "Magnifying Glass"));
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePictureView; }));
    h.Step(2);
    h.Click(320, 240);
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));

    // The safe: the five digits, OK, and the bearing is carried.
    auto* safe = dynamic_cast<CSafePuzzle*>(game->GetActor(1, 23));
    ASSERT_NE(safe, nullptr);
    ASSERT_TRUE(p.Hold(kLeft, 300, [&] { return game->target == safe; }));
    h.Step(3);
    ASSERT_NO_FATAL_FAILURE(p.Choose(0));
    ASSERT_EQ(h.State(), StateCloseUp);
    for (int d : CSafePuzzle::kCombination) {
        const RECT k = CSafePuzzle::KeyRect(d);
        h.Click((k.left + k.right) / 2, (k.top + k.bottom) / 2);
        h.Step(2);
    }
    h.Click(60, 330);
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    EXPECT_EQ(safe->IsActive(), 0);
    EXPECT_GE(SlotOf(p, "Bearing"), 0);

    // Down again and to the cube puzzle: the nine cubes in order open the door.
    ASSERT_TRUE(WalkTo(p, gen::kL5ShelfLadderLeft + 5));
    ASSERT_TRUE(p.Hold(kDown, 300, [&] { return HeroBox(h).bottom == gen::kL5Ledge.top - 1 && OnFeet(h); }));
    auto* cubes = dynamic_cast<CCubePuzzle*>(game->GetActor(1, 21));
    ASSERT_NE(cubes, nullptr);
    ASSERT_TRUE(WalkTo(p, 278));
    h.Step(3);
    ASSERT_EQ(game->target, cubes);
    ASSERT_NO_FATAL_FAILURE(p.Choose(0));
    ASSERT_EQ(h.State(), StateCloseUp);
    for (int i = 0; i < 9; ++i) {
        const RECT& from = CCubePuzzle::kPositionRects[cubes->PositionOf(i)];
        const RECT& to = CCubePuzzle::kPositionRects[CCubePuzzle::SolvedPosition(i + 1)];
        h.Click((from.left + from.right) / 2, (from.top + from.bottom) / 2);
        h.Click((to.left + to.right) / 2, (to.top + to.bottom) / 2);
    }
    h.Click(60, 330);
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    EXPECT_EQ(cubes->IsActive(), 0);
    EXPECT_EQ(p.Carried(), 1);  // the bearing

    // A save at the save point, in the first slot.
    ASSERT_TRUE(WalkTo(p, gen::kL5SavePoint.left + 5));
    h.Step(3);
    ASSERT_NE(game->target, nullptr);
    ASSERT_EQ(game->target->GetType(), TypeSavePoint);
    ASSERT_NO_FATAL_FAILURE(p.Choose(0));
    ASSERT_EQ(h.State(), StateSaveGame);
    h.Step(2);
    h.Click(300, 116);
    h.Step(2);
    h.Click(538, 350);
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    EXPECT_TRUE(harness::Exists(h.Dir() + "s0.sav"));

    // Through the opened door; the bearing fits the second door's hinge; the exit.
    ASSERT_TRUE(p.Hold(kLeft, 400, [&] { return game->target != nullptr && game->target->GetType() == TypeLockedDoor; }));
    h.Step(3);
    ASSERT_NO_FATAL_FAILURE(p.Choose(0));
    ASSERT_EQ(h.State(), StateInventory);
    ASSERT_NO_FATAL_FAILURE(UseCarried(p, "Bearing"));
    ASSERT_TRUE(StepUntil(h, 30, [&] { return h.State() == StatePlay; }));
    ASSERT_TRUE(p.Hold(kLeft, 400, [&] { return h.State() == StateLevelComplete; }));
    EXPECT_GT(game->hero->GetEnergy(), 0.0f);
}

TEST(Level5, PlaysFromItsStartToTheExit) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 5));
    Player p(h);
    ASSERT_NO_FATAL_FAILURE(PlayLevel5(p));
}

}  // namespace e2e
