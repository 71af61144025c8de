// The close-up screen: a puzzle's full-screen view worked with the mouse.
// The puzzle answers every click on a hot spot; the screen carries the answer
// out (back to play, the solved puzzle's items taken, links fired, reward
// given).
#include <string>

#include "actors/Actor.h"
#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
#include "objects/CloseUpPuzzle.h"
#include "objects/PickupItem.h"
#include "platform/Platform.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

void PlayClick(CGame& g) {
    if (g.soundEnabled) g.sound->Play(g.clickSound, 0);
}

// Each listed name takes the first carried item of exactly that name.
// False when a carried entry names no item: the frame ends at once.
bool RemoveRequiredItems(CGame& g, CCloseUpPuzzle& puzzle) {
    for (const std::string* name : puzzle.GetRequiredItems()) {
        for (int i = 0; i < g.carriedRooms.GetCount(); ++i) {
            CPickupItem* item = g.GetCarriedItem(i);
            if (item == nullptr) {
                g.quitRequested = 1;
                return false;
            }
            if (item->GetName() == *name) {
                g.RemoveCarriedItem(i);
                break;
            }
        }
    }
    return true;
}

// Every pick-up item of the level bearing the reward name is collected; the
// banner shows the last one found.
void CollectReward(CGame& g, CCloseUpPuzzle& puzzle) {
    const std::string& reward = puzzle.GetRewardItemName();
    const int rooms = g.roomCount < CGame::kMaxRooms ? g.roomCount : CGame::kMaxRooms;
    for (int r = 0; r < rooms; ++r) {
        int index = 0;
        for (CActor* actor : g.roomActors[r]) {
            CPickupItem* item = CPickupItem::FromActor(actor);
            if (item != nullptr && item->GetName() == reward) {
                item->SetCollected();
                if (!g.AddCarriedItem(r, index)) {
                    CGame::ReportError("Out Of Memory");
                    g.quitRequested = 1;
                }
                g.bannerText = item->GetName();
                g.bannerTimer = 0.0f;
                g.bannerVisible = 1;
            }
            ++index;
        }
    }
}

// False when the frame has to end at once.
bool CarryOut(CGame& g, CCloseUpPuzzle& puzzle, int result) {
    switch (result) {
    case ClickLeave:
        PlayClick(g);
        g.state = StatePlay;
        return true;
    case ClickAccepted:
        PlayClick(g);
        return true;
    case ClickSolved:
        PlayClick(g);
        g.state = StatePlay;
        if (!RemoveRequiredItems(g, puzzle)) return false;
        g.TriggerLinkedActors(&puzzle);
        return true;
    case ClickSolvedWithReward:
        PlayClick(g);
        g.state = StatePlay;
        CollectReward(g, puzzle);
        return RemoveRequiredItems(g, puzzle);
    default:
        return true;
    }
}

}  // namespace

int CGame::OpenCloseUp(CCloseUpPuzzle& puzzle) {
    closeUpActor = &puzzle;
    if (!puzzle.BuildHotSpots(hotSpots)) {
        quitRequested = 1;
        return 0;
    }
    StopRoomSounds();
    cursorImage = graphics->LoadImage(nullptr, "hand.png");
    if (cursorImage == -1) return 0;
    graphics->SetColorKey(cursorImage, kWhite);
    state = StateCloseUp;
    return 1;
}

void CGame::UpdateCloseUp() {
    CCloseUpPuzzle* puzzle = closeUpActor;
    if (puzzle == nullptr) {
        quitRequested = 1;
        return;
    }
    puzzle->SetPauseClock(&instance->GetClock());

    POINT cursor{};
    input->GetCursorPos(&cursor);
    // Drags follow the held button; a hot spot acts once per press.
    const bool down = input->IsLeftButtonDown() != 0;
    const bool pressed = input->IsLeftButtonPressed() != 0;
    if (down) {
        if (puzzle->IsDragging())
            puzzle->DragTo(cursor.x, cursor.y);
        else
            puzzle->BeginDrag(cursor.x, cursor.y, *graphics, *sound);
    } else if (puzzle->IsDragging()) {
        puzzle->EndDrag(cursor.x, cursor.y);
    }

    cursorOverHotSpot = 0;
    puzzle->SetHoverIndex(-1);
    const int spot = FindHotSpot(cursor.x, cursor.y);
    if (spot != -1) {
        cursorOverHotSpot = 1;
        if (!hoverSoundPlayed && soundEnabled) {
            sound->Play(hoverSound, 0);
            hoverSoundPlayed = 1;
        }
        puzzle->SetHoverIndex(spot);
        if (pressed && !CarryOut(*this, *puzzle, puzzle->OnHotSpotClick(spot, *sound))) return;
    }
    if (state != StateCloseUp) return;

    if (!cursorOverHotSpot) hoverSoundPlayed = 0;
    if (!puzzle->DrawCloseUp(*graphics)) {
        quitRequested = 1;
        return;
    }
    DrawCursor();
}
