/*
 * Holds one constant row for each actor type and hands rows out by type number. A row carries the
 * functions that make the actor from a level file or a save file, next to the rules for menus,
 * contact, footing, pushed blocks, updating and hurt sound. Most save makers need nothing but the
 * type; pits and close-up puzzles also look at where the record stands in the save. Rows are found
 * by position, so their order is checked at compile time, and a number outside the table falls
 * back to a neutral row.
 */
#include "world/ActorTable.h"

#include <array>
#include <new>

#include "actors/UsableActor.h"
#include "objects/AnimatedHazard.h"
#include "objects/AssemblyPuzzle.h"
#include "objects/BouncingHazard.h"
#include "objects/Bridge.h"
#include "objects/Cannon.h"
#include "objects/CodedDoor.h"
#include "objects/CrumblingPlatform.h"
#include "objects/CubePuzzle.h"
#include "objects/DripHazard.h"
#include "objects/DynamiteDoor.h"
#include "objects/ExamineObject.h"
#include "objects/FireActor.h"
#include "objects/GasCloud.h"
#include "objects/HangingHazard.h"
#include "objects/HazardActor.h"
#include "objects/ItemGiver.h"
#include "objects/LadderSpot.h"
#include "objects/LadderZone.h"
#include "objects/Lever.h"
#include "objects/LockedDoor.h"
#include "objects/Mine.h"
#include "objects/MovingHazard.h"
#include "objects/MysticStonesPuzzle.h"
#include "objects/PatrolCreature.h"
#include "objects/PickupItem.h"
#include "objects/Piston.h"
#include "objects/Pit.h"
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
#include "objects/SwitchCube.h"
#include "objects/TeleportDestination.h"
#include "objects/Teleporter.h"
#include "objects/TimedBlock.h"
#include "objects/TriggerCounter.h"
#include "objects/TrophyPuzzle.h"
#include "objects/TwoStateObject.h"
#include "objects/Wall.h"
#include "world/Hero.h"
#include "world/LevelFactory.h"
#include "world/SaveFactory.h"

namespace {

// Its signature is exactly that of a row's fromLevel pointer, so Make<CLever> can stand in the
// table without a wrapper. The result is typed as CActor whatever T is, which also lets
// CreateCloseUpPuzzle choose between two different classes in one conditional expression.
template <class T>
std::unique_ptr<CActor> Make() {
    // The nothrow form gives a null pointer when memory runs out instead of throwing, so a caller
    // has to test the result before using it. An exception from T's own constructor would still
    // pass through.
    return std::unique_ptr<CActor>(new (std::nothrow) T);
}

// A saved actor of a class that its tag alone decides.
template <class T>
std::unique_ptr<CActor> Saved(SavedActorPlace&) {
    // The place is ignored; the parameter is there only because fromSave passes one to every
    // maker, including the two below that do read it.
    return Make<T>();
}

// Only the pit the level-5 set-up makes is the gravel pit; the level file's
// pits stay plain ones.
std::unique_ptr<CActor> MakeSavedPit(SavedActorPlace& place) {
    // Both pits are saved under the same type number, so the tag cannot tell them apart. Level,
    // room and picture name decide instead, and the reader must have filled them in for this
    // record before it calls the maker. The room counts from 0 here.
    if (CSaveFactory::IsGravelPit(place.level, place.room, place.imageName)) return Make<CGravelPit>();
    return Make<CPit>();
}

// A save record of this type does not say which puzzle it was. The class follows from the level
// and from how many such records came before it, so the records must be read in the order they
// were saved.
std::unique_ptr<CActor> MakeSavedCloseUp(SavedActorPlace& place) {
    // The counter belongs to the save reader and is raised through the reference, before the call,
    // so ordinals start at 1. On level 3 the first record gets 1 and becomes the coded door, the
    // second gets 2 and becomes the assembly puzzle. The reader must keep one counter for the
    // whole file; starting it again for each room would make the first puzzle twice.
    return CreateCloseUpPuzzle(place.level, ++place.closeUpsSeen);
}

using C = ContactKind;
using H = HazardPush;
using S = SupportRole;
using M = BlockMeets;
using Rest = BlockRests;
using U = UpdateRole;

// type, its name, made from a level file, made from a save file;
//  menu from the level file, menu from a save, contact, an armed hazard's
//  push, footing, what a pushed block does about it, whether a pushed block
//  rests on it, update pass, hurt sound.
// clang-format off
constexpr std::array<ActorTypeRow, 46> kRows{{
    {TypeHero, "TypeHero", nullptr, nullptr,
     false, false, C::PassThrough, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypePickupItem, "TypePickupItem", Make<CPickupItem>, Saved<CPickupItem>,
     false, false, C::Pickup, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeLadderZone, "TypeLadderZone", Make<CLadderZone>, Saved<CLadderZone>,
     false, false, C::Ladder, H::None, S::Ladder, M::Nothing, Rest::FromAbove, U::NotDrawn, HurtSoundDamage3},
    {TypeRope, "TypeRope", Make<CRope>, Saved<CRope>,
     false, false, C::Rope, H::None, S::Rope, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeMovingBlock, "TypeMovingBlock", Make<CMovingBlock>, Saved<CMovingBlock>,
     false, false, C::MovingBlock, H::None, S::Carrier, M::PushedOut, Rest::FromAbove, U::Drawn, HurtSoundOuch},
    {TypeHangingBar, "TypeHangingBar", Make<CHangingBar>, Saved<CHangingBar>,
     false, false, C::HangingBar, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeLever, "TypeLever", Make<CLever>, Saved<CLever>,
     true, true, C::Lever, H::None, S::None, M::PressesLever, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeSwingGate, "TypeSwingGate", Make<CSwingGate>, Saved<CSwingGate>,
     false, false, C::Solid, H::None, S::Floor, M::PushedOut, Rest::FromAbove, U::Drawn, HurtSoundDamage3},
    {TypeTeleporter, "TypeTeleporter", Make<CTeleporter>, Saved<CTeleporter>,
     false, false, C::Teleporter, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeTeleportDestination, "TypeTeleportDestination", Make<CTeleportDestination>, Saved<CTeleportDestination>,
     false, false, C::PassThrough, H::None, S::None, M::Nothing, Rest::No, U::NotDrawn, HurtSoundDamage3},
    {TypeTwoStateObject, "TypeTwoStateObject", Make<CTwoStateObject>, Saved<CTwoStateObject>,
     true, true, C::Target, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypePit, "TypePit", Make<CPit>, MakeSavedPit,
     false, false, C::Pit, H::None, S::Pit, M::Nothing, Rest::OnBottomSide, U::Drawn, HurtSoundDamage3},
    {TypeSlidingDoor, "TypeSlidingDoor", Make<CSlidingDoor>, Saved<CSlidingDoor>,
     true, true, C::Door, H::None, S::None, M::PushedOut, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeTriggerCounter, "TypeTriggerCounter", nullptr, Saved<CTriggerCounter>,
     false, false, C::PassThrough, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeHazardActor, "TypeHazardActor", Make<CHazardActor>, Saved<CHazardActor>,
     false, false, C::PassThrough, H::None, S::None, M::Nothing, Rest::No, U::NotDrawn, HurtSoundDamage1},
    {TypeMovingHazard, "TypeMovingHazard", Make<CMovingHazard>, Saved<CMovingHazard>,
     false, false, C::PassThrough, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeMine, "TypeMine", Make<CMine>, Saved<CMine>,
     false, false, C::PassThrough, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeCannon, "TypeCannon", Make<CCannon>, Saved<CCannon>,
     false, false, C::PassThrough, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage2},
    {TypePiston, "TypePiston", Make<CPiston>, Saved<CPiston>,
     false, false, C::PassThrough, H::Piston, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeDripHazard, "TypeDripHazard", Make<CDripHazard>, Saved<CDripHazard>,
     false, false, C::PassThrough, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeWall, "TypeWall", Make<CWall>, Saved<CWall>,
     false, false, C::Solid, H::None, S::Floor, M::PushedOut, Rest::FromAbove, U::TeleportOnly, HurtSoundDamage3},
    {TypeRollingHazard, "TypeRollingHazard", Make<CRollingHazard>, Saved<CRollingHazard>,
     false, false, C::PassThrough, H::Crusher, S::Always, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeCrumblingPlatform, "TypeCrumblingPlatform", Make<CCrumblingPlatform>, Saved<CCrumblingPlatform>,
     false, false, C::CrumblingPlatform, H::None, S::Yielding, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeTimedBlock, "TypeTimedBlock", Make<CTimedBlock>, Saved<CTimedBlock>,
     false, false, C::SolidWhileShown, H::None, S::Floor, M::Nothing, Rest::FromAbove, U::TimedLinks, HurtSoundDamage3},
    {TypeUsableActor, "TypeUsableActor", Make<CUsableActor>, Saved<CUsableActor>,
     true, true, C::Target, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeSpringboard, "TypeSpringboard", Make<CSpringboard>, Saved<CSpringboard>,
     false, false, C::Springboard, H::None, S::Floor, M::PushedOut, Rest::FromAbove, U::Drawn, HurtSoundDamage3},
    {TypeBouncingHazard, "TypeBouncingHazard", Make<CBouncingHazard>, Saved<CBouncingHazard>,
     false, false, C::PassThrough, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeRopeVariant, "TypeRopeVariant", Make<CRopeVariant>, Saved<CRopeVariant>,
     false, false, C::PassThrough, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeAnimatedHazard, "TypeAnimatedHazard", Make<CAnimatedHazard>, Saved<CAnimatedHazard>,
     false, false, C::PassThrough, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeSlidingPlatform, "TypeSlidingPlatform", Make<CSlidingPlatform>, Saved<CSlidingPlatform>,
     true, true, C::SlidingPlatform, H::None, S::SlidingPlatform, M::PushedOut, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeHangingHazard, "TypeHangingHazard", Make<CHangingHazard>, Saved<CHangingHazard>,
     false, false, C::PassThrough, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage1},
    {TypeSavePoint, "TypeSavePoint", Make<CSavePoint>, Saved<CSavePoint>,
     true, true, C::Target, H::None, S::None, M::Nothing, Rest::No, U::TeleportOnly, HurtSoundDamage3},
    {TypeCloseUpPuzzle, "TypeCloseUpPuzzle", nullptr, MakeSavedCloseUp,
     false, true, C::CloseUp, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeFireActor, "TypeFireActor", nullptr, Saved<CFireActor>,
     false, false, C::PassThrough, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeBridge, "TypeBridge", nullptr, Saved<CBridge>,
     false, true, C::Bridge, H::None, S::Always, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeDynamiteDoor, "TypeDynamiteDoor", nullptr, Saved<CDynamiteDoor>,
     false, true, C::Door, H::None, S::Floor, M::PushedOut, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeGasCloud, "TypeGasCloud", nullptr, Saved<CGasCloud>,
     false, true, C::GasCloud, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeSwitchCube, "TypeSwitchCube", nullptr, Saved<CSwitchCube>,
     false, true, C::SwitchCube, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeLockedDoor, "TypeLockedDoor", Make<CLockedDoor>, Saved<CLockedDoor>,
     true, true, C::LockedDoor, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeSinkingPlatform, "TypeSinkingPlatform", Make<CSinkingPlatform>, Saved<CSinkingPlatform>,
     false, false, C::SinkingPlatform, H::None, S::Yielding, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeLadderSpot, "TypeLadderSpot", nullptr, Saved<CLadderSpot>,
     false, true, C::LadderSpot, H::None, S::LadderSpot, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeWaterfall, "TypeWaterfall", nullptr, nullptr,
     false, false, C::Waterfall, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypeItemGiver, "TypeItemGiver", Make<CItemGiver>, Saved<CItemGiver>,
     true, true, C::Target, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypePushableBlock, "TypePushableBlock", Make<CPushableBlock>, Saved<CPushableBlock>,
     false, false, C::PushableBlock, H::None, S::None, M::PushedOut, Rest::No, U::PushedFirst, HurtSoundDamage3},
    {TypeExamineObject, "TypeExamineObject", Make<CExamineObject>, Saved<CExamineObject>,
     true, true, C::Target, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
    {TypePatrolCreature, "TypePatrolCreature", Make<CPatrolCreature>, Saved<CPatrolCreature>,
     false, false, C::PassThrough, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3},
}};

// Stands in for any number outside the table. Its type of -1 matches no real row, and both makers
// are null. Its update role is still Drawn, and it has a hurt sound, so code that reads those
// fields needs no special case.
constexpr ActorTypeRow kUnknown{-1, "", nullptr, nullptr,
     false, false, C::PassThrough, H::None, S::None, M::Nothing, Rest::No, U::Drawn, HurtSoundDamage3};
// clang-format on

constexpr bool InTypeOrder() {
    // This also catches a row that was removed while the array size stayed at 46: the unfilled
    // last element is zeroed, so its type reads 0 where 45 is expected. One row too many already
    // fails to compile as an extra initializer.
    for (std::size_t i = 0; i < kRows.size(); ++i)
        if (kRows[i].type != static_cast<int>(i)) return false;
    return true;
}
// ActorTypeOf relies on this when it uses the type as an index. A new type needs its row at the
// position of its number and a larger array size; otherwise the build stops here or at the table.
static_assert(InTypeOrder(), "a row out of its place");

}  // namespace

// The span looks at constant storage that lasts as long as the program, so it may be kept. The
// fallback row is not part of it.
std::span<const ActorTypeRow> ActorTypeRows() { return kRows; }

// The reference is always valid and may be kept, but the makers inside the row can be null. The
// hero and the waterfall have neither, and several types, such as the bridge and the fire, have
// only the save one, so test the pointer before calling it.
const ActorTypeRow& ActorTypeOf(int type) {
    // The negative test comes first because a type of -1 cast to an unsigned index would become a
    // huge number. With 46 rows, 0 to 45 pass and 46 gets the fallback.
    if (type < 0 || type >= static_cast<int>(kRows.size())) return kUnknown;
    return kRows[static_cast<std::size_t>(type)];
}

// Levels 3 and 5 hold two puzzles each: the coded door before the assembly
// puzzle, the cube puzzle before the safe.
std::unique_ptr<CActor> CreateCloseUpPuzzle(int level, int ordinal) {
    // Each call makes a new puzzle that the caller owns. The ordinal counts from 1 and matters
    // only on levels 3 and 5.
    switch (level) {
    case 2: return Make<CTrophyPuzzle>();
    // Any ordinal other than 1 gives the second puzzle, so a third record on this level would make
    // another assembly puzzle rather than fail.
    case 3: return ordinal == 1 ? Make<CCodedDoor>() : Make<CAssemblyPuzzle>();
    case 4: return Make<CMysticStonesPuzzle>();
    case 5: return ordinal == 1 ? Make<CCubePuzzle>() : Make<CSafePuzzle>();
    // Level 1 has no close-up puzzle and ends here, as does any number above 5. Null can therefore
    // mean either that the level has none or that memory ran out.
    default: return nullptr;
    }
}
