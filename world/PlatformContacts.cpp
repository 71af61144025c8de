/*
 * Decides what happens when the hero touches a moving block, a crumbling platform or a
 * springboard. Each handler gets a step holding the actor, the hero's state and the side of him
 * that was touched, and corrects the position in that step. Where PushHeroOut moves him directly,
 * writeBack is cleared so that the step's own position is not put over the result.
 */
#include "core/FrameTimer.h"
#include "objects/CrumblingPlatform.h"
#include "objects/Shuttle.h"
#include "objects/Springboard.h"
#include "shell/Game.h"
#include "world/ContactStep.h"
#include "world/Hero.h"
#include "world/HeroBox.h"

void CGame::MovingBlockContact(ContactStep& step) {
    CActor* block = step.actor;
    // The state from before the contact; later choices go by this copy even after SetState has
    // changed the hero.
    const int s = step.s;
    const RECT a = step.a;
    const bool vertical = block->GetMoveAxis() == AxisVertical;

    auto pushOut = [&] {
        PushHeroOut(block);
        step.writeBack = false;
    };
    // A block coming down on him is set back just above his head and turns;
    // the hero stays where he is.
    auto squeezeOrPushOut = [&] {
        auto* shuttle = dynamic_cast<CShuttleBase*>(block);
        // A block that is not a shuttle counts as never pausing. Only a vertical block in motion
        // can squeeze him; the others push him aside.
        const int pausing = shuttle != nullptr ? shuttle->IsPausing() : 0;
        if (!vertical || pausing) {
            pushOut();
            return;
        }
        const int h = a.bottom - a.top;
        // With his head at 200 and a block 16 high, the block ends up from 183 to 199, one pixel
        // clear of him.
        const int top = step.h.top - 1 - h;
        block->SetRect(a.left, top, a.right, step.h.top - 1);
        block->SetPosition(static_cast<float>(a.left), static_cast<float>(top));
        block->ReverseDirection();
        hero->TakeDamage(1.0f, block);
    };
    auto ride = [&] {
        if (vertical && block->GetDirection() == 1) AttachToPlatform(block);
    };
    auto land = [&] { hero->SetState(HeroWalking); };

    // The sign points away from the block: -1 when it is on his right, 1 on his left. In a jump
    // the smaller overlap decides: 6 sideways against 2 at the top moves him down 2 and ends the
    // jump.
    auto topCorner = [&](int sideways, int sign) {
        if (s == HeroJumping) {
            if (sideways > step.TopOverlap()) {
                step.y += step.TopOverlap();
                hero->SetState(HeroFalling);
            } else {
                step.x += sign * sideways;
            }
        } else if (s == HeroFalling) {
            step.x += sign * sideways;
        } else if (sideways < step.TopOverlap()) {
            pushOut();
        } else {
            squeezeOrPushOut();
        }
    };
    // A falling hero lands if the overlap below is the smaller one, and otherwise slides off the
    // edge. On foot or jumping he is only moved sideways; in the remaining states he is set on
    // top.
    auto bottomCorner = [&](int sideways, int sign) {
        if (s == HeroWalking || s == HeroStanding || s == HeroJumping) {
            step.x += sign * sideways;
        } else if (s == HeroFalling) {
            if (sideways > step.BottomOverlap()) {
                step.y -= step.BottomOverlap();
                land();
                ApplyFallDamage();
                ride();
            } else {
                step.x += sign * sideways;
            }
        } else {
            land();
            step.y -= step.BottomOverlap();
        }
    };

    switch (step.side) {
    case SideTop:
        if (s == HeroJumping) {
            hero->SetState(HeroFalling);
            step.y = a.bottom + 1.0f;
        } else {
            squeezeOrPushOut();
        }
        break;
    case SideTopRight: topCorner(step.RightOverlap(), -1); break;
    case SideTopLeft: topCorner(step.LeftOverlap(), 1); break;
    case SideRight: step.x = (a.left - kHeroWidth) - 1.0f; break;
    case SideLeft: step.x = a.right + 1.0f; break;
    case SideBottomRight: bottomCorner(step.RightOverlap(), -1); break;
    case SideBottomLeft: bottomCorner(step.LeftOverlap(), 1); break;
    case SideBottom:
        if (s == HeroFalling) ApplyFallDamage();
        ride();
        land();
        // Leaves one free pixel between his feet and the block, a gap the riding test in
        // CarryHeroOnPlatform reaches across.
        step.y = (a.top - kHeroHeight) - 1.0f;
        break;
    default:
        break;
    }
}

void CGame::CrumblingPlatformContact(ContactStep& step) {
    auto* ledge = dynamic_cast<CCrumblingPlatform*>(step.actor);
    // A finished platform is no obstacle, so he passes through it.
    if (ledge != nullptr && ledge->IsFinished()) return;
    PushHeroOut(step.actor);
    step.writeBack = false;
    step.actor->OnContact(hero, frameTimer);
}

void CGame::SpringboardContact(ContactStep& step) {
    auto* board = dynamic_cast<CSpringboard*>(step.actor);
    // It throws him only when he falls onto it from above; from other sides or in other states it
    // is a plain solid.
    if (board == nullptr || step.side != SideBottom || step.s != HeroFalling) {
        PushHeroOut(step.actor);
        step.writeBack = false;
        return;
    }
    // The throw is an ordinary jump with the board's limit in place of the key's; UpdateLevel
    // lifts him until jumpHeight passes it.
    jumpHeight = 0.0f;
    jumpLimit = static_cast<float>(board->GetJumpHeight());
    board->OnContact(hero, frameTimer);
    hero->SetState(HeroJumping);
    step.y = step.a.top - 32.0f;
}
