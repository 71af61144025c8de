#pragma once

#include "actors/Actor.h"

// The hero's box is always 17 x 30 and follows his exact position, truncated
// toward zero, so sub-pixel motion gathers in the floats.
constexpr int kHeroWidth = 17;
constexpr int kHeroHeight = 30;

// A room's background fills the screen under the 38-pixel status bar.
constexpr RECT kRoomArea{0, 38, 640, 480};

inline void PlaceHero(CActor& hero, float x, float y) {
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    hero.SetRect(left, top, left + kHeroWidth, top + kHeroHeight);
    hero.SetPosition(x, y);
}

inline RECT ShiftedRect(RECT r, int dx, int dy) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    return r;
}

inline void SetActorRect(CActor& actor, const RECT& r) { actor.SetRect(r.left, r.top, r.right, r.bottom); }

// Contact below: the side names the hero's bottom edge or one of its corners.
inline bool IsBelowSide(int side) { return side == SideBottom || side == SideBottomRight || side == SideBottomLeft; }
