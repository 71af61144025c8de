#pragma once

#include <memory>
#include <span>
#include <string>

class CActor;

// Everything the world decides by an actor's type, one row per type: which
// class the level and save loaders make for its tag, whether it takes a menu,
// and how the hero, his footing, a pushed block and the room's update pass
// treat it. A type's rules are its row and its class.

// How the contact pass treats an actor the hero overlaps, once an armed
// hazard has had its own contact.
enum class ContactKind {
    PassThrough,      // the hero passes through
    Solid,            // pushes him out
    SolidWhileShown,  // pushes him out unless hidden
    Target,           // the target while active
    Ladder,
    LadderSpot,  // the target while active, else a ladder
    Pickup,
    Rope,
    HangingBar,
    Lever,  // the target with a menu, else pressed by walking on it
    Teleporter,
    Pit,
    Door,        // stands in the way unless it has a menu and is active
    LockedDoor,  // a door while locked, passed through once open
    Bridge,
    MovingBlock,
    CrumblingPlatform,
    Springboard,
    CloseUp,
    SwitchCube,
    GasCloud,
    SinkingPlatform,
    SlidingPlatform,
    Waterfall,
    PushableBlock,
};

// What an armed hazard does besides hurting the hero it touches.
enum class HazardPush {
    None,
    Piston,   // pushes him aside, striking only from below its head
    Crusher,  // pushes him out, and crushes him against a wall
};

// What an actor one pixel below a standing or walking hero does for his footing.
enum class SupportRole {
    None,
    Ladder,           // holds him and tells of a ladder below
    LadderSpot,       // a ladder once placed (inactive), else nothing
    Rope,             // puts him on the rope
    Carrier,          // holds him and carries him
    Floor,            // holds him from below
    Pit,              // holds him on its bottom side, and he meets it
    Always,           // holds him wherever he touches it
    Yielding,         // he meets it, and it holds him from below
    SlidingPlatform,  // its surface carries him on level 4, else a floor
};

// What a pushed block does about an actor it overlaps after its move.
enum class BlockMeets {
    Nothing,
    PushedOut,     // the block is pushed back out of it
    PressesLever,  // a lever without a menu is activated
};

// Whether a pushed block rests on the actor when it tries to fall.
enum class BlockRests {
    No,
    FromAbove,     // on any bottom side of the block
    OnBottomSide,  // only on its straight bottom side
};

// The actor's part in the room's update pass.
enum class UpdateRole {
    Drawn,         // updates and draws itself
    NotDrawn,      // never updated
    TeleportOnly,  // updated only during the teleport
    PushedFirst,   // its block physics run before its update
    TimedLinks,    // fires its links in every frame of its last second
};

// What the save reader knows of a record while it makes its class.
struct SavedActorPlace {
    int level = 0;
    int room = -1;  // 0-based
    const std::string& imageName;
    int& closeUpsSeen;  // type-32 records made so far in this file
};

struct ActorTypeRow {
    int type;
    const char* name;
    // Null: the tag has no class in a level file (a save file).
    std::unique_ptr<CActor> (*fromLevel)();
    std::unique_ptr<CActor> (*fromSave)(SavedActorPlace& place);
    bool menuFromLevel;
    bool menuFromSave;
    ContactKind contact;
    HazardPush hazardPush;
    SupportRole support;
    BlockMeets blockMeets;
    BlockRests blockRests;
    UpdateRole update;
    int hurtSound;  // the hero's HurtSound when this actor hurts him
};

// Every row, in type order from 0.
std::span<const ActorTypeRow> ActorTypeRows();

// The row of a type; a tag beyond the table gets a row that makes nothing and
// asks nothing of anyone.
const ActorTypeRow& ActorTypeOf(int type);
