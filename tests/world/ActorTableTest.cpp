// The actor table walked against the game's list of actor types: each code in
// its place under its name, made from the files that may hold it as an actor
// of that very code, and given a menu by the loaders that attach one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/ActorTypes.h"
#include "actors/UsableActor.h"
#include "world/ActorTable.h"
#include "world/LevelFactory.h"
#include "world/SaveFactory.h"

namespace {

struct TypeCase {
    int type;
    const char* name;
    bool inLevel;    // a level file's tag makes it
    bool inSave;     // a save file's tag makes it
    bool levelMenu;  // the level loader attaches its menu
    bool saveMenu;   // the save loader attaches its menu
};

// Levels hold 1 to 12, 14 to 31, 38, 39 and 42 to 45; saves those and what
// the set-ups make (13, 32 to 37, 40). The trigger counter and the bridge are
// made from saves too, so that a game saved on level 1 can be restored.
constexpr TypeCase kTypes[] = {
    {0, "TypeHero", false, false, false, false},
    {1, "TypePickupItem", true, true, false, false},
    {2, "TypeLadderZone", true, true, false, false},
    {3, "TypeRope", true, true, false, false},
    {4, "TypeMovingBlock", true, true, false, false},
    {5, "TypeHangingBar", true, true, false, false},
    {6, "TypeLever", true, true, true, true},
    {7, "TypeSwingGate", true, true, false, false},
    {8, "TypeTeleporter", true, true, false, false},
    {9, "TypeTeleportDestination", true, true, false, false},
    {10, "TypeTwoStateObject", true, true, true, true},
    {11, "TypePit", true, true, false, false},
    {12, "TypeSlidingDoor", true, true, true, true},
    {13, "TypeTriggerCounter", false, true, false, false},
    {14, "TypeHazardActor", true, true, false, false},
    {15, "TypeMovingHazard", true, true, false, false},
    {16, "TypeMine", true, true, false, false},
    {17, "TypeCannon", true, true, false, false},
    {18, "TypePiston", true, true, false, false},
    {19, "TypeDripHazard", true, true, false, false},
    {20, "TypeWall", true, true, false, false},
    {21, "TypeRollingHazard", true, true, false, false},
    {22, "TypeCrumblingPlatform", true, true, false, false},
    {23, "TypeTimedBlock", true, true, false, false},
    {24, "TypeUsableActor", true, true, true, true},
    {25, "TypeSpringboard", true, true, false, false},
    {26, "TypeBouncingHazard", true, true, false, false},
    {27, "TypeRopeVariant", true, true, false, false},
    {28, "TypeAnimatedHazard", true, true, false, false},
    {29, "TypeSlidingPlatform", true, true, true, true},
    {30, "TypeHangingHazard", true, true, false, false},
    {31, "TypeSavePoint", true, true, true, true},
    {32, "TypeCloseUpPuzzle", false, true, false, true},
    {33, "TypeFireActor", false, true, false, false},
    {34, "TypeBridge", false, true, false, true},
    {35, "TypeDynamiteDoor", false, true, false, true},
    {36, "TypeGasCloud", false, true, false, true},
    {37, "TypeSwitchCube", false, true, false, true},
    {38, "TypeLockedDoor", true, true, true, true},
    {39, "TypeSinkingPlatform", true, true, false, false},
    {40, "TypeLadderSpot", false, true, false, true},
    {41, "TypeWaterfall", false, false, false, false},
    {42, "TypeItemGiver", true, true, true, true},
    {43, "TypePushableBlock", true, true, false, false},
    {44, "TypeExamineObject", true, true, true, true},
    {45, "TypePatrolCreature", true, true, false, false},
};

TEST(ActorTable, HoldsEveryTypeInItsPlace) {
    const auto rows = ActorTypeRows();
    ASSERT_EQ(rows.size(), std::size(kTypes));
    for (const TypeCase& c : kTypes) {
        const ActorTypeRow& row = rows[static_cast<std::size_t>(c.type)];
        EXPECT_EQ(row.type, c.type);
        EXPECT_STREQ(row.name, c.name) << c.type;
        EXPECT_EQ(&ActorTypeOf(c.type), &row) << c.name;
    }
    for (int beyond : {-1, 46, 65535}) {
        const ActorTypeRow& row = ActorTypeOf(beyond);
        EXPECT_EQ(row.fromLevel, nullptr) << beyond;
        EXPECT_EQ(row.fromSave, nullptr) << beyond;
        EXPECT_FALSE(row.menuFromLevel || row.menuFromSave) << beyond;
        EXPECT_EQ(row.contact, ContactKind::PassThrough) << beyond;
    }
}

TEST(ActorTable, LoadersMakeEachTypeAsItself) {
    for (const TypeCase& c : kTypes) {
        std::unique_ptr<CActor> level = CreateLevelActor(c.type);
        EXPECT_EQ(level != nullptr, c.inLevel) << c.name;
        if (level != nullptr) {
            EXPECT_EQ(level->GetType(), c.type) << c.name;
        }

        // Level 2 has a close-up class for type 32.
        std::unique_ptr<CActor> saved = CSaveFactory(2).Create(c.type);
        EXPECT_EQ(saved != nullptr, c.inSave) << c.name;
        if (saved != nullptr) {
            EXPECT_EQ(saved->GetType(), c.type) << c.name;
        }
    }
}

TEST(ActorTable, MenusGoToUsableObjectsTheLoadersAttachThemTo) {
    for (const TypeCase& c : kTypes) {
        const ActorTypeRow& row = ActorTypeOf(c.type);
        EXPECT_EQ(row.menuFromLevel, c.levelMenu) << c.name;
        EXPECT_EQ(row.menuFromSave, c.saveMenu) << c.name;
        EXPECT_EQ(CSaveFactory::TakesMenu(c.type), c.saveMenu) << c.name;
        if (!c.levelMenu && !c.saveMenu) continue;
        // A type that takes a menu is made as a usable object by each loader
        // that gives it one.
        if (c.levelMenu) {
            EXPECT_NE(dynamic_cast<CUsableActor*>(CreateLevelActor(c.type).get()), nullptr) << c.name;
        }
        EXPECT_NE(dynamic_cast<CUsableActor*>(CSaveFactory(2).Create(c.type).get()), nullptr) << c.name;
    }
}

}  // namespace
