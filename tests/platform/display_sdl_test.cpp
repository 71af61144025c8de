#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/SdlDisplay.h"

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

TEST(SdlDisplay, NoWindowNoDisplay) { EXPECT_FALSE(plat::SdlDisplay::Create(nullptr, 640, 480)); }

}  // namespace
