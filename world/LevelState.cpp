#include <new>

#include "actors/ActionMenu.h"
#include "actors/UsableActor.h"
#include "graphics/GraphicsEngine.h"
#include "objects/FireActor.h"
#include "objects/PickupItem.h"
#include "platform/Platform.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"
#include "world/Hero.h"

int CGame::NewGame() {
    ReleaseLevel();
    // A fresh hero, not the old one refilled: a load that was refused half
    // way may have left names from its file in him, and every save of the
    // new game would carry them. His picture is shared by name, so the new
    // one finds it loaded.
    delete hero;
    hero = new (std::nothrow) CHero([this] { return instance->Random(); });
    if (hero == nullptr) return 0;
    hero->SetSoundEnabled(soundEnabled);

    // A picture that cannot be drawn is no reason to stop: the level loads.
    if (ShowLoadingPicture() == LoadingPicture::Missing) {
        quitRequested = 1;
        return 0;
    }
    return LoadLevel(1, 0);
}

CGame::LoadingPicture CGame::ShowLoadingPicture() {
    graphics->ClearScreen();
    loadingImage = graphics->LoadImage("loading.jpg");
    if (loadingImage == -1) return LoadingPicture::Missing;
    return DrawLoadingPicture();
}

CGame::LoadingPicture CGame::DrawLoadingPicture() {
    const int width = graphics->GetImageWidth(loadingImage);
    const int height = graphics->GetImageHeight(loadingImage);
    const int left = (640 - width) / 2;
    const int top = (480 - height) / 2;
    const RECT dest{left, top, left + width, top + height};
    if (!graphics->DrawImage(loadingImage, nullptr, &dest, 0)) return LoadingPicture::NotDrawn;
    graphics->Present();
    return LoadingPicture::Shown;
}

// The actor itself stays alive, so the caller must still delete it or empty the list that holds
// it.
void CGame::FreeActorResources(CActor& actor) {
    if (graphics != nullptr) {
        graphics->FreeImage(actor.GetImageId());
        actor.ReleaseImages(*graphics);
    }
    if (soundEnabled && sound != nullptr) {
        sound->FreeSound(actor.GetSoundId());
        sound->FreeSound(actor.GetSound2Id());
        actor.ReleaseExtraSounds(*sound);
    }
}

void CGame::ReleaseLevel() {
    for (int r = 0; r < kMaxRooms; ++r) {
        // Pictures and sounds are given back while the list can still hand out its actors, so this
        // has to come before RemoveAll.
        for (CActor* actor : roomActors[r])
            if (actor != nullptr) FreeActorResources(*actor);
        roomWalls[r].RemoveAll();
        roomActors[r].RemoveAll();
        if (graphics != nullptr) graphics->FreeImage(roomBackgrounds[r]);
        // -1 stands for no picture, so a second release does not pass on the old handle.
        roomBackgrounds[r] = -1;
    }
    if (soundEnabled && hero != nullptr && sound != nullptr) hero->ReleaseSounds(*sound);
    actionMenus.RemoveAll();
    carriedRooms.RemoveAll();
    carriedIndexes.RemoveAll();
    // Nothing may keep pointing into the freed rooms and menus.
    target = nullptr;
    pressedSwitch = nullptr;
    currentMenu = nullptr;
    closeUpActor = nullptr;
    platform = nullptr;
    onPlatform = 0;
    roomCount = 0;
}

CActor* CGame::GetActor(int room, int index) {
    if (room < 0 || room >= kMaxRooms) return nullptr;
    return roomActors[room].Get(index);
}

// An entry is one cell in each of two parallel lists, both 0-based numbers; the same position in
// both makes one item.
int CGame::AddCarriedItem(int room, int index) {
    auto* roomCell = new (std::nothrow) int32_t(room);
    if (roomCell == nullptr) return 0;
    if (!carriedRooms.Add(roomCell)) {
        delete roomCell;
        return 0;
    }
    auto* indexCell = new (std::nothrow) int32_t(index);
    if (indexCell == nullptr || !carriedIndexes.Add(indexCell)) {
        delete indexCell;
        // Keep the two lists the same length.
        carriedRooms.RemoveAt(carriedRooms.GetCount() - 1);
        return 0;
    }
    return 1;
}

int CGame::RemoveCarriedItem(int entry) {
    if (entry < 0 || entry >= carriedRooms.GetCount() || entry >= carriedIndexes.GetCount()) return 0;
    const int rooms = carriedRooms.RemoveAt(entry);
    const int indexes = carriedIndexes.RemoveAt(entry);
    return rooms && indexes ? 1 : 0;
}

CPickupItem* CGame::GetCarriedItem(int entry) {
    const int32_t* room = carriedRooms.Get(entry);
    const int32_t* index = carriedIndexes.Get(entry);
    if (room == nullptr || index == nullptr) return nullptr;
    // An entry naming anything but a pick-up item names no carried item.
    return CPickupItem::FromActor(GetActor(*room, *index));
}

// Starts the chain; a null source fires nothing.
void CGame::TriggerLinkedActors(CUsableActor* source) {
    if (source != nullptr) FireLinks(source);
}

// Depth first; a missing actor stops every firing still to come.
int CGame::FireLinks(CUsableActor* source) {
    CLinkedList<int32_t>& rooms = source->GetLinkRooms();
    CLinkedList<int32_t>& actors = source->GetLinkActors();
    for (int i = 0; i < actors.GetCount(); ++i) {
        const int32_t* room = GetListEntry(rooms, i);
        const int32_t* index = GetListEntry(actors, i);
        // Links count from 1, GetActor from 0: room 2, actor 3 becomes GetActor(1, 2). A room list
        // shorter than the actor list ends up here as a missing actor.
        CActor* linked = room != nullptr && index != nullptr ? GetActor(*room - 1, *index - 1) : nullptr;
        if (linked == nullptr) {
            quitRequested = 1;
            ReportError("Actor not found.");
            return 0;
        }
        // Only an answer of 1 passes the firing on to that actor's own links. Visited actors are
        // not remembered, so a ring of links ends only when a Trigger in it answers something
        // else.
        if (linked->Trigger(source) == 1) {
            auto* usable = dynamic_cast<CUsableActor*>(linked);
            if (usable != nullptr && !FireLinks(usable)) return 0;
        }
    }
    return 1;
}
