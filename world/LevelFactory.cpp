#include "world/LevelFactory.h"

#include <new>

#include "actors/UsableActor.h"
#include "objects/ItemGiver.h"
#include "objects/LadderZone.h"
#include "objects/Lever.h"
#include "objects/LockedDoor.h"
#include "objects/PickupItem.h"
#include "objects/Rope.h"
#include "objects/RopeVariant.h"
#include "objects/SlidingDoor.h"
#include "objects/SwingGate.h"
#include "objects/TeleportDestination.h"
#include "objects/Teleporter.h"
#include "objects/TwoStateObject.h"
#include "objects/Wall.h"

namespace {

template <class T>
std::unique_ptr<CActor> Make() {
    return std::unique_ptr<CActor>(new (std::nothrow) T);
}

}  // namespace

std::unique_ptr<CActor> CreateLevelActor(int type) {
    switch (type) {
    case TypePickupItem: return Make<CPickupItem>();
    case TypeLadderZone: return Make<CLadderZone>();
    case TypeRope: return Make<CRope>();
    case TypeLever: return Make<CLever>();
    case TypeSwingGate: return Make<CSwingGate>();
    case TypeTeleporter: return Make<CTeleporter>();
    case TypeTeleportDestination: return Make<CTeleportDestination>();
    case TypeTwoStateObject: return Make<CTwoStateObject>();
    case TypeSlidingDoor: return Make<CSlidingDoor>();
    case TypeWall: return Make<CWall>();
    case TypeUsableActor: return Make<CUsableActor>();
    case TypeRopeVariant: return Make<CRopeVariant>();
    case TypeLockedDoor: return Make<CLockedDoor>();
    case TypeItemGiver: return Make<CItemGiver>();
    default: return nullptr;
    }
}
