// How the program ends and starts on a desktop: errors that end it are shown
// in a box and give a status that is not 0, one copy per program directory,
// the window's icon, the switch to a window and back, and the pacing of the
// frames that present nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/GraphicsEngine.h"
#include "platform/HeadlessPlatform.h"
#include "screens/GameState.h"
#include "shell/Game.h"
#include "shell/Shell.h"
#include "support/Harness.h"

namespace fs = std::filesystem;

namespace {

// The middle of the New Game button, whose rectangle in the load/save test runs from 269 to 384
// and from 266 to 287: (269 + 384) / 2 = 326 and (266 + 287) / 2 = 276 in whole numbers.
constexpr POINT kNewGame{326, 276};
constexpr POINT kExit{324, 375};

bool Contains(const std::vector<std::string>& boxes, const std::string& text) {
    for (const std::string& box : boxes)
        if (box.find(text) != std::string::npos) return true;
    return false;
}

// One way to spoil a file and the clicks, made in order from the main menu, that bring the game to
// read it.
struct DamagedCase {
    const char* name;
    const char* file;
    std::string bytes;  // empty: the file is removed
    std::vector<POINT> clicks;
    const char* message;
};

class DamagedFile : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, EndsTheGameWithItsMessageInABoxAndStatusOne) {
    const DamagedCase& c = GetParam();
    harness::Harness h;
    // The file is spoilt between the harness's construction, which fills the directory, and the
    // start. The start still has to succeed, because the level file is first needed when a new
    // game begins.
    if (c.bytes.empty())
        fs::remove(h.Dir() + c.file);
    else
        ASSERT_TRUE(harness::WriteFile(h.Dir() + c.file, c.bytes));
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Step();
    for (const POINT& p : c.clicks) {
        h.Click(p.x, p.y);
        h.Step();
    }
    // Allows up to five more frames for the end and stops at the first that brings it, so the test
    // does not depend on the exact frame.
    for (int i = 0; i < 5 && !h.Ended(); ++i) h.Step();
    ASSERT_TRUE(h.Ended());
    EXPECT_EQ(h.ExitCode(), 1);
    EXPECT_TRUE(Contains(h.MessageBoxes(), c.message)) << testing::PrintToString(h.MessageBoxes());
    // The ordinary end otherwise: no cache left behind.
    EXPECT_FALSE(fs::exists(h.Dir() + "cache1"));
    EXPECT_FALSE(fs::exists(h.Dir() + "cache2"));
}

// The length 9 is given because the second byte is zero: read as a C string the text would stop
// after one byte, while 2 + 7 = 9 keeps both leading bytes and the word. The empty bytes of the
// other case choose removal.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFile,
    testing::Values(DamagedCase{"MissingLevel", "level1.lvl", "", {kNewGame},
                                "Can't open the level file. Reinstall the game."},
                    // Its reader says nothing of it: the box says what it can.
                    DamagedCase{"CutLevel", "level1.lvl", std::string("\x05\x00garbage", 9), {kNewGame},
                                "The game stopped after an error."}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

TEST(DesktopEnd, ExitIsNoErrorAndAFailureWithoutMessageStillSaysSo) {
    {
        harness::Harness h;
        ASSERT_EQ(h.Start(), harness::kRunning);
        h.Step();
        h.Click(kExit.x, kExit.y);
        ASSERT_TRUE(h.Ended());
        EXPECT_EQ(h.ExitCode(), 0);
        EXPECT_TRUE(h.MessageBoxes().empty());
    }
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Step();
    // A quit request with nothing reported stands for an error that left no text. The end then has
    // to fall back on the general sentence and still answer 1.
    h.Game().quitRequested = 1;
    h.Step();
    ASSERT_TRUE(h.Ended());
    EXPECT_EQ(h.ExitCode(), 1);
    EXPECT_EQ(h.MessageBoxes(), std::vector<std::string>{"The game stopped after an error."});
}

TEST(DesktopEnd, WhatAFrameCarriedOnFromIsNotShownLater) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Step();
    CGame::ReportError("A passing trouble.");
    h.Step();  // a frame without a quit request: carried on from
    CGame::ReportError("The real trouble.");
    h.Game().quitRequested = 1;
    h.Step();
    ASSERT_TRUE(h.Ended());
    // The whole list is compared, so the test fails if the passing trouble shares the box with the
    // real one or gets a box of its own.
    EXPECT_EQ(h.MessageBoxes(), std::vector<std::string>{"The real trouble."});
}

TEST(DesktopStart, ASecondCopyInTheSameDirectoryRefusesAndLeavesTheFirstAlone) {
    harness::Harness first;
    ASSERT_EQ(first.Start(), harness::kRunning);
    first.Step();
    ASSERT_TRUE(fs::is_directory(first.Dir() + "cache1"));
    // The number of cached files is taken before the second copy tries to start and must be the
    // same after it was refused: a refusal that also cleared the cache would empty it under the
    // first.
    const auto cached = std::distance(fs::directory_iterator(first.Dir() + "cache1"), fs::directory_iterator());

    {
        plat::HeadlessPlatform::Options options;
        options.modulePath = first.Dir() + "mopsel";
        plat::HeadlessPlatform platform(options);
        CProgram second(platform);
        EXPECT_EQ(second.Start(), CProgram::kStartFailed);
        // Refused before it has a window that could take the first one's
        // focus: its box has no owner.
        EXPECT_EQ(platform.GetWindow(), nullptr);
        ASSERT_EQ(platform.MessageBoxes().size(), 1u);
        EXPECT_EQ(platform.MessageBoxes()[0].text, "Mopsel is already running from this directory.");
    }
    // Two copies are two processes; here they share the one game pointer.
    g_game = &first.Game();
    // The first runs on with its caches whole.
    EXPECT_EQ(std::distance(fs::directory_iterator(first.Dir() + "cache1"), fs::directory_iterator()), cached);
    first.Step(3);
    EXPECT_FALSE(first.Ended());
    EXPECT_EQ(first.State(), StateMainMenu);

    // Once it has ended, the directory is free again.
    first.Click(kExit.x, kExit.y);
    ASSERT_TRUE(first.Ended());
    plat::HeadlessPlatform::Options options;
    options.modulePath = first.Dir() + "mopsel";
    plat::HeadlessPlatform platform(options);
    CProgram next(platform);
    EXPECT_EQ(next.Start(), CProgram::kRunning);
    // The close request has to be queued before the loop, whose work is all in its condition:
    // passes run until one reports the end.
    platform.GetWindow()->Push(plat::WindowEvent::Close);
    while (next.RunPass(false) != CProgram::Pass::Ended) {
    }
}

TEST(DesktopStart, TheWindowGetsTheGeneratedIconAndTheImageTableIsAsBefore) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    const plat::Picture& icon = h.Platform().GetWindow()->Icon();
    ASSERT_EQ(icon.width, 32);
    ASSERT_EQ(icon.height, 32);
    EXPECT_EQ(plat::ArgbA(icon.At(0, 0)), 0) << "the key colour is transparent";
    EXPECT_EQ(plat::ArgbA(icon.At(16, 17)), 0xFF) << "the face is not";
    EXPECT_EQ(h.Game().graphics->FindImageByName("icon.png"), nullptr);
    EXPECT_NE(h.Game().graphics->FindImage(0), nullptr) << "the blank image keeps id 0";
}

TEST(DesktopDisplay, ToggleFullscreenSwitchesToAWindowAndBackAndPlayGoesOn) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.MoveMouseTo(100, 100);
    h.Step();
    const uint16_t before = h.RawPixel(320, 100);
    const int images = h.Game().graphics->GetImageCount();
    // This reference is used after both switches, so the window object must stay the same one
    // throughout.
    plat::HeadlessWindow& window = *h.Platform().GetWindow();

    ASSERT_EQ(h.Game().ToggleFullscreen(), 1);
    EXPECT_FALSE(window.IsFullscreen());
    EXPECT_EQ(h.Game().IsFullscreen(), 0);
    EXPECT_EQ(h.Game().IsRunning(), 1);
    EXPECT_EQ(h.Game().graphics->GetImageCount(), images);
    EXPECT_EQ(h.Step(), 1);
    EXPECT_EQ(h.RawPixel(320, 100), before) << "the menu draws as before";

    ASSERT_EQ(h.Game().ToggleFullscreen(), 1);
    EXPECT_TRUE(window.IsFullscreen());
    EXPECT_EQ(h.Game().IsFullscreen(), 1);
    h.Click(kNewGame.x, kNewGame.y);
    EXPECT_EQ(h.State(), StatePlay);
}

// The screen is opened through a pointer to member, which lets one test body run for both screens;
// state is what the game must report from then on.
struct EndScreenCase {
    const char* name;
    int (CGame::*open)();
    int state;
};

class EndScreenPace : public testing::TestWithParam<EndScreenCase> {};

TEST_P(EndScreenPace, EveryFrameOfTheWaitIsPaced) {
    const EndScreenCase& c = GetParam();
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Click(kNewGame.x, kNewGame.y);
    ASSERT_EQ(h.State(), StatePlay);
    // The inner parentheses are needed because a call binds tighter than .* does.
    ASSERT_EQ((h.Game().*c.open)(), 1);
    ASSERT_EQ(h.State(), c.state);
    h.Step();  // drawn and presented once
    const plat::HeadlessDisplay& display = *h.Platform().GetDisplay();
    // Both counts are taken after the frame that draws the screen, so that its present is not part
    // of the comparison.
    const int presents = display.PresentCount();
    const int waits = display.WaitCount();
    for (int frame = 1; frame <= 20; ++frame) {
        ASSERT_EQ(h.Step(), 1);
        ASSERT_EQ(h.State(), c.state);
        // Exactly one wait per frame: from a count of 4, the third frame must bring 7. No wait
        // would let the loop spin, and two would slow it.
        EXPECT_EQ(display.WaitCount(), waits + frame);
    }
    EXPECT_EQ(display.PresentCount(), presents) << "the wait presents nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EndScreenPace,
    testing::Values(EndScreenCase{"LevelComplete", &CGame::InitLevelCompleteScreen, StateLevelComplete},
                    EndScreenCase{"GameOver", &CGame::InitGameOverScreen, StateGameOver}),
    [](const testing::TestParamInfo<EndScreenCase>& info) { return info.param.name; });

}  // namespace
