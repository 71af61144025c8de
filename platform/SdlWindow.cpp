/*
 * Turns SDL events, stop signals and the loss of the X11 window into the game's own window events,
 * and manages the window's life and full-screen state. A signal handler only raises a flag;
 * PollEvent reads that flag first, then SDL's queue, then the X11 watch, and last the posted quit
 * codes. A Close goes out once per window, whichever source reports it first. The handlers and
 * their flag are shared by the whole process and counted by window, so the first window installs
 * them and the last one gives the old ones back.
 */
#include "platform/SdlWindow.h"

#include <SDL.h>
#include <signal.h>

#include <cstdio>
#include <csignal>

#include "platform/SdlInput.h"
#include "platform/SdlMessageBox.h"
#include "platform/SdlX11Watch.h"

namespace plat {

namespace {

// Written by the handler and read by PollEvent, WaitEvent and the owned message box; volatile
// makes their loops read it afresh.
volatile std::sig_atomic_t g_stopSignal = 0;
struct sigaction g_oldInt;
struct sigaction g_oldTerm;
struct sigaction g_oldHup;
int g_windows = 0;  // windows holding the handlers

// Does nothing but set the flag, since little else is allowed inside a signal handler. Several
// signals before the next poll count as one.
extern "C" void OnStopSignal(int) { g_stopSignal = 1; }

// Only the first window saves the old handlers. A second save would store OnStopSignal as the old
// one, and it could then never be taken out again.
void InstallStopHandlers() {
    if (g_windows++ > 0) return;
    g_stopSignal = 0;
    // Zeroed flags keep the handler in place after the first signal.
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &g_oldInt);
    sigaction(SIGTERM, &action, &g_oldTerm);
    // A closed terminal: the game ends as if its window were closed.
    sigaction(SIGHUP, &action, &g_oldHup);
}

void RemoveStopHandlers() {
    if (--g_windows > 0) return;
    sigaction(SIGINT, &g_oldInt, nullptr);
    sigaction(SIGTERM, &g_oldTerm, nullptr);
    sigaction(SIGHUP, &g_oldHup, nullptr);
}

// The whole of the screen the window is (or will be) on.
SDL_Rect ScreenBounds(SDL_Window* window) {
    // No window yet, or one SDL cannot place, means display 0; failing or empty bounds fall back
    // to 640x480 at the origin.
    const int index = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
    SDL_Rect bounds{0, 0, 640, 480};
    if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0)
        bounds = SDL_Rect{0, 0, 640, 480};
    return bounds;
}

// False means the event is of no interest and out is left untouched. Closing a window can bring
// both SDL_QUIT and a window close; both become Close, and PollEvent drops the second.
bool Translate(const SDL_Event& e, WindowEvent* out) {
    if (e.type == SDL_QUIT) {
        out->type = WindowEvent::Close;
        return true;
    }
    if (e.type != SDL_WINDOWEVENT) return false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: out->type = WindowEvent::Close; return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out->type = WindowEvent::FocusGained; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: out->type = WindowEvent::FocusLost; return true;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: out->type = WindowEvent::Minimized; return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: out->type = WindowEvent::Restored; return true;
        case SDL_WINDOWEVENT_EXPOSED: out->type = WindowEvent::Expose; return true;
        default: return false;
    }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "No video: %s\n", SDL_GetError());
        return nullptr;
    }
    // At the screen's own size: full-screen-desktop alone leaves a window of
    // the asked-for size where no window manager enlarges it.
    const SDL_Rect screen = ScreenBounds(nullptr);
    // Made hidden, so full screen is asked for only where someone answers.
    SDL_Window* handle = SDL_CreateWindow(title.c_str(), screen.x, screen.y, screen.w, screen.h,
                                          SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (handle == nullptr) {
        std::fprintf(stderr, "No window: %s\n", SDL_GetError());
        // No SdlWindow exists yet whose destructor would balance the successful init, so it is
        // undone by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (!OnBareX11(handle)) SDL_SetWindowFullscreen(handle, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowWindow(handle);
    std::unique_ptr<SdlWindow> result(new SdlWindow());
    result->window = handle;
    SDL_ShowCursor(SDL_DISABLE);
    SDL_RaiseWindow(handle);
    // Put in after SDL's start, because SDL may install SIGINT and SIGTERM handlers of its own
    // there; these then lie on top, and the destructor removes them before SDL shuts down.
    InstallStopHandlers();
    WatchX11Window(handle);
    return result;
}

SdlWindow::~SdlWindow() {
    RemoveStopHandlers();
    SDL_DestroyWindow(window);
    // Must come after the destroy, whose errors it waits for, and before the quit, which may close
    // the X connection.
    SyncX11();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::PollEvent(WindowEvent* event) {
    if (g_stopSignal) {
        g_stopSignal = 0;
        if (!closeSent) {
            closeSent = true;
            *event = WindowEvent{WindowEvent::Close, 0};
            return true;
        }
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        WindowEvent out;
        // Once the window is lost, each later event also reads as a Close and is dropped below, so
        // the queue still drains and a posted quit gets through.
        if (X11WindowLost(&e)) {
            out.type = WindowEvent::Close;
        } else if (!Translate(e, &out)) {
            continue;
        }
        if (out.type == WindowEvent::Close) {
            if (closeSent) continue;
            closeSent = true;
        }
        *event = out;
        return true;
    }
    // An X error may have told of the loss between two events.
    if (!closeSent && X11WindowLost(nullptr)) {
        closeSent = true;
        *event = WindowEvent{WindowEvent::Close, 0};
        return true;
    }
    // Quit codes go out oldest first, and only when SDL has nothing left to report.
    if (!quits.empty()) {
        *event = WindowEvent{WindowEvent::Quit, quits.front()};
        quits.pop_front();
        return true;
    }
    NoteFrameBegins();
    return false;
}

void SdlWindow::WaitEvent() {
    // A signal does not wake SDL's wait, so look at the flag now and then.
    while (quits.empty() && !g_stopSignal) {
        // With a null event SDL leaves what it found in the queue, for PollEvent to fetch.
        if (SDL_WaitEventTimeout(nullptr, 100) == 1) return;
    }
}

void SdlWindow::ShowMessageBox(const std::string& text, const std::string& caption) {
    WriteMessageBoxLine(text, caption);
    // The box only reads the flag, so a signal that closes it is still there for the next
    // PollEvent to turn into Close.
    if (!ShowSdlBox(text, caption, window, &g_stopSignal))
        std::fprintf(stderr, "No message box: %s\n", SDL_GetError());
}

void SdlWindow::SetIcon(const Picture& icon) {
    if (icon.Empty()) return;
    // The picture's 0xAARRGGBB words are SDL's ARGB8888.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(icon.pixels.data()), icon.width, icon.height, 32, icon.width * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return;
    // SDL takes its own copy of the icon; the surface merely borrows the picture's pixels and can
    // go at once.
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void SdlWindow::SetFullscreen(bool full) {
    if (full == fullscreen) return;
    fullscreen = full;
    if (full) {
        const SDL_Rect screen = ScreenBounds(window);
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
        if (!OnBareX11(window)) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        SDL_RaiseWindow(window);
    } else {
        // Full screen has to end first: SDL does not change the border of a full-screen window.
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowBordered(window, SDL_TRUE);
        // Size before position, as centring uses the current size: on a 1920x1080 screen at the
        // origin, 640x480 lands at 640,300.
        SDL_SetWindowSize(window, 640, 480);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window)),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window)));
    }
}

void ShowSdlMessageBox(const std::string& text, const std::string& caption) {
    WriteMessageBoxLine(text, caption);
    // Without a stop flag a signal does not close this box. The result can be ignored, as the text
    // is already on stderr.
    ShowSdlBox(text, caption, nullptr, nullptr);
}

}  // namespace plat
