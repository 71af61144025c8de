#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "actors/UsableActor.h"
#include "objects/BouncingHazard.h"
#include "objects/CrumblingPlatform.h"
#include "objects/DripHazard.h"
#include "objects/ExamineObject.h"
#include "objects/HangingHazard.h"
#include "objects/PickupItem.h"
#include "objects/Piston.h"
#include "objects/SavePoint.h"
#include "objects/SinkingPlatform.h"
#include "objects/SlidingDoor.h"
#include "objects/Teleporter.h"
#include "tools/Canvas.h"
#include "tools/levels/Level4Design.h"
#include "tools/levels/LevelParts.h"
#include "world/LevelSetup.h"

// Level 4: four mystic stones fitted together on the board up in the second
// room give the Mystic Stone; the dynamite door on the second room's ledge
// stands before the altar, which takes the stone and opens the door to the
// pad on. The third room's lift leads down to the gas mask and the pad back
// to the first room's high ledge, and from there the road goes down a ladder
// through the gas to the exit. A pad beside the second room's arrival leads
// back to the first room, so nothing left behind there is lost.
namespace gen {
namespace {

template <class T>
std::unique_ptr<T> At(std::unique_ptr<T> actor, RECT r, const std::string& picture) {
    actor->SetRect(r.left, r.top, r.right, r.bottom);
    actor->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    actor->SetImageName(picture);
    return actor;
}

// A ladder from the floor or a ledge up to a ledge on its right at ledgeTop.
// The ceiling over it stops the climb with the hero's feet just above the
// ledge, so he steps off sideways onto it.
void LadderUpTo(LevelRoom& room, int ladderLeft, int bottom, int ledgeTop, int ledgeRight) {
    const int ladderRight = ladderLeft + 30;
    const int ceilingBottom = ledgeTop - 32;
    room.walls.push_back(
        R(ladderLeft - kLadderCeilingReach, ceilingBottom - 9, ladderRight + kLadderCeilingReach, ceilingBottom));
    room.walls.push_back(R(ladderRight + 1, ledgeTop, ledgeRight, ledgeTop + 11));
    room.Add(MakeLadder(R(ladderLeft, ceilingBottom + 1, ladderRight, bottom)));
}

std::unique_ptr<CPickupItem> Stone(int n, RECT r) {
    return MakeItem(MysticStonesName(n), "A piece of a carved stone disc.", r, PictureOf(MysticStonesName(n)));
}

std::unique_ptr<CSavePoint> SavePoint(RECT r, int menu) {
    auto save = std::make_unique<CSavePoint>();
    save->SetRect(r.left, r.top, r.right, r.bottom);
    save->SetMenuIndex(static_cast<int16_t>(menu));
    save->SetOneShot(0);
    return save;
}

}  // namespace

std::string MysticStonesName(int n) { return "Mystic Stones " + std::to_string(n); }

LevelDesign BuildLevel4() {
    LevelDesign level;
    level.number = 4;
    level.heroX = 40;
    level.heroY = kHeroOnFloorY;
    StandardMenus(level, 1);
    level.AddMenu(MenuEntries{{"Light the dynamite", MenuItemEnabled}});                        // 2: the door
    level.AddMenu(MenuEntries{{"Fit the mystic stones", MenuItemDisabled}});                    // 3: the puzzle
    // The altar: its text, the stone laid, then its picture. The stone laid
    // withdraws the first two, and the altar then shows its first frame.
    level.AddMenu(MenuEntries{{"Look", MenuItemEnabled},
                              {"Lay the stone on it", MenuItemEnabled},
                              {"Look at the stone", MenuItemDisabled}});                        // 4: altar
    level.AddMenu(MenuEntries{{"Put on the gas mask", MenuItemEnabled}, {"Look", MenuItemEnabled}});   // 5: gas
    const int saveMenu = level.AddMenu(MenuEntries{{"Save the game", MenuItemEnabled}});       // 6: save points

    // Room 1: the start, the pad on, and behind a high wall the gas pit with
    // the exit, reached only from the ledge above it.
    LevelRoom a = NewRoom(4, 1, {Rgb(40, 52, 44), Rgb(96, 120, 92), Rgb(84, 92, 74), 41});
    a.walls.clear();
    a.walls.push_back(R(0, kFloorTop, kL4PitWallLeft, 479));
    a.walls.push_back(R(kL4PitWallLeft, kL4LedgeTop, kL4PitLeft, 479));  // too high to jump
    a.walls.push_back(R(kL4PitLeft, kL4PitFloor, 640, 479));
    a.walls.push_back(R(kL4RoomOnePadLeft, kL4LedgeTop, kL4GasLadderLeft, kL4LedgeTop + 10));
    a.walls.push_back(R(kL4GasLadderLeft + 30, kL4LedgeTop, 640, kL4LedgeTop + 10));
    a.Add(MakeSign(kSignSpot, 1, "Find the four mystic stones. The green cloud in the pit is poison gas."));
    const int fromRoom3 = a.Add(MakeDestination(520, kL4LedgeTop - 43));
    a.Add(MakeItem("Milk", "A bottle of milk.", OnFloor(110), "lv_milk.png"));
    a.Add(Stone(1, OnFloor(200, 20, 18)));
    a.Add(MakeItem("Dinamite", "A stick of dynamite with a long fuse.", OnFloor(360, 20, 18),
                   PictureOf("Dinamite")));
    auto drip = At(std::make_unique<CDripHazard>(), R(kL4DripLeft, 60, kL4DripLeft + 14, 78), kL4DripPicture);
    drip->SetMoveAxis(AxisVertical);
    drip->SetMoveRange(60, kFloorTop - 1);
    drip->SetDirection(1);
    drip->SetSpeed(150.0f);
    drip->SetPauseLength(1.5f);
    drip->SetDamageRate(5.0f);
    drip->SetSoundName(kL4DripSound);
    a.Add(std::move(drip));
    const int padToRoom2 = a.Add(MakeTeleporter(PadAt(kL4RoomOnePadLeft), 0, 0));
    a.Add(SavePoint(kL4LedgeSave, saveMenu));  // before the gas
    a.Add(MakeTeleporter(kL4ExitPad, 0, 0));  // the exit
    a.Add(MakeLadder(R(kL4GasLadderLeft, kL4LedgeTop, kL4GasLadderLeft + 30, kL4PitFloor - 1)));
    a.Add(MakeRope(R(150, 300, 156, kFloorTop - 1)));
    a.Add(MakeItem("Cake", "A piece of cake.", R(140, 300, 156, 316), "lv_cake.png"));  // atop the rope
    const int fromRoom2 = a.Add(MakeDestination(kL4ReturnLeft, kArrivalTop));

    // Room 2: the pad back, a crumbling step, the piston, the spider under
    // the ledge, the stones, up the ladders the board and the dynamite door,
    // and beyond the door the altar, its door and the pad on.
    LevelRoom b = NewRoom(4, 2, {Rgb(36, 40, 64), Rgb(92, 96, 140), Rgb(88, 84, 96), 42});
    b.walls.clear();
    b.walls.push_back(R(0, kFloorTop, kL4CrumbleLeft, 479));
    b.walls.push_back(R(kL4CrumbleLeft, kL4StepPitFloor, kL4CrumbleLeft + 34, 479));  // the step's shallow pit
    b.walls.push_back(R(kL4CrumbleLeft + 34, kFloorTop, 640, 479));
    const int roomTwoArrival = b.Add(MakeDestination(kL4ArrivalLeft, kArrivalTop));
    b.Add(MakeTeleporter(PadAt(0), 1, fromRoom2));  // back to room 1
    b.Add(MakeSign(R(64, 397, 99, 437), 1,
                   "The stones fit on the board up top. Dynamite breaks the door."));
    b.Add(At(std::make_unique<CCrumblingPlatform>(), R(kL4CrumbleLeft, kFloorTop, kL4CrumbleLeft + 34, kFloorTop + 17),
             kL4CrumblePicture));
    b.Add(SavePoint(kL4StepSave, saveMenu));
    auto piston = At(std::make_unique<CPiston>(), R(kL4PistonLeft, 55, kL4PistonLeft + 25, 70), kL4PistonPicture);
    piston->SetBaseRect(R(kL4PistonLeft, 55, kL4PistonLeft + 25, 70));
    piston->SetEdgeMode(EdgeBottom);
    piston->SetMoveAxis(AxisVertical);
    piston->SetMoveRange(55, kFloorTop - 1);
    piston->SetDirection(0);
    piston->SetSpeed(150.0f);
    piston->SetPauseAtEnds(1);
    piston->SetPauseLength(2.0f);
    piston->SetSoundName(kL4PistonSound);
    piston->SetSound2Name(kL4PistonStopSound);
    b.Add(std::move(piston));
    b.Add(Stone(2, OnFloor(232, 20, 18)));
    LadderUpTo(b, kL4LowLadderLeft, kFloorTop - 1, kL4DoorLedgeTop, 620);
    LadderUpTo(b, kL4HighLadderLeft, kL4DoorLedgeTop - 1, kL4PuzzleLedgeTop, 430);
    b.Add(Stone(3, OnFloor(520, 20, 18)));
    b.Add(MakeItem("Hamburger", "A hamburger.", OnFloor(590, 18), "lv_burger.png"));
    auto spider = At(std::make_unique<CHangingHazard>(), R(kL4SpiderLeft, 290, kL4SpiderLeft + 26, 316),
                     kL4SpiderPicture);
    spider->SetMoveAxis(AxisVertical);
    spider->SetMoveRange(kL4DoorLedgeTop + 20, kFloorTop - 1);
    spider->SetDirection(1);
    spider->SetSpeed(60.0f);
    spider->SetPauseLength(1.0f);
    spider->SetDamageRate(10.0f);
    spider->SetSoundName(kL4SpiderSound);
    b.Add(std::move(spider));
    b.Add(Stone(4, R(400, kL4PuzzleLedgeTop - 20, 420, kL4PuzzleLedgeTop - 2)));
    const int altarDoor = b.Add(At(std::make_unique<CSlidingDoor>(), kL4AltarDoor, kSlidingDoorPicture));
    auto altar = At(std::make_unique<CExamineObject>(), kL4Altar, kL4AltarPicture);
    altar->SetMenuIndex(4);
    altar->SetOneShot(0);
    altar->SetHasText(1);
    altar->SetText("A round hollow in the altar's top. The whole Mystic Stone would fit in it.");
    altar->AddRequiredItem("MysticStone");
    altar->AddLink(2, altarDoor);
    altar->SetHasPicture(1);
    altar->SetPictureName(kL4AltarView);
    b.Add(std::move(altar));
    const RECT padOn = R(kL4RoomTwoPadLeft, kL4DoorLedgeTop - 40, kL4RoomTwoPadLeft + 40, kL4DoorLedgeTop - 1);
    const int padToRoom3 = b.Add(MakeTeleporter(padOn, 0, 0));
    auto reward = MakeItem("MysticStone", "The mystic stone, whole again.",
                           R(420, kL4PuzzleLedgeTop - 20, 440, kL4PuzzleLedgeTop - 2),
                           PictureOf("MysticStone"));  // the board's reward
    reward->SetHidden(1);
    b.Add(std::move(reward));

    // Room 3: the lift down from the landing, the bouncing stone, the gas
    // mask, and the pad back to room 1's ledge.
    LevelRoom c = NewRoom(4, 3, {Rgb(60, 40, 36), Rgb(150, 110, 90), Rgb(100, 80, 70), 43});
    c.walls.clear();
    c.walls.push_back(R(0, kL4LandingTop, kL4LiftLeft, 479));
    c.walls.push_back(R(kL4LiftLeft, kFloorTop, 640, 479));
    c.walls.push_back(R(kL4LiftLeft + 40, 280, kL4LiftLeft + 50, kL4RailBottom));  // the lift's railing
    const int roomThreeArrival = c.Add(MakeDestination(40, kL4LandingTop - 43));
    c.Add(MakeSign(R(96, kL4LandingTop - 41, 131, kL4LandingTop - 1), 1,
                   "Stand still on the lift to ride it down. Take the mask."));
    c.Add(SavePoint(kL4LandingSave, saveMenu));
    auto lift = At(std::make_unique<CSinkingPlatform>(), R(kL4LiftLeft, kL4LandingTop, kL4LiftLeft + 40, kL4LandingTop + 15),
                   kL4LiftPicture);
    lift->SetMoveAxis(AxisVertical);
    lift->SetMoveRange(kL4LandingTop, kFloorTop);
    lift->SetSoundName(kL4LiftSound);
    lift->SetSound2Name(kL4LiftStopSound);
    c.Add(std::move(lift));
    auto bouncer = At(std::make_unique<CBouncingHazard>(), R(300, 380, 324, 404), kL4BouncerPicture);
    bouncer->SetMoveAxis(AxisHorizontal);
    bouncer->SetMoveRange(280, 430);
    bouncer->SetDirection(1);
    bouncer->SetSpeed(100.0f);
    bouncer->SetBounce(kFloorTop - 1, 330, 60);
    bouncer->SetDamageRate(10.0f);
    bouncer->SetSoundName(kL4BounceSound);
    c.Add(std::move(bouncer));
    c.Add(MakeItem("GasMask", "A gas mask: good against poison gas.", OnFloor(460, 22, 20), PictureOf("GasMask")));
    c.Add(MakeItem("Cake", "A piece of cake.", OnFloor(500), "lv_cake.png"));
    c.Add(MakeTeleporter(PadAt(kL4RoomThreePadLeft), 1, fromRoom3));  // to room 1's ledge

    a.Link(padToRoom2, 2, roomTwoArrival);
    b.Link(padToRoom3, 3, roomThreeArrival);
    level.rooms.push_back(std::move(a));
    level.rooms.push_back(std::move(b));
    level.rooms.push_back(std::move(c));
    return level;
}

void CheckLevel4Rules(const LevelDesign& level, Problems& problems) {
    if (level.menus.size() < 5) problems.push_back("needs at least five menus: the gas cloud takes the fifth");
    std::vector<std::string> names;
    int rewards = 0;
    for (const LevelRoom& room : level.rooms)
        for (const auto& actor : room.actors) {
            const CPickupItem* item = CPickupItem::FromActor(actor.get());
            if (item == nullptr) continue;
            names.push_back(item->GetName());
            if (item->GetName() != "MysticStone") continue;
            ++rewards;
            if (!item->IsHidden()) problems.push_back("the MysticStone lies in the open: only the puzzle may give it");
        }
    if (rewards == 0) problems.push_back("no MysticStone pick-up for the puzzle's reward");
    // What the set-up's objects and the level's own ask for.
    std::vector<std::string> required = {"Dinamite", "GasMask"};
    for (int n = 1; n <= 4; ++n) required.push_back(MysticStonesName(n));
    for (const LevelRoom& room : level.rooms)
        for (const auto& actor : room.actors)
            if (auto* usable = dynamic_cast<CUsableActor*>(actor.get()))
                for (const std::string* name : usable->GetRequiredItems()) required.push_back(*name);
    for (const std::string& name : required)
        if (std::find(names.begin(), names.end(), name) == names.end())
            problems.push_back("needs the item \"" + name + "\", which is nowhere in the level");
}

}  // namespace gen
