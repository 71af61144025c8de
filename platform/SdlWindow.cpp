#include "platform/SdlWindow.h"

#include <SDL.h>
#include <signal.h>

#include <cstdio>
#include <csignal>

namespace plat {

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;
struct sigaction g_oldInt;
struct sigaction g_oldTerm;
int g_windows = 0;  // windows holding the handlers

extern "C" void OnStopSignal(int) { g_stopSignal = 1; }

void InstallStopHandlers() {
    if (g_windows++ > 0) return;
    g_stopSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &g_oldInt);
    sigaction(SIGTERM, &action, &g_oldTerm);
}

void RemoveStopHandlers() {
    if (--g_windows > 0) return;
    sigaction(SIGINT, &g_oldInt, nullptr);
    sigaction(SIGTERM, &g_oldTerm, nullptr);
}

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
    SDL_Window* handle = SDL_CreateWindow(title.c_str(), 0, 0, 640, 480,
                                          SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
    if (handle == nullptr) {
        std::fprintf(stderr, "No window: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<SdlWindow> result(new SdlWindow());
    result->window = handle;
    SDL_SetWindowKeyboardGrab(handle, SDL_TRUE);
    SDL_ShowCursor(SDL_DISABLE);
    SDL_RaiseWindow(handle);
    InstallStopHandlers();
    return result;
}

SdlWindow::~SdlWindow() {
    RemoveStopHandlers();
    SDL_DestroyWindow(window);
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
        if (!Translate(e, &out)) continue;
        if (out.type == WindowEvent::Close) {
            if (closeSent) continue;
            closeSent = true;
        }
        *event = out;
        return true;
    }
    if (!quits.empty()) {
        *event = WindowEvent{WindowEvent::Quit, quits.front()};
        quits.pop_front();
        return true;
    }
    return false;
}

void SdlWindow::WaitEvent() {
    // A signal does not wake SDL's wait, so look at the flag now and then.
    while (quits.empty() && !g_stopSignal) {
        if (SDL_WaitEventTimeout(nullptr, 100) == 1) return;
    }
}

void SdlWindow::ShowMessageBox(const std::string& text, const std::string& caption) {
    WriteMessageBoxLine(text, caption);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption.c_str(), text.c_str(), window);
}

void ShowSdlMessageBox(const std::string& text, const std::string& caption) {
    WriteMessageBoxLine(text, caption);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption.c_str(), text.c_str(), nullptr);
}

}  // namespace plat
