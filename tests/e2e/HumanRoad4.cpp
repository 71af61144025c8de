#include <string>

#include "HumanPlayer.h"
#include "actors/ActionMenu.h"
#include "objects/MysticStonesPuzzle.h"
#include "tools/levels/Level4Design.h"

// Level 4 at a person's pace: the sign, past the drip to the pad; over the
// crumbling step, under the piston and the spider for the stones, up the
// ladders to the board and its close-up; down to blow the door, the stone on
// the altar, the pad; the lift down, past the bouncing stone to the mask and
// the pad; the mask on the cloud and down through the gas to the exit.
namespace e2e {

namespace {

constexpr int kLadderWidth = 30;

// A mover seen going up (its drawn bottom higher than a frame ago) with its
// bottom above the given row: the cue to go under it.
class Rising {
public:
    Rising(HumanPlayer& p, int index, int above) : p(p), index(index), above(above), last(p.Box(index).bottom) {}
    bool operator()() {
        const int now = p.Box(index).bottom;
        const bool rising = now < last && now < above;
        last = now;
        return rising;
    }

private:
    HumanPlayer& p;
    int index;
    int above;
    int last;
};

bool ClickCentre(HumanPlayer& p, const RECT& r) { return p.Click((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

// The close-up as it shows: each tile picked up, turned upright and put on
// its cell, then OK and Take.
bool SolveStones(HumanPlayer& p, CMysticStonesPuzzle& puzzle) {
    for (int t = 0; t < CMysticStonesPuzzle::kTiles; ++t) {
        if (puzzle.TurnsOf(t) != 0) {
            if (!ClickCentre(p, puzzle.PositionRect(puzzle.PositionOf(t)))) return false;
            for (int k = 0; k < 4 && puzzle.TurnsOf(t) != 0; ++k)
                if (!ClickCentre(p, CMysticStonesPuzzle::kRotateSpot)) return false;
            if (!ClickCentre(p, puzzle.PositionRect(puzzle.PositionOf(t)))) return false;
        }
        if (puzzle.PositionOf(t) != t + 3) {
            if (!ClickCentre(p, puzzle.PositionRect(puzzle.PositionOf(t)))) return false;
            if (!ClickCentre(p, puzzle.PositionRect(t + 3))) return false;
        }
        if (puzzle.PositionOf(t) != t + 3 || puzzle.TurnsOf(t) != 0) return false;
    }
    return ClickCentre(p, CCloseUpPuzzle::kOkSpot) && puzzle.IsSolved() == 1 &&
           ClickCentre(p, CMysticStonesPuzzle::kTakeItSpot) && p.Until([&] { return p.Screen() == StatePlay; }, 60);
}

}  // namespace

bool HumanRoad4(HumanPlayer& p, std::string* why) {
    // Room 1: the sign by the start, read and closed.
    if (!p.ChooseAction(0) || !p.Until([&] { return p.Screen() == StateTextBox; }, 30))
        return RoadFailed(p, why, "the sign's text did not open");
    if (!p.Tap(kEscape) || !p.Until([&] { return p.Screen() == StatePlay; }, 30))
        return RoadFailed(p, why, "the sign's text did not close");
    // Over the milk and the first stone to wait by the drip; past it as the
    // drop is seen rising, on over the dynamite into the pad.
    const int drip = p.IndexOf(TypeDripHazard);
    if (drip < 0 || !p.WalkTo(gen::kL4DripLeft - 28)) return RoadFailed(p, why, "not by the drip");
    if (!p.WaitFor(Rising(p, drip, 320), 900)) return RoadFailed(p, why, "the drop was not seen rising");
    if (!p.WalkUntil(kRight, [&] { return p.Screen() == StateTeleport; }, 900))
        return RoadFailed(p, why, "the pad to room 2 not reached");
    if (!p.WaitArrival(1)) return RoadFailed(p, why, "no arrival in room 2");

    // Room 2: over the crumbling step onto the save point's place.
    if (!p.WalkTo(gen::kL4StepSave.left + 8)) return RoadFailed(p, why, "not over the crumbling step");
    // Under the piston as it is seen going up, to the second stone.
    const int piston = p.IndexOf(TypePiston);
    if (piston < 0) return RoadFailed(p, why, "no piston in room 2");
    if (!p.WaitFor(Rising(p, piston, 360), 900))
        return RoadFailed(p, why, "the piston was not seen going up");
    if (!p.WalkTo(240)) return RoadFailed(p, why, "not past the piston");
    // By the spider; under it as it climbs, to the third stone and the food.
    const int spider = p.IndexOf(TypeHangingHazard);
    if (spider < 0) return RoadFailed(p, why, "no spider in room 2");
    if (!p.WalkTo(gen::kL4SpiderLeft - 40)) return RoadFailed(p, why, "not by the spider");
    if (!p.WaitFor(Rising(p, spider, 400), 900)) return RoadFailed(p, why, "the spider was not seen climbing");
    if (!p.WalkTo(590)) return RoadFailed(p, why, "the third stone and the hamburger not reached");
    // Back past the spider to the ladder.
    if (!p.WalkTo(gen::kL4SpiderLeft + 40)) return RoadFailed(p, why, "not back by the spider");
    if (!p.WaitFor(Rising(p, spider, 400), 900)) return RoadFailed(p, why, "the spider was not seen climbing");
    if (!p.WalkTo(HumanPlayer::Centred(gen::kL4LowLadderLeft, gen::kL4LowLadderLeft + kLadderWidth)))
        return RoadFailed(p, why, "not at the ladder");

    // Up both ladders to the top ledge, the fourth stone, the board.
    if (!p.ClimbAllTheWay(kUp) || !p.OnLadder()) return RoadFailed(p, why, "not up the low ladder");
    if (!p.WalkTo(HumanPlayer::Centred(gen::kL4HighLadderLeft, gen::kL4HighLadderLeft + kLadderWidth)))
        return RoadFailed(p, why, "not over to the high ladder");
    if (!p.ClimbAllTheWay(kUp) || !p.OnLadder()) return RoadFailed(p, why, "not up the high ladder");
    if (!p.WalkTo(404) || !p.OnFeet()) return RoadFailed(p, why, "the fourth stone not reached");
    auto* puzzle = dynamic_cast<CMysticStonesPuzzle*>(p.game->GetActor(1, p.IndexOf(TypeCloseUpPuzzle)));
    if (puzzle == nullptr) return RoadFailed(p, why, "no stones' board");
    if (!p.WalkTo(CMysticStonesPuzzle::kPuzzleRect.left + 2) || p.game->target != puzzle)
        return RoadFailed(p, why, "the board not at hand");
    if (!p.ChooseAction(0) || !p.Until([&] { return p.Screen() == StateCloseUp; }, 30))
        return RoadFailed(p, why, "the close-up did not open");
    if (!SolveStones(p, *puzzle) || p.SlotOf("MysticStone") < 0) return RoadFailed(p, why, "the stones not fitted");

    // Down to the door's ledge, the dynamite on the door.
    if (!p.WalkTo(HumanPlayer::Centred(gen::kL4HighLadderLeft, gen::kL4HighLadderLeft + kLadderWidth)) ||
        !p.ClimbAllTheWay(kDown) || !p.OnFeet())
        return RoadFailed(p, why, "not down to the door's ledge");
    const int door = p.IndexOf(TypeDynamiteDoor);
    if (door < 0) return RoadFailed(p, why, "no dynamite door");
    if (!p.WalkUntil(kRight, [&] { return p.game->target == p.game->GetActor(1, door); }, 300))
        return RoadFailed(p, why, "the door not at hand");
    if (!p.ChooseAction(0) || !p.UseOnTarget("Dinamite")) return RoadFailed(p, why, "the dynamite not used");
    // The explosion over, on over the rubble to the altar: its second entry
    // lays the stone, and its door rises.
    if (!p.WaitFor([&] { return p.Box(door).bottom - p.Box(door).top < 20; }, 120) || !p.Frames(120))
        return RoadFailed(p, why, "the door did not blow up");
    const int altar = p.IndexOf(TypeExamineObject);
    const int altarDoor = p.IndexOf(TypeSlidingDoor);
    if (altar < 0 || altarDoor < 0) return RoadFailed(p, why, "no altar or no door beside it");
    if (!p.WalkUntil(kRight, [&] { return p.game->target == p.game->GetActor(1, altar); }, 600))
        return RoadFailed(p, why, "the altar not reached");
    if (!p.ChooseAction(1) || !p.UseOnTarget("MysticStone")) return RoadFailed(p, why, "the stone not laid");
    if (!p.WaitFor([&] { return p.Box(altarDoor).bottom < gen::kL4DoorLedgeTop - 31; }, 300))
        return RoadFailed(p, why, "the altar's door did not rise");
    if (!p.WalkUntil(kRight, [&] { return p.Screen() == StateTeleport; }, 600))
        return RoadFailed(p, why, "the pad to room 3 not reached");
    if (!p.WaitArrival(2)) return RoadFailed(p, why, "no arrival in room 3");

    // Room 3: onto the lift, still until it has sunk to the floor.
    if (!p.WalkTo(gen::kL4LiftLeft + 12)) return RoadFailed(p, why, "not on the lift");
    if (!p.WaitFor([&] { return p.Hero().top > gen::kL4RailBottom; }, 900))
        return RoadFailed(p, why, "the lift did not take him down below the railing");
    // Past the bouncing stone as it comes his way, to the mask and the pad.
    const int bouncer = p.IndexOf(TypeBouncingHazard);
    if (bouncer < 0) return RoadFailed(p, why, "no bouncing stone");
    int lastLeft = p.Box(bouncer).left;
    if (!p.WaitFor(
            [&] {
                const int now = p.Box(bouncer).left;
                const bool coming = now < lastLeft && now > 340;
                lastLeft = now;
                return coming;
            },
            900))
        return RoadFailed(p, why, "the bouncing stone was not seen coming");
    if (!p.WalkUntil(kRight, [&] { return p.Screen() == StateTeleport; }, 900))
        return RoadFailed(p, why, "the pad to room 1 not reached");
    if (p.SlotOf("GasMask") < 0) return RoadFailed(p, why, "the mask not taken");
    if (!p.WaitArrival(0)) return RoadFailed(p, why, "no arrival on room 1's ledge");

    // The ledge: the mask on the cloud, down the ladder through the gas.
    const int cloud = p.IndexOf(TypeGasCloud);
    if (cloud < 0) return RoadFailed(p, why, "no gas cloud");
    if (!p.WalkUntil(kRight, [&] { return p.game->target == p.game->GetActor(0, cloud); }, 300))
        return RoadFailed(p, why, "the cloud's edge not reached");
    if (!p.ChooseAction(0) || !p.UseOnTarget("GasMask")) return RoadFailed(p, why, "the mask not put on");
    if (!p.WalkTo(HumanPlayer::Centred(gen::kL4GasLadderLeft, gen::kL4GasLadderLeft + kLadderWidth)) ||
        !p.ClimbAllTheWay(kDown) || !p.OnFeet())
        return RoadFailed(p, why, "not down the ladder into the pit");
    if (!p.WalkUntil(kRight, [&] { return p.LevelComplete(); }, 600)) return RoadFailed(p, why, "the exit not reached");
    return true;
}

}  // namespace e2e
