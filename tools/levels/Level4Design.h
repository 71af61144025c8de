#pragma once

#include <string>

#include "platform/Types.h"

// Level 4's geometry and names, shared by its design, its art and its play
// script.
namespace gen {

// "Mystic Stones 1" to "4", the puzzle's required items.
std::string MysticStonesName(int n);

// Room 1: the high ledge over the gas pit, the pit and its ladder down.
inline constexpr int kL4LedgeTop = 362;
inline constexpr int kL4PitWallLeft = 500;
inline constexpr int kL4PitLeft = 510;
inline constexpr int kL4PitFloor = 464;
inline constexpr int kL4GasLadderLeft = 575;
inline constexpr int kL4RoomOnePadLeft = 440;
inline constexpr int kL4ReturnLeft = 390;  // where the pad back from room 2 puts him
inline constexpr RECT kL4LedgeSave{452, 318, 486, 361};
inline constexpr RECT kL4ExitPad{588, 424, 628, 463};
inline constexpr int kL4DripLeft = 260;

// Room 2: the pad back, the crumbling step, the piston, the two ladders and
// their ledges, and beyond the dynamite door the altar, its door and the pad on.
inline constexpr int kL4ArrivalLeft = 52;
inline constexpr int kL4CrumbleLeft = 100;
inline constexpr int kL4StepPitFloor = 458;
inline constexpr RECT kL4StepSave{140, 394, 174, 437};
inline constexpr int kL4PistonLeft = 182;
// The low ladder's ceiling ends short of every place the high ladder is
// climbed from, so a hero coming down that one is not stopped on it.
inline constexpr int kL4LowLadderLeft = 270;
inline constexpr int kL4DoorLedgeTop = 249;  // the blown door's stump lies inside it
inline constexpr int kL4HighLadderLeft = 318;
inline constexpr int kL4PuzzleLedgeTop = 107;
inline constexpr int kL4SpiderLeft = 440;
inline constexpr RECT kL4Altar{440, 209, 470, 248};
inline constexpr RECT kL4AltarDoor{520, 190, 528, 248};
inline constexpr int kL4RoomTwoPadLeft = 560;

// Room 3: the landing, the lift down from it and its railing, the pad on.
inline constexpr int kL4LandingTop = 330;
inline constexpr RECT kL4LandingSave{150, 286, 184, 329};
inline constexpr int kL4LiftLeft = 200;
inline constexpr int kL4RailBottom = 360;
inline constexpr int kL4RoomThreePadLeft = 570;

inline constexpr const char* kL4DripPicture = "l4_drip.png";
inline constexpr const char* kL4CrumblePicture = "l4_crumble.png";
inline constexpr const char* kL4PistonPicture = "l4_piston.png";
inline constexpr const char* kL4SpiderPicture = "l4_spider.png";
inline constexpr const char* kL4LiftPicture = "l4_lift.png";
inline constexpr const char* kL4BouncerPicture = "l4_bouncer.png";
inline constexpr const char* kL4AltarPicture = "l4_altar.png";
inline constexpr const char* kL4AltarView = "l4_altar_view.jpg";
inline constexpr const char* kL4DripSound = "l4_drip.wav";
inline constexpr const char* kL4PistonSound = "l4_piston.wav";
inline constexpr const char* kL4PistonStopSound = "l4_pistonstop.wav";
inline constexpr const char* kL4SpiderSound = "l4_spider.wav";
inline constexpr const char* kL4LiftSound = "l4_lift.wav";
inline constexpr const char* kL4LiftStopSound = "l4_liftstop.wav";
inline constexpr const char* kL4BounceSound = "l4_bounce.wav";

}  // namespace gen
