#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "LevelPlay.h"

// A player with a person's timing, for playing a level's road the way someone
// at the keyboard would. It acts only on what the screen shows: where the
// hero, the movers and the hazards are drawn, whether the hero stands, climbs
// or hangs, the energy bar, the screen that is up. Every step begins 150 to
// 350 ms after its cue, every key is held 0.75 to 1.3 times its scripted
// length, every aimed stop or take-off misses by up to 6 px either way and a
// jump is pressed up to 100 ms early or late. All of it is drawn from the
// seed, so a seed replays a run exactly.
//
// A frame is 1/60 s (the harness must run with that step: kFrameSeconds).
// Every call answers false once the game is over, the level is complete
// (where the call waits for something else), or its frame limit runs out.
namespace e2e {

class HumanPlayer {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr int kAimMiss = 6;        // px, either way
    static constexpr int kClickMiss = 2;      // px, either way
    static constexpr int kReactMinMs = 150;
    static constexpr int kReactMaxMs = 350;
    static constexpr int kJumpSlackMs = 100;  // early or late
    static constexpr int kTapMs = 100;        // a plain key press

    HumanPlayer(harness::Harness& harness, uint32_t seed);

    harness::Harness& h;
    CGame* game;

    // What the screen shows.
    RECT Hero() const;
    RECT Box(int index) const;  // actor of the current room, where it is drawn
    bool Shown(int index) const;  // actor of the current room is drawn at all
    // The index in the current room of the nth actor of a type, or -1.
    int IndexOf(int type, int nth = 0) const;
    int Room() const;
    int Screen() const;  // the game state: play, close-up, text box, ...
    bool OnFeet() const;
    bool OnLadder() const;
    bool OnRope() const;
    bool Hanging() const;
    bool InAir() const;
    float Energy() const;
    bool OnFloor() const;  // standing on the room's floor
    bool StandsOn(int top) const;  // on his feet on a surface whose top is `top`
    // The inventory slot of the carried item of that name, or -1.
    int SlotOf(const std::string& name) const;
    bool Carries(const std::string& name) const { return SlotOf(name) >= 0; }
    bool GameOver() const;
    bool LevelComplete() const;

    // One frame. False once the game is over or has ended.
    bool Frame();
    // n frames, hands as they are.
    bool Frames(int n);

    // 150 to 350 ms with the hands as they are.
    bool React();
    // Waits until the screen shows cue (at most limit frames), then reacts.
    bool WaitFor(const std::function<bool()>& cue, int limitFrames = 1800);
    // Waits for play to show him on his feet in the room (0 based) after a
    // teleport, then reacts.
    bool WaitArrival(int room);
    // Frames until cue holds, without a reaction after (for watching a move).
    bool Until(const std::function<bool()>& cue, int limitFrames = 1800);

    // Walks until the hero's left edge stands at x, missing it by up to 6 px,
    // then lets go; false when a wall stops him short for half a second.
    bool WalkTo(int x, int limitFrames = 1800);
    // Holds dir (kLeft/kRight) until cue holds; lets go a reaction later.
    bool WalkUntil(int dirKey, const std::function<bool()>& cue, int limitFrames = 1800);
    // Runs toward x and jumps there (the take-off missed by up to 6 px, the
    // press up to 100 ms early or late), dir held until he lands. dir -1 or 1.
    bool JumpAt(int x, int dir, int limitFrames = 1800);
    // Jumps from where he stands (dir -1, 0 or 1), the direction held from
    // the press until he lands.
    bool JumpHere(int dir);
    // Holds Up or Down until he climbs no further (a ceiling, a ladder's top
    // or foot, a rope's end) or steps off, and lets go a reaction later.
    bool ClimbAllTheWay(int key, int limitFrames = 1800);
    // Holds key for `frames` frames times 0.75 to 1.3.
    bool Hold(int key, int frames);
    // Holds key until done holds, lets go a reaction later.
    bool HoldUntil(int key, const std::function<bool()>& done, int limitFrames = 1800);
    // One press of about 100 ms (times 0.75 to 1.3), after a reaction.
    bool Tap(int key);
    // Mouse: moves there (missing by up to 2 px) after a reaction and clicks.
    bool Click(int x, int y);
    // Presses the left button at (x0, y0), moves to (x1, y1) and lets go.
    bool Drag(int x0, int y0, int x1, int y1);
    // Opens the action menu of what he touches (he must stand), steps the
    // highlight down `downs` times and takes that entry; each key a reaction
    // apart.
    bool ChooseAction(int downs);
    // In the inventory a menu's Use opened: clicks the named item's slot,
    // then Use, and waits for the inventory to close.
    bool UseOnTarget(const std::string& name);

    // The left edge that puts him in the middle of something of that span.
    static int Centred(int left, int right) { return (left + right - 17) / 2; }

private:
    // A uniform draw in [lo, hi] from the run's seed.
    int Draw(int lo, int hi);
    int ReactFrames();
    int Scaled(int frames);
    bool Begin();  // a step begins: reacts unless WaitFor just did
    bool Stopped() const;

    std::mt19937 rng;
    bool reacted = false;
};

// Each level's road with the human player, from the level's start (after the
// entering effect) to the level-complete screen; false with *why when it did
// not get there.
bool HumanRoad1(HumanPlayer& p, std::string* why);
bool HumanRoad2(HumanPlayer& p, std::string* why);
bool HumanRoad3(HumanPlayer& p, std::string* why);
bool HumanRoad4(HumanPlayer& p, std::string* why);
bool HumanRoad5(HumanPlayer& p, std::string* why);

// Where a road gives up: sets *why (with the hero's place) and answers false.
bool RoadFailed(HumanPlayer& p, std::string* why, const std::string& what);

}  // namespace e2e
