#pragma once

#include <csignal>
#include <string>

struct SDL_Window;

namespace plat {

// A modal box of the game's own: the text (lines split at '\n') and one OK
// button, in the game's font, in a window of this process (no helper
// process that could outlive the game). Return, Escape, a click on OK and
// the window's close button close it; so does *stop turning non-zero (a
// stop signal, which the game then sees as usual); while it is up every key
// that reaches this process is the box's. With an owner the box takes the
// keyboard focus and hands it back to the owner after; without one it leaves
// the focus where it is (the game's own window, another program, another
// copy of the game), which would not get it back where no window manager
// gives it.
// False when no box could be shown.
bool ShowSdlBox(const std::string& text, const std::string& caption, SDL_Window* owner,
                const volatile std::sig_atomic_t* stop);

}  // namespace plat
