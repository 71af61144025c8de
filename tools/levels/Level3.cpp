#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>

#include "actors/UsableActor.h"
#include "objects/AssemblyPuzzle.h"
#include "objects/CodedDoor.h"
#include "objects/ExamineObject.h"
#include "objects/Lever.h"
#include "objects/PickupItem.h"
#include "objects/Pit.h"
#include "objects/PushableBlock.h"
#include "objects/RopeVariant.h"
#include "objects/SavePoint.h"
#include "objects/Shuttle.h"
#include "objects/SlidingDoor.h"
#include "objects/SlidingPlatform.h"
#include "objects/Springboard.h"
#include "objects/Teleporter.h"
#include "objects/TimedBlock.h"
#include "tools/Canvas.h"
#include "tools/levels/Level3.h"
#include "tools/levels/LevelParts.h"

// Level 3: the six parts of a picture, each reached by one of the level's
// movers, the coded door whose code is scratched on a wall, and the picture
// put together in the hall, which opens the door to the exit.
//
// Room 1, the yard: the crate pushed under the shelf presses the lever that
// covers the pit (a kerb behind the crate keeps it from the room's edge);
// part 1 beyond the pit, then a save point; the lift rides up from the floor
// to the ledge of part 2 and the coded door, behind which the pad leads to
// the hall. The hall's pad back puts him down left of the shelf.
// Room 2, the hall: the save point, the pads back to the yard and to the
// workshop, the cabinet the lamp lights up, the ladder to the frame where the
// picture is put together (the set-up's puzzle, actor 34) and the door the
// picture opens (actor 32) before the exit.
// Room 3, the workshop: the springboard up to the first shelf (part 5), the
// lever there slides the platform over to the second (part 3), the lever at
// the second's end shows the step up to the third (part 4), the bar carries
// the hero over the pit to part 6 and back.
namespace gen {
namespace level3 {

std::string CodeText() {
    std::string digits;
    for (int d : CCodedDoor::kCombination) {
        if (!digits.empty()) digits += ' ';
        digits += static_cast<char>('0' + d);
    }
    return std::string(kCodeClue) + digits + ".";
}

std::vector<int> DigitsOf(const std::string& text) {
    std::vector<int> digits;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c))) digits.push_back(c - '0');
    return digits;
}

SIZE PartSize(int part) {
    const RECT r = AssemblyPartRect(part);
    return SIZE{std::max(8, (r.right - r.left + 1) / 3), std::max(8, (r.bottom - r.top + 1) / 3)};
}

}  // namespace level3

namespace {

using namespace level3;

template <class T>
std::unique_ptr<T> At(std::unique_ptr<T> actor, RECT r, const std::string& picture) {
    actor->SetRect(r.left, r.top, r.right, r.bottom);
    actor->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    actor->SetImageName(picture);
    return actor;
}

template <class T>
std::unique_ptr<T> Mover(std::unique_ptr<T> actor, int16_t axis, int16_t direction, int16_t min, int16_t max) {
    actor->SetMoveAxis(axis);
    actor->SetDirection(direction);
    actor->SetMoveRange(min, max);
    return actor;
}

// A part lying on a floor or shelf whose top is `top`, its drawing's left
// edge at `left`: its picture at a third of its size, so each reads as a
// piece of the same picture. An item's picture is fitted into its box as if
// the box were square, so the box is a square placed to put the drawing there.
std::unique_ptr<CPickupItem> Part(int part, int left, int top) {
    const std::string name = CAssemblyPuzzle::PartItemName(part);
    const RECT whole = AssemblyPartRect(part);
    const SIZE size = PartSize(part);
    const int side = std::max(size.cx, size.cy);
    const RECT drawn = CPickupItem::FitRect(R(0, 0, side, side), whole.right - whole.left, whole.bottom - whole.top);
    const int boxLeft = left - drawn.left, boxTop = top - 2 - drawn.bottom;
    return MakeItem(name, "A piece of a picture.", R(boxLeft, boxTop, boxLeft + side, boxTop + side),
                    PuzzlePieceName(name));
}

// A word painted over a save point or a pad, so a player tells them apart.
void Label(LevelRoom& room, const RECT& over, const std::string& word) {
    room.texts.push_back(
        RoomText{R(over.left - 24, over.top - 18, over.right + 24, over.top - 2), word, Rgb(240, 250, 255)});
}

std::unique_ptr<CLever> MenuLever(RECT r, int menu, int linkRoom, int linkActor) {
    auto lever = At(std::make_unique<CLever>(), r, kLeverPicture);
    lever->SetMenuIndex(static_cast<int16_t>(menu));
    lever->SetOneShot(1);
    if (linkRoom > 0) lever->AddLink(linkRoom, linkActor);
    return lever;
}

BuiltRoom Yard() {
    LevelRoom a = NewRoom(3, 1, {Rgb(90, 120, 160), Rgb(210, 190, 150), Rgb(120, 90, 60), 31});
    a.walls = {R(0, kFloorTop, kPitLeft, 479), R(kPitLeft + kPitWidth, kFloorTop, 640, 479),
               R(kPitLeft, kFloorTop + 18, kPitLeft + kPitWidth, 479), kShelf, kDoorLedge, kKerb};
    a.Add(MakeSign(kSignSpot, kSignMenu, "The crate under the shelf covers the pit. The lift goes up."));
    a.Add(MakeItem("Milk", "A bottle of milk.", OnFloor(58), "lv_milk.png"));
    // The lever comes before the crate, so the crate pushed onto it is drawn over it.
    auto lever = FloorLever(kShelf.left + 10, 0, 0);
    static_cast<CUsableActor*>(lever.get())->SetOneShot(1);
    const int pitLever = a.Add(std::move(lever));
    a.Add(At(std::make_unique<CPushableBlock>(), kCrate, kCratePicture));
    auto pit = At(std::make_unique<CPit>(), R(kPitLeft, kFloorTop, kPitLeft + kPitWidth, kFloorTop + 17),
                  kPitPicture);
    pit->SetSoundName("gravelfall.wav");
    a.Link(pitLever, 1, a.Add(std::move(pit)));
    a.Add(Part(0, kPart1Left, kFloorTop));
    a.Add(MakeSign(kClueSign, kClueMenu, CodeText()));
    a.Add(MakeItem("Lamp", "An oil lamp, to light up dark corners.", OnFloor(kLampLeft, 16, 20),
                   "lv_lamp.png"));
    a.Add(Mover(At(std::make_unique<CMovingBlock>(), kLift, kLiftPicture), AxisVertical, 0,
                kDoorLedge.top, kLift.bottom));
    a.Add(Part(1, kLedgeEnd.left + 14, kDoorLedge.top));
    const int padOn = a.Add(MakeTeleporter(kDoorPad, 0, 0));
    a.Add(MakeItem("Hamburger", "A hamburger.", OnFloor(kHamburgerLeft, 18), "lv_burger.png"));
    auto point = At(std::make_unique<CSavePoint>(), kYardSavePoint, "");
    point->SetMenuIndex(kSaveMenu);
    a.Add(std::move(point));
    a.Add(MakeWallBlock(kLedgeEnd));  // the ledge's first stretch
    const int back = a.Add(MakeDestination(kYardReturnLeft, kArrivalTop));  // from the hall
    Label(a, kYardSavePoint, "SAVE");
    return BuiltRoom{std::move(a), 0, back, padOn};
}

BuiltRoom Hall(int yardBack) {
    LevelRoom b = NewRoom(3, 2, {Rgb(60, 50, 90), Rgb(170, 140, 190), Rgb(100, 90, 110), 32});
    b.walls.push_back(R(kHallLadder.left - kLadderCeilingReach, kHallLadder.top - 10, kHallLadder.right + kLadderCeilingReach,
                        kHallLadder.top - 1));
    b.walls.push_back(kAssemblyLedge);
    const int entry = b.Add(MakeDestination(60, kArrivalTop));  // from the yard
    b.Add(MakeSign(R(100, 397, 135, 437), kSignMenu,
                   "Put the six pieces together up the ladder: it opens the exit."));
    auto point = At(std::make_unique<CSavePoint>(), kSavePointRect, "");
    point->SetMenuIndex(kSaveMenu);
    b.Add(std::move(point));
    const int padOn = b.Add(MakeTeleporter(PadAt(kWorkshopPadLeft), 0, 0));  // to the workshop
    const int back = b.Add(MakeDestination(kWorkshopPadLeft + 60, kArrivalTop));  // from the workshop
    auto cabinet = At(std::make_unique<CExamineObject>(), kCabinet, kCabinetPicture);
    cabinet->SetMenuIndex(kCabinetMenu);
    cabinet->AddRequiredItem("Lamp");
    cabinet->SetHasPicture(1);
    cabinet->SetPictureName(kPlanPicture);
    b.Add(std::move(cabinet));
    b.Add(MakeLadder(kHallLadder));
    b.Add(MakeRope(R(395, 300, 401, kFloorTop - 1)));
    b.Add(MakeItem("Cake", "A piece of cake.", R(385, 300, 401, 316), "lv_cake.png"));  // atop the rope
    b.Add(At(std::make_unique<CRopeVariant>(), CAssemblyPuzzle::kPuzzleRect, kFramePicture));
    // Back to the yard, so nothing left there is lost for good.
    b.Add(MakeTeleporter(PadAt(kYardPadLeft), 1, yardBack));
    // Vines hanging from the beam, up to the door the assembled picture opens
    // (the set-up's link names its number).
    for (int i = 0; b.actors.size() < kAssemblyDoorNumber - 1; ++i) {
        const int left = 24 + 26 * i;
        b.Add(MakeVine(R(left, 55, left + 6, 80 + (i * 37) % 60), 0));
    }
    b.Add(At(std::make_unique<CSlidingDoor>(), kExitDoor, kSlidingDoorPicture));
    b.Add(MakeTeleporter(PadAt(kExitPadLeft), 0, 0));  // the exit
    Label(b, kSavePointRect, "SAVE");
    Label(b, PadAt(kYardPadLeft), "YARD");
    Label(b, PadAt(kWorkshopPadLeft), "WORKSHOP");
    Label(b, PadAt(kExitPadLeft), "EXIT");
    return BuiltRoom{std::move(b), entry, back, padOn};
}

BuiltRoom Workshop(int hallBack) {
    LevelRoom c = NewRoom(3, 3, {Rgb(50, 80, 70), Rgb(160, 200, 170), Rgb(90, 100, 80), 33});
    c.walls = {R(0, kFloorTop, kBarPitLeft, 479), R(kBarPitLeft + kPitWidth, kFloorTop, 640, 479),
               R(kBarPitLeft, kFloorTop + 18, kBarPitLeft + kPitWidth, 479), kShelf1, kShelf2, kShelf3};
    const int entry = c.Add(MakeDestination(60, kArrivalTop));  // from the hall
    c.Add(MakeSign(R(18, 397, 53, 437), kSignMenu,
                   "Bounce up and pull the lever. Hang from the bar over the pit."));
    auto board = At(std::make_unique<CSpringboard>(), kSpringboard, kSpringPicture);
    board->SetJumpHeight(kSpringHeight);
    c.Add(std::move(board));
    const int platformLever =
        c.Add(MenuLever(R(kShelf1.left + 8, kShelf1.top - 18, kShelf1.left + 18, kShelf1.top), kLeverMenu, 0, 0));
    auto platform = At(std::make_unique<CSlidingPlatform>(), kShelf1, kSliderPicture);
    c.Link(platformLever, 3,
           c.Add(Mover(std::move(platform), AxisHorizontal, 1, static_cast<int16_t>(kShelf1.left),
                       static_cast<int16_t>(kShelf2.left))));
    c.Add(Part(4, kShelf1.right - 24, kShelf1.top));
    c.Add(Part(2, kShelf2.left + 25, kShelf2.top));
    const int stepLever = c.Add(FloorLever(kStepLeverLeft, 0, 0, kShelf2.top));
    auto step = At(std::make_unique<CTimedBlock>(), kStep, kStepPicture);
    step->SetHidden(1);
    c.Link(stepLever, 3, c.Add(std::move(step)));
    c.Add(Part(3, kShelf3.left + 20, kShelf3.top));
    c.Add(At(std::make_unique<CPit>(), R(kBarPitLeft, kFloorTop, kBarPitLeft + kPitWidth, kFloorTop + 17),
             kPitPicture));
    c.Add(Mover(At(std::make_unique<CHangingBar>(), kBar, kBarPicture), AxisHorizontal, 1,
                static_cast<int16_t>(kBar.left), kBarRangeEnd));
    c.Add(Part(5, 605, kFloorTop));
    c.Add(MakeTeleporter(PadAt(kBackPadLeft), 2, hallBack));  // back to the hall
    c.Add(MakeItem("Milk", "A bottle of milk.", OnFloor(250), "lv_milk.png"));
    Label(c, PadAt(kBackPadLeft), "HALL");
    return BuiltRoom{std::move(c), entry, 0, 0};
}

}  // namespace

LevelDesign BuildLevel3() {
    LevelDesign level;
    level.number = 3;
    level.heroX = 40;
    level.heroY = kHeroOnFloorY;
    level.AddMenu({{"Use", MenuItemDisabled}, {"Read", MenuItemEnabled}});                       // 1: signs
    level.AddMenu({{"Save the game", MenuItemEnabled}});                                         // 2
    level.AddMenu({{"Pull the lever", MenuItemEnabled}});                                        // 3
    level.AddMenu({{"Shine the lamp on it", MenuItemEnabled}, {"Look at the plan", MenuItemDisabled}});  // 4
    level.AddMenu({{"Use", MenuItemDisabled}, {"Read the scratches", MenuItemEnabled}});         // 5
    level.AddMenu({{"Enter the code", MenuItemEnabled}});                                        // 6: coded door
    level.AddMenu({{"Put the picture together", MenuItemDisabled}});                             // 7: assembly
    std::vector<BuiltRoom> rooms;
    rooms.push_back(Yard());
    rooms.push_back(Hall(rooms[0].back));
    rooms.push_back(Workshop(rooms[1].back));
    AddRoomsInTurn(level, std::move(rooms));

    // The road: up onto the shelf from where the crate under it leaves him,
    // and from the springboard's foot onto the first shelf; the lift boarded
    // at the floor, waited for beside it; the platform walked onto from the
    // first shelf once it has slid. (The two jumps by the timed step need it
    // shown, so they are not listed.)
    level.road.jumps.push_back(RoadJump{1, kShelf.left - 18, kHeroOnFloorY, 1, kShelf.left - 17, kShelf.right,
                                        kShelf.top - 31, "the shelf"});
    level.road.jumps.push_back(RoadJump{3, kSpringboard.left - 18, kHeroOnFloorY, 1, kShelf1.left - 17,
                                        kShelf1.right, kShelf1.top - 31, "the springboard up to the first shelf"});
    level.road.movers.push_back(RoadMover{{1, kYardLift}, true, kFloorTop, {POINT{kLiftWaitLeft, kHeroOnFloorY}}});
    level.road.movers.push_back(RoadMover{{3, kWorkshopPlatform}, false, kShelf1.top, {}});
    return level;
}

namespace {

const CUsableActor* Usable(const CActor* a) { return dynamic_cast<const CUsableActor*>(a); }


}  // namespace

void CheckLevel3Rules(const LevelDesign& level, Problems& problems) {
    if (level.menus.size() < 7) problems.push_back("level 3 needs at least seven menus (the set-up's 6 and 7)");
    const int doorMenu = CCodedDoor::kMenuNumber;
    if (static_cast<int>(level.menus.size()) >= doorMenu &&
        (level.menus[doorMenu - 1].empty() || level.menus[doorMenu - 1][0].second != MenuItemEnabled))
        problems.push_back("menu 6 must open the coded door from its enabled first entry");

    const CActor* opened = FileActor(level, CAssemblyPuzzle::kLinkRoom, CAssemblyPuzzle::kLinkActor);
    if (opened == nullptr || (opened->GetType() != TypeSlidingDoor && opened->GetType() != TypeSwingGate))
        problems.push_back("the assembly's link (room 2, actor 32) names nothing that opens");

    // Every item an object asks for lies somewhere in the level.
    std::set<std::string> items;
    std::vector<std::string> required;
    for (int i = 0; i < CAssemblyPuzzle::kParts; ++i) required.push_back(CAssemblyPuzzle::PartItemName(i));
    const std::vector<int> code(std::begin(CCodedDoor::kCombination), std::end(CCodedDoor::kCombination));
    bool clueFound = false;
    for (const LevelRoom& room : level.rooms) {
        for (const auto& a : room.actors) {
            if (const CPickupItem* item = CPickupItem::FromActor(a.get())) items.insert(item->GetName());
            const CUsableActor* usable = Usable(a.get());
            if (usable == nullptr) continue;
            for (const std::string* name : const_cast<CUsableActor*>(usable)->GetRequiredItems())
                required.push_back(*name);
            const std::string& text = usable->GetText();
            if (text.rfind(kCodeClue, 0) == 0) {
                clueFound = true;
                if (DigitsOf(text) != code) problems.push_back("the code clue's digits are not the coded door's");
            }
        }
    }
    for (const std::string& name : required)
        if (!items.count(name)) problems.push_back("the required item \"" + name + "\" is nowhere in the level");
    if (!clueFound) problems.push_back("no sign shows the coded door's code");
}

}  // namespace gen
