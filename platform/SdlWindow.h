#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/Window.h"

struct SDL_Window;

namespace plat {

// The borderless SDL window over the whole screen it is on, sized to the
// screen by the program itself (without a window manager nobody else would),
// with the system cursor hidden (the game draws its own). The keyboard is
// read while the window has the focus and never grabbed, so the desktop's
// own keys and other programs keep it. SIGINT, SIGTERM and SIGHUP
// arrive as Close events, and so does the window's destruction by another
// program.
class SdlWindow : public Window {
public:
    // Null when the video subsystem or the window cannot be made.
    static std::unique_ptr<SdlWindow> Create(const std::string& title);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // For the SDL display; the window stays this object's.
    SDL_Window* Handle() const { return window; }

    bool PollEvent(WindowEvent* event) override;
    void WaitEvent() override;
    void PostQuit(int code) override { quits.push_back(code); }
    void ShowMessageBox(const std::string& text, const std::string& caption) override;
    void SetIcon(const Picture& icon) override;
    void SetFullscreen(bool fullscreen) override;
    bool IsFullscreen() const override { return fullscreen; }

private:
    SdlWindow() = default;

    SDL_Window* window = nullptr;
    bool fullscreen = true;
    std::deque<int> quits;
    bool closeSent = false;  // one Close per run: SDL may report it twice
};

// A message box without an owner window, where SDL can show one; always a
// line on stderr.
void ShowSdlMessageBox(const std::string& text, const std::string& caption);

}  // namespace plat
