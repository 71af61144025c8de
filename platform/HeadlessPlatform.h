#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/Window.h"

// The platform of the tests: a fake clock, a scripted window, keyboard and
// mouse, a display that keeps the last frame and a sound device that logs its
// calls. The devices it hands out stay readable here after the game has let
// them go (the sound log after the shutdown, for example).
namespace plat {

class HeadlessPlatform : public Platform {
public:
    struct Options {
        bool window = true;    // false: the main window cannot be made
        bool display = true;   // false: the display cannot be made
        bool keyboard = true;  // false: no keyboard device
        bool mouse = true;     // false: no mouse device
        bool audio = true;     // false: no sound device opens
        std::string modulePath = "/mopsel/mopsel";  // empty: the path cannot be found
        uint32_t seed = 1;     // of Random
    };

    HeadlessPlatform();
    explicit HeadlessPlatform(Options options);
    ~HeadlessPlatform() override;

    Clock& GetClock() override { return clock; }
    std::unique_ptr<Window> CreateMainWindow(const std::string& title) override;
    std::unique_ptr<Display> CreateDisplay(Window& window, int width, int height, int bitsPerPixel) override;
    std::unique_ptr<Keyboard> CreateKeyboard() override;
    std::unique_ptr<Mouse> CreateMouse() override;
    std::unique_ptr<AudioDevice> OpenAudio(int channels, int samplesPerSecond, int bitsPerSample) override;
    void ShowMessageBox(const std::string& text, const std::string& caption) override;
    int Random() override;
    std::string ModulePath() override { return options.modulePath; }

    FakeClock& GetFakeClock() { return clock; }
    // The last of each that was handed out; null before. The window lives as
    // long as its owner keeps it, the others as long as this platform.
    HeadlessWindow* GetWindow() const { return window; }
    HeadlessDisplay* GetDisplay() const { return display.get(); }
    HeadlessKeyboard* GetKeyboard() const { return keyboard.get(); }
    HeadlessMouse* GetMouse() const { return mouse.get(); }
    HeadlessAudioDevice* GetAudio() const { return audio.get(); }
    // Boxes shown without an owner window.
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes; }

private:
    Options options;
    FakeClock clock;
    uint32_t randomState;
    HeadlessWindow* window = nullptr;
    std::shared_ptr<HeadlessDisplay> display;
    std::shared_ptr<HeadlessKeyboard> keyboard;
    std::shared_ptr<HeadlessMouse> mouse;
    std::shared_ptr<HeadlessAudioDevice> audio;
    std::vector<MessageBoxRecord> boxes;
};

// The C library's rand() as the game knew it: 0 to 32767 from a 32-bit state.
int NextRandom(uint32_t* state);

}  // namespace plat
