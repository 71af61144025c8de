#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "actors/UsableActor.h"
#include "objects/AnimatedHazard.h"
#include "objects/Cannon.h"
#include "objects/ExamineObject.h"
#include "objects/FireActor.h"
#include "objects/HazardActor.h"
#include "objects/ItemGiver.h"
#include "objects/LockedDoor.h"
#include "objects/Mine.h"
#include "objects/MovingHazard.h"
#include "objects/PatrolCreature.h"
#include "objects/PickupItem.h"
#include "objects/RollingHazard.h"
#include "objects/SavePoint.h"
#include "objects/SlidingDoor.h"
#include "objects/Teleporter.h"
#include "objects/TwoStateObject.h"
#include "tools/Canvas.h"
#include "tools/Paint.h"
#include "tools/Synth.h"
#include "tools/levels/Level2.h"
#include "tools/levels/LevelChecker.h"
#include "tools/levels/LevelParts.h"
#include "world/LevelSetup.h"

// Level 2: three trophies for the pedestals of the trophy puzzle, which opens
// the door before the exit.
//
// Room 1: the fire on its ledge keeps the first trophy; the valve's water,
// opened with the wrench from the toolbox, puts it out. A mine and a bed of
// thorns lie on the floor. Room 2: the hall with the pedestals up a ladder,
// the plaque, the save point and the door the solved puzzle opens (its
// actor 37); a dropper shoots down on the road and a stone ball rolls on it.
// Room 3: a crab under the rope that holds the coin, the old man who trades
// his key for it, sparks, a spiked weight, the second trophy on a ledge and
// the third behind the locked door.
namespace gen {
namespace {

using namespace level2;

// A ladder up to a ledge of the given top; the ceiling over the ladder stops
// the climb with the hero's feet just above the ledge, so he steps off
// sideways onto it.
void LadderUpTo(LevelRoom& room, int ladderLeft, int ledgeTop, int ledgeLeft, int ledgeRight) {
    const int ladderRight = ladderLeft + 30;
    const int ceilingBottom = ledgeTop - 32;
    room.walls.push_back(R(ladderLeft - 4, ceilingBottom - 9, ladderRight + 4, ceilingBottom));
    room.walls.push_back(R(ledgeLeft, ledgeTop, ledgeRight, ledgeTop + 11));
    room.Add(MakeLadder(R(ladderLeft, ceilingBottom + 1, ladderRight, kFloorTop - 1)));
}

template <class T>
std::unique_ptr<T> Placed(RECT r, const std::string& picture) {
    auto actor = std::make_unique<T>();
    actor->SetRect(r.left, r.top, r.right, r.bottom);
    actor->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    actor->SetImageName(picture);
    return actor;
}

template <class T>
std::unique_ptr<T> Usable(RECT r, const std::string& picture, int menu) {
    auto actor = Placed<T>(r, picture);
    actor->SetMenuIndex(static_cast<int16_t>(menu));
    return actor;
}

std::unique_ptr<CPickupItem> Item(const std::string& name, const std::string& description, RECT r) {
    return MakeItem(name, description, r, PictureOf(name));
}

// An item an item giver hands over: hidden in the giver, never touched.
std::unique_ptr<CPickupItem> Gift(const std::string& name, const std::string& description, RECT r) {
    auto item = Item(name, description, r);
    item->SetHidden(1);
    return item;
}

template <class T>
std::unique_ptr<T> Mover(RECT r, const std::string& picture, int axis, int min, int max, float speed,
                         float pause, float damage) {
    auto hazard = Placed<T>(r, picture);
    hazard->SetMoveAxis(static_cast<int16_t>(axis));
    hazard->SetMoveRange(static_cast<int16_t>(min), static_cast<int16_t>(max));
    hazard->SetDirection(1);
    hazard->SetSpeed(speed);
    hazard->SetPauseAtEnds(1);
    hazard->SetPauseLength(pause);
    hazard->SetDamageRate(damage);
    return hazard;
}

void AddMenus(LevelDesign& level) {
    level.AddMenu({{"Use", MenuItemDisabled}, {"Read", MenuItemEnabled}});         // 1 signs
    level.AddMenu({{"Unlock", MenuItemEnabled}, {"Look", MenuItemEnabled}});       // 2 locked door
    level.AddMenu({{"Give", MenuItemEnabled}, {"Talk", MenuItemEnabled}});         // 3 the old man
    level.AddMenu({{"Set the trophies", MenuItemDisabled}});                       // 4 trophy puzzle
    level.AddMenu({{"Open", MenuItemEnabled}});                                    // 5 valve
    level.AddMenu({{"Take", MenuItemEnabled}});                                    // 6 toolbox
    level.AddMenu({{"Read", MenuItemEnabled}, {"Unbolt", MenuItemEnabled}, {"Look", MenuItemDisabled}});  // 7 plaque
    level.AddMenu({{"Save", MenuItemEnabled}});                                    // 8 save point
}

LevelRoom FireRoom() {
    LevelRoom a = NewRoom(2, 1, {Rgb(70, 40, 36), Rgb(170, 110, 80), Rgb(110, 80, 70), 21});
    a.Add(MakeSign(kSignSpot, kMenuSign, kFirstSign));                                              // 1
    LadderUpTo(a, kFireLadderLeft, kFireLedgeTop, 17, kFireLadderLeft - 1);                         // 2
    a.Add(Item("Trophy 1", "A golden cup with a 1 on it.", R(30, kFireLedgeTop - 22, 50, kFireLedgeTop - 1)));  // 3
    auto toolbox = Usable<CItemGiver>(R(190, 412, 224, 437), "l2_toolbox.png", kMenuToolbox);       // 4
    toolbox->SetItemName("Wrench");
    toolbox->SetOneShot(1);
    toolbox->SetSoundName("l2_give.wav");
    a.Add(std::move(toolbox));
    auto wrench = Gift("Wrench", "A big wrench, good for valves and bolts.", R(196, 418, 216, 436));  // 5
    wrench->SetKeptAfterUse(1);
    a.Add(std::move(wrench));
    // The valve's water puts the fire out: the fire follows the file's actors.
    auto valve = Usable<CTwoStateObject>(R(244, 402, 266, 437), "l2_valve.png", kMenuValve);        // 6
    valve->SetOneShot(1);
    valve->AddRequiredItem("Wrench");
    valve->AddLink(1, kRoom1Actors + 1);
    a.Add(std::move(valve));
    a.Add(MakeSign(R(280, 397, 315, 437), kMenuSign, kValveSign));                                   // 7
    auto mine = Placed<CMine>(R(350, 430, 360, 437), "l2_mine.png");                                // 8
    mine->SetDamageRate(kMineDamage);
    mine->SetSoundName("explosion1.wav");
    a.Add(std::move(mine));
    a.Add(MakeItem("Milk", "A bottle of milk.", OnFloor(400), "lv_milk.png"));                      // 9
    auto thorns = Placed<CHazardActor>(R(kThornsLeft, 428, kThornsLeft + 16, 437), "");             // 10
    thorns->SetDamageRate(kThornsDamage);
    a.Add(std::move(thorns));
    a.Add(MakeTeleporter(PadAt(570), 2, 1));                                                        // 11
    return a;
}

LevelRoom Hall() {
    LevelRoom b = NewRoom(2, 2, {Rgb(36, 44, 80), Rgb(120, 130, 180), Rgb(100, 96, 110), 22});
    b.Add(MakeDestination(60, kArrivalTop));                                                        // 1
    b.Add(MakeSign(R(150, 397, 185, 437), kMenuSign, kHallSign));                                    // 2
    LadderUpTo(b, kHallLadderLeft, kHallLedgeTop, kHallLadderLeft + 31, 352);                       // 3
    b.walls.push_back(R(346, kHallLedgeTop - 32, 352, kHallLedgeTop - 1));  // the ledge's end post
    auto plaque = Usable<CExamineObject>(R(190, 298, 214, 322), "l2_plaque.png", kMenuPlaque);      // 4
    plaque->SetHasText(1);
    plaque->SetText("A bolted cover. Something is written under it.");
    plaque->SetHasPicture(1);
    plaque->SetPictureName("l2_plaque_note.png");
    plaque->AddRequiredItem("Wrench");
    b.Add(std::move(plaque));
    b.Add(Usable<CSavePoint>(R(226, 296, 246, 327), "", kMenuSave));                                 // 5
    auto dropper = Mover<CCannon>(R(kDropperLeft, 60, kDropperLeft + 14, 74), "cannon_ball.bmp", 2, 56,
                                  kFloorTop - 1, 150.0f, 1.5f, kDropperDamage);                     // 6
    dropper->SetSoundName("l2_shot.wav");
    dropper->SetSound2Name("l2_hit.wav");
    b.Add(std::move(dropper));
    auto ball = Mover<CRollingHazard>(R(kBallMin, kFloorTop - kBallSize, kBallMin + kBallSize, kFloorTop - 1), "bigball.bmp",
                                      1, kBallMin, kBallMax, 45.0f, 1.5f, kBallDamage);            // 7
    ball->SetSoundName("l2_rumble.wav");
    b.Add(std::move(ball));
    b.Add(MakeItem("Cake", "A piece of cake.", OnFloor(556), "lv_cake.png"));                       // 8
    b.Add(MakeTeleporter(PadAt(584), 3, 1));                                                        // 9
    // 10..36: ivy hanging from the beam over the ledge, clear of the road.
    for (int i = 0; b.actors.size() < kDoorActor - 1; ++i) {
        const int x = 140 + 8 * i;
        const int length = 30 + static_cast<int>(Noise2(i, 3, 22) * 90);
        b.Add(MakeVine(R(x, 56, x + 6, 56 + length), 0));
    }
    // 37: the door the solved puzzle opens, before the exit.
    auto door = Placed<CSlidingDoor>(R(kDoorLeft, kHallLedgeTop - 57, kDoorLeft + 16, kHallLedgeTop - 1),
                                     "l2_door.png");
    door->SetSoundName("door_move.wav");
    door->SetSound2Name("door_stop.wav");
    b.Add(std::move(door));
    b.Add(MakeTeleporter(R(kExitLeft, kHallLedgeTop - 40, kExitLeft + 40, kHallLedgeTop - 1), 0, 0));  // 38
    return b;
}

LevelRoom Garden() {
    LevelRoom c = NewRoom(2, 3, {Rgb(30, 70, 50), Rgb(130, 180, 130), Rgb(90, 86, 70), 23});
    c.Add(MakeDestination(60, kArrivalTop));                                                        // 1
    c.Add(MakeTeleporter(R(18, kFloorTop - 40, 58, kFloorTop - 1), 2, 1));                          // 2
    c.Add(MakeSign(R(100, 397, 135, 437), kMenuSign, kGardenSign));                                  // 3
    auto crab = Mover<CPatrolCreature>(R(kCrabMin, 415, kCrabMin + 34, 437), "l2_crab.png", 1, kCrabMin,
                                       kCrabMax, 35.0f, 0.5f, kCrabDamage);                          // 4
    crab->SetSoundName("l2_crab.wav");
    c.Add(std::move(crab));
    c.Add(MakeRope(R(kRopeLeft, 300, kRopeLeft + 6, kFloorTop - 1)));                                // 5
    c.Add(Item("Coin", "An old gold coin.", R(kRopeLeft - 10, 300, kRopeLeft + 6, 316)));            // 6
    auto oldMan = Usable<CItemGiver>(R(350, 393, 384, 437), "l2_oldman.png", kMenuOldMan);          // 7
    oldMan->SetHasText(1);
    oldMan->SetText("\"My key for a coin, young friend.\"");
    oldMan->AddRequiredItem("Coin");
    oldMan->SetItemName("Key");
    oldMan->SetOneShot(1);
    oldMan->SetSoundName("l2_give.wav");
    c.Add(std::move(oldMan));
    c.Add(Gift("Key", "An iron key.", R(356, 410, 378, 430)));                                      // 8
    auto sparks = Placed<CAnimatedHazard>(R(kSparksLeft, 424, kSparksLeft + 16, 437), "l2_sparks.png");  // 9
    sparks->SetDamageRate(kSparksDamage);
    sparks->SetSoundName("l2_sparks.wav");
    c.Add(std::move(sparks));
    c.Add(Mover<CMovingHazard>(R(kWeightLeft, 300, kWeightLeft + 24, 324), "l2_weight.png", 2, 300, kFloorTop - 1,
                               70.0f, 1.2f, kWeightDamage));                                          // 10
    LadderUpTo(c, 490, 381, 521, 600);                                                              // 11
    c.Add(Item("Trophy 2", "A golden cup with a 2 on it.", OnLedge(570)));                         // 12
    auto door = Usable<CLockedDoor>(R(kLockedDoorLeft, 393, kLockedDoorLeft + 14, 437), "l2_lockeddoor.png",
                                    kMenuLockedDoor);                                                // 13
    door->SetHasText(1);
    door->SetText("Locked. The old man has the key.");
    door->AddRequiredItem("Key");
    door->SetOneShot(1);
    door->SetSoundName("l2_unlock.wav");
    c.Add(std::move(door));
    c.Add(Item("Trophy 3", "A golden cup with a 3 on it.", OnFloor(600, 20, 22)));                 // 14
    c.Add(MakeItem("Hamburger", "A hamburger.", OnFloor(200, 18), "lv_burger.png"));                // 15
    c.Add(MakeItem("Milk", "A bottle of milk.", OnFloor(530), "lv_milk.png"));                      // 16
    return c;
}

}  // namespace

LevelDesign BuildLevel2() {
    LevelDesign level;
    level.number = 2;
    level.heroX = 40;
    level.heroY = kHeroOnFloorY;
    AddMenus(level);
    level.rooms.push_back(FireRoom());
    level.rooms.push_back(Hall());
    level.rooms.push_back(Garden());
    return level;
}

// The pictures level 2's set-up loads on its own, beside those the records name.
const char* const kLevel2SetupPictures[] = {"fire.bmp", "waterfall.jpg", "l2_trophyplace.jpg"};

void CheckLevel2Rules(const LevelDesign& level, Problems& problems) {
    if (level.menus.size() < 4) problems.push_back("the trophy puzzle needs menu 4: at least four menus");

    // The puzzle in room 2 opens actor 37 of room 2 once solved.
    const CActor* opened = FileActor(level, 2, kDoorActor);
    if (opened == nullptr) {
        problems.push_back("room 2 needs at least 37 actors for the trophy puzzle's link");
    } else if (opened->GetType() != TypeSlidingDoor && opened->GetType() != TypeSwingGate) {
        problems.push_back("the trophy puzzle's link (room 2, actor 37) names nothing that opens");
    }

    // Something with a menu puts the fire out: a link to the set-up's fire,
    // which follows room 1's file actors.
    bool quenched = false;
    if (!level.rooms.empty()) {
        const int fire = static_cast<int>(level.rooms[0].actors.size()) + 1;
        for (const LevelRoom& room : level.rooms)
            for (const auto& actor : room.actors) {
                auto* usable = dynamic_cast<CUsableActor*>(actor.get());
                if (usable == nullptr || usable->GetMenuIndex() < 1 ||
                    usable->GetMenuIndex() > static_cast<int>(level.menus.size()))
                    continue;
                CLinkedList<int32_t>& rooms = usable->GetLinkRooms();
                CLinkedList<int32_t>& actors = usable->GetLinkActors();
                for (int i = 0; i < rooms.GetCount() && i < actors.GetCount(); ++i)
                    quenched = quenched || (*rooms.Get(i) == 1 && *actors.Get(i) == fire);
            }
    }
    if (!quenched) problems.push_back("nothing with a menu puts the fire out (room 1's fire is never triggered)");

    // Every item an object asks for is there to be found: lying in a room,
    // or handed over by an item giver whose gift lies hidden in the level.
    std::set<std::string> lying, gifts;
    std::vector<std::string> required = {"Trophy 1", "Trophy 2", "Trophy 3"};
    for (const LevelRoom& room : level.rooms) {
        for (const auto& actor : room.actors) {
            CActor* a = actor.get();
            if (const CPickupItem* item = CPickupItem::FromActor(a)) {
                if (!item->IsHidden()) lying.insert(item->GetName());
            }
            if (auto* giver = dynamic_cast<CItemGiver*>(a)) gifts.insert(giver->GetItemName());
            if (auto* usable = dynamic_cast<CUsableActor*>(a))
                for (const std::string* name : usable->GetRequiredItems()) required.push_back(*name);
        }
    }
    for (const std::string& gift : gifts) {
        bool found = false;
        for (const LevelRoom& room : level.rooms)
            for (const auto& actor : room.actors)
                if (const CPickupItem* item = CPickupItem::FromActor(actor.get()))
                    found = found || item->GetName() == gift;
        if (!found) problems.push_back("an item giver hands over \"" + gift + "\", which is no item of the level");
    }
    for (const std::string& name : required)
        if (lying.count(name) == 0 && gifts.count(name) == 0)
            problems.push_back("\"" + name + "\" is asked for but neither lies in the level nor is given");

    // The set-up's own pictures must not free an interface picture either.
    std::set<std::string> interfaceNames;
    for (std::string name : InterfacePictureNames()) {
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
        interfaceNames.insert(name);
    }
    for (const char* picture : kLevel2SetupPictures)
        if (interfaceNames.count(picture) != 0)
            problems.push_back(std::string("the set-up's picture \"") + picture + "\" is an interface picture's name");

    // A sign's line is read in the text box, which does not wrap it.
    for (const LevelRoom& room : level.rooms)
        for (const auto& actor : room.actors)
            if (auto* usable = dynamic_cast<CUsableActor*>(actor.get()))
                if (!usable->GetText().empty() && TextWidth(usable->GetText()) > kTextBoxWidth)
                    problems.push_back("the text \"" + usable->GetText() + "\" is wider than the text box");
}

}  // namespace gen
