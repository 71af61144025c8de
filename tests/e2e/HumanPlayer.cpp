/*
 * Plays the running game through the harness as a person would, with key and mouse input that
 * comes late and lands a little off. Queries read the hero, actors and screen straight from the
 * game, while actions press, run frames and release. Each delay and miss is drawn from one seeded
 * generator, so adding or reordering a draw changes everything that follows for a seed. WaitFor
 * sets a flag once it has spent a reaction, and the next action's Begin consumes it, so one cue
 * costs one reaction. Actions give false when the game stops or a limit runs out.
 */
#include "HumanPlayer.h"

#include <algorithm>
#include <cmath>

#include "actors/ActionMenu.h"
#include "actors/Actor.h"

namespace e2e {

namespace {

// Counts 60 frames to the second and rounds to the nearest: 100 ms is 6 frames, 8 ms is 0.
// Negative times stay negative, which JumpAt relies on for an early press.
int FramesOf(int ms) { return static_cast<int>(std::lround(ms * 60.0 / 1000.0)); }

// The inventory's first slot and its Use button, as drawn.
constexpr int kSlotLeft = 175, kSlotTop = 157, kSlotPitch = 51, kSlotSize = 45;
constexpr int kUseX = 572, kUseY = 258;

}  // namespace

// The game's address is taken once, so the harness must outlive the player and keep that same
// game.
HumanPlayer::HumanPlayer(harness::Harness& harness, uint32_t seed)
    : h(harness), game(&harness.Game()), rng(seed) {}

RECT HumanPlayer::Hero() const { return game->hero->GetRect(); }

// A missing actor gives an empty box at the origin; the index belongs to the current room.
RECT HumanPlayer::Box(int index) const {
    CActor* a = game->GetActor(game->currentRoom, index);
    return a != nullptr ? a->GetRect() : RECT{0, 0, 0, 0};
}

bool HumanPlayer::Shown(int index) const {
    CActor* a = game->GetActor(game->currentRoom, index);
    return a != nullptr && a->IsHidden() == 0;
}

// nth counts from 0 and drops only on an actor of the right type, since && skips the decrement
// otherwise. With types A, B, A, the call for A and nth 1 gives 2. The result is -1 when there are
// too few.
int HumanPlayer::IndexOf(int type, int nth) const {
    int index = 0;
    for (CActor* a : game->roomActors[game->currentRoom]) {
        if (a->GetType() == type && nth-- == 0) return index;
        ++index;
    }
    return -1;
}

int HumanPlayer::Room() const { return game->currentRoom; }
int HumanPlayer::Screen() const { return h.State(); }

bool HumanPlayer::OnFeet() const {
    const int s = game->hero->GetState();
    return s == HeroStanding || s == HeroWalking;
}
bool HumanPlayer::OnLadder() const { return game->hero->GetState() == HeroOnLadder; }
bool HumanPlayer::OnRope() const { return game->hero->GetState() == HeroOnRope; }
bool HumanPlayer::Hanging() const { return game->hero->GetState() == HeroHanging; }
bool HumanPlayer::InAir() const {
    const int s = game->hero->GetState();
    return s == HeroJumping || s == HeroFalling;
}
float HumanPlayer::Energy() const { return game->hero->GetEnergy(); }
bool HumanPlayer::OnFloor() const { return StandsOn(gen::kFloorTop); }
// A standing hero's box ends one pixel above the surface: for a top of 400 his bottom is 399.
bool HumanPlayer::StandsOn(int top) const { return OnFeet() && Hero().bottom == top - 1; }
bool HumanPlayer::GameOver() const { return h.State() == StateGameOver; }
bool HumanPlayer::LevelComplete() const { return h.State() == StateLevelComplete; }

// Level complete does not count as stopped, so frames can still run on that screen.
bool HumanPlayer::Stopped() const { return h.Ended() || GameOver(); }

// Gives false also when this very step brought the game-over screen.
bool HumanPlayer::Frame() {
    if (Stopped()) return false;
    if (h.Step() == 0) return false;
    return !Stopped();
}

bool HumanPlayer::Frames(int n) {
    for (int i = 0; i < n; ++i)
        if (!Frame()) return false;
    return true;
}

int HumanPlayer::Draw(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

int HumanPlayer::ReactFrames() { return FramesOf(Draw(kReactMinMs, kReactMaxMs)); }

// Never below one frame, so a key press is always seen by a step. 6 frames become 5 to 8.
int HumanPlayer::Scaled(int frames) {
    const double factor = std::uniform_real_distribution<double>(0.75, 1.3)(rng);
    return std::max(1, static_cast<int>(std::lround(frames * factor)));
}

bool HumanPlayer::React() { return Frames(ReactFrames()); }

bool HumanPlayer::Begin() {
    if (reacted) {
        reacted = false;
        return !Stopped();
    }
    return React();
}

// The cue is tested before the first frame, so one that already holds costs no time. It is asked
// once more after a failed frame, so a cue that waits for the game's end still succeeds.
bool HumanPlayer::Until(const std::function<bool()>& cue, int limitFrames) {
    for (int i = 0; i < limitFrames; ++i) {
        if (cue()) return true;
        if (!Frame()) return cue();
    }
    return cue();
}

// The cue held before the reaction ran; it may have passed again by the time this returns.
bool HumanPlayer::WaitFor(const std::function<bool()>& cue, int limitFrames) {
    if (!Until(cue, limitFrames)) return false;
    if (!React()) return false;
    reacted = true;
    return true;
}

bool HumanPlayer::WaitArrival(int room) {
    return WaitFor([&] { return h.State() == StatePlay && Room() == room && OnFeet(); }, 600);
}

// x is meant for the hero's left edge. He stops at the first frame at or past the aim, so he can
// overshoot by part of a step.
bool HumanPlayer::WalkTo(int x, int limitFrames) {
    if (!Begin()) return false;
    const int aim = x + Draw(-kAimMiss, kAimMiss);
    const int left = Hero().left;
    if (left == aim) return true;
    const int key = aim > left ? kRight : kLeft;
    const bool right = key == kRight;
    h.PressKey(key);
    int lastLeft = left, still = 0;
    bool ok = false;
    for (int i = 0; i < limitFrames; ++i) {
        if (!Frame()) break;
        const int now = Hero().left;
        if (right ? now >= aim : now <= aim) {
            ok = true;
            break;
        }
        // Only frames on his feet count, so a jump or fall that keeps his left edge still is not
        // taken for a wall.
        still = now == lastLeft && OnFeet() ? still + 1 : 0;
        lastLeft = now;
        if (still >= 30) break;  // a wall holds him
    }
    h.ReleaseKey(key);
    // The extra frame lets the game run once with the key up before the next action.
    return ok && Frame();
}

// The key stays down through the reaction, so he walks on past the place where the cue appeared.
bool HumanPlayer::WalkUntil(int dirKey, const std::function<bool()>& cue, int limitFrames) {
    if (!Begin()) return false;
    h.PressKey(dirKey);
    const bool seen = Until(cue, limitFrames);
    const bool ok = seen && React();
    h.ReleaseKey(dirKey);
    return ok && Frame();
}

bool HumanPlayer::JumpAt(int x, int dir, int limitFrames) {
    if (!Begin()) return false;
    const int aim = x + Draw(-kAimMiss, kAimMiss);
    // Negative is an early press, positive a late one.
    const int slack = FramesOf(Draw(-kJumpSlackMs, kJumpSlackMs));
    const int key = dir < 0 ? kLeft : kRight;
    h.PressKey(key);
    // Early by `slack` frames: press where he will be that many frames before
    // the aim, judged from how fast he is seen to move.
    bool pressed = false;
    int lastLeft = Hero().left, still = 0, lateFrames = -1;
    for (int i = 0; i < limitFrames && !pressed; ++i) {
        if (!Frame()) break;
        const int now = Hero().left;
        const int speed = std::abs(now - lastLeft);
        still = now == lastLeft && OnFeet() ? still + 1 : 0;
        lastLeft = now;
        // With slack -3 and 4 pixels a frame, ahead is 12: going right to an aim of 200, he jumps
        // from 188 on.
        const int ahead = slack < 0 ? -slack * speed : 0;
        const bool reached = dir < 0 ? now - ahead <= aim : now + ahead >= aim;
        // -1 means the take-off point is not reached yet; from then on the value counts down the
        // late frames. Standing still for three frames counts as reached, so he also jumps when
        // something blocks his way.
        if (lateFrames < 0 && (reached || still >= 3)) lateFrames = std::max(0, slack);
        if (lateFrames == 0) {
            if (!OnFeet()) break;  // fell or climbed before the take-off
            h.PressKey(kJump);
            pressed = true;
        } else if (lateFrames > 0) {
            --lateFrames;
        }
    }
    if (!pressed) {
        h.ReleaseKey(key);
        return false;
    }
    const int held = Scaled(FramesOf(kTapMs));
    for (int i = 0; i < held; ++i)
        if (!Frame()) break;
    h.ReleaseKey(kJump);
    // The direction is held for the whole flight. Grabbing a ladder, rope or ledge ends it too, as
    // only jumping and falling count as in the air.
    const bool landed = Until([&] { return !InAir(); }, 600);
    h.ReleaseKey(key);
    return landed && Frame();
}

// A dir of 0 jumps straight up with no direction key.
bool HumanPlayer::JumpHere(int dir) {
    if (!Begin()) return false;
    const int key = dir < 0 ? kLeft : kRight;
    if (dir != 0) h.PressKey(key);
    h.PressKey(kJump);
    const int held = Scaled(FramesOf(kTapMs));
    bool ok = true;
    for (int i = 0; i < held && ok; ++i) ok = Frame();
    h.ReleaseKey(kJump);
    for (int i = 0; i < 600 && ok && InAir(); ++i) ok = Frame();
    if (dir != 0) h.ReleaseKey(key);
    return ok && !InAir() && Frame();
}

// Succeeds as well when he never moves, so callers must check where he ended up.
bool HumanPlayer::ClimbAllTheWay(int key, int limitFrames) {
    int lastTop = Hero().top, still = 0, frames = 0;
    return HoldUntil(
        key,
        [&] {
            const int now = Hero().top;
            // Until asks once before any frame runs, so an unmoved hero starts at 1 and two more
            // frames without movement end the climb. The separate count of calls on his feet gives
            // him time to leave the ground at the start.
            still = now == lastTop ? still + 1 : 0;
            lastTop = now;
            // Seen to stop, or off the ladder or rope and standing.
            return (still >= 3 || (OnFeet() && ++frames > 2));
        },
        limitFrames);
}

bool HumanPlayer::Hold(int key, int frames) {
    if (!Begin()) return false;
    h.PressKey(key);
    const bool ok = Frames(Scaled(frames));
    h.ReleaseKey(key);
    return ok && Frame();
}

bool HumanPlayer::HoldUntil(int key, const std::function<bool()>& done, int limitFrames) {
    if (!Begin()) return false;
    h.PressKey(key);
    const bool ok = Until(done, limitFrames) && React();
    h.ReleaseKey(key);
    return ok && Frame();
}

// Passes through Hold, so a tap also pays the reaction and varies in length.
bool HumanPlayer::Tap(int key) { return Hold(key, FramesOf(kTapMs)); }

bool HumanPlayer::Click(int x, int y) {
    if (!Begin()) return false;
    h.Click(x + Draw(-kClickMiss, kClickMiss), y + Draw(-kClickMiss, kClickMiss));
    return Frame();
}

bool HumanPlayer::Drag(int x0, int y0, int x1, int y1) {
    if (!Begin()) return false;
    h.MoveMouseTo(x0 + Draw(-kClickMiss, kClickMiss), y0 + Draw(-kClickMiss, kClickMiss));
    // The pointer must arrive before the button goes down, or the drag would start from the old
    // place.
    if (!Frame()) return false;
    h.PressLeft();
    bool ok = Frames(2);
    // A hand moves in a few strides, not in one jump.
    const int strides = 6;
    for (int i = 1; i <= strides && ok; ++i) {
        // The sixth stride lands exactly on the target: from 100 to 160 the steps are 110, 120 and
        // so on. The miss is added only afterwards.
        h.MoveMouseTo(x0 + (x1 - x0) * i / strides, y0 + (y1 - y0) * i / strides);
        ok = Frame();
    }
    h.MoveMouseTo(x1 + Draw(-kClickMiss, kClickMiss), y1 + Draw(-kClickMiss, kClickMiss));
    ok = ok && Frames(2);
    h.ReleaseLeft();
    return ok && Frame();
}

// downs counts from the entry highlighted when the menu opens; 0 confirms that one.
bool HumanPlayer::ChooseAction(int downs) {
    if (!Until([&] { return game->hero->GetState() == HeroStanding; }, 120)) return false;
    if (!Tap(kAction)) return false;
    if (game->hero->GetState() != HeroInMenu || game->currentMenu == nullptr) return false;
    // The menu steps its highlight once a frame and then sleeps 150 ms, so a
    // press shorter than that is one frame with the key down: one step.
    for (int i = 0; i < downs; ++i) {
        if (!React()) return false;
        h.PressKey(kDown);
        const bool ok = Frame();
        h.ReleaseKey(kDown);
        if (!ok || game->currentMenu == nullptr) return false;
    }
    return Tap(kReturn);
}

int HumanPlayer::SlotOf(const std::string& name) const {
    for (int i = 0; i < game->carriedRooms.GetCount(); ++i) {
        CPickupItem* item = game->GetCarriedItem(i);
        if (item != nullptr && item->GetName() == name) return i;
    }
    return -1;
}

bool HumanPlayer::UseOnTarget(const std::string& name) {
    if (!Until([&] { return h.State() == StateInventory; }, 30)) return false;
    const int slot = SlotOf(name);
    if (slot < 0) return false;
    // Seven slots to a row: slot 9 is column 2, row 1, and its centre is (299, 230).
    const int c = slot % 7, r = slot / 7;
    const int x = kSlotLeft + kSlotPitch * c + kSlotSize / 2;
    const int y = kSlotTop + kSlotPitch * r + kSlotSize / 2;
    // True means the inventory was left after the Use click, not that the item had an effect.
    return Click(x, y) && Click(kUseX, kUseY) && Until([&] { return h.State() != StateInventory; }, 60);
}

// Always gives false, so a caller can return it directly. Rooms are printed from 1, while Room()
// counts from 0.
bool RoadFailed(HumanPlayer& p, std::string* why, const std::string& what) {
    if (why != nullptr) {
        const RECT r = p.Hero();
        *why = what + " (room " + std::to_string(p.Room() + 1) + ", hero at " + std::to_string(r.left) + "," +
               std::to_string(r.top) + ", state " + std::to_string(p.game->hero->GetState()) + ", screen " +
               std::to_string(p.Screen()) + ", energy " + std::to_string(static_cast<int>(p.Energy())) + ")";
    }
    return false;
}

}  // namespace e2e
