/*
 * Runs one frame of a teleport, with the pad in target and a destination object that plays the
 * effect. When a backward run finishes, the hero changes rooms and the effect restarts; when a run
 * that is not backward finishes, normal play resumes. Otherwise the frame draws background, room
 * actors and effect, in that order.
 */
#include "actors/UsableActor.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "objects/TeleportDestination.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"
#include "world/Hero.h"
#include "world/HeroBox.h"

void CGame::UpdateTeleport() {
    auto* pad = dynamic_cast<CUsableActor*>(target);
    CTeleportDestination* dest = pad != nullptr ? FindTeleportDestination(pad) : nullptr;
    if (dest == nullptr) {
        ReportError("Actor not found.");
        quitRequested = 1;
        return;
    }
    // Link rooms count from 1, room indexes from 0: entry 3 means index 2.
    const int destRoom = *GetListEntry(pad->GetLinkRooms(), 0) - 1;
    if (currentRoom < 0 || currentRoom >= kMaxRooms) {
        quitRequested = 1;
        return;
    }

    if (dest->IsFinished()) {
        if (dest->IsBackward()) {
            SetActorRect(*dest, teleportReturnRect);
            dest->Start(0);
            dest->ClearFinished();
            // Must be compared before currentRoom changes; a jump within one room leaves its
            // sounds playing.
            if (destRoom != currentRoom) StopRoomSounds();
            if (soundEnabled) sound->Play(dest->GetSoundId(), 0);
            currentRoom = destRoom;
            hero->SetState(HeroFalling);
            const RECT d = dest->GetRect();
            PlaceHero(*hero, static_cast<float>(d.left), static_cast<float>(d.top));
        } else {
            target = nullptr;
            state = StatePlay;
            return;
        }
    }

    // Reads currentRoom after any switch above, so the new room shows in the same frame.
    if (!graphics->DrawImage(roomBackgrounds[currentRoom], nullptr, &kRoomArea, 0)) {
        ReportError("Can't draw the bitmap.");
        quitRequested = 1;
        return;
    }
    if (!UpdateRoomActors(true)) return;
    if (!dest->Update(*graphics, *sound, *frameTimer)) {
        ReportError("Can't draw the teleport.");
        quitRequested = 1;
    }
}
