#pragma once

#include "actors/Actor.h"

// One actor's step of the hero's contact pass: what the rule of the touched
// actor reads and what it hands back to the pass.
struct ContactStep {
    CActor* actor = nullptr;
    int index = 0;    // the actor's place in the room's list
    int type = 0;
    int s = 0;        // the hero's state at the start of the step
    RECT h{};         // the hero's rectangle
    RECT a{};         // the actor's rectangle
    int side = 0;     // the hero's contact side against a
    float x = 0.0f;   // the working position, written back after the rule
    float y = 0.0f;
    bool writeBack = true;
    bool stopPass = false;   // end the pass at once: no write-back, no end checks
    bool lastStep = false;   // end the pass after this step

    int RightOverlap() const { return h.right - a.left + 1; }
    int LeftOverlap() const { return a.right - h.left + 1; }
    int TopOverlap() const { return a.bottom - h.top + 1; }
    int BottomOverlap() const { return h.bottom - a.top + 1; }
};
