/*
 * Moves objects out of walls and other actors and makes them fall when nothing holds them up. Each
 * step works on an ObjectBox, a copy of the object's exact position, and writes it back with Place
 * before the next search, so later tests see the moved object. The searches pass their place along
 * in position, and -1 ends a loop. What another actor does to the object comes from its row in the
 * actor table.
 */
#include "actors/UsableActor.h"
#include "core/FrameTimer.h"
#include "shell/Game.h"
#include "world/ActorTable.h"
#include "world/HeroBox.h"

namespace {

// Scaled by the frame time: at 1/30 an object falls 60 / 30 = 2 pixels in the frame.
constexpr float kObjectFallSpeed = 60.0f;

// The object keeps the size it had when the pass began; its rectangle
// follows the exact position, truncated.
struct ObjectBox {
    explicit ObjectBox(CActor& object)
        : obj(object), x(object.GetX()), y(object.GetY()) {
        const RECT r = object.GetRect();
        width = r.right - r.left;
        height = r.bottom - r.top;
    }
    // With y at 100.9 the top edge is 100, while the position keeps the 0.9 for the next move.
    void Place() {
        const int left = static_cast<int>(x);
        const int top = static_cast<int>(y);
        obj.SetRect(left, top, left + width, top + height);
        obj.SetPosition(x, y);
    }
    // The object is referenced but x and y are copies, so Place overwrites any move made elsewhere
    // since the box was built.
    CActor& obj;
    float x;
    float y;
    int width = 0;
    int height = 0;
};

// Push-out distances, overlap plus one pixel.
int PushLeft(const RECT& o, const RECT& w) { return o.right - w.left + 1; }
// For an object's left edge at 95 and a wall's right edge at 100 this gives 6, which puts the
// object at 101, just clear of the wall.
int PushRight(const RECT& o, const RECT& w) { return w.right - o.left + 1; }
int PushDown(const RECT& o, const RECT& w) { return w.bottom - o.top + 1; }
int PushUp(const RECT& o, const RECT& w) { return o.bottom - w.top + 1; }

}  // namespace

void CGame::ResolveObjectWallCollisions(CActor* obj) {
    if (obj == nullptr) return;
    ObjectBox box(*obj);
    int position = 0;
    while (position != -1) {
        RECT w{};
        if (FindWallCollision(&w, &position, obj)) {
            // Read again for each wall, since the previous round may have moved the object.
            const RECT o = obj->GetRect();
            switch (obj->GetContactSide(w)) {
            case SideTop: box.y += PushDown(o, w); break;
            case SideTopRight:
            case SideRight: box.x -= PushLeft(o, w); break;
            // With 6 to go left and 3 to go up, the object rises by 3; equal distances send it
            // sideways.
            case SideBottomRight:
                // A bottom corner goes along the smaller overlap, a top one sideways.
                if (PushLeft(o, w) > PushUp(o, w))
                    box.y -= PushUp(o, w);
                else
                    box.x -= PushLeft(o, w);
                break;
            case SideBottom: box.y -= PushUp(o, w); break;
            case SideBottomLeft:
                if (PushRight(o, w) > PushUp(o, w))
                    box.y -= PushUp(o, w);
                else
                    box.x += PushRight(o, w);
                break;
            case SideLeft:
            case SideTopLeft: box.x += PushRight(o, w); break;
            default: break;
            }
        }
        box.Place();
        // Goes on after the wall just handled. A -1 must stay as it is, or it would become 0 and
        // start the search over.
        if (position != -1) ++position;
    }
}

// Unlike with walls, a bottom corner is pushed sideways here whatever the overlaps, so only a
// plain bottom contact lifts the object on top.
void CGame::PushObjectOut(CActor* obj, CActor* other) {
    if (obj == nullptr || other == nullptr) return;
    ObjectBox box(*obj);
    const RECT o = obj->GetRect();
    const RECT a = other->GetRect();
    switch (obj->GetContactSide(a)) {
    case SideTop: box.y += PushDown(o, a); break;
    case SideTopRight:
    case SideRight:
    case SideBottomRight: box.x -= PushLeft(o, a); break;
    case SideBottom: box.y -= PushUp(o, a); break;
    case SideBottomLeft:
    case SideLeft:
    case SideTopLeft: box.x += PushRight(o, a); break;
    default: break;
    }
    box.Place();
}

void CGame::ResolveObjectActorCollisions(CActor* obj) {
    if (obj == nullptr) return;
    int position = 0;
    while (position != -1) {
        CActor* other = FindActorCollision(&position, obj);
        if (other == nullptr) break;
        switch (ActorTypeOf(other->GetType()).blockMeets) {
        case BlockMeets::PushedOut:
            PushObjectOut(obj, other);
            break;
        case BlockMeets::PressesLever: {
            // Pressed in every frame the block rests on it; a one-shot lever
            // goes inactive after the first.
            auto* lever = dynamic_cast<CUsableActor*>(other);
            // A lever with a menu number is left alone; only an active one with number 0 reacts to
            // the block.
            if (lever != nullptr && lever->IsActive() == 1 && lever->GetMenuIndex() == 0) {
                lever->Activate();
                TriggerLinkedActors(lever);
            }
            break;
        }
        case BlockMeets::Nothing:
            ObjectBox(*obj).Place();
            break;
        }
        if (position != -1) ++position;
    }
}

// Tries the object one pixel lower and looks for support there. From y 50 with a frame time of
// 1/30, a free object ends at 50 + 1 + 2 = 53, while a supported one returns to 50.
void CGame::ApplyObjectGravity(CActor* obj) {
    if (obj == nullptr) return;
    const RECT r0 = obj->GetRect();
    ObjectBox box(*obj);
    const float y0 = box.y;
    box.y = y0 + 1.0f;
    box.Place();

    RECT wall{};
    int wallPosition = 0;
    // Any wall touched at the lowered place counts as support, whichever side it meets.
    bool unsupported = !FindWallCollision(&wall, &wallPosition, obj);

    int position = 0;
    while (position != -1) {
        CActor* other = FindActorCollision(&position, obj);
        if (other == nullptr) break;
        const int side = obj->GetContactSide(other->GetRect());
        // FromAbove also accepts the two bottom corners; OnBottomSide needs the full bottom edge.
        switch (ActorTypeOf(other->GetType()).blockRests) {
        case BlockRests::FromAbove:
            if (IsBelowSide(side)) unsupported = false;
            break;
        case BlockRests::OnBottomSide:
            if (side == SideBottom) unsupported = false;
            break;
        case BlockRests::No:
            break;  // a pushed block carries none, not even another
        }
        ++position;
    }
    // Reaching outside the play field holds the object up too, so it stops at the edge.
    if (obj->GetOutsideSide(playField) != 0) unsupported = false;

    if (unsupported) {
        box.y += kObjectFallSpeed * frameTimer->GetFrameTime();
        box.Place();
    } else {
        // The saved rectangle and height go back unchanged, so repeated tests don't make a resting
        // object creep down.
        SetActorRect(*obj, r0);
        obj->SetPosition(box.x, y0);
    }
}
