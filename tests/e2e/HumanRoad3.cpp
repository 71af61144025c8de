#include <string>
#include <vector>

#include "HumanPlayer.h"
#include "graphics/GraphicsEngine.h"
#include "objects/AssemblyPuzzle.h"
#include "objects/CodedDoor.h"
#include "tools/levels/Level3.h"

// Level 3 at a person's pace. The yard: the crate pushed under the shelf,
// up onto the shelf and over the covered pit to part 1, the scratched code
// read, the lamp; the lift waited for beside it, walked onto at the floor and
// ridden to the ledge; part 2 and the keypad. The workshop: the springboard
// to the first shelf and its lever, over the slid platform to the second and
// the lever at its end, up the step to the third, the bar over the pit to
// part 6 and back. The hall: the lamp on the cabinet and the plan, up
// the ladder to the picture, put together with the mouse, and the exit.
namespace e2e {

namespace {

namespace l3 = gen::level3;

bool Yard(HumanPlayer& p, std::string* why) {
    // Push the crate right until it is under the shelf and he stands against it.
    const int crate = l3::kYardCrate - 1;
    if (!p.WalkUntil(kRight, [&] { return p.Box(crate).left == l3::kShelf.left; }, 900))
        return RoadFailed(p, why, "the crate not pushed under the shelf");
    if (!p.JumpHere(1) || !p.StandsOn(l3::kShelf.top)) return RoadFailed(p, why, "not up on the shelf");
    // Off its end, over the covered pit, to part 1 and the scratched code.
    if (!p.WalkTo(l3::kClueSign.left + 12) || !p.OnFloor() || !p.Carries("Puzzle Part 1"))
        return RoadFailed(p, why, "part 1 not taken on the way to the code");
    if (!p.ChooseAction(1) || !p.Until([&] { return p.Screen() == StateTextBox; }, 30))
        return RoadFailed(p, why, "the code's text did not open");
    const std::vector<int> code = l3::DigitsOf(p.game->textBoxText);
    if (code.size() != 5) return RoadFailed(p, why, "no five digits in \"" + std::string(p.game->textBoxText) + "\"");
    if (!p.Tap(kEscape) || !p.Until([&] { return p.Screen() == StatePlay; }, 30))
        return RoadFailed(p, why, "the code's text did not close");

    // Over the lamp to beside the lift; on when it rests at the floor, off
    // when it rests at the ledge, to the door.
    const int lift = l3::kYardLift - 1;
    if (!p.WalkTo(l3::kLiftWaitLeft) || !p.Carries("Lamp"))
        return RoadFailed(p, why, "the lamp not taken on the way to the lift");
    if (!p.WaitFor([&] { return p.Box(lift).top == l3::kLift.top; }, 2400))
        return RoadFailed(p, why, "the lift never came down");
    if (!p.WalkTo(l3::kLiftRideLeft) || !p.OnFeet()) return RoadFailed(p, why, "not onto the lift");
    if (!p.WaitFor([&] { return p.Box(lift).top == l3::kDoorLedge.top; }, 1200) || !p.OnFeet())
        return RoadFailed(p, why, "the lift did not carry him up");
    const int door = l3::kYardCodedDoor - 1;
    if (!p.WalkUntil(kRight, [&] { return p.game->target == p.game->GetActor(0, door); }, 300) ||
        !p.StandsOn(l3::kDoorLedge.top) || !p.Carries("Puzzle Part 2"))
        return RoadFailed(p, why, "not at the coded door with part 2");

    // The keypad: the digits, then OK; under the opened door into the pad.
    if (!p.ChooseAction(0) || !p.Until([&] { return p.Screen() == StateCloseUp; }, 30))
        return RoadFailed(p, why, "the keypad did not open");
    for (int d : code) {
        const POINT key = Middle(CCodedDoor::KeyRect(d));
        if (!p.Click(key.x, key.y)) return RoadFailed(p, why, "a key not pressed");
    }
    if (!p.Click(60, 330) || !p.Until([&] { return p.Screen() == StatePlay; }, 30))
        return RoadFailed(p, why, "the keypad did not close");
    const int opened = CCodedDoor::kDoorRect.top + CCodedDoor::kOpenHeight;
    if (!p.WaitFor([&] { return p.Box(door).bottom == opened; }, 300)) return RoadFailed(p, why, "the door did not open");
    if (!p.WalkUntil(kRight, [&] { return p.Screen() == StateTeleport; }, 300))
        return RoadFailed(p, why, "the pad behind the door not reached");
    return true;
}

bool Workshop(HumanPlayer& p, std::string* why) {
    // Into the springboard: up onto the first shelf.
    const int board = p.IndexOf(TypeSpringboard);
    if (board < 0) return RoadFailed(p, why, "no springboard");
    if (!p.JumpAt(p.Box(board).left - 18, 1) || !p.StandsOn(l3::kShelf1.top))
        return RoadFailed(p, why, "the springboard did not put him on the first shelf");
    // The shelf's lever slides the platform over to the second shelf.
    const int lever = p.IndexOf(TypeLever);
    const int platform = p.IndexOf(TypeSlidingPlatform);
    if (lever < 0 || platform < 0) return RoadFailed(p, why, "no lever or platform on the shelf");
    if (!p.WalkUntil(kLeft, [&] { return p.game->target == p.game->GetActor(2, lever); }, 300) ||
        !p.ChooseAction(0))
        return RoadFailed(p, why, "the shelf's lever not pulled");
    if (!p.WaitFor([&] { return p.Box(platform).left == l3::kShelf1.right; }, 600))
        return RoadFailed(p, why, "the platform did not slide over");
    // Over it, taking parts 5 and 3, over the lever at the second shelf's
    // end, which shows the step, and off the end.
    if (!p.WalkUntil(kRight, [&] { return p.InAir(); }, 600) || !p.WaitFor([&] { return p.OnFeet(); }, 120))
        return RoadFailed(p, why, "not down off the second shelf");
    const int step = p.IndexOf(TypeTimedBlock);
    if (step < 0 || !p.Shown(step) || !p.Carries("Puzzle Part 5") || !p.Carries("Puzzle Part 3"))
        return RoadFailed(p, why, "the step not shown, or parts 5 and 3 not taken");
    // Up the step while it lasts (unless he came down on it), and up again
    // onto the third shelf.
    if (p.OnFloor() && (!p.JumpAt(l3::kStep.left - 18, 1) || !p.StandsOn(l3::kStep.top)))
        return RoadFailed(p, why, "not up on the step");
    if (!p.JumpAt(l3::kShelf3.left - 18, 1) || !p.StandsOn(l3::kShelf3.top))
        return RoadFailed(p, why, "not up on the third shelf");
    // Part 4 there; down off its end to under where the bar rests.
    if (!p.WalkUntil(kRight, [&] { return p.InAir(); }, 300) || !p.WaitFor([&] { return p.OnFloor(); }, 120) ||
        !p.Carries("Puzzle Part 4"))
        return RoadFailed(p, why, "part 4 not taken, or not down off the third shelf");
    const int bar = p.IndexOf(TypeHangingBar);
    if (bar < 0) return RoadFailed(p, why, "no bar");
    const int barWidth = l3::kBar.right - l3::kBar.left;
    const int rightEnd = l3::kBarRangeEnd - barWidth;
    // Caught from under one end while it rests there, let go at the other.
    auto ride = [&](int from, int to, const std::string& leg) {
        if (!p.WalkTo(HumanPlayer::Centred(from, from + barWidth)) || !p.OnFloor())
            return RoadFailed(p, why, "not under the bar's end for " + leg);
        // A bar seen resting may be about to leave: wait for it to come in.
        if (p.Box(bar).left == from && !p.Until([&] { return p.Box(bar).left != from; }, 600))
            return RoadFailed(p, why, "the bar stays at its end");
        if (!p.WaitFor([&] { return p.Box(bar).left == from; }, 1500) || !p.JumpHere(0) ||
            !p.Until([&] { return p.Hanging(); }, 60))
            return RoadFailed(p, why, "the bar not caught for " + leg);
        if (!p.WaitFor([&] { return p.Box(bar).left == to; }, 1500) || !p.Tap(kDown) ||
            !p.WaitFor([&] { return p.OnFloor(); }, 120))
            return RoadFailed(p, why, "not let down off the bar after " + leg);
        return true;
    };
    if (!ride(l3::kBar.left, rightEnd, "the way over")) return false;
    if (!p.WalkTo(605) || !p.Carries("Puzzle Part 6")) return RoadFailed(p, why, "part 6 not taken");
    if (!ride(rightEnd, l3::kBar.left, "the way back")) return false;
    // Under the shelves to the pad back to the hall.
    if (!p.WalkUntil(kLeft, [&] { return p.Screen() == StateTeleport; }, 1200))
        return RoadFailed(p, why, "the pad back to the hall not reached");
    return true;
}

bool Assemble(HumanPlayer& p, std::string* why) {
    auto* puzzle = dynamic_cast<CAssemblyPuzzle*>(p.game->GetActor(1, p.IndexOf(TypeCloseUpPuzzle)));
    if (puzzle == nullptr) return RoadFailed(p, why, "no picture to put together");
    for (int i = 0; i < CAssemblyPuzzle::kParts; ++i) {
        const POINT from = Middle(puzzle->PartRect(*p.game->graphics, i));
        const POINT at = puzzle->GetPartPosition(i);
        const RECT& target = CAssemblyPuzzle::kTargets[i];
        const int dx = target.left + 9 - at.x, dy = target.top + 9 - at.y;
        if (!p.Drag(from.x, from.y, from.x + dx, from.y + dy))
            return RoadFailed(p, why, "part " + std::to_string(i + 1) + " not dragged");
        for (int turn = 0; turn < CAssemblyPuzzle::kTurns && !CAssemblyPuzzle::IsRightTurn(i, puzzle->GetPartTurns(i));
             ++turn)
            if (!p.Click(60, 257)) return RoadFailed(p, why, "part " + std::to_string(i + 1) + " not turned");
        const POINT now = puzzle->GetPartPosition(i);
        if (!CGraphicsEngine::IsPointInRect(target, now.x, now.y))
            return RoadFailed(p, why, "part " + std::to_string(i + 1) + " not in its place");
    }
    if (!p.Click(60, 330) || !p.Until([&] { return p.Screen() == StatePlay; }, 30))
        return RoadFailed(p, why, "the picture's OK did not close it");
    return true;
}

bool HallAtTheEnd(HumanPlayer& p, std::string* why) {
    // The lamp on the cabinet, then its plan.
    const int cabinet = p.IndexOf(TypeExamineObject);
    if (cabinet < 0) return RoadFailed(p, why, "no cabinet");
    if (!p.WalkUntil(kRight, [&] { return p.game->target == p.game->GetActor(1, cabinet); }, 300) ||
        !p.ChooseAction(0) || !p.Until([&] { return p.Screen() == StateInventory; }, 30))
        return RoadFailed(p, why, "the cabinet's lamp entry did not open the inventory");
    if (!p.UseOnTarget("Lamp") || p.Screen() != StatePlay) return RoadFailed(p, why, "the lamp not used on the cabinet");
    if (!p.ChooseAction(1) || !p.Until([&] { return p.Screen() == StatePictureView; }, 30))
        return RoadFailed(p, why, "the plan not shown");
    if (!p.Click(320, 240) || !p.Until([&] { return p.Screen() == StatePlay; }, 30))
        return RoadFailed(p, why, "the plan did not close");

    // Up the ladder, along the ledge to the frame; the picture put together.
    if (!p.WalkTo(HumanPlayer::Centred(l3::kHallLadder.left, l3::kHallLadder.right)) || !p.ClimbAllTheWay(kUp) || !p.OnLadder())
        return RoadFailed(p, why, "not up the hall's ladder");
    const int frame = p.IndexOf(TypeCloseUpPuzzle);
    if (!p.WalkUntil(kRight, [&] { return p.game->target == p.game->GetActor(1, frame); }, 300) ||
        !p.StandsOn(l3::kAssemblyLedge.top))
        return RoadFailed(p, why, "not at the picture's frame");
    if (!p.ChooseAction(0) || !p.Until([&] { return p.Screen() == StateCloseUp; }, 30))
        return RoadFailed(p, why, "the picture did not open");
    if (!Assemble(p, why)) return false;
    const int exitDoor = p.IndexOf(TypeSlidingDoor);
    if (exitDoor < 0 || !p.WaitFor([&] { return p.Box(exitDoor).bottom < gen::kHeroOnFloorY; }, 600))
        return RoadFailed(p, why, "the exit door did not open");

    // Down the ladder and out.
    if (!p.WalkTo(HumanPlayer::Centred(l3::kHallLadder.left, l3::kHallLadder.right)) || !p.ClimbAllTheWay(kDown) ||
        !p.WaitFor([&] { return p.OnFloor(); }, 120))
        return RoadFailed(p, why, "not down the hall's ladder");
    if (!p.WalkUntil(kRight, [&] { return p.LevelComplete(); }, 1200)) return RoadFailed(p, why, "the exit not reached");
    return true;
}

}  // namespace

bool HumanRoad3(HumanPlayer& p, std::string* why) {
    if (!Yard(p, why)) return false;
    if (!p.WaitArrival(1)) return RoadFailed(p, why, "no arrival in the hall");
    if (!p.WalkUntil(kRight, [&] { return p.Screen() == StateTeleport; }, 900))
        return RoadFailed(p, why, "the pad to the workshop not reached");
    if (!p.WaitArrival(2)) return RoadFailed(p, why, "no arrival in the workshop");
    if (!Workshop(p, why)) return false;
    if (!p.WaitArrival(1)) return RoadFailed(p, why, "no arrival back in the hall");
    return HallAtTheEnd(p, why);
}

}  // namespace e2e
