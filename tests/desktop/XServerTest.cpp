// The game on a real X server without a window manager: Xvfb, started here
// at the screen sizes a player has. The window must cover the screen, the
// picture stand scaled, centred and letterboxed where the screen shows it,
// an absolute pointer (XTest) move the hand, and a window destroyed by
// another program end the game the ordinary way. Skipped, saying why, where
// no X server can be started.
#include <gtest/gtest.h>

#include <SDL.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
#include "platform/Display.h"
#include "platform/SdlDisplay.h"
#include "platform/SdlPlatform.h"
#include "platform/SdlRenderer.h"
#include "platform/SdlWindow.h"
#include "platform/SdlX11Watch.h"
#include "platform/Surface16.h"
#include "screens/GameState.h"
#include "shell/Game.h"
#include "shell/Shell.h"
#include "support/Harness.h"
#include "XServer.h"

namespace fs = std::filesystem;

namespace {

using TestPlatform = xtest::DirPlatform;

class OnXServer : public testing::Test {
protected:
    // Starts the game on a fresh X server of that size; false (and the test
    // skipped) when there is none.
    bool Start(int width, int height) {
        server = std::make_unique<xtest::XServer>(width, height);
        if (!server->Ok()) return false;
        server->ServeThisProcess();
        dir = harness::MakeTempDir();
        EXPECT_TRUE(harness::CopyGameData(dir));
        platform = std::make_unique<TestPlatform>(dir);
        program = std::make_unique<CProgram>(*platform);
        EXPECT_EQ(program->Start(), CProgram::kRunning);
        return true;
    }
    void TearDown() override {
        program.reset();
        platform.reset();
        server.reset();
        if (!dir.empty()) harness::RemoveTree(dir);
    }

    // Runs the message loop until done() or the time is up.
    bool RunUntil(const std::function<bool()>& done, int milliseconds = 3000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            if (program->RunPass(false) == CProgram::Pass::Ended) return done();
            if (!game().IsActive()) SDL_Delay(1);
        }
        return done();
    }
    void RunFrames(int n) {
        for (int frames = 0; frames < n && !program->HasEnded();)
            if (program->RunPass(false) == CProgram::Pass::Frame) ++frames;
    }

    CGame& game() { return *program->Game(); }
    // The hand stands on picture pixel (x, y).
    bool HandAt(int x, int y) {
        POINT hand{};
        game().input->GetCursorPos(&hand);
        return hand.x == x && hand.y == y;
    }
    // Where the centre of picture pixel (x, y) stands on the screen.
    POINT OnScreen(const RECT& box, int x, int y) const {
        const int64_t bw = box.right - box.left, bh = box.bottom - box.top;
        return POINT{box.left + static_cast<int>((2 * x + 1) * bw / 1280),
                     box.top + static_cast<int>((2 * y + 1) * bh / 960)};
    }
    // The back buffer's pixel as 0xRRGGBB.
    uint32_t Drawn(int x, int y) {
        return plat::ArgbFromRgb565(game().graphics->GetBackBuffer()->Pixel(x, y)) & 0xFFFFFF;
    }
    static bool Near(uint32_t a, uint32_t b) {
        for (int shift : {0, 8, 16}) {
            const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
            if (d < -8 || d > 8) return false;
        }
        return true;
    }
    // The picture pixel (x, y) as the screen shows it matches what was drawn.
    void ExpectShown(const RECT& box, int x, int y) {
        const POINT p = OnScreen(box, x, y);
        EXPECT_TRUE(Near(server->Pixel(p.x, p.y), Drawn(x, y)))
            << "picture (" << x << ", " << y << ") at screen (" << p.x << ", " << p.y << "): shows " << std::hex
            << server->Pixel(p.x, p.y) << ", drawn " << Drawn(x, y);
    }

    void CoversTheScreenAndFollowsThePointer(int width, int height);

    std::unique_ptr<xtest::XServer> server;
    std::string dir;
    std::unique_ptr<TestPlatform> platform;
    std::unique_ptr<CProgram> program;
};

constexpr uint32_t kHoverYellow = 0xFFEC3C;  // the hover frame's colour

void OnXServer::CoversTheScreenAndFollowsThePointer(int width, int height) {
    if (!Start(width, height)) GTEST_SKIP() << server->Why();
    ASSERT_FALSE(program->HasEnded());
    RunFrames(3);
    const RECT box = plat::LetterboxRect(width, height, 640, 480);

    // The window as the X server has it, not as it was asked to be.
    int w = 0;
    int h = 0;
    ASSERT_TRUE(server->WindowSize(dynamic_cast<plat::SdlWindow*>(program->Window())->Handle(), &w, &h));
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    auto* display = dynamic_cast<plat::SdlDisplay*>(game().graphics->GetDisplay());
    ASSERT_NE(display, nullptr);
    const RECT output = display->OutputRect();
    EXPECT_EQ(output.left, box.left);
    EXPECT_EQ(output.right, box.right);
    EXPECT_EQ(output.bottom, box.bottom);
    if (std::getenv(plat::kRendererVariable) == nullptr) {
        EXPECT_EQ(display->RendererName(), "software") << "no GPU under Xvfb";
    }

    // The main menu where the screen shows it: a pixel of the Exit button,
    // not lit, and the black bars where the picture leaves the screen.
    ExpectShown(box, 324, 375);
    ExpectShown(box, 301, 375);
    EXPECT_FALSE(Near(Drawn(301, 375), kHoverYellow));
    if (box.left > 0) {
        EXPECT_EQ(server->Pixel(box.left / 2, height / 2), 0u);
    }

    // An absolute pointer over Exit: the hand follows, the hover frame lights.
    const POINT exit = OnScreen(box, 324, 375);
    server->MovePointer(exit.x, exit.y);
    ASSERT_TRUE(RunUntil([&] { return HandAt(324, 375); })) << "the hand never reached Exit";
    RunFrames(2);
    EXPECT_EQ(game().cursorOverHotSpot, 1);
    EXPECT_TRUE(Near(Drawn(301, 375), kHoverYellow));
    ExpectShown(box, 301, 375);

    // New game by a click there: the status bar where the screen shows it.
    const POINT newGame = OnScreen(box, 326, 276);
    server->MovePointer(newGame.x, newGame.y);
    ASSERT_TRUE(RunUntil([&] { return HandAt(326, 276); }));
    server->Button(true);
    ASSERT_TRUE(RunUntil([&] { return game().state == StatePlay; })) << "no new game";
    server->Button(false);
    RunFrames(3);
    ExpectShown(box, 320, 5);
    ExpectShown(box, 40, 20);
    ExpectShown(box, 620, 30);
}

TEST_F(OnXServer, At1024x768TheWindowCoversTheScreenAndThePointerMovesTheHand) {
    CoversTheScreenAndFollowsThePointer(1024, 768);
}

TEST_F(OnXServer, At1920x1080ThePictureStandsCentredBetweenBars) { CoversTheScreenAndFollowsThePointer(1920, 1080); }

// Without a window manager nobody answers a full-screen request, and SDL
// waits 100 ms for the answer: the window covers the screen by its own
// bounds instead. Where one runs, full screen is asked for as ever.
TEST(XServerWindow, FullScreenIsAskedForOnlyWhereAWindowManagerRuns) {
    for (const bool manager : {false, true}) {
        SCOPED_TRACE(manager ? "with a window manager" : "bare");
        xtest::XServer server(1024, 768);
        if (!server.Ok()) GTEST_SKIP() << server.Why();
        if (manager) server.AnnounceWindowManager();
        server.ServeThisProcess();
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<plat::SdlWindow> window = plat::SdlWindow::Create("Mopsel");
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(plat::OnBareX11(window->Handle()), !manager);
        const bool asked = (SDL_GetWindowFlags(window->Handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        EXPECT_EQ(asked, manager);
        int w = 0;
        int h = 0;
        ASSERT_TRUE(server.WindowSize(window->Handle(), &w, &h));
        EXPECT_EQ(w, 1024);
        EXPECT_EQ(h, 768);
        // The wait was a fixed 100 ms or more; the rest is a few requests.
        if (!manager) {
            EXPECT_LT(ms, 80.0) << "the window took " << ms << " ms";
        }
    }
}

TEST_F(OnXServer, AWindowDestroyedByAnotherProgramEndsTheGameTheOrdinaryWay) {
    if (!Start(800, 600)) GTEST_SKIP() << server->Why();
    RunFrames(2);
    auto* window = dynamic_cast<plat::SdlWindow*>(program->Window());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(fs::is_directory(dir + "cache1"));
    server->DestroyWindow(window->Handle());
    ASSERT_TRUE(RunUntil([&] { return program->HasEnded(); })) << "the game went on without its window";
    EXPECT_EQ(program->ExitCode(), 0);
    EXPECT_FALSE(fs::exists(dir + "cache1"));
    EXPECT_FALSE(fs::exists(dir + "cache2"));
    program.reset();  // the window's end, with the X errors a dead window brings
}

// An event sent to a window that is already gone (SDL's wake-up for its
// event wait, aimed at a message box just closed) is no error that ends the
// game: it runs on with its own window.
TEST_F(OnXServer, AnEventSentToAWindowAlreadyGoneLeavesTheGameRunning) {
    if (!Start(800, 600)) GTEST_SKIP() << server->Why();
    RunFrames(2);
    server->SendToAGoneWindow();
    RunFrames(3);
    EXPECT_FALSE(program->HasEnded());
}

// The keyboard is shared as any program's: the game reads it while it has
// the focus, and another program can still take it.
TEST_F(OnXServer, TheGameTakesKeysWhileFocusedAndLeavesTheKeyboardUngrabbed) {
    if (!Start(800, 600)) GTEST_SKIP() << server->Why();
    RunFrames(3);
    EXPECT_TRUE(server->CanGrabKeyboard()) << "the game holds the keyboard";
    constexpr uint32_t kSpace = 57;
    server->Key(XK_space, true);
    EXPECT_TRUE(RunUntil([&] { return game().input->IsKeyDown(kSpace) != 0; })) << "Space never reached the game";
    server->Key(XK_space, false);
    EXPECT_TRUE(RunUntil([&] { return game().input->IsKeyDown(kSpace) == 0; }));
    RunFrames(2);
    EXPECT_TRUE(server->CanGrabKeyboard()) << "the game took the keyboard later";
}

TEST_F(OnXServer, AWindowManagersCloseEndsTheGameTheOrdinaryWay) {
    if (!Start(800, 600)) GTEST_SKIP() << server->Why();
    RunFrames(2);
    auto* window = dynamic_cast<plat::SdlWindow*>(program->Window());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(fs::is_directory(dir + "cache1"));
    server->AskToClose(window->Handle());
    ASSERT_TRUE(RunUntil([&] { return program->HasEnded(); })) << "the game did not end on its close";
    EXPECT_EQ(program->ExitCode(), 0);
    EXPECT_FALSE(fs::exists(dir + "cache1"));
}

}  // namespace

namespace {

TEST_F(OnXServer, ToggleFullscreenMakesA640x480WindowAndCoversTheScreenAgain) {
    if (!Start(1024, 768)) GTEST_SKIP() << server->Why();
    RunFrames(2);
    auto* window = dynamic_cast<plat::SdlWindow*>(program->Window());
    ASSERT_NE(window, nullptr);
    const int images = game().graphics->GetImageCount();

    ASSERT_EQ(game().ToggleFullscreen(), 1);
    RunFrames(3);
    int w = 0;
    int h = 0;
    ASSERT_TRUE(server->WindowSize(window->Handle(), &w, &h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    auto* display = dynamic_cast<plat::SdlDisplay*>(game().graphics->GetDisplay());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->OutputRect().right, 640);
    EXPECT_EQ(game().graphics->GetImageCount(), images);

    ASSERT_EQ(game().ToggleFullscreen(), 1);
    RunFrames(3);
    ASSERT_TRUE(server->WindowSize(window->Handle(), &w, &h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    display = dynamic_cast<plat::SdlDisplay*>(game().graphics->GetDisplay());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->OutputRect().right, 1024);
    EXPECT_EQ(display->OutputRect().bottom, 768);
    ExpectShown(plat::LetterboxRect(1024, 768, 640, 480), 324, 375);
}

}  // namespace

namespace {

TEST(XServerGl, AnXServerWithoutGpuHasAGlThatDrawsOnTheCpu) {
    xtest::XServer server(640, 480);
    if (!server.Ok()) GTEST_SKIP() << server.Why();
    server.ServeThisProcess();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const std::string gl = plat::ProbeGlRenderer();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (gl.empty()) GTEST_SKIP() << "no GL on this X server";
    EXPECT_TRUE(plat::IsSoftwareRasterizer(gl)) << gl;
}

}  // namespace
