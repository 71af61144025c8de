/*
 * Runs one frame of play: input is read, then either the action menu or the room is advanced, and
 * a failure in either sets quitRequested. In the room, keys first change the hero's state and a
 * tentative x and y, then jumping or falling adds to them, and only then is he placed and
 * corrected against the field edge, walls, actors and his support. Drawing goes from back to
 * front, and actors move before a platform carries him. The methods share the hero, the fall and
 * jump counters and the platform fields, so their order within the frame matters.
 */
#include "actors/ActionMenu.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
#include "objects/TimedBlock.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"
#include "world/ActorTable.h"
#include "world/Hero.h"
#include "world/HeroBox.h"

namespace {

constexpr float kWalkSpeed = 41.0f;   // also climbing
constexpr float kAirSpeed = 37.0f;    // sideways while jumping or falling
constexpr float kFallSpeed = 60.0f;   // also rising in a jump
constexpr float kKeyJumpLimit = 37.0f;
// Dropping back from a full key jump is about 37 units, well under this, so jumping on level
// ground does not hurt.
constexpr float kFallDamageFrom = 71.0f;
constexpr int kKeyLeaveGame = 62;     // F4

}  // namespace

void CGame::UpdatePlay() {
    input->Update();
    if (hero->GetState() == HeroInMenu) {
        if (!UpdateActionMenu()) quitRequested = 1;
        StopRoomSounds();
        return;
    }
    if (!UpdateLevel()) quitRequested = 1;
}

// Must run in the frame of the landing: UpdateLevel zeroes fallDistance in the next frame that
// does not start in HeroFalling.
void CGame::ApplyFallDamage() {
    if (fallDistance > kFallDamageFrom) {
        // Only whole units past the threshold count, and 48 of them cost 100: a fall of 83.5 gives
        // d = 12 and damage 25, while 71.5 gives d = 0 and no hit.
        const int d = static_cast<int>(fallDistance - kFallDamageFrom);
        const float damage = d * 100.0f / 48.0f;
        if (damage > 0.0f) hero->TakeDamage(damage, nullptr);
    }
    fallDistance = 0.0f;
}

// Keys of the play frame. Answers 1 when the frame ends here.
int CGame::HandlePlayKeys(const RECT& r0, bool& moved, float& x, float& y) {
    const float ft = frameTimer->GetFrameTime();
    if (input->IsKeyDown(keyUp)) {
        // Where both flags are set the rope test runs second, so he ends up on the rope.
        if (onLadder && hero->GetState() != HeroOnLadder) hero->SetState(HeroOnLadder);
        if (onRope && hero->GetState() != HeroOnRope) hero->SetState(HeroOnRope);
        if (hero->GetState() == HeroOnLadder || hero->GetState() == HeroOnRope) {
            moved = true;
            y -= kWalkSpeed * ft;
        }
    }
    if (input->IsKeyDown(keyDown)) {
        // The box is lowered by one pixel to find what lies under his feet. It must be put back
        // below, because r0 is still his real place and x and y have not changed.
        SetActorRect(*hero, ShiftedRect(r0, 0, 1));
        // ladderBelow is left by the last CheckHeroSupport and lets him climb down a ladder he is
        // standing on top of.
        if ((onLadder || ladderBelow) && hero->GetState() != HeroOnLadder) hero->SetState(HeroOnLadder);
        RECT wall{};
        int position = 0;
        const bool atFoot = FindWallCollision(&wall, &position, hero) || hero->GetOutsideSide(playField) != 0;
        // Leaving the ladder here also skips the downward step below, which would push him into
        // the floor.
        if (onLadder && atFoot && hero->GetState() == HeroOnLadder) hero->SetState(HeroWalking);
        if (onRope) {
            if (atFoot)
                hero->SetState(HeroWalking);
            else if (hero->GetState() != HeroOnRope)
                hero->SetState(HeroOnRope);
        }
        SetActorRect(*hero, r0);
        if (hero->GetState() == HeroOnLadder || hero->GetState() == HeroOnRope) {
            moved = true;
            y += kWalkSpeed * ft;
        }
        if (hero->GetState() == HeroHanging) {
            hero->SetState(HeroWalking);
            y += 1.0f;  // lets go of the bar
        }
    }
    // Left goes before right, so with both keys held the two steps cancel out and he faces right.
    for (const bool left : {true, false}) {
        if (!input->IsKeyDown(left ? keyLeft : keyRight)) continue;
        hero->SetFacing(left ? FacingLeft : FacingRight);
        const int s = hero->GetState();
        // On a rope or a bar the keys only turn him.
        if (s == HeroOnRope || s == HeroHanging) continue;
        moved = true;
        const float step = (s == HeroJumping || s == HeroFalling ? kAirSpeed : kWalkSpeed) * ft;
        x += left ? -step : step;
    }
    if (input->IsKeyDown(keyJump)) {
        const int s = hero->GetState();
        // HeroOnRope is not excluded, so he can jump off a rope but not off a ladder or a bar.
        if (s != HeroJumping && s != HeroFalling && s != HeroOnLadder && s != HeroHanging) {
            hero->SetState(HeroJumping);
            jumpHeight = 0.0f;
            ceilingBump = 0.0f;
            jumpLimit = kKeyJumpLimit;
        }
    }
    if (input->IsKeyDown(keyInventory)) {
        inventoryForTarget = 0;
        if (!InitInventory()) {
            ReportError("InitInventory FAILED.");
            quitRequested = 1;
        }
        StopRoomSounds();
        return 1;
    }
    // The menu itself starts with the next frame, when UpdatePlay sees HeroInMenu and no longer
    // runs the level.
    if (input->IsKeyDown(keyAction) && target != nullptr && hero->GetState() == HeroStanding) {
        hero->SetState(HeroInMenu);
        if (currentMenu != nullptr) currentMenu->Reset();
        StopRoomSounds();
        return 1;
    }
    return 0;
}

// Works from the box as it was on entry. A corner is corrected sideways only; just the plain top,
// the bottom and the all-outside case move him vertically.
void CGame::ClampHeroToPlayField() {
    const int side = hero->GetOutsideSide(playField);
    if (side == SideNone) return;
    const RECT h = hero->GetRect();
    const RECT& p = playField;
    const int before = hero->GetState();
    float x = hero->GetX();
    float y = hero->GetY();
    auto landOnBottom = [&] {
        y -= h.bottom - p.bottom;
        // The state from before the correction decides, so someone walking along the bottom edge
        // is moved up without a landing.
        if (before == HeroFalling) {
            hero->SetState(HeroWalking);
            ApplyFallDamage();
        }
    };
    switch (side) {
    case SideTopRight:
    case SideRight:
    case SideBottomRight:
        x -= h.right - p.right;
        break;
    case SideBottomLeft:
    case SideLeft:
    case SideTopLeft:
        x += p.left - h.left;
        break;
    case SideTop:
        y += p.top - h.top;
        BumpCeiling();
        break;
    case SideBottom:
        landOnBottom();
        break;
    case SideAllOutside:
        // A long frame can carry him clean past an edge: bring him back on
        // every axis, and let a fall past the bottom end on it.
        if (h.right > p.right) x -= h.right - p.right;
        if (h.left < p.left) x += p.left - h.left;
        if (h.bottom > p.bottom)
            landOnBottom();
        else if (h.top < p.top)
            y += p.top - h.top;
        break;
    default:
        break;
    }
    PlaceHero(*hero, x, y);
}

// Moves the hero with the platform he rides; a vertical block on its way up
// that would press him into something reverses instead.
void CGame::CarryHeroOnPlatform() {
    const int state = hero->GetState();
    // Jumping, falling or climbing ends the ride at once.
    if (state != HeroStanding && state != HeroWalking) {
        onPlatform = 0;
        platform = nullptr;
    }
    // Two pixels of slack keep the ride going over the small gap between his feet and the
    // platform.
    if (onPlatform && platform != nullptr && !platform->IntersectsRect(ShiftedRect(hero->GetRect(), 0, 2))) {
        onPlatform = 0;
        platform = nullptr;
    }
    if (!onPlatform || platform == nullptr) return;

    const RECT p = platform->GetRect();
    // The platform has already moved in UpdateRoomActors, so this is its step since the last
    // recorded corner. A top going from 100 to 98 gives dy = -2.
    const int dx = p.left - platformLastLeft;
    const int dy = p.top - platformLastTop;
    const RECT old = hero->GetRect();
    const float x = hero->GetX();
    const float y = hero->GetY();
    bool carried = true;
    const int left = static_cast<int>(x) + dx;
    const int top = static_cast<int>(y) + dy;
    // A trial box only, in whole pixels, for the collision tests below; his exact position is set
    // once the move is accepted.
    hero->SetRect(left, top, left + kHeroWidth, top + kHeroHeight);

    if (platform->GetType() == TypeMovingBlock && platform->GetMoveAxis() == AxisVertical &&
        platform->GetDirection() == 0) {
        RECT wall{};
        int wallPosition = 0;
        int squeezes = FindWallCollision(&wall, &wallPosition, hero) != 0 ? 1 : 0;
        int actorPosition = 0;
        CActor* first = FindActorCollision(&actorPosition, hero);
        if (first != nullptr && first->GetType() == TypeMovingBlock) ++squeezes;
        // Being pushed out of the play field turns the block but does no damage, since squeezes is
        // 0 then.
        const bool outside = squeezes == 0 && hero->GetOutsideSide(playField) != 0;
        // A wall and a block together hurt him twice but turn the block once:
        // a second turn in the same frame would send it on into him.
        if (squeezes > 0 || outside) {
            carried = false;
            SetActorRect(*hero, old);
            for (int i = 0; i < squeezes; ++i) hero->TakeDamage(1.0f, platform);
            platform->ReverseDirection();
            const int height = p.bottom - p.top;
            // Puts the block one pixel below his old feet, so the reversed block starts clear of
            // him.
            platform->SetRect(p.left, old.bottom + 1, p.right, old.bottom + 1 + height);
        }
    }
    // Adding to the float position keeps the fraction: y = 60.4 with dy = -2 becomes 58.4.
    if (carried) hero->SetPosition(x + dx, y + dy);
    // Read again because the block may have been put back above; the next step has to be measured
    // from where it now is.
    const RECT now = platform->GetRect();
    platformLastLeft = now.left;
    platformLastTop = now.top;
}

// The room's actors update and draw themselves. During the teleport the pad
// is left out, walls and save points are run too, and a failed update is
// passed over.
int CGame::UpdateRoomActors(bool teleporting) {
    // 0 makes UpdateLevel fail, which ends in quitRequested. List order is also drawing order, so
    // later actors cover earlier ones.
    if (currentRoom < 0 || currentRoom >= kMaxRooms) return 0;
    const RECT h = hero->GetRect();
    for (auto* node = roomActors[currentRoom].GetHead(); node != nullptr; node = node->GetNext()) {
        CActor* actor = node->GetData();
        if (actor == nullptr) {
            quitRequested = 1;
            ReportError("Something went wrong!");
            return 0;
        }
        const UpdateRole role = ActorTypeOf(actor->GetType()).update;
        if (role == UpdateRole::NotDrawn || actor->IsHidden()) continue;
        if (teleporting ? actor == target : role == UpdateRole::TeleportOnly) continue;
        // These are moved out of walls and other actors and then dropped by gravity before they
        // draw, so the picture shows the corrected place.
        if (role == UpdateRole::PushedFirst) {
            ResolveObjectWallCollisions(actor);
            ResolveObjectActorCollisions(actor);
            ApplyObjectGravity(actor);
        }
        actor->SetListenerPoint(h.right, h.bottom);
        if (!actor->Update(*graphics, *sound, *frameTimer) && !teleporting) return 0;
        // Hidden is asked again after the update, so a block that has just vanished fires nothing.
        if (role == UpdateRole::TimedLinks && !teleporting && !actor->IsHidden()) {
            // Its links fire in every frame of its last second.
            auto* block = dynamic_cast<CTimedBlock*>(actor);
            if (block != nullptr && block->IsExpiring()) TriggerLinkedActors(block);
        }
    }
    return 1;
}

// Plays a strip of frames forward and then backward at 13 per second once the delay has run out.
// UpdateLevel ignores the play keys and stops the hero's physics until enteringEffectOn is cleared
// here.
int CGame::UpdateEnteringEffect() {
    const float ft = frameTimer->GetFrameTime();
    if (enteringEffectDelay > 0.0f) {
        enteringEffectDelay -= ft;
        // Reached once, in the frame where the delay crosses zero; drawing begins in the next one.
        if (enteringEffectDelay <= 0.0f && soundEnabled) sound->Play(teleportSound, 0);
        return 1;
    }
    if (enteringEffectReversing) {
        enteringEffectFrame -= 13.0f * ft;
        // Stopping at 0 keeps the index valid for the last picture, which is still drawn below.
        if (enteringEffectFrame < 0.0f) {
            enteringEffectFrame = 0.0f;
            enteringEffectOn = 0;
        }
    } else {
        enteringEffectFrame += 13.0f * ft;
        if (enteringEffectFrame > 17.0f) {
            enteringEffectFrame = 16.0f;
            enteringEffectReversing = 1;
        }
    }
    const int n = static_cast<int>(enteringEffectFrame);
    // The sheet has six 50 by 45 cells to a row: frame 16 is column 4, row 2, so its source starts
    // at 200, 90.
    const int column = n % 6;
    const int row = n / 6;
    const RECT source{50 * column, 45 * row, 50 * column + 50, 45 * row + 45};
    const RECT h = hero->GetRect();
    const RECT dest{h.left - 14, h.top - 5, h.left + 31, h.top + 35};
    return graphics->DrawImage(enteringEffectImage, &source, &dest, 1) ? 1 : 0;
}

int CGame::UpdateLevel() {
    if (currentRoom < 0 || currentRoom >= kMaxRooms) return 0;
    const RECT r0 = hero->GetRect();
    float x = hero->GetX();
    float y = hero->GetY();
    bool moved = false;
    const float ft = frameTimer->GetFrameTime();

    // A key that opened the inventory or the menu ends the frame before any movement or drawing.
    if (!enteringEffectOn && HandlePlayKeys(r0, moved, x, y)) return 1;

    if (input->IsKeyDown(kKeyLeaveGame)) {
        StopRoomSounds();
        ReleaseLevel();
        if (!InitMainMenu()) quitRequested = 1;
        return 1;
    }

    if (!enteringEffectOn) {
        // Read after the keys, so a jump started in this frame already rises in it.
        const int s = hero->GetState();
        if (s == HeroFalling)
            fallDistance += kFallSpeed * ft;
        else
            fallDistance = 0.0f;
        if (s == HeroJumping) {
            jumpHeight += kFallSpeed * ft;
            // At the limit he only changes to falling; the downward movement starts with the next
            // frame.
            if (jumpHeight > jumpLimit) {
                jumpHeight = jumpLimit;
                hero->SetState(HeroFalling);
            } else {
                y -= kFallSpeed * ft;
            }
        } else if (s == HeroFalling) {
            y += kFallSpeed * ft;
        }
        PlaceHero(*hero, x, y);
        ClampHeroToPlayField();
        CollideHeroWithWalls();
        CollideHeroWithActors();
        // The actor collisions may have started the teleport, and then support and drawing are
        // left out.
        if (state == StateTeleport) return 1;
        CheckHeroSupport();
        // Standing and walking differ only by whether a key moved him, so this waits until
        // collisions and support have settled his state.
        if (hero->GetState() == HeroWalking && !moved)
            hero->SetState(HeroStanding);
        else if (hero->GetState() == HeroStanding && moved)
            hero->SetState(HeroWalking);
        if (hero->GetState() == HeroOnRope || hero->GetState() == HeroOnLadder) hero->SetClimbMoving(moved ? 1 : 0);
    }

    if (!graphics->DrawImage(roomBackgrounds[currentRoom], nullptr, &kRoomArea, 0)) return 0;
    if (!UpdateRoomActors(false)) return 0;

    if (enteringEffectOn) {
        if (!UpdateEnteringEffect()) return 0;
    } else {
        // Must follow the actors' update, which moves the platform, and precede his own, which
        // draws him in the carried place.
        CarryHeroOnPlatform();
        if (!hero->IsDead() && !hero->Update(*graphics, *sound, *frameTimer)) return 0;
    }

    // Damage from this frame's landing, contacts or platform is seen here, after the room is
    // drawn.
    if (hero->IsDead()) {
        if (!InitGameOverScreen()) return 0;
        StopRoomSounds();
        return 1;
    }

    if (target != nullptr) {
        const RECT h = hero->GetRect();
        // A 23 by 20 icon that ends three pixels above his head.
        const RECT icon{h.left - 3, h.top - 23, h.left + 20, h.top - 3};
        if (!graphics->DrawImage(actionIconImage, nullptr, &icon, 1)) return 0;
    }

    UpdateAmbientSound();
    return 1;
}

void CGame::UpdateAmbientSound() {
    if (!soundEnabled || ambientSound < 0) return;
    if (ambientLoops) {
        if (!sound->IsPlaying(ambientSound)) sound->Play(ambientSound, 1);
        return;
    }
    // A sound that does not loop is repeated about every 25 seconds of play.
    ambientTimer += frameTimer->GetFrameTime();
    if (ambientTimer > 25.0f) {
        ambientTimer = 0.0f;
        sound->Play(ambientSound, 0);
    }
}
