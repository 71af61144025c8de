/*
 * Looks up a saved actor's type in the actor table and lets that row make the object.
 */
#include "world/SaveFactory.h"

#include "actors/Actor.h"
#include "world/ActorTable.h"

bool CSaveFactory::IsGravelPit(int level, int room, const std::string& imageName) {
    return level == 5 && room == 0 && imageName == kGravelPitPicture;
}

std::unique_ptr<CActor> CSaveFactory::Create(int type, int room, const std::string& imageName) {
    const ActorTypeRow& row = ActorTypeOf(type);
    // ReadRoomActors treats this null as a failed load.
    if (row.fromSave == nullptr) return nullptr;
    SavedActorPlace place{level, room, imageName, closeUpsSeen};
    return row.fromSave(place);
}

bool CSaveFactory::TakesMenu(int type) { return ActorTypeOf(type).menuFromSave; }
