#pragma once

#include "platform/Types.h"
#include "tools/levels/LevelDesign.h"

// Where level 1's pieces stand, shared by its design, its pictures and its
// play scripts.
namespace gen {

// The first sign: the keys of the menus and the text box.
inline constexpr const char* kLevel1KeysText = "Alt: menu.  Up, Down, Return: choose.  Esc: close.";

// The play field's bottom holds the hero at 463, so the pit's floor is drawn
// from 464.
inline constexpr int kLevel1PitFloor = 464;
// Room 1: the door before the pad, the levers, the lamp board they light
// (the set-up's, drawn there by its class).
inline constexpr RECT kLevel1Door{146, 380, 162, kFloorTop - 1};
inline constexpr int kLevel1Levers[] = {352, 372, 445, 550, 575, 605};
inline constexpr RECT kLevel1Board{459, 208, 510, 244};
// Room 2: the ledge's lever, the gate it swings, the save point.
inline constexpr int kLedgeTop = 381;  // LadderToLedge's ledge
inline constexpr int kLevel1GateLever = 320;
inline constexpr RECT kLevel1Gate{520, 360, 528, kFloorTop - 1};
inline constexpr RECT kLevel1SavePoint{100, 397, 140, kFloorTop - 1};

}  // namespace gen
