#include "HumanPlayer.h"
#include "actors/UsableActor.h"
#include "objects/CubePuzzle.h"
#include "objects/LadderSpot.h"
#include "objects/Pit.h"
#include "objects/SafePuzzle.h"
#include "tools/levels/Level5.h"

// Level 5 at a person's pace: the sign, the floor's items, up the ladder to
// the glass, the ladder set up at its hooks, up it, a jump to the top ledge,
// the chute's lever and over the filled hole to the pad. In room 2 the sign,
// up to the walkway's two levers, down to the gun, up again past where the
// creature stood, the note read through the glass, the safe, the cubes in
// order, the door's bearing and the exit.
namespace e2e {

namespace {

constexpr int kLadderWidth = 30;
constexpr int kOkX = 63, kOkY = 334;

int OnLadder(int ladderLeft) { return HumanPlayer::Centred(ladderLeft, ladderLeft + kLadderWidth); }

bool Target(HumanPlayer& p, int type) { return p.game->target != nullptr && p.game->target->GetType() == type; }

// A sign's text opened from its menu, read and closed.
bool ReadSign(HumanPlayer& p) {
    if (!p.ChooseAction(0) || !p.Until([&] { return p.Screen() == StateTextBox; }, 30)) return false;
    return p.Tap(kEscape) && p.Until([&] { return p.Screen() == StatePlay; }, 30);
}

// The pocket's ladder stands at the room's right edge: he walks on until
// the edge holds him, which puts him wholly on it.
bool ToPocketLadder(HumanPlayer& p) {
    return p.WalkUntil(kRight, [&] { return p.Hero().left >= gen::kL5PocketLadderLeft + 1; }, 900);
}

bool CloseUpClick(HumanPlayer& p, const RECT& r) { return p.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

bool Room1(HumanPlayer& p, std::string* why) {
    if (!ReadSign(p)) return RoadFailed(p, why, "the first sign's text did not open and close");
    // Along the floor: the ladder, two cubes and the cake.
    if (!p.WalkTo(600) || p.SlotOf("Ladder") < 0 || p.SlotOf("Puzzle Cube 2") < 0 || p.game->cakeCount != 1)
        return RoadFailed(p, why, "the floor's items not all taken");
    // Up the ladder to the middle ledge, along it for the cube and the glass.
    if (!p.WalkTo(OnLadder(gen::kL5LadderLeft)) || !p.ClimbAllTheWay(kUp) || p.Hero().bottom != gen::kL5Middle.top - 1)
        return RoadFailed(p, why, "not up the first ladder");
    if (!p.WalkTo(392) || p.SlotOf("Magnifying Glass") < 0 || p.SlotOf("Puzzle Cube 3") < 0)
        return RoadFailed(p, why, "the middle ledge's cube and glass not taken");
    // Back to the hooks: the ladder set up there, and up it.
    const RECT spot = CLadderSpot::kSpot;
    if (!p.WalkTo(HumanPlayer::Centred(spot.left, spot.right)) || !p.WaitFor([&] { return Target(p, TypeLadderSpot); }, 30))
        return RoadFailed(p, why, "the ladder's hooks are not at hand");
    if (!p.ChooseAction(0) || !p.UseOnTarget("Ladder") || !p.Until([&] { return p.Screen() == StatePlay; }, 60))
        return RoadFailed(p, why, "the ladder was not set up");
    if (!p.ClimbAllTheWay(kUp) || p.Hero().top != CLadderSpot::kSpot.top - 31)
        return RoadFailed(p, why, "not up the ladder set up");
    // Onto the landing for cube 4, and a jump up to the top ledge.
    if (!p.WalkTo(gen::kL5LandingTakeOff) || !p.WaitFor([&] { return p.OnFeet(); }, 60) || p.SlotOf("Puzzle Cube 4") < 0)
        return RoadFailed(p, why, "not on the landing with cube 4");
    if (!p.JumpHere(1) || p.Hero().bottom != gen::kL5Top.top - 1) return RoadFailed(p, why, "not up on the top ledge");
    // The chute's lever; the hole is then drawn full of gravel.
    if (!p.WalkTo(gen::kL5ChuteLeverLeft - 4) || !p.WaitFor([&] { return Target(p, TypeLever); }, 30))
        return RoadFailed(p, why, "the chute's lever is not at hand");
    const int pit = p.IndexOf(TypePit);
    if (pit < 0 || !p.ChooseAction(0)) return RoadFailed(p, why, "the chute's lever not pulled");
    auto* hole = dynamic_cast<CGravelPit*>(p.game->GetActor(0, pit));
    if (hole == nullptr || !p.WaitFor([&] { return hole->IsCovered() == 1; }, 600))
        return RoadFailed(p, why, "the hole did not fill");
    // Over the gravel into the pad.
    if (!p.WalkUntil(kRight, [&] { return p.Screen() == StateTeleport; }, 900))
        return RoadFailed(p, why, "the pad to room 2 not reached");
    if (!p.WaitArrival(1))
        return RoadFailed(p, why, "no arrival in room 2");
    return true;
}

bool Room2(HumanPlayer& p, std::string* why) {
    // The sign in the gun's pocket, and cube 7 by its wall.
    if (!p.WalkTo(455) || !p.WaitFor([&] { return Target(p, TypeUsableActor); }, 30) || !ReadSign(p))
        return RoadFailed(p, why, "the pocket's sign not read");
    if (!p.WalkTo(400) || p.SlotOf("Puzzle Cube 7") < 0) return RoadFailed(p, why, "cube 7 not taken");
    // Up to the ledge and the walkway.
    if (!ToPocketLadder(p) || !p.ClimbAllTheWay(kUp) ||
        p.Hero().bottom != gen::kL5Ledge.top - 1)
        return RoadFailed(p, why, "not up the pocket's ladder");
    if (!p.WalkTo(OnLadder(gen::kL5WalkwayLadderLeft)) || !p.ClimbAllTheWay(kUp) ||
        p.Hero().bottom != gen::kL5Walkway.top - 1)
        return RoadFailed(p, why, "not up the walkway's ladder");
    // Both levers, and cube 6 at the walkway's end.
    for (const int lever : {gen::kL5LeverBLeft, gen::kL5LeverALeft}) {
        if (!p.WalkTo(lever - 3) || !p.WaitFor([&] { return Target(p, TypeLever); }, 30) || !p.ChooseAction(0))
            return RoadFailed(p, why, "a walkway lever not pulled");
    }
    if (!p.WalkTo(gen::kL5Cube6Left) || p.SlotOf("Puzzle Cube 6") < 0)
        return RoadFailed(p, why, "cube 6 not taken");
    // Down both ladders to the gun, and fire.
    if (!p.WalkTo(OnLadder(gen::kL5WalkwayLadderLeft)) || !p.ClimbAllTheWay(kDown) ||
        p.Hero().bottom != gen::kL5Ledge.top - 1)
        return RoadFailed(p, why, "not down the walkway's ladder");
    if (!ToPocketLadder(p) || !p.ClimbAllTheWay(kDown) ||
        !p.WaitFor([&] { return p.OnFeet() && p.Hero().bottom == gen::kFloorTop - 1; }, 120))
        return RoadFailed(p, why, "not down into the pocket");
    const int gun = p.IndexOf(TypeSwitchCube);
    if (gun < 0 || !p.WalkTo(550) || !p.WaitFor([&] { return Target(p, TypeSwitchCube); }, 30) || !p.ChooseAction(0))
        return RoadFailed(p, why, "the gun not fired");
    auto* creature = dynamic_cast<CUsableActor*>(p.game->GetActor(1, gun));
    if (!p.WaitFor([&] { return creature->IsActive() == 0; }, 600))
        return RoadFailed(p, why, "the creature still stands");
    // Up again and left along the ledge: the hamburger, cubes 8 and 9, the sign.
    if (!ToPocketLadder(p) || !p.ClimbAllTheWay(kUp) ||
        p.Hero().bottom != gen::kL5Ledge.top - 1)
        return RoadFailed(p, why, "not up the pocket's ladder again");
    if (!p.WalkTo(245) || p.SlotOf("Puzzle Cube 8") < 0 || p.game->hamburgerCount != 1)
        return RoadFailed(p, why, "the ledge's hamburger and cube 8 not taken");
    if (!p.WaitFor([&] { return Target(p, TypeUsableActor); }, 30) || !ReadSign(p))
        return RoadFailed(p, why, "the ledge's sign not read");
    if (!p.WalkTo(170) || p.SlotOf("Puzzle Cube 9") < 0) return RoadFailed(p, why, "cube 9 not taken");
    // Up to the shelf: the note, looked at and then through the glass.
    if (!p.WalkTo(OnLadder(gen::kL5ShelfLadderLeft)) || !p.ClimbAllTheWay(kUp) ||
        p.Hero().bottom != gen::kL5Shelf.top - 1)
        return RoadFailed(p, why, "not up the shelf's ladder");
    if (!p.WalkTo(HumanPlayer::Centred(gen::kL5Note.left, gen::kL5Note.right)) ||
        !p.WaitFor([&] { return Target(p, TypeExamineObject); }, 30))
        return RoadFailed(p, why, "the note is not at hand");
    if (!p.ChooseAction(0) || !p.Until([&] { return p.Screen() == StatePictureView; }, 30))
        return RoadFailed(p, why, "Look at the note showed nothing");
    if (!p.Click(320, 240) || !p.Until([&] { return p.Screen() == StatePlay; }, 30))
        return RoadFailed(p, why, "the note's picture did not close");
    if (!p.ChooseAction(1) || !p.UseOnTarget("Magnifying Glass") || !p.Until([&] { return p.Screen() == StatePictureView; }, 60))
        return RoadFailed(p, why, "the glass on the note showed nothing");
    if (!p.Click(320, 240) || !p.Until([&] { return p.Screen() == StatePlay; }, 30))
        return RoadFailed(p, why, "the note's large picture did not close");
    // The safe, with the code the note showed.
    if (!p.WalkTo(50) || !p.WaitFor([&] { return Target(p, TypeCloseUpPuzzle); }, 30))
        return RoadFailed(p, why, "the safe is not at hand");
    if (!p.ChooseAction(0) || !p.Until([&] { return p.Screen() == StateCloseUp; }, 30))
        return RoadFailed(p, why, "the safe did not open its close-up");
    for (const int d : CSafePuzzle::kCombination)
        if (!CloseUpClick(p, CSafePuzzle::KeyRect(d))) return RoadFailed(p, why, "a safe key not pressed");
    if (!p.Click(kOkX, kOkY) || !p.Until([&] { return p.Screen() == StatePlay; }, 30) || p.SlotOf("Bearing") < 0)
        return RoadFailed(p, why, "the safe did not open");
    // Down to the ledge and the cube puzzle.
    if (!p.WalkTo(OnLadder(gen::kL5ShelfLadderLeft)) || !p.ClimbAllTheWay(kDown) ||
        !p.WaitFor([&] { return p.OnFeet() && p.Hero().bottom == gen::kL5Ledge.top - 1; }, 120))
        return RoadFailed(p, why, "not down the shelf's ladder");
    const int cubes = p.IndexOf(TypeCloseUpPuzzle, 0);
    auto* puzzle = dynamic_cast<CCubePuzzle*>(p.game->GetActor(1, cubes));
    if (puzzle == nullptr) return RoadFailed(p, why, "no cube puzzle");
    const RECT place = puzzle->GetRect();
    if (!p.WalkTo(HumanPlayer::Centred(place.left, place.right)) || !p.WaitFor([&] { return p.game->target == puzzle; }, 30))
        return RoadFailed(p, why, "the cube puzzle is not at hand");
    if (!p.ChooseAction(0) || !p.Until([&] { return p.Screen() == StateCloseUp; }, 30))
        return RoadFailed(p, why, "the cube puzzle did not open");
    // Each cube from where it is drawn to its cell.
    for (int i = 0; i < 9; ++i) {
        if (!CloseUpClick(p, CCubePuzzle::kPositionRects[puzzle->PositionOf(i)]) ||
            !CloseUpClick(p, CCubePuzzle::kPositionRects[CCubePuzzle::SolvedPosition(i + 1)]))
            return RoadFailed(p, why, "a cube not moved");
    }
    if (!p.Click(kOkX, kOkY) || !p.Until([&] { return p.Screen() == StatePlay; }, 30) || puzzle->IsActive() != 0)
        return RoadFailed(p, why, "the cubes' OK did not open the door");
    // Left through the opened door to the hinged one: the bearing, and the exit.
    if (!p.WalkUntil(kLeft, [&] { return Target(p, TypeLockedDoor); }, 600))
        return RoadFailed(p, why, "the hinged door is not at hand");
    if (!p.ChooseAction(0) || !p.UseOnTarget("Bearing") || !p.Until([&] { return p.Screen() == StatePlay; }, 60))
        return RoadFailed(p, why, "the bearing not fitted");
    if (!p.WalkUntil(kLeft, [&] { return p.LevelComplete(); }, 900)) return RoadFailed(p, why, "the exit not reached");
    return true;
}

}  // namespace

bool HumanRoad5(HumanPlayer& p, std::string* why) { return Room1(p, why) && Room2(p, why); }

}  // namespace e2e
