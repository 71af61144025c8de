#pragma once

#include <string>
#include <vector>

#include "tools/levels/LevelParts.h"

// Where level 3's things stand, for its builder, its pictures and its play
// script. Rooms 1 to 3 are the yard, the hall and the workshop.
namespace gen::level3 {

// Menus.
inline constexpr int kSignMenu = 1;
inline constexpr int kSaveMenu = 2;
inline constexpr int kLeverMenu = 3;
inline constexpr int kCabinetMenu = 4;
inline constexpr int kClueMenu = 5;

// The yard: the crate, the shelf it is pushed under (with the lever there),
// the pit the lever covers, the lift up to the ledge of the coded door and
// the pad behind the door.
inline constexpr RECT kCrate{95, 419, 125, 437};
// A kerb he steps over but the crate does not pass: pushed the wrong way, the
// crate stops short of the room's edge, so he can always get behind it again.
inline constexpr RECT kKerb{78, kFloorTop - 2, 90, kFloorTop - 1};
inline constexpr RECT kShelf{200, 410, 240, 418};
inline constexpr int kPitLeft = 290;
inline constexpr int kPitWidth = 60;
inline constexpr int kPart1Left = 354;
inline constexpr RECT kYardSavePoint{376, 398, 408, 437};
inline constexpr RECT kClueSign{416, 397, 451, 437};
inline constexpr int kLampLeft = 450;
// At the floor the lift's top is flush with the floor, so the hero walks on;
// its plate then rests in the floor's slot.
inline constexpr RECT kLift{470, kFloorTop, 520, kFloorTop + 10};
// Where the hero waits for the lift, clear of it by more than he misses, and
// over the lamp.
inline constexpr int kLiftWaitLeft = 440;
// Where he stands to ride it: its middle.
inline constexpr int kLiftRideLeft = 486;
// The ledge of the coded door, flush with the lift's top at its upper end. Its
// first stretch beside the lift is a block of its own (not one of the room's
// walls): a hero at the lift's edge whose head meets it is pushed back onto
// the lift instead of being pressed into a wall, which would turn the lift.
inline constexpr RECT kDoorLedge{538, 107, 629, 117};
inline constexpr RECT kLedgeEnd{521, 107, 537, 117};
inline constexpr RECT kDoorPad{596, 66, 629, 107};
inline constexpr int kHamburgerLeft = 600;

// The yard's actors, 1-based as the level file numbers them.
inline constexpr int kYardLever = 3;
inline constexpr int kYardCrate = 4;
inline constexpr int kYardPit = 5;
inline constexpr int kYardClue = 7;
inline constexpr int kYardLift = 9;
inline constexpr int kYardSave = 13;
inline constexpr int kYardReturnLeft = 150;
// The coded door the level's set-up adds after the yard's own actors.
inline constexpr int kYardCodedDoor = 16;

// The hall.
// The pad back to the yard stands left of the arrival from it.
inline constexpr int kYardPadLeft = 17;
// The save point stands by the arrival, before the way to the workshop.
inline constexpr RECT kSavePointRect{150, 398, 184, 437};
inline constexpr int kWorkshopPadLeft = 220;
inline constexpr RECT kCabinet{340, 397, 370, 437};
// The ladder's top is level with the ledge's, and the ledge starts just right
// of it: a hero whose feet still rest on the ledge could not climb down.
inline constexpr RECT kHallLadder{430, 280, 465, 437};
inline constexpr RECT kAssemblyLedge{466, 311, 560, 321};
inline constexpr RECT kExitDoor{572, 380, 580, 437};
inline constexpr int kExitPadLeft = 586;
inline constexpr std::size_t kAssemblyDoorNumber = 32;

// The workshop: the springboard up to the first shelf, the platform sliding
// from it to the second, the lever at the second's end that brings the step
// up to the third (where he comes down off the second, held on or not), the
// bar over the pit.
// The springboard's box is lower than its 25-pixel picture, so a jump from
// its foot comes down wholly on it.
inline constexpr RECT kSpringboard{90, 425, 130, 438};
inline constexpr int kSpringHeight = 90;
inline constexpr RECT kShelf1{170, 372, 235, 382};
inline constexpr RECT kShelf2{300, 372, 365, 382};
inline constexpr RECT kShelf3{425, 380, 470, 390};
inline constexpr int kStepLeverLeft = 352;
inline constexpr RECT kStep{400, 408, 440, 437};
// Well clear of the third shelf: walking off it he lands with room to stop.
inline constexpr int kBarPitLeft = 540;
// Out of reach from the third shelf, caught from the floor beside the pit.
inline constexpr RECT kBar{500, 370, 540, 378};
// At its far end he drops beyond the pit.
inline constexpr int kBarRangeEnd = 630;
inline constexpr int kBackPadLeft = 150;
inline constexpr int kWorkshopPlatform = 5;  // its actor

// Pictures of the level's own objects.
inline constexpr const char* kCratePicture = "l3_crate.png";
inline constexpr const char* kPitPicture = "l3_pit.png";
inline constexpr const char* kLiftPicture = "l3_lift.png";
inline constexpr const char* kCabinetPicture = "l3_cabinet.png";
inline constexpr const char* kPlanPicture = "l3_plan.png";
inline constexpr const char* kSpringPicture = "l3_spring.png";
inline constexpr const char* kSliderPicture = "l3_slider.png";
inline constexpr const char* kStepPicture = "l3_step.png";
inline constexpr const char* kBarPicture = "l3_bar.png";
// The empty frame where the picture is put together (the puzzle itself has
// no picture in the room).
inline constexpr const char* kFramePicture = "l3_frame.png";

// The sign with the door's code begins so; the digits follow.
inline constexpr const char* kCodeClue = "Scratched into the wall: the door code is ";
// Its whole text, the digits taken from the coded door itself.
std::string CodeText();
// The digits of a text, in order (the code as the sign shows it).
std::vector<int> DigitsOf(const std::string& text);

// A part of the picture as it lies in a room: its own picture at a third.
SIZE PartSize(int part);

}  // namespace gen::level3
