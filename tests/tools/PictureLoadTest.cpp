// Every picture of the packs loads through the graphics engine the way the
// game loads it, and two screens are drawn and written out as screenshots
// (PNG files in "screenshots/" beside the test program) to look at.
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
#include "support/ScratchDir.h"
#include "tools/Generator.h"
#include "tools/Paint.h"

namespace fs = std::filesystem;

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

std::string ScreenshotDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    fs::path dir = (ec ? fs::current_path() : exe.parent_path()) / "screenshots";
    fs::create_directories(dir, ec);
    return dir.string() + "/";
}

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

// The main menu as its screen draws it, the cursor over "New game".
TEST_F(PictureLoadTest, MainMenuScreenshotWithTheCursorOnNewGame) {
    const int background = Load("main_menu.jpg", 0);
    const int hover = Load("mm_newgame.png", kWhite);
    const int hand = Load("hand.png", kWhite);
    Draw(background, Rect(0, 0, 640, 480), false);
    const RECT newGame = Rect(269, 266, 384, 287);
    Draw(hover, newGame, true);
    const int w = engine.GetImageWidth(hand);
    const int h = engine.GetImageHeight(hand);
    const int x = 330;
    const int y = 278;
    Draw(hand, Rect(w / 2, 0, w, h), Rect(x, y, x + w / 2, y + h));  // the hover frame
    ASSERT_EQ(engine.Present(), 1);
    ASSERT_TRUE(platform.GetDisplay()->WritePng(ScreenshotDir() + "main_menu_new_game.png"));

    // The highlight frames the button, the hand's finger stands at the
    // cursor and the white round both is gone.
    EXPECT_EQ(Screen(newGame.left + 1, newGame.top + 8), plat::Rgb565FromArgb(gen::kHover));
    EXPECT_EQ(Screen(x + 3, y + 3), plat::Rgb565FromArgb(gen::kHover));
    const uint16_t white = plat::Rgb565(255, 255, 255);
    for (int yy = 0; yy < 480; ++yy) {
        for (int xx = 0; xx < 640; ++xx) {
            ASSERT_NE(Screen(xx, yy), white) << xx << "," << yy;
        }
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

}  // namespace
