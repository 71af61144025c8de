/*
 * Turns the type tag of a saved record into a fresh, still empty actor, which the save reader then
 * fills from the file. Some tags map straight to a class, pits and close-up puzzles also depend on
 * context, and the rest go to the level file's own factory. Create counts puzzles as it goes, so
 * tags must be passed in file order.
 */
#include "world/SaveFactory.h"

#include <new>

#include "actors/Actor.h"
#include "objects/Bridge.h"
#include "objects/DynamiteDoor.h"
#include "objects/FireActor.h"
#include "objects/GasCloud.h"
#include "objects/LadderSpot.h"
#include "objects/SwitchCube.h"
#include "objects/Pit.h"
#include "objects/TriggerCounter.h"
#include "world/LevelFactory.h"

namespace {

template <class T>
std::unique_ptr<CActor> Make() {
    // A failed allocation gives an empty pointer instead of throwing, so callers need only one
    // null test.
    return std::unique_ptr<CActor>(new (std::nothrow) T);
}

}  // namespace

bool CSaveFactory::IsGravelPit(int level, int room, const std::string& imageName) {
    return level == 5 && room == 0 && imageName == kGravelPitPicture;
}

std::unique_ptr<CActor> CSaveFactory::Create(int type, int room, const std::string& imageName) {
    switch (type) {
    case TypeCloseUpPuzzle:
        // Counted before the call: the first puzzle passes 1, the second 2.
        return CreateCloseUpPuzzle(level, ++closeUpsSeen);
    case TypePit:
        // Only the pit the level-5 set-up makes is the gravel pit; the level
        // file's pits stay plain ones.
        if (IsGravelPit(level, room, imageName)) return Make<CGravelPit>();
        return CreateLevelActor(type);
    case TypeTriggerCounter: return Make<CTriggerCounter>();
    case TypeBridge: return Make<CBridge>();
    case TypeFireActor: return Make<CFireActor>();
    case TypeDynamiteDoor: return Make<CDynamiteDoor>();
    case TypeGasCloud: return Make<CGasCloud>();
    case TypeLadderSpot: return Make<CLadderSpot>();
    case TypeSwitchCube: return Make<CSwitchCube>();
    // The hero has its own record ahead of the rooms, so this tag inside a room makes the reader
    // refuse the file.
    case TypeHero:
    case TypeWaterfall:
        return nullptr;
    default:
        // Everything else is made as the level file makes it.
        return CreateLevelActor(type);
    }
}

bool CSaveFactory::TakesMenu(int type) {
    switch (type) {
    case TypeLever:
    case TypeTwoStateObject:
    case TypeSlidingDoor:
    case TypeUsableActor:
    case TypeSlidingPlatform:
    case TypeSavePoint:
    case TypeCloseUpPuzzle:
    case TypeBridge:
    case TypeDynamiteDoor:
    case TypeGasCloud:
    case TypeSwitchCube:
    case TypeLockedDoor:
    case TypeLadderSpot:
    case TypeItemGiver:
    case TypeExamineObject:
        return true;
    default:
        return false;
    }
}
