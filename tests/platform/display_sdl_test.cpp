#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/SdlDisplay.h"
#include "platform/SdlRenderer.h"

namespace {

// SDL's dummy video driver: a window without a screen, drawn by the
// software renderer.
class DummyVideo : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video already started by another test";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        window = SDL_CreateWindow("Mopsel", 0, 0, WindowWidth(), WindowHeight(), SDL_WINDOW_BORDERLESS);
        if (window == nullptr) GTEST_SKIP() << SDL_GetError();
    }
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    virtual int WindowWidth() const { return 800; }
    virtual int WindowHeight() const { return 600; }
    SDL_Window* window = nullptr;
};

// A window of the frame's own size, so the screen shows the frame 1:1.
class DummyVideoFrameSized : public DummyVideo {
protected:
    int WindowWidth() const override { return 640; }
    int WindowHeight() const override { return 480; }
};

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

TEST_F(DummyVideoFrameSized, ShowsEverySixteenBitValueAsTheReferenceWidensIt) {
    auto display = plat::SdlDisplay::Create(window, 640, 480);
    ASSERT_TRUE(display);
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    ASSERT_NE(renderer, nullptr);
    // The texture has the window's own format: SDL copies it, converting nothing.
    const uint32_t format = SDL_GetWindowPixelFormat(window);
    ASSERT_TRUE(plat::LayoutOfSdlFormat(format)) << SDL_GetPixelFormatName(format);
    EXPECT_EQ(display->TextureLayout(), *plat::LayoutOfSdlFormat(format));
    // Every value at least four times, scattered (7 is odd, so i * 7 takes each).
    auto frame = plat::Surface16::Create(640, 480);
    for (int i = 0; i < 640 * 480; ++i) frame->SetPixel(i % 640, i / 640, static_cast<uint16_t>(i * 7));
    ASSERT_TRUE(display->Present(*frame));
    std::vector<uint32_t> shown(640 * 480);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, format, shown.data(), 640 * 4), 0) << SDL_GetError();
    const plat::Pixel32Layout layout = *plat::LayoutOfSdlFormat(format);
    const uint32_t colour = (0xFFu << layout.redShift) | (0xFFu << layout.greenShift) | (0xFFu << layout.blueShift);
    for (int i = 0; i < 640 * 480; ++i)
        ASSERT_EQ(shown[static_cast<size_t>(i)] & colour, plat::Pixel32FromRgb565(frame->Pixel(i % 640, i / 640), layout) & colour)
            << "at " << i % 640 << "," << i / 640;
}

// Wider than 4:3: the frame leaves bars at the sides.
class DummyVideoWide : public DummyVideo {
protected:
    int WindowWidth() const override { return 1000; }
    int WindowHeight() const override { return 480; }
};

TEST_F(DummyVideoFrameSized, AFrameFillingTheWindowNeedsNoClear) {
    auto display = plat::SdlDisplay::Create(window, 640, 480);
    ASSERT_TRUE(display);
    EXPECT_TRUE(plat::FrameCoversOutput(SDL_GetRenderer(window), 640, 480));
}

TEST_F(DummyVideoWide, BarsStayBlack) {
    auto display = plat::SdlDisplay::Create(window, 640, 480);
    ASSERT_TRUE(display);
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    EXPECT_FALSE(plat::FrameCoversOutput(renderer, 640, 480));
    // The whole window white first, so only a clear makes the bars black.
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    auto frame = plat::Surface16::Create(640, 480);
    frame->Fill(nullptr, 0xFFFF);
    ASSERT_TRUE(display->Present(*frame));
    // Read the whole output: the logical size would otherwise hide the bars.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetViewport(renderer, nullptr);
    std::vector<uint32_t> shown(1000 * 480);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, shown.data(), 1000 * 4), 0)
        << SDL_GetError();
    EXPECT_EQ(shown[240 * 1000 + 10] & 0xFFFFFF, 0u);        // left bar
    EXPECT_EQ(shown[240 * 1000 + 990] & 0xFFFFFF, 0u);       // right bar
    EXPECT_EQ(shown[240 * 1000 + 500] & 0xFFFFFF, 0xFFFFFFu);  // the frame
}

TEST_F(DummyVideo, WithoutAGpuTheSoftwareRendererDrawsIntoTheLetterbox) {
    ::unsetenv(plat::kRendererVariable);
    auto display = plat::SdlDisplay::Create(window, 640, 480);
    ASSERT_TRUE(display);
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
    auto display = plat::SdlDisplay::Create(window, 640, 480);
    ::unsetenv(plat::kRendererVariable);
    ASSERT_TRUE(display);
    EXPECT_EQ(display->RendererName(), "software");
}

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
    for (const char* gpu : {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", "Mesa Intel(R) UHD Graphics 620",
                            "NVIDIA GeForce GTX 1060/PCIe/SSE2", ""})
        EXPECT_FALSE(plat::IsSoftwareRasterizer(gpu)) << gpu;
}

TEST(SdlDisplay, NoWindowNoDisplay) { EXPECT_FALSE(plat::SdlDisplay::Create(nullptr, 640, 480)); }

}  // namespace
