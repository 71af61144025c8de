/*
 * Turns the numbers found in level data into new actor objects, with one switch for ordinary tags
 * and one for close-up puzzles. Construction is the whole job: for ordinary actors the level
 * loader then reads the record, adds the object to a room and attaches its menu. The caller owns
 * the result, and null covers both an unknown number and a failed allocation, so the two cannot be
 * told apart.
 */
#include "world/LevelFactory.h"

#include <new>

#include "actors/UsableActor.h"
#include "objects/AssemblyPuzzle.h"
#include "objects/AnimatedHazard.h"
#include "objects/BouncingHazard.h"
#include "objects/Cannon.h"
#include "objects/CodedDoor.h"
#include "objects/CubePuzzle.h"
#include "objects/CrumblingPlatform.h"
#include "objects/DripHazard.h"
#include "objects/ExamineObject.h"
#include "objects/HangingHazard.h"
#include "objects/HazardActor.h"
#include "objects/ItemGiver.h"
#include "objects/LadderZone.h"
#include "objects/Lever.h"
#include "objects/LockedDoor.h"
#include "objects/Mine.h"
#include "objects/MovingHazard.h"
#include "objects/MysticStonesPuzzle.h"
#include "objects/PatrolCreature.h"
#include "objects/PickupItem.h"
#include "objects/Pit.h"
#include "objects/Piston.h"
#include "objects/PushableBlock.h"
#include "objects/RollingHazard.h"
#include "objects/Rope.h"
#include "objects/RopeVariant.h"
#include "objects/SafePuzzle.h"
#include "objects/SavePoint.h"
#include "objects/Shuttle.h"
#include "objects/SinkingPlatform.h"
#include "objects/SlidingDoor.h"
#include "objects/SlidingPlatform.h"
#include "objects/Springboard.h"
#include "objects/SwingGate.h"
#include "objects/TeleportDestination.h"
#include "objects/Teleporter.h"
#include "objects/TimedBlock.h"
#include "objects/TrophyPuzzle.h"
#include "objects/TwoStateObject.h"
#include "objects/Wall.h"

namespace {

// Builds a T with its default constructor and hands it over as a CActor, so the switches below
// share one return type.
template <class T>
std::unique_ptr<CActor> Make() {
    // The nothrow form yields null when memory runs out, which becomes an empty pointer the caller
    // can test. An exception from the constructor itself would still pass through.
    return std::unique_ptr<CActor>(new (std::nothrow) T);
}

}  // namespace

std::unique_ptr<CActor> CreateLevelActor(int type) {
    // A new placeable class needs its header above and a case here. If it takes its menu from the
    // level file, its type must also be listed in TakesMenuFromLevel, or the menu index in its
    // record has no effect.
    switch (type) {
    case TypePickupItem: return Make<CPickupItem>();
    case TypeLadderZone: return Make<CLadderZone>();
    case TypeRope: return Make<CRope>();
    case TypeLever: return Make<CLever>();
    case TypeSwingGate: return Make<CSwingGate>();
    case TypeTeleporter: return Make<CTeleporter>();
    case TypeTeleportDestination: return Make<CTeleportDestination>();
    case TypeTwoStateObject: return Make<CTwoStateObject>();
    case TypePit: return Make<CPit>();
    case TypeSlidingDoor: return Make<CSlidingDoor>();
    case TypeWall: return Make<CWall>();
    case TypeUsableActor: return Make<CUsableActor>();
    case TypeRopeVariant: return Make<CRopeVariant>();
    case TypeLockedDoor: return Make<CLockedDoor>();
    case TypeItemGiver: return Make<CItemGiver>();
    case TypeMovingBlock: return Make<CMovingBlock>();
    case TypeHangingBar: return Make<CHangingBar>();
    case TypeCrumblingPlatform: return Make<CCrumblingPlatform>();
    case TypeTimedBlock: return Make<CTimedBlock>();
    case TypeSpringboard: return Make<CSpringboard>();
    case TypeSlidingPlatform: return Make<CSlidingPlatform>();
    case TypeSinkingPlatform: return Make<CSinkingPlatform>();
    case TypePushableBlock: return Make<CPushableBlock>();
    case TypeHazardActor: return Make<CHazardActor>();
    case TypeMovingHazard: return Make<CMovingHazard>();
    case TypeMine: return Make<CMine>();
    case TypeCannon: return Make<CCannon>();
    case TypePiston: return Make<CPiston>();
    case TypeDripHazard: return Make<CDripHazard>();
    case TypeRollingHazard: return Make<CRollingHazard>();
    case TypeBouncingHazard: return Make<CBouncingHazard>();
    case TypeAnimatedHazard: return Make<CAnimatedHazard>();
    case TypeHangingHazard: return Make<CHangingHazard>();
    case TypePatrolCreature: return Make<CPatrolCreature>();
    case TypeSavePoint: return Make<CSavePoint>();
    case TypeExamineObject: return Make<CExamineObject>();
    // The level loader treats null as a failure, so one unlisted tag ends the whole load.
    default: return nullptr;
    }
}

// Levels 3 and 5 hold two puzzles each: the coded door before the assembly
// puzzle, the cube puzzle before the safe. Levels 4 and 5's other puzzles
// join here with their classes.
std::unique_ptr<CActor> CreateCloseUpPuzzle(int level, int ordinal) {
    // The ordinal is ignored on levels 2 and 4. On level 3 an ordinal of 1 gives the coded door
    // and another value, 2 or even 0, the assembly puzzle; level 5 splits the same way.
    switch (level) {
    case 2: return Make<CTrophyPuzzle>();
    // Both arms have the type that Make returns, a pointer to the base class, which is what lets
    // two different classes share one conditional expression.
    case 3: return ordinal == 1 ? Make<CCodedDoor>() : Make<CAssemblyPuzzle>();
    case 4: return Make<CMysticStonesPuzzle>();
    case 5: return ordinal == 1 ? Make<CCubePuzzle>() : Make<CSafePuzzle>();
    default: return nullptr;
    }
}
