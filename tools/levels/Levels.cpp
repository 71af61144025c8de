/*
 * Assembles level designs from shared parts. PlannedLevel walks a list of room plans, starts each
 * room with NewRoom, fills it with actors in a fixed order and ends it with a pad to the next
 * room; BuildLevel picks a level's builder by number. Rooms and actors are named by numbers that
 * start at 1, so the order in which they are added decides what each link points to.
 */
#include <utility>

#include "actors/UsableActor.h"
#include "objects/Lever.h"
#include "objects/PickupItem.h"
#include "objects/Teleporter.h"
#include "tools/levels/LevelParts.h"
#include "world/LevelSetup.h"

// What the levels share. Every room stands on one floor (top 438), so the
// hero walks at y 407; ladders (with a ceiling that stops the climb level
// with a ledge) and ropes stand beside the road.
namespace gen {

// With ladderLeft 100 the ladder spans 100 to 130 and the ledge starts at 131, so the two never
// overlap. The ceiling's underside at 349 stops the climb with the hero's feet at 380, just above
// the ledge top at 381.
void LadderToLedge(LevelRoom& room, int ladderLeft, int ledgeRight) {
    const int ladderRight = ladderLeft + 30;
    const int ceilingBottom = 349;
    const int ledgeTop = ceilingBottom + 32;  // hero top 350, bottom 380
    room.walls.push_back(
        R(ladderLeft - kLadderCeilingReach, ceilingBottom - 9, ladderRight + kLadderCeilingReach, ceilingBottom));
    room.walls.push_back(R(ladderRight + 1, ledgeTop, ledgeRight, ledgeTop + 11));
    room.Add(MakeLadder(R(ladderLeft, ceilingBottom + 1, ladderRight, kFloorTop - 1)));
}

// Here top is the surface the lever stands on, its box reaching 18 px up from there. A linkRoom of
// 0 or less leaves it unlinked.
std::unique_ptr<CActor> FloorLever(int left, int linkRoom, int linkActor, int top) {
    auto lever = std::make_unique<CLever>();
    lever->SetRect(left, top - 18, left + 10, top);
    lever->SetPosition(static_cast<float>(left), static_cast<float>(top - 18));
    lever->SetImageName(kLeverPicture);
    if (linkRoom > 0) lever->AddLink(linkRoom, linkActor);
    return lever;
}

void AddRoomsInTurn(LevelDesign& level, std::vector<BuiltRoom> rooms) {
    const int first = static_cast<int>(level.rooms.size()) + 1;
    // Links are made while the rooms are still here, before the loop below moves them out. With
    // two rooms already in the level, first is 3 and rooms[0] links to room 4. The last room's pad
    // stays unlinked, and an empty list does nothing.
    for (std::size_t i = 0; i + 1 < rooms.size(); ++i)
        if (rooms[i].padOn > 0) rooms[i].room.Link(rooms[i].padOn, first + static_cast<int>(i) + 1, rooms[i + 1].entry);
    for (BuiltRoom& r : rooms) level.rooms.push_back(std::move(r.room));
}

std::string Background(int level, int room) {
    return "level" + std::to_string(level) + "_room" + std::to_string(room) + ".png";
}

LevelRoom NewRoom(int level, int room, RoomTheme theme) {
    LevelRoom r;
    r.background = Background(level, room);
    r.theme = theme;
    r.walls.push_back(kFloor);
    return r;
}

void StandardMenus(LevelDesign& level, int count) {
    // Menu 1 is the signs': using an item on a sign makes no sense, so only
    // reading is offered. The others are kept for the objects the level's
    // set-up builds in code, which name their menus by number.
    level.AddMenu(MenuEntries{{"Use", MenuItemDisabled}, {"Read", MenuItemEnabled}});
    // The count includes the sign menu: 3 on a fresh level adds two more.
    while (static_cast<int>(level.menus.size()) < count)
        level.AddMenu(MenuEntries{{"Use", MenuItemEnabled}, {"Look", MenuItemEnabled}});
}

// "Gold Key" becomes "lv_goldkey.png"; only spaces and capitals A to Z change.
std::string PictureOf(const std::string& name) {
    std::string s = "lv_";
    for (char c : name) {
        if (c == ' ') continue;
        s += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return s + ".png";
}

std::string FoodPicture(const std::string& name) {
    if (name == "Milk") return "lv_milk.png";
    if (name == "Cake") return "lv_cake.png";
    return "lv_burger.png";
}

LevelDesign PlannedLevel(int number, int menuCount, const std::vector<RoomPlan>& plans) {
    LevelDesign level;
    level.number = number;
    level.heroX = 40;
    level.heroY = kHeroOnFloorY;
    StandardMenus(level, menuCount);
    const int roomCount = static_cast<int>(plans.size());
    for (int r = 0; r < roomCount; ++r) {
        const RoomPlan& p = plans[r];
        LevelRoom room = NewRoom(number, r + 1, p.theme);
        if (r == 0) {
            room.Add(MakeSign(kSignSpot, 1, "Level " + std::to_string(number) + ": the pad on the right leads on."));
        } else {
            // This must stay the first actor added, since the previous room's pad points to actor
            // 1.
            room.Add(MakeDestination(60, kArrivalTop));
        }
        room.Add(MakeItem(p.food.first, "Something to eat.", OnFloor(p.food.second), FoodPicture(p.food.first)));
        room.Add(MakeItem(p.item.first, "It may come in handy.", OnFloor(p.item.second, 20, 18),
                          PictureOf(p.item.first)));
        LadderToLedge(room, p.ladderLeft, p.ledgeRight);
        // The ledge begins at ladderLeft + 31, so a plan needs ledgeRight of at least ladderLeft +
        // 71 to keep this spot on it.
        room.Add(MakeItem(p.ledgeItem.first, "Found on a ledge.", OnLedge(p.ledgeRight - 40),
                          PictureOf(p.ledgeItem.first)));
        room.Add(MakeRope(R(p.ropeLeft, 290, p.ropeLeft + 6, kFloorTop - 1)));
        if (p.crateLeft > 0) room.Add(MakeWallBlock(R(p.crateLeft, 410, p.crateLeft + 35, kFloorTop - 1)));
        // The next room's destination is its first actor.
        const bool last = r == roomCount - 1;
        // In a three-room plan the pads point to room 2, room 3 and, from the last room, 0 and 0.
        room.Add(MakeTeleporter(PadAt(p.padLeft), last ? 0 : r + 2, last ? 0 : 1));
        level.rooms.push_back(std::move(room));
    }
    return level;
}

const CActor* FileActor(const LevelDesign& level, int room, int actor) {
    if (room < 1 || room > static_cast<int>(level.rooms.size())) return nullptr;
    const auto& actors = level.rooms[room - 1].actors;
    if (actor < 1 || actor > static_cast<int>(actors.size())) return nullptr;
    return actors[actor - 1].get();
}

int SetupTypeAt(const LevelDesign& level, int room, int actor) {
    if (room < 1 || room > static_cast<int>(level.rooms.size())) return -1;
    // Set-up objects are numbered on from the file's actors: after five of those, the room's first
    // set-up object is actor 6. A file actor's own number therefore gives -1.
    int number = static_cast<int>(level.rooms[room - 1].actors.size());
    for (const SetupObject& o : LevelSetupObjects(level.number)) {
        if (o.room != room - 1) continue;
        if (++number == actor) return o.type;
    }
    return -1;
}

LevelDesign BuildLevel(int n) {
    switch (n) {
        case 1: return BuildLevel1();
        case 2: return BuildLevel2();
        case 3: return BuildLevel3();
        case 4: return BuildLevel4();
        case 5: return BuildLevel5();
        default: return LevelDesign{};
    }
}

}  // namespace gen
