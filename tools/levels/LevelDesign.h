#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/Actor.h"
#include "platform/Types.h"
#include "tools/levels/LevelRoad.h"

class CPickupItem;
class CTeleporter;
class CUsableActor;

// The five levels as the game's own objects, built in code: the level writer
// writes them with the game's record writers, the checker looks them over
// first, and the art is drawn from the same numbers.
namespace gen {

// What the room's background shows under the walls and ladders.
struct RoomTheme {
    uint32_t skyTop = 0;
    uint32_t skyBottom = 0;
    uint32_t stone = 0;
    uint32_t seed = 0;
};

struct LevelRoom {
    std::string background;  // picture name, 640 x 442
    RoomTheme theme;
    std::vector<RECT> walls;
    std::vector<std::unique_ptr<CActor>> actors;
    // Texts painted into the background, each inside its box.
    std::vector<RoomText> texts;

    // Appends and answers the actor's 1-based number in the room: the handle
    // other actors link to.
    int Add(std::unique_ptr<CActor> actor);
    // Links usable actor number `actor` of this room to an actor added after
    // it (numbers 1-based).
    void Link(int actor, int linkRoom, int linkActor);
};

// An action menu's entries: text and MenuItemState.
using MenuEntries = std::vector<std::pair<std::string, int>>;

struct LevelDesign {
    int number = 0;
    int heroX = 0;
    int heroY = 0;
    std::vector<MenuEntries> menus;
    std::vector<LevelRoom> rooms;
    // What the road through the level does, for the rules that follow it.
    LevelRoad road;

    // Appends a menu of (text, state) entries; answers its 1-based number.
    int AddMenu(const MenuEntries& entries);
};

// Builders for the kinds of objects the levels use. Rectangles are screen
// pixels {left, top, right, bottom}.
std::unique_ptr<CPickupItem> MakeItem(const std::string& name, const std::string& description,
                                      RECT r, const std::string& picture);
std::unique_ptr<CActor> MakeLadder(RECT r);
std::unique_ptr<CActor> MakeRope(RECT r);
// A rope picture that holds nobody (vine, chain).
std::unique_ptr<CActor> MakeVine(RECT r, int hidden);
std::unique_ptr<CActor> MakeWallBlock(RECT r);
// linkRoom and linkActor 1-based; 0 for a level exit (no link).
std::unique_ptr<CTeleporter> MakeTeleporter(RECT r, int linkRoom, int linkActor);
std::unique_ptr<CActor> MakeDestination(int left, int top);
// A plain usable object with a menu whose reading shows text.
std::unique_ptr<CUsableActor> MakeSign(RECT r, int menu, const std::string& text);

// Level n (1 to 5).
LevelDesign BuildLevel(int n);
inline constexpr int kLevelCount = 5;

// The file name the game opens for level n: "level" n ".lvl".
std::string LevelFileName(int n);

// Picture names shared by the levels' objects.
inline constexpr const char* kTeleporterPicture = "lv_teleporter.png";
inline constexpr const char* kDestinationPicture = "lv_teleport_fx.png";
inline constexpr const char* kRopePicture = "lv_rope.png";
inline constexpr const char* kVinePicture = "lv_vine.png";
inline constexpr const char* kSignPicture = "lv_sign.png";
inline constexpr const char* kLeverPicture = "lv_lever.png";
inline constexpr const char* kSlidingDoorPicture = "lv_door.png";
inline constexpr const char* kGatePicture = "lv_gate.png";
inline constexpr const char* kBeamSound = "lv_beam.wav";
inline constexpr const char* kArriveSound = "lv_arrive.wav";

// Screen geometry the levels and their tests share.
inline constexpr int kFloorTop = 438;          // the floor every room stands on
inline constexpr int kHeroOnFloorY = kFloorTop - 31;
inline constexpr int kBackgroundTop = 38;      // backgrounds are drawn from this row down
// Level 1's first room: where the hero starts, and the gap in its floor that
// the laid bridge spans.
inline constexpr int kLevel1Start = 300;
inline constexpr int kGapLeft = 191;
inline constexpr int kGapRight = 268;
inline constexpr int kBackgroundWidth = 640;
inline constexpr int kBackgroundHeight = 442;

}  // namespace gen
