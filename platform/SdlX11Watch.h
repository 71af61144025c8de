#pragma once

union SDL_Event;
struct SDL_Window;

// Notices when another program destroys the game's X11 window. Left alone,
// Xlib's default error handler ends the process at the next drawing on the
// dead window (status 1, caches left behind); with the watch the window's
// errors are swallowed and the loop sees an ordinary close.
namespace plat {

// Starts watching window (once per process; nothing happens off X11).
void WatchX11Window(SDL_Window* window);
// True once the X server said the watched window is gone: its DestroyNotify
// came (event, when it is one) or an X error named it.
bool X11WindowLost(const SDL_Event* event);
// Waits for the X server's answers to what was sent so far, so that errors
// about a lost window still reach the watch (SDL gives Xlib's own handler
// back when the video subsystem ends, and that one ends the process).
void SyncX11();
// True when window is on an X server without a window manager. There SDL's
// full-screen request goes unanswered, and SDL waits 100 ms for an answer
// each time it makes one; a borderless window at the screen's bounds covers
// the screen anyway.
bool OnBareX11(SDL_Window* window);

}  // namespace plat
