// New game and Load game show "loading.jpg" before the level loads. A level
// file that cannot be opened ends the load before anything else is drawn, so
// the screen then still shows what the load put up first.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "graphics/GraphicsEngine.h"
#include "graphics/ImageSurface.h"
#include "platform/Surface16.h"
#include "shell/Game.h"
#include "support/Harness.h"

namespace {

class LoadingPicture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(h.Start(), harness::kRunning);
        g = &h.Game();
    }
    // The picture as the screen and the back buffer show it, centred at its
    // own size.
    void ExpectShown() {
        ASSERT_NE(g->loadingImage, -1);
        const plat::Surface16* picture = g->graphics->FindImage(g->loadingImage)->GetSurface();
        ASSERT_NE(picture, nullptr);
        const int w = picture->Width(), h2 = picture->Height();
        const int left = (640 - w) / 2, top = (480 - h2) / 2;
        int differing = 0;
        for (int y = 0; y < h2; y += 7)
            for (int x = 0; x < w; x += 7) {
                const uint16_t want = picture->Pixel(x, y);
                differing += h.RawPixel(left + x, top + y) != want;
                differing += g->graphics->GetBackBuffer()->Pixel(left + x, top + y) != want;
            }
        EXPECT_EQ(differing, 0);
    }
    void LoseLevelFile(int level) { ASSERT_EQ(std::remove(g->LevelFilePath(level).c_str()), 0); }

    harness::Harness h;
    CGame* g = nullptr;
};

TEST_F(LoadingPicture, NewGameShowsItBeforeTheLevelLoads) {
    LoseLevelFile(1);
    const int presents = h.PresentCount();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(g->NewGame(), 0);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(h.PresentCount(), presents + 1);
    ExpectShown();
}

TEST_F(LoadingPicture, LoadGameShowsItBeforeTheLevelLoads) {
    ASSERT_EQ(g->NewGame(), 1);
    g->selectedSlot = 3;
    ASSERT_EQ(g->SaveGame(), 1);
    g->ReleaseLevel();
    g->graphics->ClearScreen();
    LoseLevelFile(1);
    const int presents = h.PresentCount();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(g->LoadGame(), 0);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(h.PresentCount(), presents + 1);
    ExpectShown();
}

// Drawing answers 0 only for an id without a picture: then nothing is
// presented, and Load game would answer 0 before anything of the game went.
TEST_F(LoadingPicture, AFailedDrawPresentsNothing) {
    ASSERT_EQ(g->ShowLoadingPicture(), CGame::LoadingPicture::Shown);
    const int presents = h.PresentCount();
    g->loadingImage = 4000;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(g->DrawLoadingPicture(), CGame::LoadingPicture::NotDrawn);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(h.PresentCount(), presents);
}

}  // namespace
