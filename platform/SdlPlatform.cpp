/*
 * Hands out the SDL window, display, keyboard, mouse and sound device behind the platform
 * interface, and adds random numbers and the program's path. The main window comes first: its
 * handle is remembered for the mouse, and the display draws into the window it is given.
 */
#include "platform/SdlPlatform.h"

#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/HeadlessPlatform.h"
#include "platform/SdlDisplay.h"
#include "platform/SdlInput.h"
#include "platform/SdlWindow.h"

namespace plat {

SdlPlatform::SdlPlatform() : randomState(1) {}

SdlPlatform::~SdlPlatform() = default;

std::unique_ptr<Window> SdlPlatform::CreateMainWindow(const std::string& title) {
    std::unique_ptr<SdlWindow> window = SdlWindow::Create(title);
    // The handle is only borrowed. When creation fails it is null, and a mouse made then follows
    // whichever window has the pointer's focus.
    mainWindow = window ? window->Handle() : nullptr;
    return window;
}

std::unique_ptr<Display> SdlPlatform::CreateDisplay(Window& window, int width, int height, int bitsPerPixel) {
    auto* sdlWindow = dynamic_cast<SdlWindow*>(&window);
    // Another kind of Window, or a depth other than 16 bits, gives null before SDL is touched.
    if (sdlWindow == nullptr || bitsPerPixel != 16) return nullptr;
    return SdlDisplay::Create(sdlWindow->Handle(), width, height);
}

std::unique_ptr<Keyboard> SdlPlatform::CreateKeyboard() { return CreateSdlKeyboard(); }

std::unique_ptr<Mouse> SdlPlatform::CreateMouse() { return CreateSdlMouse(mainWindow, 640, 480); }

std::unique_ptr<AudioDevice> SdlPlatform::OpenAudio(int channels, int samplesPerSecond, int bitsPerSample) {
    return OpenSdlAudio(channels, samplesPerSecond, bitsPerSample);
}

void SdlPlatform::ShowMessageBox(const std::string& text, const std::string& caption) {
    ShowSdlMessageBox(text, caption);
}

// Seeded like the C library's rand() before any srand: the game never seeds it.
int SdlPlatform::Random() { return NextRandom(&randomState); }

std::string SdlPlatform::ModulePath() { return plat::ModulePath(); }

}  // namespace plat
