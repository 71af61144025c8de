#pragma once

// The code sets shared by every actor class, the world and the screens.
// Unscoped so that they compare with the plain ints the operations answer.

// The u16 tag in front of every actor record; chooses the class when a level
// or save is read and the contact rule in play.
enum ActorType : int {
    TypeHero = 0,
    TypePickupItem = 1,
    TypeLadderZone = 2,
    TypeRope = 3,
    TypeMovingBlock = 4,
    TypeHangingBar = 5,
    TypeLever = 6,
    TypeSwingGate = 7,
    TypeTeleporter = 8,
    TypeTeleportDestination = 9,
    TypeTwoStateObject = 10,
    TypePit = 11,  // also the gravel pit
    TypeSlidingDoor = 12,
    TypeTriggerCounter = 13,
    TypeHazardActor = 14,
    TypeMovingHazard = 15,
    TypeMine = 16,
    TypeCannon = 17,
    TypePiston = 18,
    TypeDripHazard = 19,
    TypeWall = 20,
    TypeRollingHazard = 21,
    TypeCrumblingPlatform = 22,
    TypeTimedBlock = 23,
    TypeUsableActor = 24,
    TypeSpringboard = 25,
    TypeBouncingHazard = 26,
    TypeRopeVariant = 27,
    TypeAnimatedHazard = 28,
    TypeSlidingPlatform = 29,
    TypeHangingHazard = 30,
    TypeSavePoint = 31,
    TypeCloseUpPuzzle = 32,  // every close-up puzzle; the level decides the class
    TypeFireActor = 33,
    TypeBridge = 34,
    TypeDynamiteDoor = 35,
    TypeGasCloud = 36,
    TypeSwitchCube = 37,
    TypeLockedDoor = 38,
    TypeSinkingPlatform = 39,
    TypeLadderSpot = 40,
    TypeWaterfall = 41,  // never created
    TypeItemGiver = 42,
    TypePushableBlock = 43,
    TypeExamineObject = 44,
    TypePatrolCreature = 45,
};

// Movement axis kept by every actor; the moving classes test for 1 and treat
// any other value as vertical.
enum MoveAxis : int {
    AxisNone = 0,
    AxisHorizontal = 1,
    AxisVertical = 2,
};

// Side or corner of this actor's rectangle, from GetContactSide (0 to 8) and
// GetOutsideSide (0 to 9).
enum ContactSide : int {
    SideNone = 0,
    SideTop = 1,
    SideTopRight = 2,
    SideRight = 3,
    SideBottomRight = 4,
    SideBottom = 5,
    SideBottomLeft = 6,
    SideLeft = 7,
    SideTopLeft = 8,
    SideAllOutside = 9,
};

// What the world does after a usable object's Activate (and some OnUsed results).
enum ActionCode : int {
    ActionNone = -1,
    ActionTriggerLinks = 0,
    ActionShowText = 1,
    ActionShowPicture = 2,
    ActionUseItem = 3,
    ActionOpenCloseUp = 4,
    ActionSaveGame = 5,
    ActionTakeItem = 6,
};

// State of an action-menu entry; a save keeps 2 as well.
enum MenuItemState : int {
    MenuItemDisabled = 0,
    MenuItemEnabled = 1,
    MenuItemHighlighted = 2,
};
