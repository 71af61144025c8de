/*
 * Runs the hero's contact pass and the pushes that keep him out of obstacles.
 * CollideHeroWithActors goes through the actors he touches, fills a ContactStep for each and sends
 * armed hazards to HazardContact and the rest to ApplyContactRule. These change the step's working
 * position, which is then written back unless PushHeroOut has already placed him. When the loop
 * has run through, the pass settles what depends on all contacts together: leaving a ladder or
 * rope, ending a push and releasing a switch.
 */
#include "actors/UsableActor.h"
#include "core/FrameTimer.h"
#include "objects/HazardActor.h"
#include "shell/Game.h"
#include "world/ActorTable.h"
#include "world/ContactStep.h"
#include "world/Hero.h"
#include "world/HeroBox.h"

namespace {

// A disarmed hazard goes to the contact rules, where it neither hurts nor
// blocks.
int IsActiveHazard(CActor* actor) {
    if (actor->IsHazard() != 1) return 0;
    // Only the hazard family answers IsHazard; anything else that does has no
    // switch and counts as armed.
    const auto* hazard = dynamic_cast<const CHazardActor*>(actor);
    if (hazard == nullptr) return 1;
    return hazard->IsActive() == 1 ? 1 : 0;
}

}  // namespace

// Moves the hero out of the obstacle along the side he touches it with and changes his state to
// match. It builds its own step from his present position and places him itself, so a caller
// holding a step must not write its older position back.
void CGame::PushHeroOut(CActor* obstacle) {
    ContactStep step;
    step.s = hero->GetState();
    step.h = hero->GetRect();
    step.x = hero->GetX();
    step.y = hero->GetY();
    step.a = obstacle->GetRect();
    step.side = hero->GetContactSide(step.a);
    const bool wallActor = obstacle->GetType() == TypeWall;
    // The state from before the push. The tests below rely on it, since land and the other helpers
    // change the hero's state on the way.
    const int s = step.s;

    // Subtracting the overlap leaves one pixel of space: a lower edge at 205 over a top at 200
    // overlaps by 6, and the hero ends at 199.
    auto land = [&](int bottom) {
        step.y -= bottom;
        hero->SetState(HeroWalking);
    };
    // A lower corner can mean landing or bumping the side. A walking, standing or jumping hero
    // always goes sideways; a falling or ladder hero lands only if the lower overlap is the
    // smaller: 6 below against 11 sideways lands, while equal overlaps push him aside.
    auto bottomCorner = [&](int sideways, int sign) {
        if (s == HeroHanging) {
            step.x += sign * sideways;
            step.y += 1.0f;
            hero->SetState(HeroFalling);
        } else if (s == HeroWalking || s == HeroStanding || s == HeroJumping) {
            step.x += sign * sideways;
        } else if (s == HeroFalling || s == HeroOnLadder) {
            if (step.BottomOverlap() < sideways) {
                land(step.BottomOverlap());
                // Landing on a wall actor causes no fall damage here.
                if (s == HeroFalling && !wallActor) ApplyFallDamage();
            } else {
                step.x += sign * sideways;
            }
        } else {
            land(step.BottomOverlap());
        }
    };
    // A jumping or ladder hero whose head overlap is the smaller is sent down into a fall;
    // otherwise he is moved aside.
    auto topCorner = [&](int sideways, int sign) {
        if ((s == HeroJumping || s == HeroOnLadder) && step.TopOverlap() < sideways) {
            step.y += step.TopOverlap();
            hero->SetState(HeroFalling);
        } else {
            step.x += sign * sideways;
        }
    };
    // The sign is the direction of the push: -1 moves him left, away from an obstacle on his
    // right. A hanging hero also loses his hold and drops one pixel.
    auto side = [&](int sideways, int sign) {
        step.x += sign * sideways;
        if (s == HeroHanging) {
            step.y += 1.0f;
            hero->SetState(HeroFalling);
        }
    };

    switch (step.side) {
    case SideTop:
        step.y += step.TopOverlap();
        if (s == HeroJumping) hero->SetState(HeroFalling);
        break;
    case SideTopRight: topCorner(step.RightOverlap(), -1); break;
    case SideRight: side(step.RightOverlap(), -1); break;
    case SideBottomRight: bottomCorner(step.RightOverlap(), -1); break;
    case SideBottom:
        land(step.BottomOverlap());
        if (s == HeroFalling && !wallActor) ApplyFallDamage();
        break;
    case SideBottomLeft: bottomCorner(step.LeftOverlap(), 1); break;
    case SideLeft: side(step.LeftOverlap(), 1); break;
    case SideTopLeft: topCorner(step.LeftOverlap(), 1); break;
    default: break;
    }
    PlaceHero(*hero, step.x, step.y);
}

// Pistons and crushers move the hero before the hazard's own OnContact runs; other hazards only
// get that call. contact is cleared where a piston merely blocks him, so he is not struck.
void CGame::HazardContact(ContactStep& step) {
    bool contact = true;
    const int s = step.s;
    const HazardPush push = ActorTypeOf(step.type).hazardPush;
    if (push == HazardPush::Piston) {
        auto topCorner = [&](int sideways, int sign) {
            if (s == HeroJumping) {
                if (sideways > step.TopOverlap()) {
                    step.y += step.TopOverlap();
                    hero->SetState(HeroFalling);
                } else {
                    step.x += sign * sideways;
                }
                contact = false;
            } else if (s == HeroFalling) {
                step.y += step.TopOverlap();
                contact = false;
            } else if (step.actor->GetDirection() == 0 || step.TopOverlap() > sideways) {
                step.x += sign * sideways;
                contact = false;  // pushed aside, not struck
            }
        };
        switch (step.side) {
        case SideTop:
            step.y += step.TopOverlap();
            if (s == HeroJumping) {
                hero->SetState(HeroFalling);
                contact = false;
            }
            break;
        case SideTopRight: topCorner(step.RightOverlap(), -1); break;
        case SideTopLeft: topCorner(step.LeftOverlap(), 1); break;
        case SideRight:
            step.x -= step.RightOverlap();
            contact = false;
            break;
        case SideLeft:
            step.x += step.LeftOverlap();
            contact = false;
            break;
        default: break;
        }
    } else if (push == HazardPush::Crusher) {
        PushHeroOut(step.actor);
        step.writeBack = false;
        RECT wall{};
        int position = 0;
        // The push comes first: if it leaves the hero in a wall, he is caught between the two. The
        // 100 equals the energy he starts with.
        if (FindWallCollision(&wall, &position, hero)) hero->TakeDamage(100.0f, nullptr);
    }
    if (contact) step.actor->OnContact(hero, frameTimer);
}

void CGame::CollideHeroWithActors() {
    // Rope, ladder and target hold for one pass only; the rules set them again for whatever he
    // still touches.
    onRope = 0;
    onLadder = 0;
    target = nullptr;

    int index = 0;
    while (index != -1) {
        ContactStep step;
        step.s = hero->GetState();
        CActor* actor = FindActorCollision(&index, hero);
        if (actor == nullptr) break;
        step.actor = actor;
        step.index = index;
        // Position and rectangle are read anew for each actor, because an earlier rule in the same
        // pass may have moved him.
        step.h = hero->GetRect();
        step.x = hero->GetX();
        step.y = hero->GetY();
        step.a = actor->GetRect();
        step.side = hero->GetContactSide(step.a);
        step.type = actor->GetType();

        if (IsActiveHazard(actor))
            HazardContact(step);
        else
            ApplyContactRule(step);
        // Leaving here also skips the checks after the loop, so pressedSwitch and the pushing flag
        // stay as they are.
        if (step.stopPass) return;
        if (step.writeBack) PlaceHero(*hero, step.x, step.y);
        if (step.lastStep) break;
        ++index;
    }

    const int state = hero->GetState();
    // Without a ladder or rope confirmed in this pass, he cannot stay in the climbing state.
    if ((state == HeroOnLadder && !onLadder) || (state == HeroOnRope && !onRope)) hero->SetState(HeroWalking);

    if (hero->IsPushing()) {
        // Tests one pixel ahead in the direction he faces, as a pushed block stands just clear of
        // him. Any actor found there keeps him pushing. His own rectangle is put back afterwards.
        const RECT h = hero->GetRect();
        const int dx = hero->GetFacing() == FacingRight ? 1 : -1;
        SetActorRect(*hero, ShiftedRect(h, dx, 0));
        int position = 0;
        if (FindActorCollision(&position, hero) == nullptr) hero->SetPushing(0);
        SetActorRect(*hero, h);
    }

    // The switch is released only once he no longer touches it; clearing pressedSwitch lets the
    // next touch fire it again.
    if (pressedSwitch != nullptr && !pressedSwitch->IntersectsRect(hero->GetRect())) {
        pressedSwitch->Trigger(hero);
        pressedSwitch = nullptr;
    }
}
