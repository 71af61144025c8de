/*
 * Finds what the hero or another actor overlaps in the current room, pushes the hero out of walls,
 * and decides whether something holds him up. The two finders are resumable scans driven by a
 * position index, and the collision and support passes loop over them. Wall correction has to come
 * before the support check, which looks one pixel below the corrected place. Support also attaches
 * him to platforms, whose recorded corner later tells how far to carry him.
 */
#include "actors/UsableActor.h"
#include "core/FrameTimer.h"
#include "shell/Game.h"
#include "world/ActorTable.h"
#include "world/Hero.h"
#include "world/HeroBox.h"

// Scans from *position on, so the caller sets it to 0 first. A hit stores its index there, and a
// miss stores -1 and leaves *out alone. After a hit at 2 the caller passes 3 to go on. A null
// actor means the hero.
int CGame::FindWallCollision(RECT* out, int* position, CActor* actor) {
    CActor* who = actor != nullptr ? actor : hero;
    if (who == nullptr || currentRoom < 0 || currentRoom >= kMaxRooms) {
        *position = -1;
        return 0;
    }
    int i = 0;
    for (auto* node = roomWalls[currentRoom].GetHead(); node != nullptr; node = node->GetNext(), ++i) {
        if (i < *position) continue;
        const RECT* wall = node->GetData();
        if (wall == nullptr) break;
        if (who->IntersectsRect(*wall)) {
            *out = *wall;
            *position = i;
            return 1;
        }
    }
    *position = -1;
    return 0;
}

// Same index protocol as FindWallCollision, skipping hidden actors and the one being tested.
CActor* CGame::FindActorCollision(int* position, CActor* actor) {
    CActor* who = actor != nullptr ? actor : hero;
    if (who == nullptr || currentRoom < 0 || currentRoom >= kMaxRooms) {
        *position = -1;
        return nullptr;
    }
    int i = 0;
    for (auto* node = roomActors[currentRoom].GetHead(); node != nullptr; node = node->GetNext(), ++i) {
        if (i < *position) continue;
        CActor* other = node->GetData();
        if (other == nullptr) break;
        if (!other->IsHidden() && other != who && who->IntersectsRect(other->GetRect())) {
            *position = i;
            return other;
        }
    }
    *position = -1;
    return nullptr;
}

// Adds up contact time: at 5 per second the limit of 3 is passed after about 0.6 seconds, and then
// the jump turns into a fall. A new key jump starts the count again.
void CGame::BumpCeiling() {
    ceilingBump += 5.0f * frameTimer->GetFrameTime();
    if (ceilingBump > 3.0f) {
        hero->SetState(HeroFalling);
        ceilingBump = 0.0f;
    }
}

void CGame::CollideHeroWithWalls() {
    float x = hero->GetX();
    float y = hero->GetY();
    int position = 0;
    while (position != -1) {
        // Taken before any SetState below, so a landing can still be told from a walk when fall
        // damage is due.
        const int s = hero->GetState();
        RECT w{};
        if (FindWallCollision(&w, &position, hero)) {
            const int side = hero->GetContactSide(w);
            const RECT h = hero->GetRect();
            // The extra 1 leaves a one pixel gap: a right edge at 105 against a wall starting at
            // 100 gives 6, and he ends at 99.
            const int rightDx = h.right - w.left + 1;
            const int leftDx = w.right - h.left + 1;
            const int topDy = w.bottom - h.top + 1;
            const int bottomDy = h.bottom - w.top + 1;
            switch (side) {
            case SideTop:
                y += topDy;
                if (s == HeroJumping) BumpCeiling();
                break;
            case SideTopRight:
            case SideTopLeft: {
                const int dx = side == SideTopRight ? rightDx : leftDx;
                // An overlap wider than it is high means he hit the wall from below; otherwise he
                // ran into its side.
                if (s == HeroJumping && dx > topDy) {
                    y += topDy;
                    BumpCeiling();
                } else {
                    x += side == SideTopRight ? -dx : dx;
                }
                break;
            }
            case SideRight:
            case SideLeft:
                x += side == SideRight ? -rightDx : leftDx;
                if (s == HeroHanging) {
                    y += 1.0f;
                    hero->SetState(HeroFalling);
                }
                break;
            case SideBottomRight:
            case SideBottomLeft: {
                const int dx = side == SideBottomRight ? -rightDx : leftDx;
                const int adx = side == SideBottomRight ? rightDx : leftDx;
                if (s == HeroHanging) {
                    x += dx;
                    y += 1.0f;
                    hero->SetState(HeroFalling);
                } else if (s == HeroWalking || s == HeroStanding) {
                    // A bottom at 101 on a top of 100 gives 2 and is stepped over; at 102 it gives
                    // 3 and the wall blocks him.
                    if (bottomDy < 3)
                        y -= bottomDy;  // a low step is climbed
                    else
                        x += dx;
                } else if (s == HeroJumping) {
                    x += dx;
                } else if (s == HeroFalling || s == HeroOnLadder) {
                    // Wider than high counts as landing on top: adx 9 and bottomDy 4 lift him by
                    // 4. Otherwise he slides off beside the wall.
                    if (adx > bottomDy) {
                        y -= bottomDy;
                        hero->SetState(HeroWalking);
                        if (s == HeroFalling) ApplyFallDamage();
                    } else {
                        x += dx;
                    }
                } else {
                    // Other states, such as HeroOnRope, end with him walking on top of the wall.
                    hero->SetState(HeroWalking);
                    y -= bottomDy;
                }
                break;
            }
            case SideBottom:
                y -= bottomDy;
                hero->SetState(HeroWalking);
                if (s == HeroFalling) ApplyFallDamage();
                break;
            default:
                break;
            }
        }
        // Placed after each wall, so the next one is tested against the corrected box.
        PlaceHero(*hero, x, y);
        if (position != -1) ++position;
    }
}

// Applies only to standing and walking. He is lowered by one pixel, which closes the gap the wall
// correction leaves, and is put back before returning.
void CGame::CheckHeroSupport() {
    const int state = hero->GetState();
    if (state != HeroStanding && state != HeroWalking) return;

    const RECT saved = hero->GetRect();
    const float x = hero->GetX();
    const float savedY = hero->GetY();
    PlaceHero(*hero, x, savedY + 1.0f);

    RECT wall{};
    int wallPosition = 0;
    bool unsupported = !FindWallCollision(&wall, &wallPosition, hero);
    ladderBelow = 0;

    int position = 0;
    while (position != -1) {
        CActor* actor = FindActorCollision(&position, hero);
        if (actor == nullptr) break;
        const RECT a = actor->GetRect();
        const int side = hero->GetContactSide(a);
        const bool below = IsBelowSide(side);
        SupportRole role = ActorTypeOf(actor->GetType()).support;
        // Settled to Ladder or None here, so the switch acts on the spot's present state.
        if (role == SupportRole::LadderSpot) {
            // A placed ladder (the spot gone inactive) is a ladder like any other.
            auto* spot = dynamic_cast<CUsableActor*>(actor);
            role = spot != nullptr && !spot->IsActive() ? SupportRole::Ladder : SupportRole::None;
        }
        switch (role) {
        case SupportRole::Ladder:
            if (below) {
                unsupported = false;
                ladderBelow = 1;
            }
            break;
        case SupportRole::Rope:
            onRope = 1;
            break;
        case SupportRole::Carrier:
            if (below) {
                AttachToPlatform(actor);
                unsupported = false;
            }
            break;
        case SupportRole::Floor:
            if (below) unsupported = false;
            break;
        case SupportRole::Pit:
            // Only a square contact from above sets off the pit; at a corner it neither reacts nor
            // holds him.
            if (side == SideBottom) {
                actor->OnContact(hero, nullptr);
                unsupported = false;
            }
            break;
        case SupportRole::Always:
            unsupported = false;
            break;
        case SupportRole::Yielding:
            // Told of every contact, even from the side, though it bears him only from above.
            actor->OnContact(hero, frameTimer);
            if (below) unsupported = false;
            break;
        case SupportRole::SlidingPlatform:
            if (level == 4) {
                // On level 4 the platform's own top is replaced by a fixed surface height, and he
                // must touch that part to ride.
                const RECT surface{a.left, kSlidingSurfaceTop, a.right, a.bottom};
                if (hero->IntersectsRect(surface) && IsBelowSide(hero->GetContactSide(surface))) {
                    AttachToPlatform(actor);
                    unsupported = false;
                }
            } else if (below) {
                unsupported = false;
            }
            break;
        case SupportRole::LadderSpot:
        case SupportRole::None:
            break;
        }
        ++position;
    }

    // Reaching past the field edge counts as support, so he can stand on the bottom of the room.
    if (hero->GetOutsideSide(playField) != 0) unsupported = false;

    if (unsupported) {
        // While attached, a moving block, a vertical axis or direction 1 keeps him from falling
        // here. If the platform has really gone, CarryHeroOnPlatform lets go of it and the next
        // check drops him.
        if (onPlatform && platform != nullptr) {
            if (platform->GetType() != TypeMovingBlock && platform->GetMoveAxis() != AxisVertical &&
                platform->GetDirection() != 1)
                hero->SetState(HeroFalling);
        } else {
            hero->SetState(HeroFalling);
        }
    }

    // The saved box and float position are both restored, so the probe leaves no drift.
    SetActorRect(*hero, saved);
    hero->SetPosition(x, savedY);
}

void CGame::AttachToPlatform(CActor* actor) {
    const RECT a = actor->GetRect();
    onPlatform = 1;
    platform = actor;
    // Recording the corner anew makes the next carry cover only movement after this moment,
    // without a jump on first contact.
    platformLastLeft = a.left;
    platformLastTop = a.top;
}
