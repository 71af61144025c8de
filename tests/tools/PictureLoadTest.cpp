// Every picture of the packs loads through the graphics engine the way the
// game loads it; screens drawn from them, by the engine and by the running
// game, are written out as screenshots (PNG files in "screenshots/" beside
// the test program) to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "graphics/GraphicsEngine.h"
#include "platform/Display.h"
#include "platform/Font.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Surface16.h"
#include "platform/Window.h"
#include "support/Harness.h"
#include "support/ScreenshotDir.h"
#include "support/ScratchDir.h"
#include "tools/Generator.h"
#include "tools/Paint.h"

namespace fs = std::filesystem;

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

using gen::Rect;

// The engine started as the shell starts it, on the generated image pack.
class PictureLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(data.path().empty());
        std::string error;
        ASSERT_EQ(gen::WritePacks(catalogue, data.path(), &error), 1) << error;
        fs::create_directories(data / "cache1");
        window = platform.CreateMainWindow("Mopsel");
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(engine.Init(window.get(), 1, 640, 480, 16), 1);
        ASSERT_NE(platform.GetDisplay(), nullptr);
        engine.SetFont(plat::Font::CreateDefault());
        engine.SetTextColor(kWhite);
        engine.SetCacheDir(data / "cache1/");
        ASSERT_EQ(engine.OpenPack(data / "g.pk"), 1);
        ASSERT_EQ(engine.CreateBlankImage(1, 1), 0);
    }
    void TearDown() override {
        engine.ClosePack();
        engine.FreeAllImages();
        engine.Shutdown();
    }

    int Load(const std::string& name, COLORREF key) {
        const int id = engine.LoadImage(name);
        EXPECT_NE(id, -1) << name;
        if (id != -1 && key != 0) {
            EXPECT_EQ(engine.SetColorKey(id, key), 1) << name;
        }
        return id;
    }
    void Draw(int id, const RECT& dst, bool keyed) { EXPECT_EQ(engine.DrawImage(id, nullptr, &dst, keyed ? 1 : 0), 1); }
    void Draw(int id, const RECT& src, const RECT& dst) { EXPECT_EQ(engine.DrawImage(id, &src, &dst, 1), 1); }
    uint16_t Screen(int x, int y) const { return platform.GetDisplay()->Screen().Pixel(x, y); }

    const gen::Catalogue catalogue = gen::GameCatalogue();
    ScratchDir data;
    plat::HeadlessPlatform platform;
    std::unique_ptr<plat::Window> window;
    CGraphicsEngine engine{platform};
};

TEST_F(PictureLoadTest, EveryPictureLoadsAtItsSizeAndTakesItsKey) {
    for (const gen::PictureEntry& e : catalogue.Pictures()) {
        SCOPED_TRACE(e.name);
        const int id = engine.LoadImage(e.name);
        ASSERT_NE(id, -1);
        if (e.name == "mopsel.png") {
            // The hero's strip is folded into two bands of 580 pixels.
            EXPECT_EQ(engine.GetImageWidth(id), 580);
            EXPECT_EQ(engine.GetImageHeight(id), 2 * e.height);
        } else {
            EXPECT_EQ(engine.GetImageWidth(id), e.width);
            EXPECT_EQ(engine.GetImageHeight(id), e.height);
        }
        if (e.key == gen::KeyUse::White || e.key == gen::KeyUse::WhiteAndTopLeft) {
            EXPECT_EQ(engine.SetColorKey(id, kWhite), 1);
        }
        if (e.key == gen::KeyUse::TopLeft || e.key == gen::KeyUse::WhiteAndTopLeft) {
            EXPECT_EQ(engine.SetColorKey(id, static_cast<COLORREF>(-1)), 1);
        }
        if (e.keyedAfterTurn) {
            for (int angle : {90, 180, 270}) {
                const int turned = engine.LoadImageRotated(nullptr, e.name, angle);
                ASSERT_NE(turned, -1) << angle;
                EXPECT_EQ(engine.GetImageWidth(turned), angle == 180 ? e.width : e.height);
                EXPECT_EQ(engine.SetColorKey(turned, static_cast<COLORREF>(-1)), 1);
            }
        }
        EXPECT_TRUE(platform.MessageBoxes().empty());
    }
}

// The level-3 door lock close-up as the close-up screen draws it: the shared
// screen, the keypad, three digits entered and the cursor on key 5.
TEST_F(PictureLoadTest, CodedDoorCloseUpScreenshot) {
    const int screen = Load("genassemble.jpg", 0);
    const int board = Load("l3_codeddoorback.jpg", 0);
    const int keys = Load("safe_nums.png", static_cast<COLORREF>(-1));
    const int hand = Load("hand.png", kWhite);
    Draw(screen, Rect(0, 0, 640, 480), false);
    Draw(board, Rect(145, 37, 556, 444), false);
    const int digits[3] = {3, 8, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(engine.DrawText(std::to_string(digits[i]), 325 + 21 * i, 302), 1);
    }
    const RECT key5 = Rect(365, 251, 377, 263);
    Draw(keys, Rect(12 * 5, 0, 12 * 5 + 12, 10), key5);
    const int w = engine.GetImageWidth(hand);
    const int h = engine.GetImageHeight(hand);
    Draw(hand, Rect(w / 2, 0, w, h), Rect(370, 257, 370 + w / 2, 257 + h));
    ASSERT_EQ(engine.Present(), 1);
    ASSERT_TRUE(platform.GetDisplay()->WritePng(ScreenshotDir() + "closeup_coded_door.png"));

    // The lit key covers the keypad's key 5 (at its top-left, inside the
    // rounded corner) and the buttons of the shared screen are there.
    EXPECT_EQ(Screen(key5.left + 1, key5.top + 1), plat::Rgb565FromArgb(gen::kHover));
    EXPECT_NE(Screen(60, 334), Screen(20, 20)) << "the OK button";
}

// The generated data in the running game: the main menu as the game itself
// draws it, the cursor on "New game".
TEST(GameScreenshot, MainMenuWithTheCursorOnNewGame) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.MoveMouseTo(330, 278);
    h.Step(2);
    ASSERT_FALSE(h.Ended());
    ASSERT_TRUE(h.WriteScreenshot(ScreenshotDir() + "game_main_menu_new_game.png"));
    // The button's highlight frame is lit, the rest of the menu is not.
    EXPECT_EQ(h.RawPixel(270, 274), plat::Rgb565FromArgb(gen::kHover));
    EXPECT_NE(h.RawPixel(267, 297), plat::Rgb565FromArgb(gen::kHover));
    // Nothing of the keyed white round the highlight and the hand is left.
    const uint16_t white = plat::Rgb565(255, 255, 255);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            ASSERT_NE(h.RawPixel(x, y), white) << x << "," << y;
        }
    }
}

// The first room of a new game once the entering effect is over: the status
// bar, the room and the hero.
TEST(GameScreenshot, FirstRoomOfANewGame) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Click(330, 278);
    h.Step(150);
    ASSERT_FALSE(h.Ended());
    ASSERT_TRUE(h.WriteScreenshot(ScreenshotDir() + "game_level1_start.png"));
    EXPECT_EQ(h.State(), 5);  // playing
}

}  // namespace
