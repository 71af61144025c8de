#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

// The level-complete, game-over and final screens, the room-sound stop, the
// text box and the picture view, each reached from a running game.
namespace {

using namespace e2e;

class Screens : public ::testing::Test {
protected:
    std::unique_ptr<harness::Harness> h;
    CGame* game = nullptr;

    void Begin(bool sound = true) {
        harness::Options options;
        options.soundDevice = sound;
        h = std::make_unique<harness::Harness>(options);
        ASSERT_EQ(h->Start(), harness::kRunning);
        game = &h->Game();
        ASSERT_TRUE(StartNewGame(*h));
        h->Step();
    }

    // The centre pixel of an end-screen picture, centred in the play area.
    void ExpectEndPicture(const std::string& name) {
        const gen::PictureEntry* e = GameCatalogue().FindPicture(name);
        ASSERT_NE(e, nullptr);
        const int x = (640 - e->width) / 2 + e->width / 2;
        const int y = (442 - e->height) / 2 + 38 + e->height / 2;
        EXPECT_EQ(h->RawPixel(x, y), PicturePixel565(name, e->width / 2, e->height / 2)) << name;
    }

    // Frames from the game-over screen's start until the main menu.
    int GameOverFrames() {
        game->hero->TakeDamage(500.0f, nullptr);
        EXPECT_TRUE(StepUntil(*h, 3, [&] { return h->State() == StateGameOver; }));
        int frames = 0;
        while (h->State() == StateGameOver && frames < 400) {
            h->Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(Screens, GameOverShowsItsPictureWithItsSoundThenTheMainMenu) {
    Begin();
    // The tenth energy segment, lit at full energy.
    const uint16_t segment = PicturePixel565("mtitle_elements.png", 255, 7);
    h->Step();
    ASSERT_EQ(h->RawPixel(515, 21), segment);
    ASSERT_EQ(h->RawPixel(571, 20), PicturePixel565("mtitle_elements.png", 175, 16));  // the healthy face
    game->hero->TakeDamage(500.0f, nullptr);
    h->Step();
    ASSERT_EQ(h->State(), StateGameOver);
    EXPECT_EQ(h->CountPlays("gameover.wav"), 0);  // waits for the picture
    const int presented = h->PresentCount();
    h->Step();
    EXPECT_EQ(h->CountPlays("gameover.wav"), 1);
    EXPECT_EQ(h->PresentCount(), presented + 1);
    ExpectEndPicture("gameover.bmp");
    // Over the game-over screen the bar shows the energy he died with: no
    // segment left and the weak face.
    EXPECT_EQ(h->RawPixel(571, 20), PicturePixel565("mtitle_elements.png", 225, 16));
    EXPECT_NE(h->RawPixel(515, 21), segment);
    EXPECT_TRUE(Near565(h->RawPixel(515, 21), StretchedPixel565("mtitle.jpg", RECT{0, 0, 640, 38}, 515, 21), 40));
    h->Step(10);
    EXPECT_EQ(h->PresentCount(), presented + 1);  // shown once, then left alone
    ASSERT_TRUE(StepUntil(*h, 120, [&] { return h->State() == StateMainMenu; }));
    EXPECT_EQ(h->CountPlays("gameover.wav"), 1);
}

TEST_F(Screens, EndScreensLastAsLongWithoutSound) {
    Begin(true);
    const int withSound = GameOverFrames();
    Begin(false);
    const int silent = GameOverFrames();
    EXPECT_EQ(withSound, silent);
    EXPECT_GE(silent, 90);  // 3 seconds at 30 frames a second
    EXPECT_LE(silent, 93);
    EXPECT_EQ(h->State(), StateMainMenu);
}

TEST_F(Screens, FinalPictureStaysUntilAClickAndReleasesTheLevel) {
    Begin();
    ASSERT_EQ(game->InitFinalInfoScreen(), 1);
    EXPECT_EQ(h->State(), StateFinalInfo);
    EXPECT_EQ(game->roomCount, 0);
    h->Step(5);
    EXPECT_EQ(h->State(), StateFinalInfo);
    EXPECT_TRUE(Near565(h->RawPixel(100, 100), StretchedPixel565("demoinfo.jpg", RECT{0, 0, 640, 480}, 100, 100), 40));
    h->PressRight();
    h->Step();
    h->ReleaseRight();
    EXPECT_EQ(h->State(), StateMainMenu);
    EXPECT_EQ(game->screenImage, -1);
}

TEST_F(Screens, ButtonHeldWhenTheFinalPictureOpensReturnsAtOnce) {
    Begin();
    h->PressLeft();
    ASSERT_EQ(game->InitFinalInfoScreen(), 1);
    h->Step();
    h->ReleaseLeft();
    EXPECT_EQ(h->State(), StateMainMenu);
    EXPECT_FALSE(h->Ended());
}

TEST_F(Screens, StoppingTheRoomSoundsStopsTheAmbientLoop) {
    Begin();
    game->ReleaseLevel();
    ASSERT_EQ(game->LoadLevel(2, 0), 1);
    h->Step(3);
    ASSERT_NE(game->ambientSound, -1);
    ASSERT_TRUE(game->sound->IsPlaying(game->ambientSound));
    EXPECT_EQ(game->StopRoomSounds(), 1);
    EXPECT_FALSE(game->sound->IsPlaying(game->ambientSound));
    h->Step();  // play loops it again
    EXPECT_TRUE(game->sound->IsPlaying(game->ambientSound));
}

TEST_F(Screens, TextBoxShowsThePanelAndLeavesOnEscape) {
    Begin();
    for (const std::string& text : {std::string(), std::string(200, 'W')}) {
        game->textBoxText = text;
        game->state = StateTextBox;
        h->Step();
        EXPECT_EQ(h->State(), StateTextBox);
        EXPECT_FALSE(h->Ended());
        EXPECT_TRUE(Near565(h->RawPixel(100, 270),
                            StretchedPixel565("action_menu.jpg", RECT{50, 190, 590, 290}, 100, 270), 24));
        h->PressKey(kEscape);
        h->Step();
        h->ReleaseKey(kEscape);
        EXPECT_EQ(h->State(), StatePlay);
        h->Step();
    }
}

// The text is centred on the screen: the columns it changes on the panel lie
// around x = 320, from (640 - its width) / 2.
TEST_F(Screens, TextBoxCentresItsText) {
    Begin();
    auto band = [&] {
        std::vector<uint16_t> pixels;
        for (int y = 230; y < 230 + 16; ++y)
            for (int x = 0; x < 640; ++x) pixels.push_back(h->RawPixel(x, y));
        return pixels;
    };
    game->textBoxText.clear();
    game->state = StateTextBox;
    h->Step();
    const std::vector<uint16_t> panel = band();
    for (const std::string text : {"Hello", "A longer line of text, still on the panel", "i"}) {
        game->textBoxText = text;
        h->Step();
        ASSERT_EQ(h->State(), StateTextBox);
        const std::vector<uint16_t> shown = band();
        int first = 640, last = -1;
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i] != panel[i]) {
                first = std::min(first, static_cast<int>(i % 640));
                last = std::max(last, static_cast<int>(i % 640));
            }
        ASSERT_GE(last, 0) << text;
        SIZE extent{};
        game->graphics->GetTextExtent(extent, text);
        const int x = (640 - extent.cx) / 2;
        EXPECT_GE(first, x) << text;
        EXPECT_LE(last, x + extent.cx) << text;
        EXPECT_NEAR((first + last) / 2.0, 320.0, 3.0) << text;
    }
}

TEST_F(Screens, PictureViewCentresThePictureOnBlackUntilAClick) {
    Begin();
    game->pictureImage = game->graphics->LoadImage(nullptr, gen::kSignPicture);
    ASSERT_NE(game->pictureImage, -1);
    game->pictureReturnState = StatePlay;
    ASSERT_EQ(game->InitPictureView(), 1);
    h->Step();
    EXPECT_EQ(h->State(), StatePictureView);
    EXPECT_EQ(h->RawPixel(0, 0), 0);
    EXPECT_EQ(h->RawPixel(600, 450), 0);
    // The sign's post, 35 x 40 centred: left 302, top 220.
    EXPECT_EQ(h->RawPixel(302 + 17, 220 + 30), PicturePixel565(gen::kSignPicture, 17, 30));
    h->PressLeft();
    h->Step();
    h->ReleaseLeft();
    EXPECT_EQ(h->State(), StatePlay);
}

// Opened from the inventory, the view sets the inventory up again on leaving.
TEST_F(Screens, PictureViewReturnsToTheInventory) {
    Begin();
    game->pictureImage = game->graphics->LoadImage(nullptr, gen::kSignPicture);
    game->pictureReturnState = StateInventory;
    game->inventoryForTarget = 0;
    ASSERT_EQ(game->InitPictureView(), 1);
    h->Step();
    ASSERT_EQ(h->State(), StatePictureView);
    h->PressLeft();
    h->Step();
    h->ReleaseLeft();
    EXPECT_EQ(h->State(), StateInventory);
    EXPECT_FALSE(h->Ended());
}

// A picture view without a picture closes instead of ending the game.
TEST_F(Screens, PictureViewWithoutPictureJustCloses) {
    Begin();
    game->pictureImage = -1;
    game->pictureReturnState = StatePlay;
    ASSERT_EQ(game->InitPictureView(), 1);
    h->Step();
    EXPECT_EQ(h->State(), StatePlay);
    h->Step(3);
    EXPECT_FALSE(h->Ended());
}

}  // namespace
