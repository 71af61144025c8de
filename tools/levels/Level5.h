#pragma once

#include <string>

#include "objects/LadderSpot.h"
#include "tools/Catalogue.h"
#include "tools/levels/LevelParts.h"

// Level 5's geometry and pictures, shared by its design, its art and its
// play script.
namespace gen {

// Every ladder reaches up level with the top of the ledge it climbs to.
inline constexpr int kL5LadderWidth = 30;
inline constexpr int kL5PostWidth = 7;

// Room 1: the middle ledge the first ladder climbs to, the ladder spot's
// landing, the top ledge with the hole the gravel fills, and its far end.
inline constexpr int kL5LadderLeft = 200;
inline constexpr RECT kL5Middle{231, 294, 420, 305};
inline constexpr RECT kL5MiddleEnd{420, 237, 430, 305};
inline constexpr RECT kL5Landing{358, 243, 420, 254};
// The post left of the set-up ladder's top.
inline constexpr RECT kL5SpotPost{CLadderSpot::kSpot.left - 1 - kL5PostWidth, CLadderSpot::kSpot.top - 32,
                                  CLadderSpot::kSpot.left - 1, CLadderSpot::kSpot.top - 1};
// Where the road takes off from the landing for the top ledge.
inline constexpr int kL5LandingTakeOff = 395;
inline constexpr RECT kL5Top{421, 225, 526, 236};
inline constexpr RECT kL5TopEnd{579, 225, 640, 236};
inline constexpr int kL5ChuteLeverLeft = 470;
// The top ledge's save point, where the way back from room 2 arrives.
inline constexpr RECT kL5TopSavePoint{490, 184, 520, 224};
inline constexpr int kL5ReturnLeft = 496;

// Room 2: the gun's pocket and its wall, the ledge past the creature, the
// walkway with the switch levers, the shelf with the note and the safe.
inline constexpr RECT kL5PocketWall{370, 392, 382, 437};
inline constexpr RECT kL5Ledge{0, 381, 604, 392};
inline constexpr RECT kL5Walkway{440, 294, 567, 305};
inline constexpr RECT kL5WalkwayEnd{428, 55, 440, 305};
inline constexpr RECT kL5Shelf{0, 297, 127, 308};
// Fills the corner right of the walkway's ladder down to the pocket's ladder:
// the walkway ladder's post, so that nobody steps off its top into the drop.
inline constexpr RECT kL5PocketPillar{599, 253, 640, 349};
inline constexpr int kL5PocketLadderLeft = 605;
inline constexpr int kL5WalkwayLadderLeft = 568;
inline constexpr int kL5ShelfLadderLeft = 128;
inline constexpr int kL5LeverALeft = 478;
inline constexpr int kL5LeverBLeft = 545;
inline constexpr int kL5Cube6Left = 505;
// The pad back to room 1 at the walkway's closed end, short of lever A.
inline constexpr RECT kL5BackPad{441, 254, 477, 293};
inline constexpr RECT kL5ExitDoor{100, 312, 108, 380};
inline constexpr RECT kL5BearingDoor{78, 312, 86, 380};
inline constexpr RECT kL5Note{88, 270, 112, 296};
inline constexpr RECT kL5SavePoint{320, 340, 350, 380};

inline constexpr const char* kL5LadderPicture = "lv_ladder.png";
inline constexpr const char* kL5GlassPicture = "lv_magnifyingglass.png";
inline constexpr const char* kL5BearingPicture = "lv_bearing.png";
inline constexpr const char* kL5NotePicture = "l5_note.png";
inline constexpr const char* kL5SmallNotePicture = "l5_safecode_min.jpg";
inline constexpr const char* kL5BearingDoorPicture = "l5_hingedoor.png";
inline constexpr const char* kL5LadderHooksPicture = "l5_ladderhooks.png";
inline constexpr const char* kL5CubeBoxPicture = "l5_cubebox.png";

// The note's large picture is drawn with these digits; the rule holds them
// to the safe's combination.
void CheckSafeNote(const int (&drawnDigits)[5], Problems& problems);

bool AddLevel5Art(Catalogue& catalogue);

}  // namespace gen
