/*
 * Looks the tag up in the actor table and runs its row's maker.
 */
#include "world/LevelFactory.h"

#include "actors/Actor.h"
#include "world/ActorTable.h"

std::unique_ptr<CActor> CreateLevelActor(int type) {
    const ActorTypeRow& row = ActorTypeOf(type);
    return row.fromLevel != nullptr ? row.fromLevel() : nullptr;
}
