#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/Platform.h"

struct SDL_Window;

// The real machine: an SDL2 window and display, SDL keyboard and mouse, the
// SDL sound device, the monotonic clock.
namespace plat {

class SdlPlatform : public Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;

    Clock& GetClock() override { return clock; }
    std::unique_ptr<Window> CreateMainWindow(const std::string& title) override;
    // window must be the one CreateMainWindow made.
    std::unique_ptr<Display> CreateDisplay(Window& window, int width, int height, int bitsPerPixel) override;
    std::unique_ptr<Keyboard> CreateKeyboard() override;
    std::unique_ptr<Mouse> CreateMouse() override;
    std::unique_ptr<AudioDevice> OpenAudio(int channels, int samplesPerSecond, int bitsPerSample) override;
    void ShowMessageBox(const std::string& text, const std::string& caption) override;
    int Random() override;
    std::string ModulePath() override;

private:
    MonotonicClock clock;
    SDL_Window* mainWindow = nullptr;  // the pointer is mapped through its letterbox
    uint32_t randomState;
};

}  // namespace plat
