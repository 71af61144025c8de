#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/Window.h"

struct SDL_Window;

namespace plat {

// The borderless full-screen-desktop SDL window, with the keyboard grabbed
// so that Left Alt and Tab reach the game and the system cursor hidden (the
// game draws its own). SIGINT and SIGTERM arrive as Close events.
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

private:
    SdlWindow() = default;

    SDL_Window* window = nullptr;
    std::deque<int> quits;
    bool closeSent = false;  // one Close per run: SDL may report it twice
};

// A message box without an owner window, where SDL can show one; always a
// line on stderr.
void ShowSdlMessageBox(const std::string& text, const std::string& caption);

}  // namespace plat
