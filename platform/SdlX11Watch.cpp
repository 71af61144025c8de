#include "platform/SdlX11Watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xproto.h>
#endif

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
    // SDL wakes its event wait by sending an event to one of its windows, on
    // a connection of its own; a message box's window may be gone by the time
    // the server reads it. Nothing was lost.
    if (noWindow && error->request_code == X_SendEvent) return 0;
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

bool OnBareX11(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    ::Display* display = info.info.x11.display;
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (xlib == nullptr || display == nullptr) return false;
    using InternAtom = Atom (*)(::Display*, const char*, int);
    using GetProperty = int (*)(::Display*, Window, Atom, long, long, int, Atom, Atom*, int*, unsigned long*,
                                unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    auto intern = reinterpret_cast<InternAtom>(SDL_LoadFunction(xlib, "XInternAtom"));
    auto get = reinterpret_cast<GetProperty>(SDL_LoadFunction(xlib, "XGetWindowProperty"));
    auto release = reinterpret_cast<Free>(SDL_LoadFunction(xlib, "XFree"));
    if (intern == nullptr || get == nullptr || release == nullptr) return false;
    const Atom check = intern(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return true;
    // A window manager names its own window on the root. (One that has gone
    // may leave its name behind: then the game asks for full screen as
    // before, and only waits as before.)
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool named = get(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success &&
                       type == XA_WINDOW && count == 1;
    if (data != nullptr) release(data);
    return !named;
}

#else

bool OnBareX11(SDL_Window*) { return false; }
void WatchX11Window(SDL_Window*) {}
bool X11WindowLost(const SDL_Event*) { return false; }
void SyncX11() {}

#endif

}  // namespace plat
