#pragma once

#include <memory>
#include <string>

// What the game needs of the machine it runs on. One Platform is made at start
// (the SDL2 one, or the headless one the tests use) and handed to CGame and
// the engines; nothing else reaches the machine.
namespace plat {

class Clock;        // platform/Clock.h
class Window;       // platform/Window.h
class Display;      // platform/Display.h
class Keyboard;     // platform/Input.h
class Mouse;        // platform/Input.h
class AudioDevice;  // platform/Audio.h

class Platform {
public:
    virtual ~Platform() = default;

    virtual Clock& GetClock() = 0;

    // The borderless full-screen main window; null when it cannot be made.
    virtual std::unique_ptr<Window> CreateMainWindow(const std::string& title) = 0;
    // The 640 x 480 x 16 display on that window; null on failure.
    virtual std::unique_ptr<Display> CreateDisplay(Window& window, int width, int height, int bitsPerPixel) = 0;

    // Null when the device cannot be made.
    virtual std::unique_ptr<Keyboard> CreateKeyboard() = 0;
    virtual std::unique_ptr<Mouse> CreateMouse() = 0;

    // Null when no sound device opens: the game then runs silent.
    virtual std::unique_ptr<AudioDevice> OpenAudio(int channels, int samplesPerSecond, int bitsPerSample) = 0;

    // A modal box with one OK button where the backend can show one; always a
    // line on stderr.
    virtual void ShowMessageBox(const std::string& text, const std::string& caption) = 0;

    // 0 to 32767, like the C library's rand(); the headless one is seeded.
    virtual int Random() = 0;

    // Full path of the running program; empty when it cannot be found.
    virtual std::string ModulePath() = 0;
};

}  // namespace plat
