#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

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
        window = SDL_CreateWindow("Mopsel", 0, 0, 800, 600, SDL_WINDOW_BORDERLESS);
        if (window == nullptr) GTEST_SKIP() << SDL_GetError();
    }
    void TearDown() override {
        if (window) SDL_DestroyWindow(window);
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window = nullptr;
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
