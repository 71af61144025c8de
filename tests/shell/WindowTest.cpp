// The window procedure and the message loop: the active flag, frames only
// while the window is usable, and the end of the program by a close.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/HeadlessPlatform.h"
#include "shell/Game.h"
#include "support/Harness.h"

namespace fs = std::filesystem;

namespace {

TEST(MessageLoop, MinimisingStopsFramesAndRestoringResumesThem) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    EXPECT_EQ(h.Game().IsActive(), 1);
    EXPECT_EQ(h.Game().IsRunning(), 1);
    h.Step();
    // Frames are compared against this count, because starting and the first step have already
    // presented some.
    const int presents = h.PresentCount();

    h.Minimize();
    EXPECT_EQ(h.Game().IsActive(), 0);
    // Minimize has handled its own event by now, so these are idle turns of the loop, and none may
    // present.
    for (int i = 0; i < 5; ++i) h.Pass();
    EXPECT_EQ(h.PresentCount(), presents);

    h.Restore();
    EXPECT_EQ(h.Game().IsActive(), 1);
    // Each step presents once: the time spent minimised must not be made up with extra frames.
    h.Step(2);
    EXPECT_EQ(h.PresentCount(), presents + 2);
}

TEST(MessageLoop, LosingTheFocusStopsFramesUntilItComesBack) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Step();
    const int presents = h.PresentCount();
    h.FocusLost();
    EXPECT_EQ(h.Game().IsActive(), 0);
    // Both devices are let go with the focus and must be taken back with it, or the resumed game
    // would get no input.
    EXPECT_FALSE(h.Platform().GetKeyboard()->IsAcquired());
    EXPECT_FALSE(h.Platform().GetMouse()->IsAcquired());
    for (int i = 0; i < 3; ++i) h.Pass();
    EXPECT_EQ(h.PresentCount(), presents);
    h.FocusGained();
    EXPECT_EQ(h.Game().IsActive(), 1);
    EXPECT_TRUE(h.Platform().GetKeyboard()->IsAcquired());
    EXPECT_TRUE(h.Platform().GetMouse()->IsAcquired());
    h.Step();
    EXPECT_EQ(h.PresentCount(), presents + 1);
}

TEST(MessageLoop, ClosingTheWindowShutsTheEnginesDownAndEndsTheLoop) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Step();
    h.Close();
    // Close already runs the loop until its events are gone, so the game may have ended before
    // this line. Pass then answers false at once, and the loop is harmless.
    while (h.Pass()) {
    }
    EXPECT_TRUE(h.Ended());
    EXPECT_EQ(h.ExitCode(), 0);
    EXPECT_EQ(h.Game().graphics, nullptr);
    // The harness deletes its whole directory only in its destructor, so at this point the caches
    // can be gone only because the program removed them.
    EXPECT_FALSE(fs::exists(h.Dir() + "cache1"));
    EXPECT_FALSE(fs::exists(h.Dir() + "cache2"));
}

TEST(GameQuit, WithoutHeroReleasesTheLevelAndEndsAllTheSame) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_EQ(h.Game().hero, nullptr);
    h.Game().quitRequested = 1;
    h.Game().exitChosen = 1;
    // One step is enough: it runs the frame that sees the flags and then handles the quit that
    // frame posted.
    h.Step();
    EXPECT_TRUE(h.Ended());
    EXPECT_EQ(h.ExitCode(), 0);
    EXPECT_EQ(h.Game().hero, nullptr);
}

}  // namespace
