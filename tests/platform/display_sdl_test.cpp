/*
 * Drives the SDL display against a dummy video driver and compares what lands in the window with
 * the 16-bit frame handed to Present. The fixture starts video and opens a window of the size its
 * virtual methods give; a test makes a display on that window, presents a frame and reads the
 * pixels back through Screen. Painting the window white between two presents shows which pixels
 * the display really wrote, as anything still white was not sent. The parameterised tests repeat
 * this for drawing into the window surface and through a texture, and the tests at the end check
 * how a renderer is chosen by name, without a window.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/SdlDisplay.h"
#include "platform/SdlRenderer.h"

namespace {

// SDL's dummy video driver: a window without a screen, drawn by the
// software renderer.
class DummyVideo : public ::testing::Test {
protected:
    // The driver hint has to be set before SDL_InitSubSystem, which picks the driver. GTEST_SKIP
    // returns from SetUp, and the test body is then not run.
    void SetUp() override {
        if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video already started by another test";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        window = SDL_CreateWindow("Mopsel", 0, 0, WindowWidth(), WindowHeight(), SDL_WINDOW_BORDERLESS);
        if (window == nullptr) GTEST_SKIP() << SDL_GetError();
    }
    // Runs after a skipped SetUp too, so the window may still be null. The window goes before the
    // video subsystem it belongs to; displays are locals of the test bodies and are already gone
    // by then.
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Called from SetUp and not from a constructor, so the overrides in derived fixtures take
    // effect. 800 by 600 has the 4:3 shape of the 640 by 480 frames, at 1.25 times their size.
    virtual int WindowWidth() const { return 800; }
    virtual int WindowHeight() const { return 600; }
    SDL_Window* window = nullptr;
};

using Way = plat::SdlDisplay::Way;

// What the window shows: its surface, which SDL's software renderer draws
// into too, as 0xRRGGBB values.
std::vector<uint32_t> Screen(SDL_Window* window, int* w = nullptr, int* h = nullptr) {
    // Fetched anew at each call, since resizing the window makes SDL replace its surface. Without
    // a surface the result is empty and w and h keep their values.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return {};
    std::vector<uint32_t> pixels(static_cast<size_t>(surface->w) * surface->h);
    // The surface's pitch may be longer than its pixels need; the result is packed, so pixel (x,
    // y) is found at y * width + x.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGB888, pixels.data(), surface->w * 4);
    // The top byte of RGB888 carries no colour, so it is cleared before values are compared.
    for (uint32_t& p : pixels) p &= 0xFFFFFF;
    if (w) *w = surface->w;
    if (h) *h = surface->h;
    return pixels;
}

// Paints the whole window white behind the display's back.
void Scribble(SDL_Window* window) {
    // Nothing is pushed to the screen here: Screen reads this same surface, so the white is
    // visible to the tests at once.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
}

// Drops the alpha byte, to match the values Screen returns.
uint32_t Rgb(uint16_t v) { return plat::ArgbFromRgb565(v) & 0xFFFFFF; }

// A frame whose every pixel differs from its neighbours.
std::unique_ptr<plat::Surface16> Pattern() {
    // The cast wraps at 65536: pixel 9363 gives 65541 and so holds 5. The pixel one row below
    // differs by 640 * 7 = 4480, so neighbours differ downwards as well.
    auto frame = plat::Surface16::Create(640, 480);
    for (int i = 0; i < 640 * 480; ++i) frame->SetPixel(i % 640, i / 640, static_cast<uint16_t>(i * 7));
    return frame;
}

// The window is larger than the frame here, so Width and Height must report the size given to
// Create and not the window's.
TEST_F(DummyVideo, PresentsFramesOfItsOwnSizeOnly) {
    auto display = plat::SdlDisplay::Create(window, 640, 480);
    ASSERT_TRUE(display);
    EXPECT_EQ(display->Width(), 640);
    EXPECT_EQ(display->Height(), 480);
    auto frame = plat::Surface16::Create(640, 480);
    frame->Fill(nullptr, 0xF800);
    EXPECT_TRUE(display->Present(*frame));
    auto wrong = plat::Surface16::Create(320, 240);
    EXPECT_FALSE(display->Present(*wrong));
}

// The name becomes the end of the test's name, as in Ways/DummyVideoWide.BarsStayBlack/Window;
// gtest needs it unique and made of letters, digits or underscores.
std::string WayName(const ::testing::TestParamInfo<Way>& info) {
    return info.param == Way::WindowSurface ? "Window" : "Texture";
}

// Both ways to the screen, on a window of the frame's size.
class DummyVideoBothWays : public DummyVideo, public ::testing::WithParamInterface<Way> {
protected:
    // At the frame's own size there are no bars and no scaling, so a frame pixel and its screen
    // pixel share one index.
    int WindowWidth() const override { return 640; }
    int WindowHeight() const override { return 480; }
};

TEST_P(DummyVideoBothWays, ShowsEverySixteenBitValueAsTheReferenceWidensIt) {
    auto display = plat::SdlDisplay::Create(window, 640, 480, GetParam());
    ASSERT_TRUE(display);
    EXPECT_EQ(display->DrawsIntoWindow(), GetParam() == Way::WindowSurface);
    // Converted to the window's own format: SDL converts nothing again.
    const uint32_t format = SDL_GetWindowPixelFormat(window);
    // Has to hold before the next line dereferences the result; an unsupported format fails here
    // with its name.
    ASSERT_TRUE(plat::LayoutOfSdlFormat(format)) << SDL_GetPixelFormatName(format);
    EXPECT_EQ(display->ScreenLayout(), *plat::LayoutOfSdlFormat(format));
    // Every value at least four times, scattered (7 is odd, so i * 7 takes each).
    const auto frame = Pattern();
    ASSERT_TRUE(display->Present(*frame));
    const std::vector<uint32_t> shown = Screen(window);
    // Guards the indexing below against an empty or short result.
    ASSERT_EQ(shown.size(), 640u * 480u);
    for (int i = 0; i < 640 * 480; ++i)
        ASSERT_EQ(shown[static_cast<size_t>(i)], Rgb(frame->Pixel(i % 640, i / 640))) << "at " << i % 640 << "," << i / 640;
}

// Each step paints the window white, changes one thing and presents again; the steps build on each
// other, so their order matters.
TEST_P(DummyVideoBothWays, SendsOnlyWhatChangedUntilTheWindowSystemLosesTheScreen) {
    auto display = plat::SdlDisplay::Create(window, 640, 480, GetParam());
    ASSERT_TRUE(display);
    auto frame = Pattern();
    ASSERT_TRUE(display->Present(*frame));

    // The same frame again sends nothing: what was painted behind the
    // display's back stays.
    Scribble(window);
    ASSERT_TRUE(display->Present(*frame));
    // The frame holds 0x70C0 at this spot, so white can only be the paint.
    EXPECT_EQ(Screen(window)[240 * 640 + 320], 0xFFFFFFu);

    // A changed row is sent; in software nothing else is drawn.
    frame->SetPixel(5, 100, 0x001F);
    ASSERT_TRUE(display->Present(*frame));
    std::vector<uint32_t> shown = Screen(window);
    EXPECT_EQ(shown[100 * 640 + 5], Rgb(0x001F));
    if (display->DrawsIntoWindow()) {
        // Only pixel 5 of row 100 changed, yet pixel 300 is restored: rows are sent whole.
        EXPECT_EQ(shown[100 * 640 + 300], Rgb(frame->Pixel(300, 100))) << "the whole row";
        EXPECT_EQ(shown[300 * 640 + 300], 0xFFFFFFu) << "a row that did not change";
    }

    // The window's contents lost: the next frame is sent whole.
    Scribble(window);
    // No event loop runs between the push and Present, so the display has to notice the event by
    // itself.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&exposed);
    ASSERT_TRUE(display->Present(*frame));
    shown = Screen(window);
    EXPECT_EQ(shown[300 * 640 + 300], Rgb(frame->Pixel(300, 300)));
    EXPECT_EQ(shown[0], Rgb(frame->Pixel(0, 0)));

    // Another window's event changes nothing.
    Scribble(window);
    // An ID that is not this window's.
    exposed.window.windowID += 1000;
    SDL_PushEvent(&exposed);
    ASSERT_TRUE(display->Present(*frame));
    EXPECT_EQ(Screen(window)[0], 0xFFFFFFu);

    // A cleared screen shows the frame again at the next present.
    display->Clear();
    // Read before the next Present: Clear itself blackens the window.
    EXPECT_EQ(Screen(window)[0], 0u);
    ASSERT_TRUE(display->Present(*frame));
    EXPECT_EQ(Screen(window)[0], Rgb(frame->Pixel(0, 0)));
    // Drops the pushed events, so none is left in SDL's queue for later.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

INSTANTIATE_TEST_SUITE_P(Ways, DummyVideoBothWays, ::testing::Values(Way::WindowSurface, Way::Texture),
                         WayName);

// Five screen pixels show four frame pixels: columns 0 to 4 take x * 640 / 800 = 0, 0, 1, 2, 3,
// and column 5 takes 4. The division rounds down, and the display must agree with it at each
// pixel.
TEST_F(DummyVideo, ScaledIntoTheWindowEachScreenPixelShowsItsNearestFramePixel) {
    auto display = plat::SdlDisplay::Create(window, 640, 480, Way::WindowSurface);
    ASSERT_TRUE(display);
    const auto frame = Pattern();
    ASSERT_TRUE(display->Present(*frame));
    int w = 0, h = 0;
    const std::vector<uint32_t> shown = Screen(window, &w, &h);
    ASSERT_EQ(w, 800);
    ASSERT_EQ(h, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            ASSERT_EQ(shown[static_cast<size_t>(y) * 800 + x], Rgb(frame->Pixel(x * 640 / 800, y * 480 / 600)))
                << "at " << x << "," << y;
}

TEST_F(DummyVideo, AResizedWindowGetsTheWholeFrameInItsNewLetterbox) {
    auto display = plat::SdlDisplay::Create(window, 640, 480, Way::WindowSurface);
    ASSERT_TRUE(display);
    auto frame = plat::Surface16::Create(640, 480);
    frame->Fill(nullptr, 0xFFFF);
    ASSERT_TRUE(display->Present(*frame));
    SDL_SetWindowSize(window, 1000, 480);
    Scribble(window);  // the new surface, white where the bars must be black
    // The frame has not changed since the last present, so only the new window size can make the
    // display send it and paint the bars.
    ASSERT_TRUE(display->Present(*frame));
    int w = 0, h = 0;
    const std::vector<uint32_t> shown = Screen(window, &w, &h);
    ASSERT_EQ(w, 1000);
    // The height allows a scale of 1, which leaves (1000 - 640) / 2 = 180 columns on each side.
    EXPECT_EQ(display->OutputRect().left, 180);
    EXPECT_EQ(shown[240 * 1000 + 10], 0u);          // left bar
    EXPECT_EQ(shown[240 * 1000 + 990], 0u);         // right bar
    EXPECT_EQ(shown[240 * 1000 + 500], 0xFFFFFFu);  // the frame
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// Wider than 4:3: the frame leaves bars at the sides.
class DummyVideoWide : public DummyVideo, public ::testing::WithParamInterface<Way> {
protected:
    int WindowWidth() const override { return 1000; }
    int WindowHeight() const override { return 480; }
};

TEST_P(DummyVideoWide, BarsStayBlack) {
    auto display = plat::SdlDisplay::Create(window, 640, 480, GetParam());
    ASSERT_TRUE(display);
    // The whole window white first, so only the display makes the bars black.
    Scribble(window);
    auto frame = plat::Surface16::Create(640, 480);
    frame->Fill(nullptr, 0xFFFF);
    ASSERT_TRUE(display->Present(*frame));
    const std::vector<uint32_t> shown = Screen(window);
    ASSERT_EQ(shown.size(), 1000u * 480u);
    EXPECT_EQ(shown[240 * 1000 + 10], 0u);          // left bar
    EXPECT_EQ(shown[240 * 1000 + 990], 0u);         // right bar
    EXPECT_EQ(shown[240 * 1000 + 500], 0xFFFFFFu);  // the frame
}

INSTANTIATE_TEST_SUITE_P(Ways, DummyVideoWide, ::testing::Values(Way::WindowSurface, Way::Texture),
                         WayName);

TEST_F(DummyVideo, AFrameFillingTheRenderersOutputNeedsNoClear) {
    auto display = plat::SdlDisplay::Create(window, 640, 480, Way::Texture);
    ASSERT_TRUE(display);
    // SDL_GetRenderer finds a renderer only if the window has one, hence the texture way. Its 800
    // by 600 output has the frame's shape, so the scaled frame leaves no bar to clear.
    EXPECT_TRUE(plat::FrameCoversOutput(SDL_GetRenderer(window), 640, 480));
}

TEST_F(DummyVideo, WithoutAGpuTheFramesGoStraightIntoTheWindowsLetterbox) {
    ::unsetenv(plat::kRendererVariable);
    // No way is passed, so Create chooses; the variable is removed first because a value from the
    // caller's environment could change that choice.
    auto display = plat::SdlDisplay::Create(window, 640, 480);
    ASSERT_TRUE(display);
    EXPECT_TRUE(display->DrawsIntoWindow());
    EXPECT_EQ(display->RendererName(), "software");
    const RECT box = display->OutputRect();
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 800);
    EXPECT_EQ(box.bottom, 600);
    display->WaitFrame();
}

TEST_F(DummyVideo, AnUnknownRendererAskedForFallsBackToSoftware) {
    ::setenv(plat::kRendererVariable, "no-such-renderer", 1);
    // The variable is removed right after Create and before the ASSERT, which could leave the test
    // early and let the value reach later tests.
    auto display = plat::SdlDisplay::Create(window, 640, 480);
    ::unsetenv(plat::kRendererVariable);
    ASSERT_TRUE(display);
    EXPECT_TRUE(display->DrawsIntoWindow());
    EXPECT_EQ(display->RendererName(), "software");
}

// Null is what getenv gives for an unset variable and counts like an empty one. Case is ignored,
// and a word that is no known mode is kept in lower case as a driver name.
TEST(RendererChoice, ReadsTheVariable) {
    EXPECT_EQ(plat::ParseRendererChoice(nullptr).kind, plat::RendererChoice::Automatic);
    EXPECT_EQ(plat::ParseRendererChoice("").kind, plat::RendererChoice::Automatic);
    EXPECT_EQ(plat::ParseRendererChoice("Software").kind, plat::RendererChoice::Software);
    EXPECT_EQ(plat::ParseRendererChoice("accelerated").kind, plat::RendererChoice::Accelerated);
    const plat::RendererChoice named = plat::ParseRendererChoice("OpenGL");
    EXPECT_EQ(named.kind, plat::RendererChoice::Named);
    EXPECT_EQ(named.driver, "opengl");
}

TEST(RendererChoice, KnowsTheRasterisersThatRunOnTheCpu) {
    for (const char* soft : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 swrast",
                             "Software Rasterizer", "Google SwiftShader"})
        EXPECT_TRUE(plat::IsSoftwareRasterizer(soft)) << soft;
    // The first name contains LLVM and the second Mesa, as software names above do, so neither
    // word alone may decide. An empty name is not taken for software.
    for (const char* gpu : {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", "Mesa Intel(R) UHD Graphics 620",
                            "NVIDIA GeForce GTX 1060/PCIe/SSE2", ""})
        EXPECT_FALSE(plat::IsSoftwareRasterizer(gpu)) << gpu;
}

TEST(SdlDisplay, NoWindowNoDisplay) { EXPECT_FALSE(plat::SdlDisplay::Create(nullptr, 640, 480)); }

}  // namespace
