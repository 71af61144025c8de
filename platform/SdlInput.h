#pragma once

#include <memory>

#include "platform/Input.h"

struct SDL_Window;

// Keyboard and mouse over SDL2, for the SDL platform. They need the SDL
// video subsystem, which the window brings up (platform/SdlWindow.h).
namespace plat {

// Each is null without the video subsystem.
// SDL's keyboard state mapped to DirectInput scan codes (platform/ScanCodes).
std::unique_ptr<Keyboard> CreateSdlKeyboard();
// The system pointer over window (hidden there; the game draws its own),
// mapped through the letterbox of the window's size into a picture of
// pictureW x pictureH: the hand stands where the pointer is, whatever moves
// it (a mouse, a tablet, a remote desktop, XTest). window may be null: then
// the window with the pointer's focus.
std::unique_ptr<Mouse> CreateSdlMouse(SDL_Window* window = nullptr, int pictureW = 640, int pictureH = 480);

// The window's event loop calls this when it has handed out every waiting
// event and the next frame begins: a press that came and went since the last
// frame is then seen by every read of that frame, and of no later one.
void NoteFrameBegins();

}  // namespace plat
