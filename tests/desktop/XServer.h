#pragma once

#include <string>
#include <utility>

#include "platform/SdlPlatform.h"

struct SDL_Window;

// An Xvfb of its own for a test, on a display number it picks itself (tests
// run side by side), gone with the object; and what a test does on it from
// its own connection, as another program would.
namespace xtest {

class XServer {
public:
    XServer(int width, int height);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool Ok() const { return display != nullptr; }
    // Why there is none.
    const std::string& Why() const { return why; }
    // ":<n>", for DISPLAY.
    const std::string& Name() const { return name; }
    // Points this process, and the programs it starts, at this server,
    // with SDL's own video driver and no sound device.
    void ServeThisProcess() const;

    // The screen's pixel at (x, y), 0xRRGGBB.
    unsigned Pixel(int x, int y) const;
    // XTest: the pointer to (x, y) of the screen, and the left button.
    void MovePointer(int x, int y) const;
    void Button(bool down) const;
    // The real size of an SDL window's X11 window, as the server has it.
    bool WindowSize(SDL_Window* window, int* width, int* height) const;
    // Destroys an SDL window's X11 window.
    void DestroyWindow(SDL_Window* window) const;
    // Grabs the keyboard for this connection and lets it go again at once:
    // true when nobody else held it.
    bool CanGrabKeyboard() const;
    // XTest: the key of an X keysym (X11/keysymdef.h) down or up.
    void Key(unsigned long keysym, bool down) const;
    // What a window manager sends when the player closes a window.
    void AskToClose(SDL_Window* window) const;
    // Makes a window, destroys it and then sends it an event, as a sender
    // that came too late would; waits for the server's answer.
    void SendToAGoneWindow() const;
    // Names a window of this connection on the root as a window manager
    // names its own, so programs believe one runs.
    void AnnounceWindowManager() const;

private:
    int pid = -1;
    std::string name;
    std::string why;
    void* display = nullptr;  // the X11 Display
};

// The real platform with the program in a directory of the test's own.
class DirPlatform : public plat::SdlPlatform {
public:
    explicit DirPlatform(std::string dir) : dir(std::move(dir)) {}
    std::string ModulePath() override { return dir + "mopsel"; }

private:
    std::string dir;
};

}  // namespace xtest
