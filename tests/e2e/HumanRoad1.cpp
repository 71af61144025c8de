#include "HumanPlayer.h"
#include "tools/levels/Level1Layout.h"

// Level 1 at a person's pace: the sign, over the crate, the rope's cake, the
// ladder to the bridge, back over the levers to lay the bridge, the pad; in
// room 2 the ledge's lever swings the gate, and on to the exit.
namespace e2e {

namespace {

constexpr int kCrateLeft = 395, kCrateRight = 435;
constexpr int kRopeLeft = 470, kRopeRight = 476;
constexpr int kLadder1Left = 510, kLadder2Left = 200, kLadderWidth = 30;
constexpr int kLedgeEnd = 600;

}  // namespace

bool HumanRoad1(HumanPlayer& p, std::string* why) {
    // The sign by the start: read it, close it.
    if (!p.ChooseAction(0) || !p.Until([&] { return p.Screen() == StateTextBox; }, 30))
        return RoadFailed(p, why, "the sign's text did not open");
    if (!p.Tap(kEscape) || !p.Until([&] { return p.Screen() == StatePlay; }, 30))
        return RoadFailed(p, why, "the sign's text did not close");

    // Run into the crate and jump onto it; over it and down by the rope.
    if (!p.JumpAt(kCrateLeft, 1) || p.Hero().bottom != 409) return RoadFailed(p, why, "not up on the crate");
    if (!p.WalkTo(HumanPlayer::Centred(kRopeLeft, kRopeRight)) || !p.WaitFor([&] { return p.OnFloor(); }, 120))
        return RoadFailed(p, why, "not down by the rope");
    // Up the rope to the cake and down again.
    if (!p.ClimbAllTheWay(kUp) || p.game->cakeCount != 1) return RoadFailed(p, why, "the cake atop the rope not reached");
    if (!p.ClimbAllTheWay(kDown) || !p.WaitFor([&] { return p.OnFloor(); }, 120))
        return RoadFailed(p, why, "not down the rope");

    // Over the hamburger to the ladder, up it and onto the ledge for the bridge.
    if (!p.WalkTo(HumanPlayer::Centred(kLadder1Left, kLadder1Left + kLadderWidth)) || !p.ClimbAllTheWay(kUp) || !p.OnLadder())
        return RoadFailed(p, why, "not up the first ladder");
    if (!p.WalkTo(kLedgeEnd - 30) || p.game->carriedRooms.GetCount() != 1)
        return RoadFailed(p, why, "the bridge on the ledge not taken");
    // Off the ledge's end, back left over the levers and the crate.
    if (!p.WalkUntil(kRight, [&] { return p.InAir(); }, 300) || !p.WaitFor([&] { return p.OnFloor(); }, 120))
        return RoadFailed(p, why, "not down off the ledge");
    if (!p.JumpAt(kCrateRight, -1) || p.Hero().bottom != 409) return RoadFailed(p, why, "not back on the crate");

    // To the gap's edge, where the bridge goes: its menu's Use, the bridge.
    if (!p.WalkTo(gen::kGapRight + 8) || !p.OnFloor()) return RoadFailed(p, why, "not at the gap's edge");
    const int bridge = p.IndexOf(TypeBridge);
    if (bridge < 0 || p.game->target != p.game->GetActor(p.Room(), bridge))
        return RoadFailed(p, why, "the bridge's place is not at hand");
    if (!p.ChooseAction(0) || !p.Until([&] { return p.Screen() == StateInventory; }, 30))
        return RoadFailed(p, why, "the bridge's Use did not open the inventory");
    if (!p.Click(197, 180) || !p.Click(572, 258) || !p.Until([&] { return p.Screen() == StatePlay; }, 60))
        return RoadFailed(p, why, "the bridge was not laid");

    // Over the bridge, through the door the levers opened, into the pad.
    if (!p.WalkUntil(kLeft, [&] { return p.Screen() == StateTeleport; }, 900))
        return RoadFailed(p, why, "the pad to room 2 not reached");
    if (!p.WaitArrival(1))
        return RoadFailed(p, why, "no arrival in room 2");

    // Room 2: up the ladder to the ledge, over its lever; the gate swings up.
    const int gate = p.IndexOf(TypeSwingGate);
    if (gate < 0) return RoadFailed(p, why, "no gate in room 2");
    const int gateBottom = p.Box(gate).bottom;
    if (!p.WalkTo(HumanPlayer::Centred(kLadder2Left, kLadder2Left + kLadderWidth)) || !p.ClimbAllTheWay(kUp) || !p.OnLadder())
        return RoadFailed(p, why, "not up room 2's ladder");
    if (!p.WalkTo(gen::kLevel1GateLever + 10) ||
        !p.WaitFor([&] { return p.Box(gate).bottom < gen::kHeroOnFloorY; }, 300))
        return RoadFailed(p, why, "the gate did not swing up (gate bottom " + std::to_string(gateBottom) + ")");

    // Off the ledge and on to the exit.
    if (!p.WalkUntil(kRight, [&] { return p.LevelComplete(); }, 1800))
        return RoadFailed(p, why, "the exit not reached");
    return true;
}

}  // namespace e2e
