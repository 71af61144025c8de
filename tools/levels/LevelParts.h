#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/Catalogue.h"
#include "tools/levels/LevelDesign.h"

// The pieces every level is put together from, and each level's own builder
// and rules. A level lives in its own file (Level1.cpp to Level5.cpp): its
// rooms, and the rules the data checker holds it to.
namespace gen {

inline RECT R(int left, int top, int right, int bottom) { return RECT{left, top, right, bottom}; }

inline constexpr RECT kFloor{0, kFloorTop, 640, 479};

// A sign at the start of a room; its menu reads its text.
inline constexpr RECT kSignSpot{28, 397, 63, 437};
// Pads stand on the floor; the hero fits wholly inside one 40 x 40.
inline RECT PadAt(int left) { return R(left, kFloorTop - 40, left + 40, kFloorTop - 1); }
// Where a teleport puts the hero: a little above the floor, so he drops onto it.
inline constexpr int kArrivalTop = kFloorTop - 43;
// A small item lying on the floor.
inline RECT OnFloor(int left, int width = 16, int height = 16) {
    return R(left, kFloorTop - 2 - height, left + width, kFloorTop - 2);
}
// An item lying on the ledge of LadderToLedge.
inline RECT OnLedge(int left) { return R(left, 360, left + 22, 379); }

// How far a ceiling over a ladder reaches past each of its sides: beyond the
// column he climbs in with half his width over it, so that it stops his head
// there rather than shoving him off the ladder sideways.
inline constexpr int kLadderCeilingReach = 9;

// A ladder from the floor up to a ledge on its right. The ceiling over the
// ladder stops the climb with the hero's feet just above the ledge, so he
// steps off sideways onto it.
void LadderToLedge(LevelRoom& room, int ladderLeft, int ledgeRight);

// A lever on the floor (or on a ledge whose top is `top`) that the hero
// presses by walking over it; it fires its link (1-based room and actor) once.
// Room 0 adds no link (LevelRoom::Link adds one later).
std::unique_ptr<CActor> FloorLever(int left, int linkRoom, int linkActor, int top = kFloorTop);

// "level<n>_room<r>.png"
std::string Background(int level, int room);
// A room with its background name, theme and the floor.
LevelRoom NewRoom(int level, int room, RoomTheme theme);

// A room as its builder answers it, with the numbers of the actors that the
// other rooms' pads link to (0 where there is none).
struct BuiltRoom {
    LevelRoom room;
    int entry = 0;  // where the pad from the room before brings him
    int back = 0;   // where the pad back from the room after brings him
    int padOn = 0;  // the pad on to the room after, linked once that room is built
};
// Appends the rooms in their order, each pad on linked to the entry of the
// room after it.
void AddRoomsInTurn(LevelDesign& level, std::vector<BuiltRoom> rooms);
// Menu 1 reads a sign; the others up to count offer Use and Look.
void StandardMenus(LevelDesign& level, int count);

// "lv_" + the name in lower case without spaces + ".png"
std::string PictureOf(const std::string& name);
std::string FoodPicture(const std::string& name);

// A plain walk-through room plan: food, an item on the road, a ladder to a
// ledge with another item, a rope, a crate and the pad on.
struct RoomPlan {
    RoomTheme theme;
    std::pair<std::string, int> food;      // name and left edge on the floor
    std::pair<std::string, int> item;      // carried item on the floor
    std::pair<std::string, int> ledgeItem; // carried item on the ledge
    int ladderLeft;
    int ledgeRight;
    int ropeLeft;
    int padLeft;
    // A crate to jump over on the road, 0 for none. Clear of the ledge's end,
    // which would stop the jump.
    int crateLeft;
};
LevelDesign PlannedLevel(int number, int menuCount, const std::vector<RoomPlan>& plans);

// Each level's builder.
LevelDesign BuildLevel1();
LevelDesign BuildLevel2();
LevelDesign BuildLevel3();
LevelDesign BuildLevel4();
LevelDesign BuildLevel5();

// Each level's own rules, beyond the checks every level gets: problems found
// are appended, one line each.
using Problems = std::vector<std::string>;
void CheckLevel1Rules(const LevelDesign& level, Problems& problems);
void CheckLevel2Rules(const LevelDesign& level, Problems& problems);
void CheckLevel3Rules(const LevelDesign& level, Problems& problems);
void CheckLevel4Rules(const LevelDesign& level, Problems& problems);
void CheckLevel5Rules(const LevelDesign& level, Problems& problems);

// Each level's own pictures and sounds (its objects' art beyond what every
// level shares); false when an entry cannot be added.
bool AddLevel1Pictures(Catalogue& catalogue);
bool AddLevel2Pictures(Catalogue& catalogue);
bool AddLevel3Pictures(Catalogue& catalogue);
bool AddLevel4Pictures(Catalogue& catalogue);
bool AddLevel5Pictures(Catalogue& catalogue);

// For the rules: the level file's actor (1-based room and number), null when
// there is none.
const CActor* FileActor(const LevelDesign& level, int room, int actor);
// The type of the set-up's object at 1-based number actor of the room, past
// the level file's actors; -1 when the set-up makes none there.
int SetupTypeAt(const LevelDesign& level, int room, int actor);

}  // namespace gen
