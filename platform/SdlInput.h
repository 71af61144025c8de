#pragma once

#include <memory>

#include "platform/Input.h"

// Keyboard and mouse over SDL2, for the SDL platform. They need the SDL
// video subsystem, which the window brings up (platform/SdlWindow.h).
namespace plat {

// Each is null without the video subsystem.
// SDL's keyboard state mapped to DirectInput scan codes (platform/ScanCodes).
std::unique_ptr<Keyboard> CreateSdlKeyboard();
// Relative mouse mode while acquired: the system cursor is hidden and held.
std::unique_ptr<Mouse> CreateSdlMouse();

}  // namespace plat
