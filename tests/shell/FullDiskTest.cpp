// A disk that fills up before the game could write its caches: the game
// ends, and its message gives the file it could not write and the system's
// reason, not only the load that gave up after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "shell/Game.h"
#include "support/Harness.h"

namespace {

constexpr POINT kNewGame{280, 275};

struct FullDiskCase {
    const char* name;
    // Runs the game up to where the disk fills; answers whether it got there.
    std::function<bool(harness::Harness&)> before;
    std::function<void(harness::Harness&)> fill;
};

std::vector<FullDiskCase> Cases() {
    return {
        {"start-up", [](harness::Harness&) { return true; },
         [](harness::Harness& h) { EXPECT_EQ(h.Start(), harness::kStartFailed); }},
        {"new game",
         [](harness::Harness& h) {
             if (h.Start() != harness::kRunning) return false;
             h.Step();
             return h.State() == StateMainMenu;
         },
         [](harness::Harness& h) {
             h.Click(kNewGame.x, kNewGame.y);
             h.Step(2);
         }},
    };
}

TEST(FullDisk, TheEndingMessageGivesTheFileAndTheSystemsReason) {
    for (const FullDiskCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        harness::Harness h;
        ASSERT_TRUE(c.before(h));
        plat::FailWritesFrom(0);
        ::testing::internal::CaptureStderr();
        c.fill(h);
        ::testing::internal::GetCapturedStderr();
        plat::FailWritesFrom(-1);
        ASSERT_TRUE(h.Ended());
        EXPECT_NE(h.ExitCode(), 0);
        const std::vector<std::string> boxes = h.MessageBoxes();
        ASSERT_FALSE(boxes.empty());
        EXPECT_NE(boxes.back().find("No space left on device"), std::string::npos) << boxes.back();
        EXPECT_NE(boxes.back().find("Can't write " + h.Dir() + "cache"), std::string::npos) << boxes.back();
    }
}

}  // namespace
