#include <gtest/gtest.h>

#include <SDL.h>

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

TEST(SdlDisplay, NoWindowNoDisplay) { EXPECT_FALSE(plat::SdlDisplay::Create(nullptr, 640, 480)); }

}  // namespace
