#include <utility>

#include "actors/UsableActor.h"
#include "objects/PickupItem.h"
#include "objects/SlidingDoor.h"
#include "objects/SwingGate.h"
#include "objects/Teleporter.h"
#include "tools/Canvas.h"
#include "tools/levels/LevelParts.h"
#include "world/LevelSetup.h"

// Level 1: the levers, the lamp board that counts them, the door it opens,
// the gate, and the bridge the player must lay over the pit.
//
// Room 1 holds exactly 20 actors: the level's set-up appends its lamp board
// (21) and bridge (22) after them, and the board opens the door at index 11
// once six levers have been pressed.
namespace gen {

LevelDesign BuildLevel1() {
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

void CheckLevel1Rules(const LevelDesign& level, Problems& problems) {
    if (level.rooms.empty()) return;
    // The lamp board fires actor 12 of room 1, which has to be something a
    // trigger opens, and the bridge's link has to name the bridge itself.
    if (level.rooms[0].actors.size() < 12) problems.push_back("room 1 needs at least 12 actors for the set-up's link");
    const CActor* fired = FileActor(level, 1, 12);
    if (fired != nullptr && fired->GetType() != TypeSlidingDoor && fired->GetType() != TypeSwingGate)
        problems.push_back("the lamp board's link (room 1, actor 12) names nothing a trigger opens");
    int bridge = static_cast<int>(level.rooms[0].actors.size());
    for (const SetupObject& o : LevelSetupObjects(1))
        if (o.room == 0) ++bridge;
    if (SetupTypeAt(level, 1, bridge) != TypeBridge) problems.push_back("the bridge's link does not name the bridge");
}

bool AddLevel1Pictures(Catalogue&) { return true; }

}  // namespace gen
