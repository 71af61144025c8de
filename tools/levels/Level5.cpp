#include <string>
#include <utility>

#include "actors/UsableActor.h"
#include "objects/CubePuzzle.h"
#include "objects/ExamineObject.h"
#include "objects/LadderSpot.h"
#include "objects/Lever.h"
#include "objects/LockedDoor.h"
#include "objects/PickupItem.h"
#include "objects/SafePuzzle.h"
#include "objects/SavePoint.h"
#include "objects/SlidingDoor.h"
#include "objects/Teleporter.h"
#include "tools/Canvas.h"
#include "tools/levels/Level5.h"
#include "tools/levels/LevelParts.h"
#include "world/LevelSetup.h"

// Level 5: the ladder set up at its spot and the gravel chute that fills the
// hole in the first room; in the second the two levers that close the gun's
// switches, the shot at the creature in the way, the note that tells the
// safe's code, the safe with its bearing, and the nine cubes whose puzzle
// opens the door to the exit.
namespace gen {
namespace {

// An item picture of the puzzle cubes' own: the piece the puzzle shows.
std::unique_ptr<CPickupItem> Cube(int n, int left, int floorTop) {
    const std::string name = "Puzzle Cube " + std::to_string(n);
    return MakeItem(name, "A wooden cube with the number " + std::to_string(n) + ".",
                    R(left, floorTop - 27, left + 17, floorTop - 1), PuzzlePieceName(name));
}

RECT Standing(int left, int top, int width, int height) { return R(left, top - height, left + width, top); }

std::unique_ptr<CLever> MenuLever(int left, int standTop, int menu) {
    auto lever = std::make_unique<CLever>();
    const RECT r = Standing(left, standTop, 10, 18);
    lever->SetRect(r.left, r.top, r.right, r.bottom);
    lever->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    lever->SetImageName(kLeverPicture);
    lever->SetMenuIndex(static_cast<int16_t>(menu));
    lever->SetOneShot(0);
    return lever;
}

// A ladder from a floor up to the top of a ledge beside it: at the top the
// hero stands on the ladder level with the ledge, and Down takes him down.
// Where nothing else holds him, a post on the ladder's open side keeps him
// from walking off its top into the drop beside it.
void LadderUp(LevelRoom& room, int ladderLeft, int floorTop, int ledgeTop, int postLeft = 0) {
    room.Add(MakeLadder(R(ladderLeft, ledgeTop, ladderLeft + kL5LadderWidth, floorTop - 1)));
    if (postLeft > 0) room.walls.push_back(R(postLeft, ledgeTop - 32, postLeft + kL5PostWidth, ledgeTop - 1));
}

// An invisible save point (the room's picture shows its crystal) whose
// menu saves the game.
std::unique_ptr<CSavePoint> SavePointAt(RECT r) {
    auto save = std::make_unique<CSavePoint>();
    save->SetRect(r.left, r.top, r.right, r.bottom);
    save->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    save->SetMenuIndex(7);
    save->SetOneShot(0);
    return save;
}

// The number of the set-up's object of the given type in the room, 1-based,
// after the room's file actors.
int SetupNumber(int level, int room, int fileActors, int type) {
    int number = fileActors;
    for (const SetupObject& o : LevelSetupObjects(level)) {
        if (o.room != room) continue;
        ++number;
        if (o.type == type) return number;
    }
    return 0;
}

}  // namespace

LevelDesign BuildLevel5() {
    LevelDesign level;
    level.number = 5;
    level.heroX = 40;
    level.heroY = kHeroOnFloorY;
    // Menus by number: the set-up's objects name 1, 3, 5 and 6 themselves.
    level.AddMenu({{"Set up the ladder", MenuItemEnabled}});                      // 1 ladder spot
    level.AddMenu({{"Use", MenuItemDisabled}, {"Read", MenuItemEnabled}});       // 2 signs
    level.AddMenu({{"Put the cubes in order", MenuItemDisabled}});               // 3 cube puzzle
    level.AddMenu({{"Look at the note", MenuItemEnabled}, {"Use the glass", MenuItemEnabled}});  // 4 note
    level.AddMenu({{"Fire the gun", MenuItemEnabled}});                          // 5 switch cube
    level.AddMenu({{"Open the safe", MenuItemEnabled}});                         // 6 safe
    level.AddMenu({{"Save the game", MenuItemEnabled}});                         // 7 save point
    level.AddMenu({{"Pull", MenuItemEnabled}});                                  // 8 levers
    level.AddMenu({{"Fit the bearing", MenuItemEnabled}});                       // 9 door's hinge

    // Room 1: up the ladder to the middle ledge, the ladder set up at its
    // spot, a step up to the top ledge, the chute's lever, and over the
    // filled hole to the pad.
    LevelRoom a = NewRoom(5, 1, {Rgb(40, 40, 80), Rgb(120, 110, 170), Rgb(90, 84, 104), 51});
    a.walls.push_back(kL5Middle);
    a.walls.push_back(kL5Landing);
    a.walls.push_back(kL5Top);
    a.walls.push_back(kL5TopEnd);
    a.walls.push_back(kL5MiddleEnd);
    a.walls.push_back(kL5SpotPost);
    a.Add(MakeSign(kSignSpot, 2, "Set the ladder up on its spot, then pull the lever by the hole."));
    a.Add(MakeItem("Milk", "A bottle of milk.", R(110, 300, 126, 316), FoodPicture("Milk")));  // atop the rope
    a.Add(MakeItem("Ladder", "A short wooden ladder.", R(140, kFloorTop - 26, 160, kFloorTop - 2), kL5LadderPicture));
    a.Add(Cube(1, 290, kFloorTop));
    a.Add(Cube(2, 480, kFloorTop));
    a.Add(MakeItem("Cake", "A piece of cake.", OnFloor(580), FoodPicture("Cake")));
    LadderUp(a, kL5LadderLeft, kFloorTop, kL5Middle.top, kL5LadderLeft - 1 - kL5PostWidth);
    a.Add(Cube(3, 250, kL5Middle.top));
    a.Add(MakeItem("Magnifying Glass", "A glass that makes small things big.",
                   R(385, kL5Middle.top - 20, 405, kL5Middle.top - 2), kL5GlassPicture));
    a.Add(Cube(4, 392, kL5Landing.top));
    a.Add(Cube(5, 440, kL5Top.top));
    auto chuteLever = MenuLever(kL5ChuteLeverLeft, kL5Top.top, 8);
    CLever* chute = chuteLever.get();
    a.Add(std::move(chuteLever));
    const int padToRoom2 = a.Add(MakeTeleporter(Standing(585, kL5Top.top - 1, 40, 40), 0, 0));
    a.Add(MakeRope(R(120, 300, 126, kFloorTop - 1)));
    // The hooks the ladder hangs on, so its spot shows before the ladder
    // is there; the ladder covers them once set up.
    auto hooks = MakeVine(CLadderSpot::kSpot, 0);
    hooks->SetImageName(kL5LadderHooksPicture);
    a.Add(std::move(hooks));
    // The way back from room 2 ends here.
    const int wayBack = a.Add(MakeDestination(kL5ReturnLeft, kL5Top.top - 43));
    // A save before the hole, where the way back arrives.
    a.Add(SavePointAt(kL5TopSavePoint));
    // The road jumps from the landing up onto the top ledge, from where the
    // end of the middle ledge stops him.
    level.road.jumps.push_back(RoadJump{1, kL5LandingTakeOff, kL5Landing.top - 31, 1, kL5Top.left - 16,
                                        kL5ChuteLeverLeft - 17, kL5Top.top - 31, "the step up to the top ledge"});
    // The lever runs the chute of the set-up's gravel pit.
    chute->AddLink(1, SetupNumber(5, 0, static_cast<int>(a.actors.size()), TypePit));
    level.rooms.push_back(std::move(a));

    // Room 2: arrival in the gun's pocket; the walkway with the two levers
    // above the creature; the ledge past it to the cube puzzle, the shelf with
    // the note and the safe, and the two doors before the exit.
    LevelRoom b = NewRoom(5, 2, {Rgb(24, 24, 48), Rgb(96, 84, 136), Rgb(76, 66, 96), 52});
    b.walls.push_back(kL5PocketWall);
    b.walls.push_back(kL5Ledge);
    b.walls.push_back(kL5Walkway);
    b.walls.push_back(kL5WalkwayEnd);
    b.walls.push_back(kL5Shelf);
    b.walls.push_back(kL5PocketPillar);
    const int arrival = b.Add(MakeDestination(595, kArrivalTop));
    b.Add(MakeSign(R(450, 397, 485, 437), 2,
                   "Pull both levers on the walkway, then fire the gun."));
    LadderUp(b, kL5PocketLadderLeft, kFloorTop, kL5Ledge.top);
    LadderUp(b, kL5WalkwayLadderLeft, kL5Ledge.top, kL5Walkway.top);
    auto leverA = MenuLever(kL5LeverALeft, kL5Walkway.top, 8);
    auto leverB = MenuLever(kL5LeverBLeft, kL5Walkway.top, 8);
    CLever* switchA = leverA.get();
    CLever* switchB = leverB.get();
    b.Add(std::move(leverA));
    b.Add(std::move(leverB));
    b.Add(Cube(6, kL5Cube6Left, kL5Walkway.top));
    b.Add(Cube(7, 420, kFloorTop));
    b.Add(MakeItem("Hamburger", "A hamburger.", R(478, kL5Ledge.top - 18, 496, kL5Ledge.top - 2),
                   FoodPicture("Hamburger")));
    b.Add(Cube(8, 445, kL5Ledge.top));
    b.Add(Cube(9, 180, kL5Ledge.top));
    auto door = std::make_unique<CSlidingDoor>();
    door->SetRect(kL5ExitDoor.left, kL5ExitDoor.top, kL5ExitDoor.right, kL5ExitDoor.bottom);
    door->SetPosition(static_cast<float>(kL5ExitDoor.left), static_cast<float>(kL5ExitDoor.top));
    door->SetImageName(kSlidingDoorPicture);
    b.Add(std::move(door));
    LadderUp(b, kL5ShelfLadderLeft, kL5Ledge.top, kL5Shelf.top, kL5ShelfLadderLeft + kL5LadderWidth + 1);
    auto note = std::make_unique<CExamineObject>();
    note->SetRect(kL5Note.left, kL5Note.top, kL5Note.right, kL5Note.bottom);
    note->SetPosition(static_cast<float>(kL5Note.left), static_cast<float>(kL5Note.top));
    note->SetImageName(kL5NotePicture);
    note->SetMenuIndex(4);
    note->SetOneShot(0);
    note->AddRequiredItem("Magnifying Glass");
    note->SetHasPicture(1);
    note->SetPictureName(kL5SmallNotePicture);
    b.Add(std::move(note));
    b.Add(SavePointAt(kL5SavePoint));
    b.Add(MakeSign(R(236, 340, 271, 380), 2,
                   "Cubes from the top: 3 6 9, 2 5 8, 1 4 7. The note has the safe's code."));
    auto hinge = std::make_unique<CLockedDoor>();
    hinge->SetRect(kL5BearingDoor.left, kL5BearingDoor.top, kL5BearingDoor.right, kL5BearingDoor.bottom);
    hinge->SetPosition(static_cast<float>(kL5BearingDoor.left), static_cast<float>(kL5BearingDoor.top));
    hinge->SetImageName(kL5BearingDoorPicture);
    hinge->SetMenuIndex(9);
    hinge->AddRequiredItem("Bearing");
    b.Add(std::move(hinge));
    auto bearing = MakeItem("Bearing", "A steel ball bearing.", R(56, 302, 70, 316), kL5BearingPicture);  // in the safe
    bearing->SetHidden(1);
    b.Add(std::move(bearing));
    b.Add(MakeTeleporter(Standing(20, kL5Ledge.top - 1, 40, 40), 0, 0));  // the exit
    // The box the cubes go in, where the set-up's cube puzzle stands.
    auto box = MakeVine(CCubePuzzle::kPuzzleRect, 0);
    box->SetImageName(kL5CubeBoxPicture);
    b.Add(std::move(box));
    b.Add(MakeTeleporter(kL5BackPad, 1, wayBack));  // back to room 1's top ledge, at the walkway's end
    const int cube = SetupNumber(5, 1, static_cast<int>(b.actors.size()), TypeSwitchCube);
    switchA->AddLink(2, cube);
    switchB->AddLink(2, cube);
    level.rooms.push_back(std::move(b));
    level.rooms[0].Link(padToRoom2, 2, arrival);
    return level;
}

void CheckSafeNote(const int (&drawnDigits)[5], Problems& problems) {
    for (int p = 0; p < 5; ++p)
        if (drawnDigits[p] != CSafePuzzle::kCombination[p]) {
            problems.push_back("the note's digits differ from the safe's combination");
            return;
        }
}

void CheckLevel5Rules(const LevelDesign& level, Problems& problems) {
    if (level.menus.size() < 6) problems.push_back("level 5 needs at least six menus: the safe names menu 6");
    bool note = false;
    for (const LevelRoom& room : level.rooms)
        for (const auto& actor : room.actors) {
            if (actor->GetType() == TypePit) problems.push_back("a type-11 record in the level file: level 5's only pit is the set-up's gravel pit");
            if (actor->GetType() == TypeExamineObject) note = true;
        }
    // The cube puzzle fires its fixed link, which has to be something a
    // trigger opens.
    const CActor* opened = FileActor(level, CCubePuzzle::kLinkRoom, CCubePuzzle::kLinkActor);
    if (opened == nullptr || (opened->GetType() != TypeSlidingDoor && opened->GetType() != TypeSwingGate))
        problems.push_back("the cube puzzle's link (room 2, actor 12) names nothing a trigger opens");
    // Only the note shows the safe's code, with the digits the generator draws.
    if (!note) problems.push_back("no examine object shows the safe's code");
    CheckSafeNote(kSafeCombination, problems);
}

bool AddLevel5Pictures(Catalogue& catalogue) { return AddLevel5Art(catalogue); }

}  // namespace gen
