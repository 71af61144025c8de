// The generated data in the running game: the main menu as the game itself
// draws it, the cursor on "New game", written to "screenshots/" beside the
// test program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Surface16.h"
#include "support/Harness.h"
#include "tools/Paint.h"

namespace {

std::string ScreenshotPath(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const fs::path dir = (ec ? fs::current_path() : exe.parent_path()) / "screenshots";
    fs::create_directories(dir, ec);
    return (dir / name).string();
}

TEST(GameScreenshot, MainMenuWithTheCursorOnNewGame) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.MoveMouseTo(330, 278);
    h.Step(2);
    ASSERT_FALSE(h.Ended());
    ASSERT_TRUE(h.WriteScreenshot(ScreenshotPath("game_main_menu_new_game.png")));
    // The button's highlight frame is lit, the rest of the menu is not.
    EXPECT_EQ(h.RawPixel(270, 274), plat::Rgb565FromArgb(gen::kHover));
    EXPECT_NE(h.RawPixel(267, 297), plat::Rgb565FromArgb(gen::kHover));
}

// The first room of a new game once the entering effect is over: the status
// bar, the room and the hero.
TEST(GameScreenshot, FirstRoomOfANewGame) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Click(330, 278);
    h.Step(150);
    ASSERT_FALSE(h.Ended());
    ASSERT_TRUE(h.WriteScreenshot(ScreenshotPath("game_level1_start.png")));
    EXPECT_EQ(h.State(), 5);  // playing
}

}  // namespace
