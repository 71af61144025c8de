#include "HumanPlayer.h"
#include "actors/ActionMenu.h"
#include "tools/levels/Level2.h"

// Level 2 at a person's pace: the sign, the wrench from the toolbox, the
// valve that puts the fire out, up to the first trophy and down; in the hall
// under the dropper while it waits, the ball waited out on the shelf over
// its lane; in the garden the coin atop the rope, up the ladder while the crab
// runs off, along the ledge for the second trophy and down off its end, the
// coin for the old man's key, under the weight while it is up, the door
// unlocked and the third trophy on the pad back to the hall; there the
// plaque read, unbolted and looked at, the trophies on their pedestals, and
// through the door to the exit.
namespace e2e {

namespace {

using namespace gen::level2;

// Which way a mover is seen to go, from where it was drawn a frame before.
class Watch {
public:
    Watch(HumanPlayer& p, int index) : p_(p), index_(index), last_(p.Box(index)) {}
    // Seen moving toward larger x (or y) this frame.
    bool Rising(bool vertical = false) {
        const RECT now = p_.Box(index_);
        const bool rising = vertical ? now.top > last_.top : now.left > last_.left;
        const bool falling = vertical ? now.top < last_.top : now.left < last_.left;
        if (rising) dir_ = 1;
        if (falling) dir_ = -1;
        last_ = now;
        return dir_ == 1;
    }
    bool Falling(bool vertical = false) {
        Rising(vertical);
        return dir_ == -1;
    }
    RECT Now() const { return p_.Box(index_); }

private:
    HumanPlayer& p_;
    int index_;
    RECT last_;
    int dir_ = 0;
};

// Reads the text the menu's entry shows and closes it.
bool ReadAndClose(HumanPlayer& p, int entry) {
    return p.ChooseAction(entry) && p.Until([&] { return p.Screen() == StateTextBox; }, 30) && p.Tap(kEscape) &&
           p.Until([&] { return p.Screen() == StatePlay; }, 30);
}

// The cake or hamburger from the food box when the energy bar is low.
bool EatWhenLow(HumanPlayer& p) {
    if (p.Energy() >= 60.0f) return true;
    const bool cake = p.game->cakeCount > 0, burger = p.game->hamburgerCount > 0;
    if (!cake && !burger) return true;
    if (!p.Tap(kInventory) || !p.Until([&] { return p.Screen() == StateInventory; }, 30)) return false;
    if (!p.Click(132, burger ? 268 : 217) || !p.Click(572, 258) || !p.Click(500, 406)) return false;
    return p.Until([&] { return p.Screen() == StatePlay; }, 60);
}

// Through the pad he walks into, to the next room standing.
bool IntoPad(HumanPlayer& p, int dirKey, int room) {
    return p.WalkUntil(dirKey, [&] { return p.Screen() == StateTeleport; }, 1200) &&
           p.WaitArrival(room);
}

bool FireRoom(HumanPlayer& p, std::string* why) {
    // The sign by the start: read it, close it.
    if (!p.WalkTo(200) || !ReadAndClose(p, 0)) return RoadFailed(p, why, "the first sign not read");
    // The toolbox on the wall: the wrench.
    if (!p.WalkTo(kToolboxLeft + 6) || !p.ChooseAction(0) || !p.Until([&] { return p.Carries("Wrench"); }, 30))
        return RoadFailed(p, why, "no wrench from the toolbox");
    // The valve: the wrench opens it and the water puts the fire out.
    if (!p.WalkTo(kValveLeft) || !p.ChooseAction(0) || !p.UseOnTarget("Wrench"))
        return RoadFailed(p, why, "the valve not opened");
    const int fire = kRoom1Actors;
    if (!p.WaitFor([&] { return !p.Shown(fire); }, 600)) return RoadFailed(p, why, "the fire did not go out");
    // Up the ladder, out onto its top level with the ledge, to the trophy.
    const int ladder = HumanPlayer::Centred(kFireLadderLeft, kFireLadderLeft + kLadderWidth);
    if (!p.WalkTo(ladder) || !p.ClimbAllTheWay(kUp) || !p.StandsOn(kFireLedgeTop))
        return RoadFailed(p, why, "not up on the fire's ledge");
    if (!p.WalkTo(30) || !p.Carries("Trophy 1")) return RoadFailed(p, why, "trophy 1 not taken");
    if (!p.WalkTo(ladder) || !p.ClimbAllTheWay(kDown) || !p.WaitFor([&] { return p.OnFloor(); }, 120))
        return RoadFailed(p, why, "not down the fire's ladder");
    if (!IntoPad(p, kRight, 1)) return RoadFailed(p, why, "the pad to the hall not reached");
    return true;
}

bool HallFloor(HumanPlayer& p, std::string* why) {
    // Under the dropper just after a shot has come down.
    const int dropper = kDropperActor - 1;
    if (!p.WalkTo(kDropperLeft - 40)) return RoadFailed(p, why, "not before the dropper");
    bool seenHigh = false;
    if (!p.WaitFor([&] {
            const RECT shot = p.Box(dropper);
            if (shot.top < 300) seenHigh = true;
            return seenHigh && shot.top >= 400;
        }, 900))
        return RoadFailed(p, why, "no shot seen to come down");
    if (!p.WalkTo(kBallMin - 42)) return RoadFailed(p, why, "not past the dropper");

    // The ball: to the shelf's ladder behind it as it rolls off right, up
    // onto the shelf and the cake.
    Watch ball(p, kBallActor - 1);
    if (!p.WaitFor([&] { return ball.Rising() && ball.Now().left > kShelfLadderLeft + kLadderWidth + 2; }, 1200))
        return RoadFailed(p, why, "the ball not seen to roll off right");
    const int ladder = HumanPlayer::Centred(kShelfLadderLeft, kShelfLadderLeft + kLadderWidth);
    if (!p.WalkTo(ladder) || !p.ClimbAllTheWay(kUp) || !p.StandsOn(kShelfTop))
        return RoadFailed(p, why, "not up on the shelf");
    if (!p.WalkTo(kShelfLadderLeft + 36) || p.game->cakeCount != 1) return RoadFailed(p, why, "the cake not taken");
    // Back over the ladder; down once the ball has rolled back under, left.
    if (!p.WalkTo(ladder) || !p.WaitFor([&] { return ball.Falling() && ball.Now().right < kShelfLadderLeft - 2; }, 1200))
        return RoadFailed(p, why, "the ball not seen to roll back left");
    if (!p.ClimbAllTheWay(kDown) || !p.WaitFor([&] { return p.OnFloor(); }, 120))
        return RoadFailed(p, why, "not down from the shelf");
    if (!IntoPad(p, kRight, 2)) return RoadFailed(p, why, "the pad to the garden not reached");
    return true;
}

bool Garden(HumanPlayer& p, std::string* why) {
    if (!EatWhenLow(p)) return RoadFailed(p, why, "could not eat");
    // The rope: he steps up to it until Up takes it, then to the coin.
    bool onRope = false;
    for (int tries = 0; tries < 6 && !onRope; ++tries)
        onRope = p.WalkTo(kRopeLeft - 6) && p.HoldUntil(kUp, [&] { return p.OnRope(); }, 20);
    if (!onRope) return RoadFailed(p, why, "the rope not taken");
    if (!p.ClimbAllTheWay(kUp) || !p.Carries("Coin")) return RoadFailed(p, why, "the coin atop the rope not reached");
    if (!p.ClimbAllTheWay(kDown) || !p.WaitFor([&] { return p.OnFloor(); }, 120))
        return RoadFailed(p, why, "not down the rope");

    // The crab: up the ladder while it runs off right.
    Watch crab(p, kCrabActor - 1);
    if (!p.WaitFor([&] { return crab.Rising() && crab.Now().left >= kCrabMin + 10; }, 1200))
        return RoadFailed(p, why, "the crab not seen to run off right");
    if (!p.WalkTo(HumanPlayer::Centred(kGardenLadderLeft, kGardenLadderLeft + kLadderWidth)) || !p.ClimbAllTheWay(kUp) ||
        !p.StandsOn(kGardenLedgeTop))
        return RoadFailed(p, why, "not up on the garden's ledge");
    if (!p.WalkTo(400) || !p.Carries("Trophy 2")) return RoadFailed(p, why, "trophy 2 not taken");
    // Off the ledge's end and down under the old man's window.
    if (!p.WalkUntil(kRight, [&] { return p.InAir(); }, 300) || !p.WaitFor([&] { return p.OnFloor(); }, 120))
        return RoadFailed(p, why, "not down off the ledge");
    const CActor* oldMan = p.game->GetActor(p.Room(), kOldManActor - 1);
    if (!p.WalkTo(kOldManLeft + 12) || p.game->target != oldMan) return RoadFailed(p, why, "not at the old man's window");
    if (!p.ChooseAction(0) || !p.UseOnTarget("Coin") || !p.Carries("Key"))
        return RoadFailed(p, why, "the old man's key not given");

    // Under the weight once it has gone up, to the door.
    Watch weight(p, kWeightActor - 1);
    bool seenLow = false;
    if (!p.WaitFor([&] {
            weight.Rising(true);
            if (weight.Now().top > kWeightTop + 20) seenLow = true;
            return seenLow && weight.Now().top == kWeightTop;
        }, 1200))
        return RoadFailed(p, why, "the weight not seen to go up");
    const CActor* door = p.game->GetActor(p.Room(), kLockedDoorActor - 1);
    if (!p.WalkUntil(kRight, [&] { return p.game->target == door; }, 300))
        return RoadFailed(p, why, "the locked door not reached");
    if (!p.ChooseAction(0) || !p.UseOnTarget("Key")) return RoadFailed(p, why, "the door not unlocked");
    // Through it: the third trophy on the pad back to the hall.
    if (!IntoPad(p, kRight, 1) || !p.Carries("Trophy 3")) return RoadFailed(p, why, "not back in the hall with trophy 3");
    return true;
}

bool HallLedge(HumanPlayer& p, std::string* why) {
    if (!EatWhenLow(p)) return RoadFailed(p, why, "could not eat");
    if (!p.WalkTo(HumanPlayer::Centred(kHallLadderLeft, kHallLadderLeft + kLadderWidth)) || !p.ClimbAllTheWay(kUp) ||
        !p.StandsOn(kHallLedgeTop))
        return RoadFailed(p, why, "not up on the pedestals' ledge");
    // The plaque: read, unbolted, then its note looked at.
    const CActor* plaque = p.game->GetActor(p.Room(), kPlaqueActor - 1);
    if (!p.WalkTo(kPlaqueLeft + 4) || p.game->target != plaque || !ReadAndClose(p, 0))
        return RoadFailed(p, why, "the plaque not read");
    if (!p.ChooseAction(1) || !p.UseOnTarget("Wrench") || p.Shown(kCoverActor - 1))
        return RoadFailed(p, why, "the plaque not unbolted");
    if (!p.ChooseAction(0) || !p.Until([&] { return p.Screen() == StatePictureView; }, 30) || !p.Click(300, 300) ||
        !p.Until([&] { return p.Screen() == StatePlay; }, 30))
        return RoadFailed(p, why, "the plaque's note not looked at");

    // The pedestals: each cup on the pedestal of its number, then OK.
    if (!p.WalkTo(150) || !p.ChooseAction(0) || !p.Until([&] { return p.Screen() == StateCloseUp; }, 30))
        return RoadFailed(p, why, "the pedestals' close-up did not open");
    const POINT homes[] = {{471, 190}, {471, 265}, {471, 340}};
    const POINT pedestals[] = {{244, 361}, {318, 352}, {393, 361}};
    for (int t = 0; t < 3; ++t)
        if (!p.Click(homes[t].x, homes[t].y) || !p.Click(pedestals[t].x, pedestals[t].y))
            return RoadFailed(p, why, "a trophy not set");
    if (!p.Click(63, 334) || !p.Until([&] { return p.Screen() == StatePlay; }, 60))
        return RoadFailed(p, why, "the trophies not accepted");

    // Under the risen door to the exit.
    if (!p.WalkUntil(kRight, [&] { return p.LevelComplete(); }, 1800)) return RoadFailed(p, why, "the exit not reached");
    return true;
}

}  // namespace

bool HumanRoad2(HumanPlayer& p, std::string* why) {
    return FireRoom(p, why) && HallFloor(p, why) && Garden(p, why) && HallLedge(p, why);
}

}  // namespace e2e
