#pragma once

// Level 2's numbers that its art, its rules and its play script share.
namespace gen::level2 {

// Menus, 1-based. The trophy puzzle's own number is 4.
inline constexpr int kMenuSign = 1;
inline constexpr int kMenuLockedDoor = 2;
inline constexpr int kMenuOldMan = 3;
inline constexpr int kMenuPuzzle = 4;
inline constexpr int kMenuValve = 5;
inline constexpr int kMenuToolbox = 6;
inline constexpr int kMenuPlaque = 7;
inline constexpr int kMenuSave = 8;

// Room 1 holds this many file actors; the set-up's fire follows them.
inline constexpr int kRoom1Actors = 11;
inline constexpr int kFireLadderLeft = 130;
inline constexpr int kFireLedgeTop = 178;
inline constexpr int kThornsLeft = 460;

// Room 2: the ledge of the pedestals, its door (actor 37) and the exit.
inline constexpr int kHallLadderLeft = 100;
inline constexpr int kHallLedgeTop = 328;
inline constexpr unsigned kDoorActor = 37;
inline constexpr int kDoorLeft = 270;
inline constexpr int kExitLeft = 298;
inline constexpr int kDropperLeft = 372;
inline constexpr int kBallMin = 410;
inline constexpr int kBallMax = 540;
inline constexpr int kBallSize = 16;

// Room 3.
inline constexpr int kCrabMin = 150;
inline constexpr int kCrabMax = 330;
inline constexpr int kRopeLeft = 240;
inline constexpr int kSparksLeft = 405;
inline constexpr int kWeightLeft = 440;
inline constexpr int kLockedDoorLeft = 560;

// Damage: the mine and the dropper per hit, the others per second.
inline constexpr float kMineDamage = 10.0f;
inline constexpr float kThornsDamage = 20.0f;
inline constexpr float kDropperDamage = 10.0f;
inline constexpr float kBallDamage = 10.0f;
inline constexpr float kCrabDamage = 5.0f;
inline constexpr float kSparksDamage = 12.0f;
inline constexpr float kWeightDamage = 20.0f;

// The text box shows one line on its panel, unwrapped.
inline constexpr int kTextBoxWidth = 530;

inline constexpr const char* kFirstSign = "Alt opens a menu, Enter chooses, Escape closes a text.";
inline constexpr const char* kValveSign = "The valve's water puts fires out. Tab shows your things.";
inline constexpr const char* kHallSign = "The trophies go on the pedestals up the ladder.";
inline constexpr const char* kGardenSign = "The old man has a key and wants a coin for it.";

}  // namespace gen::level2
