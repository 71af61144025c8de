#include <utility>

#include "actors/UsableActor.h"
#include "objects/Bridge.h"
#include "objects/PickupItem.h"
#include "objects/SavePoint.h"
#include "objects/SlidingDoor.h"
#include "objects/SwingGate.h"
#include "objects/Teleporter.h"
#include "tools/Canvas.h"
#include "tools/Paint.h"
#include "tools/levels/LevelArt.h"
#include "tools/levels/Level1Layout.h"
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
    const int saveMenu = level.AddMenu(MenuEntries{{"Save the game", MenuItemEnabled}});

    // The road runs right from the start and back: the pad to room 2 stands
    // left of the gap that only the laid bridge (the set-up's, x 191-268)
    // spans; the hero finds the bridge on the ledge.
    LevelRoom a = NewRoom(1, 1, {Rgb(70, 110, 170), Rgb(170, 200, 230), Rgb(120, 100, 80), 11});
    a.walls.clear();
    a.walls.push_back(R(0, kFloorTop, kGapLeft, 479));
    a.walls.push_back(R(kGapRight, kFloorTop, 640, 479));
    // The pit's bottom, where the play field's bottom holds the hero.
    a.walls.push_back(R(kGapLeft, kLevel1PitFloor, kGapRight, 479));
    // The pit's ladder leads back to the side he fell from; the ceiling over
    // it stops the climb just above the floor, so he steps off sideways.
    a.walls.push_back(R(kGapRight - 31 - kLadderCeilingReach, 397, kGapRight - 1 + kLadderCeilingReach, kHeroOnFloorY - 1));
    a.Add(MakeSign(R(310, 397, 345, 437), 1, kLevel1KeysText));
    a.Add(MakeItem("Milk", "A bottle of milk.", OnFloor(330), "lv_milk.png"));
    a.Add(MakeWallBlock(R(395, 410, 435, kFloorTop - 1)));  // the crate
    a.Add(MakeItem("Hamburger", "A hamburger.", OnFloor(490, 18), "lv_burger.png"));
    LadderToLedge(a, 510, 600);
    a.Add(MakeItem("MetalBridge", "A folded metal bridge. It would span a pit.", OnLedge(560), "lv_metalbridge.png"));
    a.Add(MakeRope(R(470, 300, 476, kFloorTop - 1)));
    a.Add(MakeItem("Cake", "A piece of cake.", R(460, 300, 476, 316), "lv_cake.png"));  // atop the rope
    const int padToRoom2 = a.Add(MakeTeleporter(PadAt(60), 0, 0));
    const int fromRoom2 = a.Add(MakeDestination(480, kArrivalTop));
    // A milk at the ledge's end, for the climb.
    a.Add(MakeItem("Milk", "A bottle of milk.", R(583, 363, 599, 379), "lv_milk.png"));
    // Before the pad: the door the set-up's lamp board opens (its link names
    // this actor's number, which CheckLevel1Rules holds it to).
    auto door = std::make_unique<CSlidingDoor>();
    door->SetRect(kLevel1Door.left, kLevel1Door.top, kLevel1Door.right, kLevel1Door.bottom);
    door->SetImageName(kSlidingDoorPicture);
    a.Add(std::move(door));
    // Each lever lights a lamp of the set-up's board, which follows the room's
    // 20 actors.
    constexpr int kLampBoard = 21;
    for (int left : kLevel1Levers) a.Add(FloorLever(left, 1, kLampBoard));
    a.Add(MakeLadder(R(kGapRight - 31, kHeroOnFloorY, kGapRight - 1, kLevel1PitFloor - 1)));  // out of the pit
    // For a hero who fell into the pit.
    a.Add(MakeSign(R(195, kLevel1PitFloor - 40, 230, kLevel1PitFloor - 1), 1, "The ladder leads back up out of the pit."));
    const RECT board = kLevel1Board;
    a.texts.push_back(RoomText{R(board.left - 9, board.top - 16, board.right + 9, board.top - 1), "6 = open",
                               Rgb(170, 140, 60)});
    a.texts.push_back(RoomText{R(board.left - 240, board.top + 10, board.left - 28, board.top + 28),
                               "Six levers open the door", Rgb(250, 240, 200), Rgb(40, 40, 48)});
    // The road jumps the crate both ways: onto it from where it stops him,
    // and back over it from where he stops on its far side.
    level.road.jumps.push_back(RoadJump{1, 377, kHeroOnFloorY, 1, 378, 640, 0, "the crate"});
    level.road.jumps.push_back(RoadJump{1, 436, kHeroOnFloorY, -1, 0, 434, 0, "the crate"});
    level.rooms.push_back(std::move(a));

    // The gate bars the way to the exit, in sight from the arrival; the lever
    // that swings it up lies on the ledge. Swung, it hangs over the pad and
    // is clear of every road.
    LevelRoom b = NewRoom(1, 2, {Rgb(60, 60, 120), Rgb(140, 120, 190), Rgb(110, 110, 120), 12});
    const int fromRoom1 = b.Add(MakeDestination(60, kArrivalTop));
    b.Add(MakeTeleporter(R(18, kFloorTop - 40, 58, kFloorTop - 1), 1, fromRoom2));  // back to room 1
    LadderToLedge(b, 200, 360);
    b.Add(MakeItem("Milk", "A bottle of milk.", OnFloor(420), "lv_milk.png"));
    b.Add(MakeTeleporter(PadAt(570), 0, 0));  // the exit
    auto lever = FloorLever(kLevel1GateLever, 0, 0);  // swings the gate
    lever->SetRect(kLevel1GateLever, kLedgeTop - 18, kLevel1GateLever + 10, kLedgeTop);
    lever->SetPosition(static_cast<float>(kLevel1GateLever), static_cast<float>(kLedgeTop - 18));
    const int gateLever = b.Add(std::move(lever));
    auto point = std::make_unique<CSavePoint>();
    point->SetRect(kLevel1SavePoint.left, kLevel1SavePoint.top, kLevel1SavePoint.right, kLevel1SavePoint.bottom);
    point->SetMenuIndex(static_cast<int16_t>(saveMenu));
    point->SetOneShot(0);
    b.Add(std::move(point));
    // A bar across the road that swings up out of the way.
    auto gate = std::make_unique<CSwingGate>();
    gate->SetRect(kLevel1Gate.left, kLevel1Gate.top, kLevel1Gate.right, kLevel1Gate.bottom);
    gate->SetImageName(kGatePicture);
    gate->SetDirections(3, 2);
    b.Link(gateLever, 2, b.Add(std::move(gate)));
    b.Add(MakeSign(R(150, 397, 185, 437), 1, "The lever up on the ledge swings the gate open."));
    const RECT save = kLevel1SavePoint;
    b.texts.push_back(RoomText{R(save.left - 10, save.top - 18, save.right + 10, save.top - 2), "SAVE",
                               Rgb(240, 250, 255)});
    level.rooms.push_back(std::move(b));
    level.rooms[0].Link(padToRoom2, 2, fromRoom1);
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
    // The board opens the door on its sixth lamp: six levers that each light
    // one, once, and it shows no lamp off its board.
    int boardLevers = 0;
    for (const auto& a : level.rooms[0].actors) {
        if (a->GetType() != TypeLever) continue;
        auto* lever = static_cast<CUsableActor*>(a.get());
        for (int i = 0; i < lever->GetLinkRooms().GetCount(); ++i)
            if (SetupTypeAt(level, *lever->GetLinkRooms().Get(i), *lever->GetLinkActors().Get(i)) == TypeTriggerCounter)
                boardLevers += lever->IsOneShot() ? 1 : 100;
    }
    if (boardLevers != 6) problems.push_back("the lamp board needs six one-shot levers");

    // A lever the hero lands on as he arrives is switched before he sees
    // what it does.
    for (std::size_t r = 0; r < level.rooms.size(); ++r) {
        for (const auto& arrival : level.rooms[r].actors) {
            if (arrival->GetType() != TypeTeleportDestination) continue;
            const RECT d = arrival->GetRect();
            for (const auto& lever : level.rooms[r].actors) {
                const RECT l = lever->GetRect();
                if (lever->GetType() == TypeLever && l.left < d.left + 17 && l.right > d.left && l.top >= d.top)
                    problems.push_back("room " + std::to_string(r + 1) + ": a lever lies under a teleport arrival");
            }
        }
    }
}

namespace {

// The picture's rows start at the screen's row 38.
int PicY(int screenY) { return screenY - kBackgroundTop; }

constexpr Color kWire = Rgb(40, 40, 48);

// A frame of posts and a lintel round a doorway, so the door reads as one.
void PaintDoorFrame(Canvas& c, const RECT& door) {
    const Color stone = Rgb(96, 84, 70);
    c.FillRect(door.left - 5, PicY(door.top) - 6, door.right + 5, PicY(door.top), stone);
    c.FillRect(door.left - 5, PicY(door.top), door.left, PicY(door.bottom) + 1, stone);
    c.FillRect(door.right, PicY(door.top), door.right + 5, PicY(door.bottom) + 1, stone);
    c.FrameRect(door.left - 5, PicY(door.top) - 6, door.right + 5, PicY(door.bottom) + 1, Shade(stone, 0.6));
    // The dark passage behind the door, seen once it rises.
    c.FillRect(door.left, PicY(door.top), door.right, PicY(door.bottom) + 1, Rgb(30, 26, 24));
}

// The lamp board: six dark lamps in two rows of three where the class lights
// them, on a post that stands on the crate's side of the road, wired to each
// lever and on to the door.
void PaintBoard(Canvas& c) {
    const RECT b = kLevel1Board;
    const int postX = (b.left + b.right) / 2;
    // The post, down to the floor behind the rope.
    c.FillRect(postX - 3, PicY(b.bottom), postX + 3, PicY(kFloorTop), Rgb(80, 70, 60));
    c.Bevel(b.left - 12, PicY(b.top) - 18, b.right + 12, PicY(b.bottom) + 5, Rgb(70, 76, 92));
    c.FillRect(b.left - 9, PicY(b.top) - 15, b.right + 9, PicY(b.top) - 2, Rgb(30, 34, 44));
    for (int k = 0; k < 6; ++k) {
        const int x = b.left + 17 * (k % 3), y = PicY(b.top) + 18 * (k / 3);
        c.FillCircle(x + 8, y + 8, 7, Rgb(50, 44, 30));
        c.FillCircle(x + 8, y + 8, 5, Rgb(90, 80, 50));
    }
    // Wires: from every lever along the floor's edge to the post, and from
    // the board along the beam to the door's lintel.
    const int wireY = PicY(kFloorTop) + 3;
    for (int left : kLevel1Levers) c.Line(left + 5, wireY, postX, wireY, kWire, 2);
    c.Line(postX, wireY, postX, PicY(b.bottom) + 5, kWire, 2);
    const int beamY = PicY(60);
    c.Line(b.left - 12, PicY(b.top) - 8, b.left - 24, PicY(b.top) - 8, kWire, 2);
    c.Line(b.left - 24, PicY(b.top) - 8, b.left - 24, beamY, kWire, 2);
    c.Line(b.left - 24, beamY, (kLevel1Door.left + kLevel1Door.right) / 2, beamY, kWire, 2);
    c.Line((kLevel1Door.left + kLevel1Door.right) / 2, beamY, (kLevel1Door.left + kLevel1Door.right) / 2,
           PicY(kLevel1Door.top) - 6, kWire, 2);
}

// The anchor the folded bridge hooks onto, on the gap's near side: where the
// hero stands to lay it.
void PaintBridgeAnchor(Canvas& c) {
    const RECT s = CBridge::kSpot;
    const Color iron = Rgb(70, 72, 84);
    const int cx = (s.left + s.right) / 2;
    c.FillRect(cx - 4, PicY(s.top) + 4, cx + 4, PicY(kFloorTop), iron);
    c.FrameRect(cx - 4, PicY(s.top) + 4, cx + 4, PicY(kFloorTop), Shade(iron, 0.6));
    c.Circle(cx, PicY(s.top) + 3, 4, Shade(iron, 1.4), 2);
    c.Line(cx, PicY(s.top) + 10, kGapRight, PicY(kFloorTop) - 2, iron, 2);
}

// Room 2: the wire from the ledge's lever to the gate's pivot.
void PaintRoom2(Canvas& c) {
    const RECT g = kLevel1Gate;
    const int wireY = PicY(kLedgeTop) + 8;
    c.Line(kLevel1GateLever + 5, wireY, g.left - 8, wireY, kWire, 2);
    c.Line(g.left - 8, wireY, g.left - 8, PicY(g.top) - 6, kWire, 2);
    c.Line(g.left - 8, PicY(g.top) - 6, g.left, PicY(g.top) - 6, kWire, 2);
    // The gate's pivot post.
    c.FillRect(g.left - 4, PicY(g.top) - 8, g.left + 4, PicY(g.top) + 2, Rgb(50, 50, 56));
}

// A folded metal bridge: two plates hinged, with a handle.
void PaintMetalBridge(Canvas& c) {
    const Color metal = Rgb(150, 156, 170);
    c.FillRect(2, 6, 22, 12, metal);
    c.FillRect(2, 13, 22, 19, Shade(metal, 0.8));
    c.FrameRect(2, 6, 22, 12, Rgb(70, 74, 86));
    c.FrameRect(2, 13, 22, 19, Rgb(70, 74, 86));
    for (int x = 5; x < 22; x += 5) {
        c.Line(x, 7, x + 2, 11, Rgb(90, 96, 110));
        c.Line(x, 14, x + 2, 18, Rgb(90, 96, 110));
    }
    c.FillRect(1, 11, 4, 15, Rgb(60, 60, 70));  // the hinge
    c.FillRect(9, 2, 15, 4, Rgb(60, 60, 70));   // the handle
    c.FillRect(9, 2, 11, 7, Rgb(60, 60, 70));
    c.FillRect(13, 2, 15, 7, Rgb(60, 60, 70));
}

}  // namespace

bool AddLevel1Pictures(Catalogue& catalogue) {
    const LevelDesign level = BuildLevel1();
    bool ok = true;
    for (std::size_t r = 0; r < level.rooms.size(); ++r) {
        PictureEntry room = RoomBackground(level.rooms[r]);
        Painter base = room.paint;
        // The texts over the board and the save point, on top of the level's own drawing.
        const std::vector<RoomText> texts = level.rooms[r].texts;
        room.paint = [base, r, texts](Canvas& c) {
            base(c);
            if (r == 0) {
                PaintDoorFrame(c, kLevel1Door);
                PaintBoard(c);
                PaintBridgeAnchor(c);
            } else {
                PaintRoom2(c);
            }
            PaintRoomTexts(c, texts);
        };
        ok &= catalogue.Add(room);
    }
    PictureEntry bridge;
    bridge.name = "lv_metalbridge.png";
    bridge.width = 24;
    bridge.height = 24;
    bridge.key = KeyUse::TopLeft;
    bridge.paint = PaintMetalBridge;
    ok &= catalogue.Add(bridge);
    return ok;
}

}  // namespace gen
