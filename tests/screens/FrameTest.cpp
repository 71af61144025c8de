// The frame state machine's own states, the status bar and the item banner.
#include <gtest/gtest.h>

#include <string>

#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "platform/PictureDecode.h"
#include "platform/Surface16.h"
#include "shell/Game.h"
#include "support/Harness.h"
#include "support/TestNames.h"
#include "world/Hero.h"

namespace {

constexpr uint16_t kWhite565 = plat::Rgb565(255, 255, 255);

class Overlays : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(h.Start(), harness::kRunning);
        h.Step();
        ASSERT_TRUE(plat::LoadPicture(h.Dir() + "cache1/mtitle_elements.png", strip));
        ASSERT_TRUE(plat::LoadPicture(h.Dir() + "cache1/mtitle.jpg", bar));
    }

    CGame& Game() { return h.Game(); }
    const plat::Surface16& Back() { return *Game().graphics->GetBackBuffer(); }

    // Every non-white pixel of the strip's cell shows at (x, y).
    bool CellAt(const RECT& cell, int x, int y) {
        int opaque = 0;
        for (int cy = cell.top; cy < cell.bottom; ++cy)
            for (int cx = cell.left; cx < cell.right; ++cx) {
                const uint16_t p = plat::Rgb565FromArgb(strip.At(cx, cy));
                if (p == kWhite565) continue;
                ++opaque;
                if (Back().Pixel(x + cx - cell.left, y + cy - cell.top) != p) return false;
            }
        return opaque > 0;
    }

    harness::Harness h;
    plat::Picture strip;
    plat::Picture bar;
};

TEST_F(Overlays, StatusBarShowsLevelDigitsSegmentsAndFace) {
    struct Case {
        float energy;
        int segments;
        bool healthy;
    };
    const Case cases[] = {{0.0f, 1, false},  {9.99f, 1, false}, {10.0f, 1, false}, {19.9f, 1, false},
                          {20.0f, 2, false}, {49.9f, 4, false}, {50.0f, 5, true},  {55.0f, 5, true},
                          {100.0f, 10, true}};
    CHero hero;
    Game().hero = &hero;
    Game().level = 3;
    const RECT segmentCell{250, 0, 260, 14};
    for (const Case& c : cases) {
        hero.SetEnergy(c.energy);
        ASSERT_EQ(Game().DrawStatusBar(), 1);
        EXPECT_TRUE(CellAt(RECT{0, 0, 15, 20}, 190, 12)) << "tens digit 0";
        EXPECT_TRUE(CellAt(RECT{45, 0, 60, 20}, 210, 12)) << "units digit 3";
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(CellAt(segmentCell, 420 + 10 * i, 14), i < c.segments) << c.energy << " segment " << i;
        const RECT healthy{150, 0, 200, 32};
        const RECT weak{200, 0, 250, 32};
        EXPECT_EQ(CellAt(healthy, 546, 4), c.healthy) << c.energy;
        EXPECT_EQ(CellAt(weak, 546, 4), !c.healthy) << c.energy;
    }
    Game().hero = nullptr;
}

TEST_F(Overlays, BannerShowsFiveSecondsAndPlaysItsSoundOnce) {
    Game().bannerText = "Key";
    Game().bannerVisible = 1;
    Game().bannerTimer = 0.0f;
    Game().frameTimer->SetFrameRate(10.0f);  // 0.1 s a frame
    const int before = h.CountPlays("pickitem.wav");
    int frames = 0;
    while (Game().bannerVisible && frames < 100) {
        Game().DrawItemBanner();
        ++frames;
    }
    // Switched off in the frame its timer passes 5 s, and drawn in that frame.
    EXPECT_GE(frames, 50);
    EXPECT_LE(frames, 51);
    EXPECT_EQ(Game().bannerTimer, 0.0f);
    EXPECT_EQ(h.CountPlays("pickitem.wav"), before + 1);
    EXPECT_EQ(Game().quitRequested, 0);

    plat::Picture banner;
    ASSERT_TRUE(plat::LoadPicture(h.Dir() + "cache1/itempicked_back.jpg", banner));
    const int left = (640 - banner.width) / 2;
    EXPECT_EQ(Back().Pixel(left + 2, 41), plat::Rgb565FromArgb(banner.At(2, 1)));
    // The text is red, on the banner's centre line.
    bool red = false;
    for (int y = 47; y < 47 + 16 && !red; ++y)
        for (int x = 300; x < 340 && !red; ++x) red = Back().Pixel(x, y) == plat::Rgb565(255, 0, 0);
    EXPECT_TRUE(red);
    EXPECT_EQ(Game().graphics->GetTextColor(), 0xFFFFFFu);
}

TEST_F(Overlays, ADrawingThatFailsEndsTheGame) {
    CHero hero;
    Game().hero = &hero;
    Game().hudImage = -1;
    EXPECT_EQ(Game().DrawStatusBar(), 0);
    Game().hero = nullptr;
}

// A game in play on level 1, past its entering effect.
class PlayFrames : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(h.Start(), harness::kRunning);
        h.Step();
        ASSERT_EQ(Game().NewGame(), 1);
        Game().ReleaseMainMenu();
        Game().state = StatePlay;
        Game().enteringEffectOn = 0;
        h.Step(2);
        ASSERT_EQ(Game().state, StatePlay);
    }

    CGame& Game() { return h.Game(); }
    plat::Surface16& Back() { return *Game().graphics->GetBackBuffer(); }

    harness::Harness h;
};

constexpr uint16_t kMarker = plat::Rgb565(255, 0, 255);

// The frame looks at the state the handler left: play that opens the
// inventory draws neither the banner nor the status bar over it.
TEST_F(PlayFrames, AHandlerThatLeavesPlaySuppressesTheBannerAndStatusBar) {
    // Play leaves the status bar's rows alone, so a marker there shows
    // whether the frame drew over them.
    const auto markBar = [&] {
        for (int y = 0; y < 38; ++y)
            for (int x = 0; x < 640; ++x) Back().SetPixel(x, y, kMarker);
    };
    Game().bannerText = "Key";
    Game().bannerVisible = 1;
    Game().bannerTimer = 0.5f;
    markBar();
    h.Step();
    ASSERT_EQ(Game().state, StatePlay);
    EXPECT_NE(Back().Pixel(5, 5), kMarker) << "the status bar is drawn in play";
    EXPECT_GT(Game().bannerTimer, 0.5f);

    const float bannerTimer = Game().bannerTimer;
    markBar();
    h.PressKey(Game().keyInventory);
    h.Step();
    h.ReleaseKey(Game().keyInventory);
    ASSERT_EQ(Game().state, StateInventory);
    EXPECT_EQ(Game().bannerTimer, bannerTimer) << "the banner ran over the inventory";
    // The inventory draws itself from its next frame on: nothing drew over
    // the marker in this one.
    EXPECT_EQ(Back().Pixel(5, 5), kMarker) << "the status bar was drawn over the inventory";
    EXPECT_FALSE(h.Ended());
}

// A status bar that cannot be drawn ends the frame at once: nothing is
// presented, and the next frame ends the game.
TEST_F(PlayFrames, AFailedStatusBarDrawPresentsNothingAndEndsTheGame) {
    const int presents = h.PresentCount();
    h.Step();
    EXPECT_EQ(h.PresentCount(), presents + 1);

    Game().hudImage = 9999;  // an id without a picture
    h.Step();
    EXPECT_EQ(h.PresentCount(), presents + 1);
    EXPECT_EQ(Game().quitRequested, 1);
    h.Step();
    EXPECT_TRUE(h.Ended());
}

TEST(EndScreenFrames, GameOverShowsThreeSecondsWithoutPresentingThenTheMainMenu) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Step();
    CGame& game = h.Game();
    ASSERT_EQ(game.InitGameOverScreen(), 1);
    const int presents = h.PresentCount();
    h.Step();  // drawn and presented once by the screen
    EXPECT_EQ(h.PresentCount(), presents + 1);
    EXPECT_EQ(game.screenTimer, 0.001f);
    h.Step(80);  // under 3 s at 1/30 s a frame
    EXPECT_EQ(game.state, StateGameOver);
    EXPECT_EQ(h.PresentCount(), presents + 1);
    h.Step(15);
    EXPECT_EQ(game.state, StateMainMenu);
    EXPECT_EQ(game.screenImage, -1);
    EXPECT_GT(h.PresentCount(), presents + 1);
    EXPECT_FALSE(h.Ended());
}

TEST(EndScreenFrames, LoadLevelFrameShowsTheLoadingPictureAndStartsPlay) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Step();
    CGame& game = h.Game();
    // A game in play finishes level 1.
    ASSERT_EQ(game.NewGame(), 1);
    game.ReleaseMainMenu();
    game.level = 2;
    game.state = StateLoadLevel;
    const int presents = h.PresentCount();
    EXPECT_EQ(h.Step(), 1);
    ASSERT_FALSE(h.Ended());
    EXPECT_EQ(game.state, StatePlay);
    EXPECT_EQ(game.level, 2);
    // Only the loading picture was presented; the frame was not measured, so
    // the next one moves by the nominal 1/30 s.
    EXPECT_EQ(h.PresentCount(), presents + 1);
    EXPECT_FLOAT_EQ(game.frameTimer->GetFrameTime(), 1.0f / 30.0f);
}

struct LevelCompleteCase {
    const char* name;
    int level;
    int nextState;
};

class LevelCompleteFrames : public testing::TestWithParam<LevelCompleteCase> {};

TEST_P(LevelCompleteFrames, LeaveAfterThreeSecondsForTheNextLevelOrTheFinalPicture) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Step();
    CGame& game = h.Game();
    game.level = GetParam().level;
    ASSERT_EQ(game.InitLevelCompleteScreen(), 1);
    h.Step(85);
    EXPECT_EQ(game.state, StateLevelComplete);
    for (int i = 0; i < 10 && game.state == StateLevelComplete; ++i) h.Step();
    EXPECT_EQ(game.state, GetParam().nextState);
    EXPECT_EQ(game.level, GetParam().level + 1);
    EXPECT_FALSE(h.Ended());
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCompleteFrames,
                         testing::Values(LevelCompleteCase{"AfterLevel1", 1, StateLoadLevel},
                                         LevelCompleteCase{"AfterLevel4", 4, StateLoadLevel},
                                         LevelCompleteCase{"AfterLevel5", 5, StateFinalInfo}),
                         harness::ByCaseName());

TEST(EndScreenFrames, UnknownStateRunsNoHandlerButPresents) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Step();
    h.Game().state = 15;
    const int presents = h.PresentCount();
    h.Step(2);
    EXPECT_EQ(h.PresentCount(), presents + 2);
    EXPECT_FALSE(h.Ended());
}

}  // namespace
