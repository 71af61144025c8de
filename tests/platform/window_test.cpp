// The headless window's script and message boxes, and the SDL window's
// events on SDL's dummy video driver (no screen needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <cstdlib>

#include "platform/Input.h"
#include "platform/SdlInput.h"
#include "platform/SdlWindow.h"
#include "platform/Window.h"

namespace {

using plat::WindowEvent;

TEST(HeadlessWindow, EventsComeOutInOrderWithQuitBehindThem) {
    plat::HeadlessWindow window;
    WindowEvent e;
    EXPECT_FALSE(window.PollEvent(&e));
    window.Push(WindowEvent::FocusLost);
    window.Push(WindowEvent::Minimized);
    window.PostQuit(3);
    window.Push(WindowEvent::Restored);
    const WindowEvent::Type expected[] = {WindowEvent::FocusLost, WindowEvent::Minimized, WindowEvent::Quit,
                                          WindowEvent::Restored};
    for (WindowEvent::Type type : expected) {
        ASSERT_TRUE(window.PollEvent(&e));
        EXPECT_EQ(e.type, type);
        if (type == WindowEvent::Quit) {
            EXPECT_EQ(e.code, 3);
        }
    }
    EXPECT_FALSE(window.PollEvent(&e));
    window.WaitEvent();  // returns at once
}

TEST(HeadlessWindow, MessageBoxesAreRecorded) {
    plat::HeadlessWindow window("Mopsel");
    EXPECT_EQ(window.Title(), "Mopsel");
    window.ShowMessageBox("Out of memory", "ERROR");
    window.ShowMessageBox("", "Error");
    ASSERT_EQ(window.MessageBoxes().size(), 2u);
    EXPECT_EQ(window.MessageBoxes()[0].text, "Out of memory");
    EXPECT_EQ(window.MessageBoxes()[0].caption, "ERROR");
    EXPECT_EQ(window.MessageBoxes()[1].text, "");
}

TEST(SdlWindow, AClosedTerminalIsAClose) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto window = plat::SdlWindow::Create("Mopsel");
    if (!window) GTEST_SKIP() << "no SDL dummy video driver";
    WindowEvent e;
    while (window->PollEvent(&e)) {
    }
    std::raise(SIGHUP);
    ASSERT_TRUE(window->PollEvent(&e));
    EXPECT_EQ(e.type, WindowEvent::Close);
    // The icon and the switch to a window and back go without a screen too.
    window->SetIcon(plat::Picture(32, 32, plat::Argb(200, 100, 0)));
    window->SetFullscreen(false);
    EXPECT_FALSE(window->IsFullscreen());
    window->SetFullscreen(true);
    EXPECT_TRUE(window->IsFullscreen());
}

TEST(SdlWindow, StopSignalsArriveAsOneCloseAndDevicesWork) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_EQ(plat::CreateSdlKeyboard(), nullptr);  // no video yet
    auto window = plat::SdlWindow::Create("Mopsel");
    if (!window) GTEST_SKIP() << "no SDL dummy video driver";
    EXPECT_NE(window->Handle(), nullptr);

    WindowEvent e;
    while (window->PollEvent(&e)) {
    }
    std::raise(SIGTERM);
    ASSERT_TRUE(window->PollEvent(&e));
    EXPECT_EQ(e.type, WindowEvent::Close);
    std::raise(SIGINT);  // the program is already on its way out
    while (window->PollEvent(&e)) EXPECT_NE(e.type, WindowEvent::Close);

    window->PostQuit(0);
    window->WaitEvent();  // a quit waits already: no blocking
    ASSERT_TRUE(window->PollEvent(&e));
    EXPECT_EQ(e.type, WindowEvent::Quit);

    auto keyboard = plat::CreateSdlKeyboard();
    auto mouse = plat::CreateSdlMouse();
    ASSERT_NE(keyboard, nullptr);
    ASSERT_NE(mouse, nullptr);
    plat::KeyStates keys;
    keys.fill(0x55);
    EXPECT_FALSE(keyboard->GetState(&keys));  // not acquired yet
    ASSERT_TRUE(keyboard->Acquire());
    ASSERT_TRUE(keyboard->GetState(&keys));
    for (uint8_t k : keys) EXPECT_EQ(k, 0);
    keyboard->Unacquire();
    EXPECT_FALSE(keyboard->GetState(&keys));
    plat::MouseState state;
    EXPECT_FALSE(mouse->GetState(&state));
}

// A tap shorter than a frame: pressed and let go before the game looks.
TEST(SdlWindow, ATapBetweenTwoReadsIsSeenOnce) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto window = plat::SdlWindow::Create("Mopsel");
    if (!window) GTEST_SKIP() << "no SDL dummy video driver";
    auto keyboard = plat::CreateSdlKeyboard();
    auto mouse = plat::CreateSdlMouse();
    ASSERT_TRUE(keyboard && mouse);
    ASSERT_TRUE(keyboard->Acquire());
    ASSERT_TRUE(mouse->Acquire());
    WindowEvent e;
    while (window->PollEvent(&e)) {
    }

    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.scancode = SDL_SCANCODE_SPACE;
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    for (SDL_Event* event : {&down, &up, &press, &release}) ASSERT_EQ(SDL_PushEvent(event), 1);
    while (window->PollEvent(&e)) {
    }

    // The frame after the tap sees it on every read (a frame may read twice)...
    plat::KeyStates keys{};
    plat::MouseState state;
    for (int read = 0; read < 2; ++read) {
        ASSERT_TRUE(keyboard->GetState(&keys));
        ASSERT_TRUE(mouse->GetState(&state));
        EXPECT_NE(keys[57], 0) << read;  // Space
        EXPECT_NE(state.buttons[0], 0) << read;
    }
    // ...and the next frame no longer.
    EXPECT_FALSE(window->PollEvent(&e));
    ASSERT_TRUE(keyboard->GetState(&keys));
    ASSERT_TRUE(mouse->GetState(&state));
    EXPECT_EQ(keys[57], 0);
    EXPECT_EQ(state.buttons[0], 0);
}

}  // namespace
