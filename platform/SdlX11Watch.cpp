#include "platform/SdlX11Watch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

namespace plat {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using ErrorHandler = int (*)(::Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
using Sync = int (*)(::Display*, int);

SDL_Window* g_watched = nullptr;
std::atomic<unsigned long> g_xid{0};
std::atomic<bool> g_lost{false};
ErrorHandler g_previous = nullptr;
bool g_installed = false;
::Display* g_display = nullptr;
Sync g_sync = nullptr;

// Runs inside Xlib: only plain data is touched here.
extern "C" int OnXError(::Display* display, XErrorEvent* error) {
    const unsigned long xid = g_xid.load();
    // Once the window is gone, whatever still names it (or what hung on it)
    // is a leftover of the same loss.
    const bool noWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (g_lost.load() || (noWindow && xid != 0 && error->resourceid == xid)) {
        g_lost = true;
        return 0;
    }
    return g_previous != nullptr ? g_previous(display, error) : 0;
}

// The watched window's X11 id now: SDL may remake the window (for GL).
unsigned long CurrentXid() {
    if (g_watched == nullptr) return 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(g_watched, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    g_display = info.info.x11.display;
    return static_cast<unsigned long>(info.info.x11.window);
}

}  // namespace

void WatchX11Window(SDL_Window* window) {
    g_watched = window;
    g_lost = false;
    g_xid = CurrentXid();
    if (g_xid == 0) return;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    // Through the library SDL has loaded already: no link-time X11.
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (xlib == nullptr) return;
    auto set = reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(xlib, "XSetErrorHandler"));
    g_sync = reinterpret_cast<Sync>(SDL_LoadFunction(xlib, "XSync"));
    if (set == nullptr) return;
    // On top of SDL's own handler, which stays behind it for every other
    // error. Set again each time: SDL puts its own back when video restarts.
    const ErrorHandler before = set(OnXError);
    if (before != OnXError) g_previous = before;
    g_installed = true;
}

bool X11WindowLost(const SDL_Event* event) {
    if (g_watched == nullptr) return false;
    const unsigned long xid = CurrentXid();
    if (xid != 0) g_xid = xid;
    if (event != nullptr && event->type == SDL_SYSWMEVENT && event->syswm.msg != nullptr &&
        event->syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& x = event->syswm.msg->msg.x11.event;
        if (x.type == DestroyNotify && x.xdestroywindow.window == g_xid.load()) g_lost = true;
    }
    return g_lost.load();
}

void SyncX11() {
    if (g_installed && g_display != nullptr && g_sync != nullptr) g_sync(g_display, 0);
    g_watched = nullptr;
    g_display = nullptr;
}

#else

void WatchX11Window(SDL_Window*) {}
bool X11WindowLost(const SDL_Event*) { return false; }
void SyncX11() {}

#endif

}  // namespace plat
