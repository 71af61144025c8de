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
#include "objects/RopeVariant.h"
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
// led up a pipe to a spout over the fire and opened with the wrench from the
// toolbox on the wall, puts it out; valve and toolbox hang at head height, so
// the hero reaches up to them rather than standing in them. The mine and the thorns lie under the
// ledge, off the road. Room 2: the hall with the pedestals up a ladder, the
// plaque, the save points and the door the solved puzzle opens (its actor 37);
// a dropper shoots down on the road, and a stone ball rolls in a lane with a
// shelf over it to wait on. Room 3: the crab patrols round the foot of the
// ladder to the ledge of the coin and the second trophy; from the ledge's end
// the hero drops past the sparks and thorns under it, trades the coin from the
// rope's top for the
// old man's key at his window, passes under the spiked weight while it is up
// and unlocks the door before the third trophy and the pad back to the hall.
namespace gen {
namespace {

using namespace level2;

// A ladder from the floor up to the top of a ledge: at its top the hero
// stands on the ladder level with the ledge.
void LadderUpTo(LevelRoom& room, int ladderLeft, int ledgeTop) {
    room.Add(MakeLadder(R(ladderLeft, ledgeTop, ladderLeft + kLadderWidth, kFloorTop - 1)));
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

// A picture without a contact rule that a link shows or hides.
std::unique_ptr<CActor> Shown(RECT r, const std::string& picture, int hidden) {
    auto actor = Placed<CRopeVariant>(r, picture);
    actor->SetHidden(hidden);
    return actor;
}

std::unique_ptr<CActor> Food(const std::string& name, RECT r) {
    return MakeItem(name, "Something to eat.", r, FoodPicture(name));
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

// A save point standing on the floor or a ledge whose top is given, with
// "SAVE" painted over its stone.
void AddSavePoint(LevelRoom& room, int left, int groundTop) {
    const RECT r = R(left, groundTop - 31, left + 20, groundTop - 1);
    room.Add(Usable<CSavePoint>(r, "", kMenuSave));
    room.texts.push_back(RoomText{R(r.left - 10, r.top - 18, r.right + 10, r.top - 2), "SAVE", Rgb(240, 250, 255)});
}

BuiltRoom FireRoom() {
    LevelRoom a = NewRoom(2, 1, {Rgb(70, 40, 36), Rgb(170, 110, 80), Rgb(110, 80, 70), 21});
    a.walls.push_back(R(17, kFireLedgeTop, kFireLadderLeft - 1, kFireLedgeTop + 11));
    a.walls.push_back(R(kFirePostLeft, kFireLedgeTop - 58, kFirePostLeft + kPostWidth, kFireLedgeTop - 1));
    a.Add(MakeSign(R(196, 397, 231, 437), kMenuSign, kFirstSign));
    LadderUpTo(a, kFireLadderLeft, kFireLedgeTop);
    a.Add(Item("Trophy 1", "A golden cup with a 1 on it.", R(30, kFireLedgeTop - 22, 50, kFireLedgeTop - 1)));
    // The toolbox hangs on the wall at head height: the hero reaches up to it.
    auto toolbox = Usable<CItemGiver>(R(kToolboxLeft, kToolboxTop, kToolboxLeft + 34, kHeroOnFloorY),
                                      "l2_toolbox.png", kMenuToolbox);
    toolbox->SetItemName("Wrench");
    toolbox->SetOneShot(1);
    toolbox->SetSoundName("l2_give.wav");
    a.Add(std::move(toolbox));
    auto wrench = Gift("Wrench", "A big wrench, good for valves and bolts.",
                       R(kToolboxLeft + 6, kToolboxTop + 4, kToolboxLeft + 26, kToolboxTop + 22));
    wrench->SetKeptAfterUse(1);
    a.Add(std::move(wrench));
    // The valve's water puts the fire out: the fire follows the file's actors.
    // The valve sits on its pipe at head height, like the toolbox.
    auto valve = Usable<CTwoStateObject>(R(kValveLeft, kHeroOnFloorY - 35, kValveLeft + 22, kHeroOnFloorY), "l2_valve.png",
                                         kMenuValve);
    valve->SetOneShot(1);
    valve->AddRequiredItem("Wrench");
    const int valveNumber = a.Add(std::move(valve));
    a.Add(MakeSign(R(336, 397, 371, 437), kMenuSign, kValveSign));
    auto mine = Placed<CMine>(R(kMineLeft, 426, kMineLeft + 10, 437), "l2_mine.png");
    mine->SetDamageRate(kMineDamage);
    mine->SetSoundName("explosion1.wav");
    a.Add(std::move(mine));
    auto thorns = Placed<CHazardActor>(R(kThornsLeft, 428, kThornsLeft + kThornsWidth, 437), "");
    thorns->SetDamageRate(kThornsDamage);
    a.Add(std::move(thorns));
    a.Add(Food("Milk", OnFloor(430)));
    AddSavePoint(a, 396, kFloorTop);
    const int padOn = a.Add(MakeTeleporter(PadAt(kRoom1PadLeft), 0, 0));
    // Where the hall's pad back brings him: the room's steps stay in reach.
    const int back = a.Add(MakeDestination(kRoom1PadLeft - 44, kArrivalTop));
    // The fire follows the file's actors.
    a.Link(valveNumber, 1, static_cast<int>(a.actors.size()) + 1);
    return BuiltRoom{std::move(a), 0, back, padOn};
}

BuiltRoom Hall(int fireRoomArrival) {
    LevelRoom b = NewRoom(2, 2, {Rgb(36, 44, 80), Rgb(120, 130, 180), Rgb(100, 96, 110), 22});
    b.walls.push_back(R(17, kHallLedgeTop, kHallLadderLeft - 1, kHallLedgeTop + 11));
    b.walls.push_back(R(kHallLadderLeft + kLadderWidth + 1, kHallLedgeTop, 352, kHallLedgeTop + 11));
    b.walls.push_back(R(346, kHallLedgeTop - 32, 352, kHallLedgeTop - 1));  // the ledge's end post
    // The shelf over the ball's lane, its ladder between its two halves.
    b.walls.push_back(R(kShelfLadderLeft - 14, kShelfTop, kShelfLadderLeft - 1, kShelfTop + 11));
    b.walls.push_back(R(kShelfLadderLeft + kLadderWidth + 1, kShelfTop, kShelfLadderLeft + 60, kShelfTop + 11));
    const int arrival = b.Add(MakeDestination(60, kArrivalTop));
    b.Add(MakeSign(R(170, 397, 205, 437), kMenuSign, kHallSign));
    LadderUpTo(b, kHallLadderLeft, kHallLedgeTop);
    auto plaque = Usable<CExamineObject>(R(kPlaqueLeft, kPlaqueTop, kPlaqueLeft + 24, kPlaqueTop + 24),
                                         "l2_plaque.png", kMenuPlaque);
    plaque->SetHasText(1);
    plaque->SetText("A bolted cover. Something is written under it.");
    plaque->SetHasPicture(1);
    plaque->SetPictureName("l2_plaque_note.png");
    plaque->AddRequiredItem("Wrench");
    plaque->SetSoundName("l2_unlock.wav");
    const int plaqueNumber = b.Add(std::move(plaque));
    // Unbolting takes the cover off the writing and lays it down below.
    b.Link(plaqueNumber, 2,
           b.Add(Shown(R(kPlaqueLeft + 2, kPlaqueTop + 2, kPlaqueLeft + 22, kPlaqueTop + 22), "l2_cover.png", 0)));
    b.Link(plaqueNumber, 2,
           b.Add(Shown(R(kPlaqueLeft + 26, kHallLedgeTop - 5, kPlaqueLeft + 46, kHallLedgeTop - 1), "l2_cover_down.png",
                       1)));
    AddSavePoint(b, 236, kHallLedgeTop);
    AddSavePoint(b, 140, kFloorTop);
    auto dropper = Mover<CCannon>(R(kDropperLeft, 60, kDropperLeft + kDropperWidth, 74), "cannon_ball.bmp", 2, 56,
                                  kFloorTop - 1, kDropperSpeed, kDropperPause, kDropperDamage);
    dropper->SetSoundName("l2_shot.wav");
    dropper->SetSound2Name("l2_hit.wav");
    b.Add(std::move(dropper));
    auto ball = Mover<CRollingHazard>(R(kBallMin, kFloorTop - kBallSize, kBallMin + kBallSize, kFloorTop - 1),
                                      "bigball.bmp", 1, kBallMin, kBallMax, kBallSpeed, kBallPause, kBallDamage);
    ball->SetSoundName("l2_rumble.wav");
    b.Add(std::move(ball));
    LadderUpTo(b, kShelfLadderLeft, kShelfTop);
    b.Add(Food("Cake", R(kShelfLadderLeft + 36, kShelfTop - 18, kShelfLadderLeft + 52, kShelfTop - 2)));
    b.Add(Food("Milk", OnFloor(250)));
    const int padOn = b.Add(MakeTeleporter(PadAt(kHallPadLeft), 0, 0));
    b.Add(MakeTeleporter(PadAt(kHallBackPadLeft), 1, fireRoomArrival));
    // Ivy hanging from the beam over the ledge, clear of the road, up to the
    // door the trophy puzzle opens (the set-up's link names its number).
    for (int i = 0; b.actors.size() < kDoorActor - 1; ++i) {
        const int x = 140 + 8 * i;
        const int length = 30 + static_cast<int>(Noise2(i, 3, 22) * 90);
        b.Add(MakeVine(R(x, 56, x + 6, 56 + length), 0));
    }
    // The door the solved puzzle opens, before the exit.
    auto door = Placed<CSlidingDoor>(R(kDoorLeft, kHallLedgeTop - 57, kDoorLeft + 16, kHallLedgeTop - 1),
                                     "l2_door.png");
    door->SetSoundName("door_move.wav");
    door->SetSound2Name("door_stop.wav");
    b.Add(std::move(door));
    b.Add(MakeTeleporter(R(kExitLeft, kHallLedgeTop - 40, kExitLeft + 40, kHallLedgeTop - 1), 0, 0));  // the exit
    return BuiltRoom{std::move(b), arrival, arrival, padOn};
}

BuiltRoom Garden(int hallArrival) {
    LevelRoom c = NewRoom(2, 3, {Rgb(30, 70, 50), Rgb(130, 180, 130), Rgb(90, 86, 70), 23});
    c.walls.push_back(R(kGardenLadderLeft + kLadderWidth + 1, kGardenLedgeTop, kGardenLedgeRight, kGardenLedgeTop + 11));
    c.walls.push_back(R(kGardenPostLeft, kGardenLedgeTop - 32, kGardenPostLeft + kPostWidth, kGardenLedgeTop - 1));
    const int arrival = c.Add(MakeDestination(60, kArrivalTop));
    AddSavePoint(c, 84, kFloorTop);
    c.Add(MakeSign(R(112, 397, 147, 437), kMenuSign, kGardenSign));
    c.Add(MakeRope(R(kRopeLeft, kRopeTop, kRopeLeft + 6, kFloorTop - 1)));
    c.Add(Item("Coin", "An old gold coin.", R(kRopeLeft - 10, kRopeTop, kRopeLeft + 6, kRopeTop + 16)));
    LadderUpTo(c, kGardenLadderLeft, kGardenLedgeTop);
    auto crab = Mover<CPatrolCreature>(R(kCrabMin, 415, kCrabMin + kCrabWidth, 437), "l2_crab.png", 1, kCrabMin,
                                       kCrabMax, kCrabSpeed, kCrabPause, kCrabDamage);
    crab->SetSoundName("l2_crab.wav");
    c.Add(std::move(crab));
    const int onLedge = kGardenLedgeTop - 1;
    c.Add(Food("Hamburger", R(310, onLedge - 18, 328, onLedge)));
    c.Add(Item("Trophy 2", "A golden cup with a 2 on it.", R(380, onLedge - 22, 400, onLedge)));
    // The old man leans out of his window over the road.
    auto oldMan = Usable<CItemGiver>(R(kOldManLeft, kHeroOnFloorY - 44, kOldManLeft + kOldManWidth, kHeroOnFloorY),
                                     "l2_oldman.png", kMenuOldMan);
    oldMan->SetHasText(1);
    oldMan->SetText("\"My key for a coin, young friend.\"");
    oldMan->AddRequiredItem("Coin");
    oldMan->SetItemName("Key");
    oldMan->SetOneShot(1);
    oldMan->SetSoundName("l2_give.wav");
    c.Add(std::move(oldMan));
    c.Add(Gift("Key", "An iron key.", R(kOldManLeft + 15, kHeroOnFloorY - 30, kOldManLeft + 37, kHeroOnFloorY - 10)));
    auto sparks = Placed<CAnimatedHazard>(R(kSparksLeft, 424, kSparksLeft + 16, 437), "l2_sparks.png");
    sparks->SetDamageRate(kSparksDamage);
    sparks->SetSoundName("l2_sparks.wav");
    c.Add(std::move(sparks));
    auto thorns = Placed<CHazardActor>(R(kGardenThornsLeft, 428, kGardenThornsLeft + 36, 437), "");
    thorns->SetDamageRate(kThornsDamage);
    c.Add(std::move(thorns));
    c.Add(Mover<CMovingHazard>(R(kWeightLeft, kWeightTop, kWeightLeft + 24, kWeightTop + 24), "l2_weight.png", 2,
                               kWeightTop, kFloorTop - 1, kWeightSpeed, kWeightPause, kWeightDamage));
    auto door = Usable<CLockedDoor>(R(kLockedDoorLeft, 393, kLockedDoorLeft + 14, 437), "l2_lockeddoor.png",
                                    kMenuLockedDoor);
    door->SetHasText(1);
    door->SetText("Locked. The old man has the key.");
    door->AddRequiredItem("Key");
    door->SetOneShot(1);
    door->SetSoundName("l2_unlock.wav");
    c.Add(std::move(door));
    c.Add(Food("Milk", OnFloor(kOldManLeft + kOldManWidth + 4)));
    c.Add(MakeTeleporter(PadAt(kGardenPadLeft), 2, hallArrival));
    // On the pad, drawn over it: taken on the way onto the pad.
    c.Add(Item("Trophy 3", "A golden cup with a 3 on it.", OnFloor(kGardenPadLeft + 10, 20, 22)));
    return BuiltRoom{std::move(c), arrival, 0, 0};
}

}  // namespace

LevelDesign BuildLevel2() {
    LevelDesign level;
    level.number = 2;
    level.heroX = kStartLeft;
    level.heroY = kHeroOnFloorY;
    AddMenus(level);
    std::vector<BuiltRoom> rooms;
    rooms.push_back(FireRoom());
    rooms.push_back(Hall(rooms[0].back));
    rooms.push_back(Garden(rooms[1].back));
    AddRoomsInTurn(level, std::move(rooms));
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

    // A ladder's top is level with a ledge beside it, so the hero climbs out
    // standing on the ladder and walks off; a ladder that ends lower leaves
    // his feet under the ledge's top and a step sideways into its side.
    for (std::size_t r = 0; r < level.rooms.size(); ++r)
        for (const auto& actor : level.rooms[r].actors) {
            if (actor->GetType() != TypeLadderZone) continue;
            const RECT z = actor->GetRect();
            const bool ledge = std::any_of(level.rooms[r].walls.begin(), level.rooms[r].walls.end(), [&](const RECT& w) {
                return w.top == z.top && (w.right == z.left - 1 || w.left == z.right + 1);
            });
            if (!ledge)
                problems.push_back("room " + std::to_string(r + 1) + ": the ladder at x " + std::to_string(z.left) +
                                   " does not reach up level with a ledge beside it");
        }

    // What the hero takes or turns from the floor hangs at his head height:
    // he reaches up to it, not stands drawn inside it.
    for (std::size_t r = 0; r < level.rooms.size(); ++r)
        for (const auto& actor : level.rooms[r].actors) {
            const int type = actor->GetType();
            if (type != TypeItemGiver && type != TypeTwoStateObject) continue;
            const RECT a = actor->GetRect();
            if (a.bottom > kHeroOnFloorY && a.top < kFloorTop)
                problems.push_back("room " + std::to_string(r + 1) + ": the hero stands drawn inside \"" +
                                   actor->GetImageName() + "\" (its bottom at y " + std::to_string(a.bottom) +
                                   ", his head at " + std::to_string(kHeroOnFloorY) + ")");
        }

    // A sign's line is read in the text box, which does not wrap it.
    for (const LevelRoom& room : level.rooms)
        for (const auto& actor : room.actors)
            if (auto* usable = dynamic_cast<CUsableActor*>(actor.get()))
                if (!usable->GetText().empty() && TextWidth(usable->GetText()) > kTextBoxWidth)
                    problems.push_back("the text \"" + usable->GetText() + "\" is wider than the text box");
}

}  // namespace gen
