#pragma once

// Keys by DirectInput scan code, the codes the game uses throughout, and the
// one table from SDL2's scancodes to them.
namespace plat {

namespace dik {
constexpr int Escape = 1;
constexpr int Tab = 15;
constexpr int Return = 28;
constexpr int LeftAlt = 56;
constexpr int Space = 57;
constexpr int F4 = 62;
constexpr int Up = 200;
constexpr int Left = 203;
constexpr int Right = 205;
constexpr int Down = 208;
}  // namespace dik

// The DirectInput code of an SDL_Scancode value; 0 for a key the game has no
// code for.
int DikFromSdlScancode(int sdlScancode);

// The DirectInput code of the key SDL2 names so ("Left Alt", "Keypad 7");
// 0 for an unknown name or a key without a code.
int DikFromSdlKeyName(const char* name);

}  // namespace plat
