#include <utility>

#include "actors/UsableActor.h"
#include "objects/Lever.h"
#include "objects/PickupItem.h"
#include "objects/SlidingDoor.h"
#include "objects/SwingGate.h"
#include "objects/Teleporter.h"
#include "tools/Canvas.h"
#include "tools/levels/LevelDesign.h"

// The five levels. Every room stands on one floor (top 438; level 1's first
// room has a gap in it that its bridge spans), so the hero
// walks at y 407; each level starts at the left of room 1 (level 1 in its
// middle, right of the gap), teleports from the right of a room (level 1's
// first room: its left) to the left of the next and leaves from the right of
// its last room. Ladders (with a ceiling that stops the climb level with a ledge)
// and ropes stand beside the road.
//
// Level 1's first room holds exactly 20 actors: the level's set-up appends
// its lamp board (21) and bridge (22) after them, and the board opens the
// door at index 11 once six levers have been pressed.
namespace gen {
namespace {

RECT R(int left, int top, int right, int bottom) { return RECT{left, top, right, bottom}; }

const RECT kFloor = R(0, kFloorTop, 640, 479);

// A sign at the start of a room; its menu reads its text.
const RECT kSignSpot = R(28, 397, 63, 437);
// Pads stand on the floor; the hero fits wholly inside one 40 x 40.
RECT PadAt(int left) { return R(left, kFloorTop - 40, left + 40, kFloorTop - 1); }
// Where a teleport puts the hero: a little above the floor, so he drops onto it.
constexpr int kArrivalTop = kFloorTop - 43;
// A small item lying on the floor.
RECT OnFloor(int left, int width = 16, int height = 16) {
    return R(left, kFloorTop - 2 - height, left + width, kFloorTop - 2);
}

// A ladder from the floor up to a ledge on its right. The ceiling over the
// ladder stops the climb with the hero's feet just above the ledge, so he
// steps off sideways onto it.
void LadderToLedge(LevelRoom& room, int ladderLeft, int ledgeRight) {
    const int ladderRight = ladderLeft + 30;
    const int ceilingBottom = 349;
    const int ledgeTop = ceilingBottom + 32;  // hero top 350, bottom 380
    room.walls.push_back(R(ladderLeft - 4, ceilingBottom - 9, ladderRight + 4, ceilingBottom));
    room.walls.push_back(R(ladderRight + 1, ledgeTop, ledgeRight, ledgeTop + 11));
    room.Add(MakeLadder(R(ladderLeft, ceilingBottom + 1, ladderRight, kFloorTop - 1)));
}

// A lever on the floor that the hero presses by walking over it; it fires
// its link (1-based room and actor) once.
std::unique_ptr<CActor> FloorLever(int left, int linkRoom, int linkActor) {
    auto lever = std::make_unique<CLever>();
    lever->SetRect(left, kFloorTop - 18, left + 10, kFloorTop);
    lever->SetPosition(static_cast<float>(left), static_cast<float>(kFloorTop - 18));
    lever->SetImageName(kLeverPicture);
    lever->AddLink(linkRoom, linkActor);
    return lever;
}

// An item lying on the ledge of LadderToLedge.
RECT OnLedge(int left) { return R(left, 360, left + 22, 379); }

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
    while (static_cast<int>(level.menus.size()) < count)
        level.AddMenu(MenuEntries{{"Use", MenuItemEnabled}, {"Look", MenuItemEnabled}});
}

LevelDesign Level1() {
    LevelDesign level;
    level.number = 1;
    level.heroX = kLevel1Start;
    level.heroY = kHeroOnFloorY;
    StandardMenus(level, 3);

    // The road runs right from the start and back: the pad to room 2 stands
    // left of the gap that only the laid bridge (the set-up's, x 191-268)
    // spans; the hero finds the bridge on the ledge.
    LevelRoom a = NewRoom(1, 1, {Rgb(70, 110, 170), Rgb(170, 200, 230), Rgb(120, 100, 80), 11});
    a.walls.clear();
    a.walls.push_back(R(0, kFloorTop, kGapLeft, 479));
    a.walls.push_back(R(kGapRight, kFloorTop, 640, 479));
    a.walls.push_back(R(kGapLeft, 475, kGapRight, 479));  // the pit's bottom
    // The pit's ladder leads back to the side he fell from; the ceiling over
    // it stops the climb just above the floor, so he steps off sideways.
    a.walls.push_back(R(kGapRight - 34, 397, kGapRight + 3, kHeroOnFloorY - 1));
    a.Add(MakeSign(R(310, 397, 345, 437), 1,
                   "Jump the crate, climb the ladder, lay the bridge and find the pad."));  // 1
    a.Add(MakeItem("Milk", "A bottle of milk.", OnFloor(330), "lv_milk.png"));              // 2
    a.Add(MakeWallBlock(R(395, 410, 435, kFloorTop - 1)));                                 // 3: the crate
    a.Add(MakeItem("Hamburger", "A hamburger.", OnFloor(490, 18), "lv_burger.png"));       // 4
    LadderToLedge(a, 510, 600);                                                             // 5
    a.Add(MakeItem("MetalBridge", "A folding metal bridge.", OnLedge(560), "lv_metalbridge.png"));  // 6
    a.Add(MakeRope(R(470, 300, 476, kFloorTop - 1)));                                       // 7
    a.Add(MakeItem("Cake", "A piece of cake.", R(460, 300, 476, 316), "lv_cake.png"));     // 8: atop the rope
    a.Add(MakeTeleporter(PadAt(60), 2, 1));                                                 // 9
    a.Add(MakeDestination(480, kArrivalTop));                                               // 10: from room 2
    a.Add(MakeVine(R(250, 120, 256, 250), 0));                                              // 11
    auto door = std::make_unique<CSlidingDoor>();                                           // 12: before the pad
    door->SetRect(150, 380, 158, kFloorTop - 1);
    door->SetImageName(kSlidingDoorPicture);
    a.Add(std::move(door));
    // 13..18: each lever lights a lamp of the set-up's board, actor 21.
    for (int left : {352, 372, 445, 550, 575, 605}) a.Add(FloorLever(left, 1, 21));
    a.Add(MakeLadder(R(kGapRight - 31, kHeroOnFloorY, kGapRight - 1, 474)));               // 19: out of the pit
    a.Add(MakeVine(R(620, 55, 626, 110), 0));                                               // 20
    level.rooms.push_back(std::move(a));

    LevelRoom b = NewRoom(1, 2, {Rgb(60, 60, 120), Rgb(140, 120, 190), Rgb(110, 110, 120), 12});
    b.Add(MakeDestination(60, kArrivalTop));                                    // 1: from room 1
    b.Add(MakeTeleporter(R(18, kFloorTop - 40, 58, kFloorTop - 1), 1, 10));    // 2: back to room 1
    LadderToLedge(b, 200, 360);                                                 // 3
    b.Add(MakeItem("Screwdriver", "A screwdriver.", OnLedge(300), "lv_screwdriver.png"));  // 4
    b.Add(MakeItem("Milk", "A bottle of milk.", OnFloor(420), "lv_milk.png"));  // 5
    b.Add(MakeRope(R(480, 280, 486, kFloorTop - 1)));                           // 6
    b.Add(MakeTeleporter(PadAt(570), 0, 0));                                    // 7: the exit
    b.Add(FloorLever(75, 2, 9));                                                // 8: swings the gate
    // 9: a bar across the road that swings up out of the way.
    auto gate = std::make_unique<CSwingGate>();
    gate->SetRect(440, 360, 448, kFloorTop - 1);
    gate->SetImageName(kGatePicture);
    gate->SetDirections(3, 2);
    b.Add(std::move(gate));
    level.rooms.push_back(std::move(b));
    return level;
}

// Levels 2 to 5 share one shape: a first room with a sign, food and a carried
// item on the road, a ladder to a ledge with another item, a rope and a crate
// to jump over; the teleport to the next room; the last room's pad is the
// exit.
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
            room.Add(MakeDestination(60, kArrivalTop));
        }
        room.Add(MakeItem(p.food.first, "Something to eat.", OnFloor(p.food.second), FoodPicture(p.food.first)));
        room.Add(MakeItem(p.item.first, "It may come in handy.", OnFloor(p.item.second, 20, 18),
                          PictureOf(p.item.first)));
        LadderToLedge(room, p.ladderLeft, p.ledgeRight);
        room.Add(MakeItem(p.ledgeItem.first, "Found on a ledge.", OnLedge(p.ledgeRight - 40),
                          PictureOf(p.ledgeItem.first)));
        room.Add(MakeRope(R(p.ropeLeft, 290, p.ropeLeft + 6, kFloorTop - 1)));
        if (p.crateLeft > 0) room.Add(MakeWallBlock(R(p.crateLeft, 410, p.crateLeft + 35, kFloorTop - 1)));
        // The next room's destination is its first actor.
        const bool last = r == roomCount - 1;
        room.Add(MakeTeleporter(PadAt(p.padLeft), last ? 0 : r + 2, last ? 0 : 1));
        level.rooms.push_back(std::move(room));
    }
    return level;
}

LevelDesign Level2() {
    return PlannedLevel(2, 4,
                        {{{Rgb(40, 100, 60), Rgb(150, 200, 140), Rgb(90, 80, 50), 21},
                          {"Cake", 150}, {"Trophy 1", 200}, {"Lamp", 0}, 250, 400, 450, 560, 490},
                         {{Rgb(30, 80, 50), Rgb(120, 170, 110), Rgb(80, 90, 60), 22},
                          {"Milk", 200}, {"Shovel", 300}, {"Trophy 2", 0}, 380, 520, 150, 570, 0}});
}

LevelDesign Level3() {
    return PlannedLevel(3, 7,
                        {{{Rgb(90, 60, 40), Rgb(200, 150, 100), Rgb(110, 70, 50), 31},
                          {"Hamburger", 130}, {"Wrench", 220}, {"Battery", 0}, 280, 420, 480, 560, 445},
                         {{Rgb(80, 50, 70), Rgb(190, 140, 160), Rgb(100, 80, 90), 32},
                          {"Milk", 160}, {"Cable", 260}, {"Fuse", 0}, 330, 470, 120, 570, 0},
                         {{Rgb(60, 40, 80), Rgb(160, 120, 200), Rgb(90, 70, 110), 33},
                          {"Cake", 180}, {"Magnet", 280}, {"Spring", 0}, 360, 500, 140, 570, 0}});
}

LevelDesign Level4() {
    // The first room's right end is kept clear for the gas that the level's
    // set-up puts there: the pad stands left of it.
    return PlannedLevel(4, 5,
                        {{{Rgb(50, 70, 50), Rgb(140, 170, 120), Rgb(70, 90, 70), 41},
                          {"Milk", 140}, {"GasMask", 230}, {"Dinamite", 0}, 290, 370, 250, 460, 400},
                         {{Rgb(40, 60, 80), Rgb(120, 160, 190), Rgb(70, 80, 100), 42},
                          {"Hamburger", 200}, {"Candle", 300}, {"Rope Ladder", 0}, 380, 510, 160, 570, 0}});
}

LevelDesign Level5() {
    return PlannedLevel(5, 6,
                        {{{Rgb(30, 30, 60), Rgb(110, 100, 160), Rgb(80, 80, 100), 51},
                          {"Cake", 150}, {"Ladder", 210}, {"Magnifying Glass", 0}, 260, 400, 470, 560, 430},
                         {{Rgb(20, 20, 40), Rgb(90, 80, 130), Rgb(70, 60, 90), 52},
                          {"Milk", 200}, {"Bearing", 260}, {"Oil Can", 0}, 320, 460, 150, 570, 0}});
}

}  // namespace

LevelDesign BuildLevel(int n) {
    switch (n) {
        case 1: return Level1();
        case 2: return Level2();
        case 3: return Level3();
        case 4: return Level4();
        case 5: return Level5();
        default: return LevelDesign{};
    }
}

}  // namespace gen
