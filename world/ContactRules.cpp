/*
 * Decides what happens when the hero touches an actor that is not an armed hazard. The contact
 * pass hands a filled ContactStep to ApplyContactRule, which picks a rule by the contact kind of
 * the actor's type. A rule either changes the working position in the step, which the pass writes
 * back, or places the hero directly through PushHeroOut and turns writeBack off. Rules also set
 * shared game state such as target, currentMenu, onLadder and onRope, which the pass resets or
 * checks around them. Several failures set quitRequested, and some of these also end the pass
 * through stopPass.
 */
#include <algorithm>
#include <string>

#include "actors/ActionMenu.h"
#include "actors/UsableActor.h"
#include "core/FrameTimer.h"
#include "objects/CloseUpPuzzle.h"
#include "objects/GasCloud.h"
#include "objects/PickupItem.h"
#include "objects/SwitchCube.h"
#include "objects/TeleportDestination.h"
#include "platform/Files.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"
#include "world/ActorTable.h"
#include "world/ContactStep.h"
#include "world/Hero.h"
#include "world/HeroBox.h"

namespace {

// A hero with at least half his width over a ladder, between its top and
// its foot, can take it: he need not stand wholly inside it.
bool CatchesLadder(const ContactStep& step) {
    // The overlap is negative when the two are apart sideways, so that case fails the test by
    // itself. Doubling it avoids halving an odd width: for a box 17 wide, an overlap of 9 passes
    // (18) and one of 8 does not (16).
    const int over = std::min(step.h.right, step.a.right) - std::max(step.h.left, step.a.left);
    return step.h.top >= step.a.top && step.h.bottom <= step.a.bottom && 2 * over >= kHeroWidth;
}

// Hands a targeted puzzle the pictures of the carried items it asks for
// (names without regard to case) and enables its first menu entry once every
// one is there. False ends the pass.
bool HandOverToPuzzle(CGame& g, CCloseUpPuzzle& puzzle) {
    // The caller must have run TargetActor on this puzzle first, because the menu entry enabled
    // below belongs to currentMenu.
    CLinkedList<std::string>& required = puzzle.GetRequiredItems();
    int handed = 0;
    for (int i = 0; i < g.carriedRooms.GetCount(); ++i) {
        CPickupItem* item = g.GetCarriedItem(i);
        if (item == nullptr) {
            g.quitRequested = 1;
            return false;
        }
        // j is the name's place in the required list and so the picture slot to fill. If the
        // second required name matches, the picture goes to slot 1. The search stops at the first
        // match, so one carried item fills at most one slot.
        int j = 0;
        for (const std::string* name : required) {
            if (plat::EqualsNoCase(item->GetName(), *name)) {
                if (!puzzle.SetItemImage(j, item->GetImageId())) {
                    g.quitRequested = 1;
                    return false;
                }
                ++handed;
                break;
            }
            ++j;
        }
    }
    puzzle.SetClickSound(g.selectSound);
    // Counts carried items, not distinct names.
    if (handed > 0 && handed == required.GetCount() && g.currentMenu != nullptr &&
        !g.currentMenu->SetItemState(0, MenuItemEnabled)) {
        g.quitRequested = 1;
        return false;
    }
    return true;
}

}  // namespace

// Makes the actor the one the player can act on and takes its menu along. An actor that is not
// usable, or has no menu, asks the game to quit, so rules call this only for actors expected to
// carry a menu. In that case target still points at the actor while currentMenu is null.
void CGame::TargetActor(CActor* actor) {
    target = actor;
    auto* usable = dynamic_cast<CUsableActor*>(actor);
    currentMenu = usable != nullptr ? usable->GetMenu() : nullptr;
    if (currentMenu == nullptr) {
        ReportError("The menu not found.");
        quitRequested = 1;
    }
}

// Sets the hero flush against the near edge of the actor. It changes only the working position in
// the step, so writeBack must stay on for it to take effect. It can also clear target and
// currentMenu, which is why callers that target the actor do so before calling it.
void CGame::PlaceAtDoor(ContactStep& step) {
    const int facing = hero->GetFacing();
    switch (step.side) {
    case SideTopRight:
    case SideRight:
    case SideBottomRight:
        if (step.s != HeroStanding && facing == FacingLeft) {
            // The hero's box is 17 wide, so a door whose left edge is 200 puts him at 183 with his
            // right edge on 200. When he walks away he is put one pixel further, at 182.
            step.x = (step.a.left - 1) - 17.0f;  // walking away: no target
            target = nullptr;
            currentMenu = nullptr;
        } else {
            step.x = step.a.left - 17.0f;
        }
        break;
    case SideBottomLeft:
    case SideLeft:
    case SideTopLeft:
        // Mirror case: the door is on his left, so facing right means turning away from it. A
        // standing hero keeps the target whichever way he faces.
        if (step.s != HeroStanding && facing == FacingRight) {
            step.x = step.a.right + 1.0f;
            target = nullptr;
            currentMenu = nullptr;
        } else {
            step.x = step.a.right;
        }
        break;
    default:
        ReportError("Unhandled collision with the door!");
        break;
    }
}

// Marks the item as taken, shows its name in the banner and books it. Milk, cake and hamburgers
// only raise a counter; anything else joins the carried items under its room and its place in that
// room's list.
void CGame::CollectItem(ContactStep& step, CPickupItem* item, int index) {
    // Nothing here takes the item out of the room's list, so without this test touching it again
    // would count it a second time.
    if (item->IsCollected()) return;
    item->SetCollected();
    item->SetHidden(1);
    bannerText = item->GetName();
    // Starting the timer over gives the new name its full time even if the banner still shows an
    // earlier item.
    bannerTimer = 0.0f;
    bannerVisible = 1;
    const std::string& name = item->GetName();
    if (plat::EqualsNoCase(name, "Milk")) {
        ++milkCount;
    } else if (plat::EqualsNoCase(name, "Cake")) {
        ++cakeCount;
    } else if (plat::EqualsNoCase(name, "Hamburger")) {
        ++hamburgerCount;
    } else if (!AddCarriedItem(currentRoom, index)) {
        quitRequested = 1;
        ReportError("Out of memory.");
        step.stopPass = true;
    }
}

// A pad without linked actors ends the level; a pad with a link starts the teleport to its
// destination. The two failing paths set quitRequested, and the level end and a missing
// destination stop the pass at once.
void CGame::EnterTeleporter(ContactStep& step, CUsableActor* pad) {
    if (hero->GetOutsideSide(step.a) != 0) return;  // only a hero wholly on the pad is sent

    if (pad->GetLinkActors().GetCount() == 0) {
        if (!InitLevelCompleteScreen())
            quitRequested = 1;
        else
            state = StateLevelComplete;
        step.stopPass = true;
        return;
    }

    target = pad;
    CTeleportDestination* dest = FindTeleportDestination(pad);
    if (dest == nullptr) {
        ReportError("Actor not found.");
        quitRequested = 1;
        step.stopPass = true;
        return;
    }
    dest->ClearFinished();
    dest->Start(1);
    // The destination's own rectangle has to be saved before the next line moves the destination
    // onto the pad, or its place would be lost.
    teleportReturnRect = dest->GetRect();
    SetActorRect(*dest, step.a);
    if (soundEnabled) sound->Play(pad->GetSoundId(), 0);
    // Clears the distance fallen so far, so that a fall before the teleport is not added to one
    // after it.
    fallDistance = 0.0f;
    state = StateTeleport;
    // Unlike stopPass, this still lets the pass write the position back and run its end checks;
    // only the remaining actors are skipped.
    step.lastStep = true;
}

// Only the first entry of each link list is read. A missing entry gives null, which the caller
// reports as an error.
CTeleportDestination* CGame::FindTeleportDestination(CUsableActor* pad) {
    // Links count rooms and actors from 1 while GetActor is called with numbers from 0: a link to
    // room 3, actor 5 asks for GetActor(2, 4).
    const int32_t* room = GetListEntry(pad->GetLinkRooms(), 0);
    const int32_t* index = GetListEntry(pad->GetLinkActors(), 0);
    if (room == nullptr || index == nullptr) return nullptr;
    // A link to anything but a destination names no place to arrive at.
    return dynamic_cast<CTeleportDestination*>(GetActor(*room - 1, *index - 1));
}

// Runs the rule for the touched actor. Where usable is null, because the actor is no CUsableActor,
// the rules that need it do nothing or fall back to plain ladder handling.
void CGame::ApplyContactRule(ContactStep& step) {
    CActor* actor = step.actor;
    auto* usable = dynamic_cast<CUsableActor*>(actor);
    const int s = step.s;

    switch (ActorTypeOf(step.type).contact) {
    case ContactKind::Solid:
        // PushHeroOut places the hero itself. The step still holds the position from before the
        // push, so writing it back would undo the push; hence writeBack goes off wherever this
        // call is made.
        PushHeroOut(actor);
        step.writeBack = false;
        break;

    case ContactKind::SolidWhileShown:
        if (!actor->IsHidden()) {
            PushHeroOut(actor);
            step.writeBack = false;
        }
        break;

    case ContactKind::Target:
        if (usable != nullptr && usable->IsActive()) TargetActor(actor);
        break;

    case ContactKind::LadderSpot:
        // An active spot offers its menu and does not count as a ladder; once inactive it acts as
        // an ordinary ladder.
        if (usable != nullptr && usable->IsActive()) {
            TargetActor(actor);
            break;
        }
        [[fallthrough]];
    case ContactKind::Ladder:
        // Standing on the ladder's top or being wholly inside it is enough; otherwise the
        // half-width test decides. Each ladder touched overwrites onLadder, so the last one in the
        // pass has the final say.
        if (step.side == SideBottom || hero->GetOutsideSide(step.a) == 0) {
            onLadder = 1;
        } else if (CatchesLadder(step)) {
            onLadder = 1;
        } else {
            onLadder = 0;
            if (hero->GetState() == HeroOnLadder) hero->SetState(HeroWalking);
        }
        break;

    case ContactKind::Pickup: {
        CPickupItem* item = CPickupItem::FromActor(actor);
        if (item != nullptr) CollectItem(step, item, step.index);
        break;
    }

    case ContactKind::Rope:
        onRope = 1;
        if (s == HeroOnRope) {
            // On the rope his side is fixed by his facing. For a rope from 100 to 104, facing left
            // puts him at 97 and facing right at 90, so his box reaches 3 pixels past the rope on
            // the side he faces.
            if (hero->GetFacing() == FacingLeft)
                step.x = step.a.left - 3.0f;
            else
                step.x = (step.a.right + 3) - 17.0f;
            // Keeps a climbing hero from rising above the rope's upper end.
            if (step.h.top < step.a.top) step.y = static_cast<float>(step.a.top);
        } else if (step.h.top < step.a.top || step.a.left >= step.h.right - 5 || step.a.left <= step.h.left) {
            // To catch the rope, his head must not be above its top and its left edge must lie
            // inside his box, more than 5 pixels short of his right edge. A hero from 100 to 117
            // catches ropes whose left edge is 101 to 111.
            onRope = 0;
        }
        break;

    case ContactKind::HangingBar:
        // s keeps the state from the start of the step, so the hero is centred under the bar only
        // in a later pass, once he is already hanging when the step begins.
        if (step.side == SideTop) hero->SetState(HeroHanging);
        if (s == HeroHanging) {
            // Centres the 17 pixel box under the bar: a bar from 100 to 140 gives 100 + 23 / 2.0 =
            // 111.5.
            step.x = step.a.left + (step.a.right - step.a.left - 17) / 2.0f;
            step.y = static_cast<float>(step.a.bottom);
        } else if (step.side == SideTopRight || step.side == SideTopLeft) {
            const int sideways = step.side == SideTopRight ? step.RightOverlap() : step.LeftOverlap();
            // The smaller overlap decides the way out. With 8 pixels sideways and 5 at the top he
            // is moved down 5 and starts to fall; with 5 and 8 he is moved 5 aside and keeps his
            // state.
            if (sideways > step.TopOverlap()) {
                step.y += step.TopOverlap();
                hero->SetState(HeroFalling);
            } else {
                step.x += step.side == SideTopRight ? -sideways : sideways;
            }
        }
        break;

    case ContactKind::Lever:
        if (usable == nullptr || !usable->IsActive()) break;
        // A lever with a menu waits for the player's choice. One without fires on touch, and
        // pressedSwitch keeps it from firing again in every pass while the hero stays on it; the
        // contact pass clears it once he has left.
        if (usable->GetMenuIndex() != 0) {
            TargetActor(actor);
        } else if (pressedSwitch != actor) {
            usable->Activate();
            TriggerLinkedActors(usable);
            pressedSwitch = actor;
        }
        break;

    case ContactKind::Teleporter:
        if (usable != nullptr) EnterTeleporter(step, usable);
        break;

    case ContactKind::Pit:
        if (step.side == SideBottom) {
            actor->OnContact(hero, nullptr);
            // His box is 30 tall, so subtracting 31 leaves his lower edge one pixel above the
            // actor's top: for a top of 200 he goes to 169 and ends at 199.
            step.y = step.a.top - 31.0f;
            hero->SetState(HeroWalking);
        }
        break;

    case ContactKind::LockedDoor:
        if (usable == nullptr || !usable->IsActive()) break;  // unlocked: passed through
        [[fallthrough]];
    case ContactKind::Door:
        if (usable == nullptr) break;
        // Only an active door with a menu can be targeted; any other is a plain obstacle.
        if (usable->GetMenuIndex() == 0 || usable->IsActive() != 1) {
            PushHeroOut(actor);
            step.writeBack = false;
            break;
        }
        TargetActor(actor);
        PlaceAtDoor(step);
        break;

    case ContactKind::Bridge:
        if (usable == nullptr) break;
        // An active bridge is targeted and does not move the hero. An inactive one carries him: he
        // is lifted until his lower edge is one pixel above its top.
        if (usable->IsActive()) {
            TargetActor(actor);
        } else {
            hero->SetState(HeroWalking);
            step.y -= step.BottomOverlap();
        }
        break;

    case ContactKind::MovingBlock:
        MovingBlockContact(step);
        break;

    case ContactKind::CrumblingPlatform:
        CrumblingPlatformContact(step);
        break;

    case ContactKind::Springboard:
        SpringboardContact(step);
        break;

    case ContactKind::CloseUp:
        // Targeting comes first because HandOverToPuzzle works on the menu that TargetActor
        // selects.
        if (auto* puzzle = dynamic_cast<CCloseUpPuzzle*>(actor); puzzle != nullptr && puzzle->IsActive() == 1) {
            TargetActor(actor);
            if (!HandOverToPuzzle(*this, *puzzle)) {
                step.stopPass = true;
                break;
            }
        }
        // On level 3 the close-ups stand in the way like doors.
        if (level == 3) PlaceAtDoor(step);
        break;

    case ContactKind::SwitchCube:
        // Once the creature is shot, neither the gun nor the creature is there to meet.
        if (auto* cube = dynamic_cast<CSwitchCube*>(actor); cube != nullptr && cube->IsActive() == 1) {
            if (cube->IsHeroAtGun(*hero)) TargetActor(actor);
            if (cube->IsHeroAtTarget(*hero)) step.x = static_cast<float>(CSwitchCube::kHoldX);
        }
        break;

    case ContactKind::GasCloud:
        if (auto* cloud = dynamic_cast<CGasCloud*>(actor); cloud != nullptr && cloud->IsActive() == 1) {
            if (cloud->IsHeroInGas(*hero)) cloud->OnContact(hero, frameTimer);
            if (cloud->IsHeroAtEntry(*hero)) TargetActor(actor);
        }
        break;

    case ContactKind::SinkingPlatform:
        // The platform is told of the contact before the hero is pushed out, while he still
        // overlaps it.
        actor->OnContact(hero, frameTimer);
        PushHeroOut(actor);
        step.writeBack = false;
        break;

    case ContactKind::SlidingPlatform:
        if (level != 4) {
            PushHeroOut(actor);
            step.writeBack = false;
            break;
        }
        if (hero->GetOutsideSide(step.a) == 0 && usable != nullptr && usable->IsActive() == 1) TargetActor(actor);
        {
            // On level 4 only the part from kSlidingSurfaceTop down carries the hero, not the
            // whole rectangle. He lands on it only when touching it from a lower side, and is then
            // attached to the platform.
            const RECT surface{step.a.left, kSlidingSurfaceTop, step.a.right, step.a.bottom};
            if (hero->IntersectsRect(surface) && IsBelowSide(hero->GetContactSide(surface))) {
                step.y = kSlidingSurfaceTop - 31.0f;
                if (hero->GetState() == HeroFalling) hero->SetState(HeroWalking);
                AttachToPlatform(actor);
            }
        }
        break;

    case ContactKind::Waterfall:
        actor->OnContact(hero, frameTimer);
        break;

    case ContactKind::PushableBlock:
        PushBlock(step);
        break;

    case ContactKind::PassThrough:
        break;
    }
}

// Moves the block ahead of the hero when he touches it with a side or lower side corner; from any
// other side it is a plain obstacle. The block moves first and is tested against the walls
// afterwards, then put back if a wall is in its way.
void CGame::PushBlock(ContactStep& step) {
    CActor* block = step.actor;
    const RECT a = step.a;
    const int width = a.right - a.left;
    int newLeft = 0;
    bool blockedSide[9] = {};
    if (step.side == SideRight || step.side == SideBottomRight) {
        // Leaves the block one pixel clear of him: with his right edge at 117, a block from 115 to
        // 145 moves to 118 to 148.
        newLeft = step.h.right + 1;
        // Marks the contact sides that lie in the direction of the push. A wall met on another
        // side, such as the floor beneath, does not send the block back.
        blockedSide[SideTopRight] = blockedSide[SideRight] = blockedSide[SideBottomRight] = true;
    } else if (step.side == SideLeft || step.side == SideBottomLeft) {
        newLeft = step.h.left - 1 - width;
        blockedSide[SideBottomLeft] = blockedSide[SideLeft] = blockedSide[SideTopLeft] = true;
    } else {
        PushHeroOut(block);
        step.writeBack = false;
        return;
    }
    block->SetRect(newLeft, a.top, newLeft + width, a.bottom);
    block->SetPosition(static_cast<float>(newLeft), static_cast<float>(a.top));
    RECT wall{};
    int position = 0;
    if (FindWallCollision(&wall, &position, block)) {
        const int wallSide = block->GetContactSide(wall);
        if (wallSide >= 0 && wallSide < 9 && blockedSide[wallSide]) {
            // The block must be back in its old place before PushHeroOut, which reads the block's
            // current rectangle to work out the push.
            SetActorRect(*block, a);
            block->SetPosition(static_cast<float>(a.left), static_cast<float>(a.top));
            PushHeroOut(block);
            step.writeBack = false;
            hero->SetPushing(0);
        }
    } else {
        hero->SetPushing(1);
    }
}
