#pragma once

// Level 2's numbers that its art, its rules and its play scripts share.
// Actor numbers are 1-based, as the level file and links count them.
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

// A ladder's zone reaches up to the top of its ledge: at the top the hero
// climbs out standing on it, level with the ledge, and walks off either way.
inline constexpr int kLadderWidth = 30;
// A post beside a ladder's top keeps him from walking off it into the drop.
// It covers every column his box reaches into there while half his width is
// over the ladder, so that climbing there his head meets its corner and he is
// put back onto the ladder, never held under it.
inline constexpr int kPostWidth = 7;

// Room 1. The hero starts right of the fire's ladder; the mine and the
// thorns lie under the fire's ledge, off the road.
inline constexpr int kStartLeft = 176;
inline constexpr int kRoom1Actors = 13;  // the set-up's fire follows them
inline constexpr int kFireLadderActor = 2;
inline constexpr int kFireLadderLeft = 130;
inline constexpr int kFireLedgeTop = 178;
inline constexpr int kFirePostLeft = kFireLadderLeft + kLadderWidth + 1;  // right of the ladder's top
inline constexpr int kSpoutLeft = 94;      // the valve's pipe ends over the fire
inline constexpr int kToolboxActor = 4;
inline constexpr int kToolboxLeft = 250;
inline constexpr int kToolboxTop = 382;
inline constexpr int kValveActor = 6;
inline constexpr int kValveLeft = 300;
inline constexpr int kMineActor = 8;
inline constexpr int kMineLeft = 80;
inline constexpr int kThornsLeft = 24;
inline constexpr int kThornsWidth = 36;
inline constexpr int kRoom1PadLeft = 584;

// Room 2, the hall: the pedestals' ledge up a ladder, the plaque, the save
// points, the door (actor 37) and the exit; the dropper and the stone ball
// on the floor, with a shelf over the ball's lane to wait on.
inline constexpr int kHallLadderLeft = 100;
inline constexpr int kHallLedgeTop = 328;
inline constexpr int kPlaqueActor = 4;
inline constexpr int kPlaqueLeft = 190;
inline constexpr int kPlaqueTop = 298;
inline constexpr int kCoverActor = 5;      // the bolted cover over the plaque's writing
inline constexpr int kFallenCoverActor = 6;  // the same cover lying under it, once unbolted
inline constexpr int kHallSaveActor = 8;     // on the floor, where the hall's hazards begin
inline constexpr int kDropperActor = 9;
inline constexpr int kDropperLeft = 360;
inline constexpr int kDropperWidth = 14;
inline constexpr int kBallActor = 10;
inline constexpr int kBallMin = 440;
inline constexpr int kBallMax = 570;
inline constexpr int kBallSize = 20;
inline constexpr int kShelfLadderLeft = 480;
inline constexpr int kShelfTop = 381;
inline constexpr int kCakeActor = 12;
inline constexpr int kHallPadLeft = 588;
inline constexpr int kHallBackPadLeft = 18;  // back to room 1, left of the arrival
inline constexpr unsigned kDoorActor = 37;
inline constexpr int kDoorLeft = 270;
inline constexpr int kExitLeft = 298;

// Room 3, the garden: the coin hangs at the top of a rope by the crab's
// lane; the crab patrols round the foot of the ladder to the ledge of
// trophy 2; the road walks along the ledge and drops off its end past the
// sparks and the thorns under it.
inline constexpr int kGardenSaveActor = 2;
inline constexpr int kRopeActor = 4;
inline constexpr int kRopeLeft = 160;
inline constexpr int kRopeTop = 300;
inline constexpr int kCrabActor = 7;
inline constexpr int kCrabMin = 190;
inline constexpr int kCrabMax = 330;
inline constexpr int kCrabWidth = 34;
inline constexpr int kGardenLadderLeft = 230;
inline constexpr int kGardenLedgeTop = 381;
inline constexpr int kGardenLedgeRight = 430;
inline constexpr int kGardenPostLeft = kGardenLadderLeft - 1 - kPostWidth;  // left of the ladder's top
inline constexpr int kOldManActor = 10;
inline constexpr int kOldManLeft = 446;
inline constexpr int kOldManWidth = 52;  // his window, frame and all
inline constexpr int kSparksLeft = 352;
inline constexpr int kGardenThornsLeft = 390;
inline constexpr int kWeightActor = 14;
inline constexpr int kWeightLeft = 515;
inline constexpr int kWeightTop = 300;
inline constexpr int kLockedDoorActor = 15;
inline constexpr int kLockedDoorLeft = 566;
inline constexpr int kGardenPadLeft = 588;

// Damage: the mine and the dropper per hit, the others per second.
inline constexpr float kMineDamage = 10.0f;
inline constexpr float kThornsDamage = 10.0f;
inline constexpr float kDropperDamage = 5.0f;
inline constexpr float kBallDamage = 6.0f;
inline constexpr float kCrabDamage = 4.0f;
inline constexpr float kSparksDamage = 6.0f;
inline constexpr float kWeightDamage = 8.0f;

// Movers: speeds in pixels a second, pauses at their ends in seconds.
inline constexpr float kCrabSpeed = 60.0f;
inline constexpr float kCrabPause = 2.5f;
inline constexpr float kBallSpeed = 30.0f;
inline constexpr float kBallPause = 2.0f;
inline constexpr float kWeightSpeed = 70.0f;
inline constexpr float kWeightPause = 2.0f;
inline constexpr float kDropperSpeed = 150.0f;
inline constexpr float kDropperPause = 1.5f;

// The text box shows one line on its panel, unwrapped.
inline constexpr int kTextBoxWidth = 530;

inline constexpr const char* kFirstSign = "Alt opens a menu, Enter chooses, Escape closes a text.";
inline constexpr const char* kValveSign = "The valve's water puts the fire out. Tab shows your things.";
inline constexpr const char* kHallSign = "The trophies go on the pedestals up the ladder.";
inline constexpr const char* kGardenSign = "The old man has a key and wants a coin for it.";

}  // namespace gen::level2
