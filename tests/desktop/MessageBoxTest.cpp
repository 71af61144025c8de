// The game's message boxes on a real X server without a window manager, in
// the game itself (its own program, run from a directory of the test's):
// Return and Escape close a box as its OK does; a stop signal ends a game
// whose box is up; the box needs no helper process that a killed game would
// leave behind; and a second copy's box leaves the first copy running.
// Skipped, saying why, where no X server can be started.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <X11/keysym.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "input/InputEngine.h"
#include "platform/Files.h"
#include "platform/SdlPlatform.h"
#include "screens/GameState.h"
#include "shell/Game.h"
#include "shell/Shell.h"
#include "support/Harness.h"
#include "XServer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The game's program beside the test programs' folder.
std::string GameProgram() {
    const std::string self = plat::ModulePath();
    return fs::path(self).parent_path().parent_path().string() + "/mopsel";
}

// The process ids whose parent is pid.
std::vector<pid_t> ChildrenOf(pid_t pid) {
    std::vector<pid_t> children;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (comm) state ppid ...: the name may hold spaces, so from its ')'.
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == pid)
            children.push_back(static_cast<pid_t>(std::stoi(name)));
    }
    return children;
}

bool WaitUntil(const std::function<bool()>& done, int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

// The game started in a directory without its image pack: it fails at once
// and shows why in a box over its black window.
class GameWithABox : public testing::Test {
protected:
    bool Start() {
        server = std::make_unique<xtest::XServer>(kWidth, kHeight);
        if (!server->Ok()) return false;
        dir = harness::MakeTempDir();
        EXPECT_TRUE(harness::CopyGameData(dir));
        fs::remove(dir + "g.pk");
        fs::copy_file(GameProgram(), dir + "mopsel");
        game = ::fork();
        if (game == 0) {
            server->ServeThisProcess();
            const std::string program = dir + "mopsel";
            ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return game > 0;
    }
    void TearDown() override {
        if (game > 0 && !ended) {
            ::kill(game, SIGKILL);
            ::waitpid(game, nullptr, 0);
        }
        server.reset();
        if (!dir.empty()) harness::RemoveTree(dir);
    }

    // The box stands at the screen's centre, lighter than the black window.
    bool BoxShown() const { return server->Pixel(kWidth / 2, kHeight / 2) != 0; }
    // True once the game has ended, within the time; its status then.
    bool Ends(int milliseconds) {
        return WaitUntil(
            [&] {
                if (!ended && ::waitpid(game, &status, WNOHANG) == game) ended = true;
                return ended;
            },
            milliseconds);
    }

    std::unique_ptr<xtest::XServer> server;
    std::string dir;
    pid_t game = -1;
    bool ended = false;
    int status = 0;
};

struct Closing {
    const char* name;
    std::function<void(xtest::XServer&, pid_t)> close;
    bool byExit;  // the game ends with its own status, not by the signal
};

TEST_F(GameWithABox, ReturnEscapeAndAStopSignalCloseItAndNoHelperIsLeft) {
    const std::vector<Closing> ways = {
        {"Return", [](xtest::XServer& s, pid_t) { s.Key(XK_Return, true); s.Key(XK_Return, false); }, true},
        {"Escape", [](xtest::XServer& s, pid_t) { s.Key(XK_Escape, true); s.Key(XK_Escape, false); }, true},
        {"SIGTERM", [](xtest::XServer&, pid_t pid) { ::kill(pid, SIGTERM); }, true},
    };
    for (const Closing& way : ways) {
        SCOPED_TRACE(way.name);
        if (!Start()) GTEST_SKIP() << server->Why();
        ASSERT_TRUE(WaitUntil([&] { return BoxShown(); }, 5000)) << "no box";
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(ChildrenOf(game).empty()) << "a helper process shows the box";
        way.close(*server, game);
        ASSERT_TRUE(Ends(3000)) << "the box stays and the game with it";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
        TearDown();
        dir.clear();
        game = -1;
        ended = false;
    }
}

using TestPlatform = xtest::DirPlatform;

// A box the platform shows without an owner (the graphics engine's) over
// the running game takes the keyboard from the game's window, so Return
// closes it, and gives it back: the game runs on with the focus.
TEST(OwnerlessBox, OverTheGameTakesReturnAndGivesTheFocusBack) {
    xtest::XServer server(kWidth, kHeight);
    if (!server.Ok()) GTEST_SKIP() << server.Why();
    server.ServeThisProcess();
    const std::string dir = harness::MakeTempDir();
    ASSERT_TRUE(harness::CopyGameData(dir));
    TestPlatform platform(dir);
    CProgram game(platform);
    ASSERT_EQ(game.Start(), CProgram::kRunning);
    for (int i = 0; i < 30; ++i) game.RunPass(false);
    ASSERT_TRUE(game.Game()->IsActive());

    // Return from another thread once the box is up; should that not close
    // it, a click on its OK does, so the test ends either way.
    std::atomic<bool> closed{false};
    bool closedByReturn = false;
    std::thread closer([&] {
        const unsigned under = server.Pixel(kWidth / 2, kHeight / 2);
        WaitUntil([&] { return server.Pixel(kWidth / 2, kHeight / 2) != under; }, 5000);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        server.Key(XK_Return, true);
        server.Key(XK_Return, false);
        closedByReturn = WaitUntil([&] { return closed.load(); }, 2000);
        if (closedByReturn) return;
        for (int y = kHeight / 2; y < kHeight; ++y) {
            if (server.Pixel(kWidth / 2, y) != 0xA8A4A0) continue;  // the OK button's edge
            server.MovePointer(kWidth / 2, y + 5);
            server.Button(true);
            server.Button(false);
            break;
        }
    });
    platform.ShowMessageBox("Can't find surface.", "Error");
    closed = true;
    closer.join();
    EXPECT_TRUE(closedByReturn);
    bool active = false;
    for (int i = 0; i < 200 && !active; ++i) {
        game.RunPass(false);
        active = game.Game()->IsActive() != 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(active) << "the game's window did not get the focus back";
    harness::RemoveTree(dir);
}

// A first copy runs here; the second, started from the same directory, is
// refused and says so in a box. The first keeps the focus: it runs and
// draws all the while and after, the hand following the pointer.
TEST(SecondCopy, ItsBoxLeavesTheFirstCopyRunningAndDrawing) {
    xtest::XServer server(kWidth, kHeight);
    if (!server.Ok()) GTEST_SKIP() << server.Why();
    server.ServeThisProcess();
    const std::string dir = harness::MakeTempDir();
    ASSERT_TRUE(harness::CopyGameData(dir));
    ASSERT_TRUE(fs::copy_file(GameProgram(), dir + "mopsel"));
    struct Cleanup {
        std::string dir;
        pid_t second = -1;
        ~Cleanup() {
            if (second > 0) {
                ::kill(second, SIGKILL);
                ::waitpid(second, nullptr, 0);
            }
            harness::RemoveTree(dir);
        }
    } cleanup{dir};

    TestPlatform platform(dir);
    CProgram first(platform);
    ASSERT_EQ(first.Start(), CProgram::kRunning);
    CGame& game = *first.Game();
    auto run = [&](int milliseconds, const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < end && !first.HasEnded()) {
            if (done()) return true;
            if (first.RunPass(false) != CProgram::Pass::Frame)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    // The hand follows the pointer only while the copy runs frames.
    auto handFollows = [&](int x, int y) {
        server.MovePointer(x, y);
        return run(2000, [&] {
            POINT hand{};
            game.input->GetCursorPos(&hand);
            // 800 x 600 shows the 640 x 480 picture at 1.25 times.
            return hand.x == x * 640 / kWidth && hand.y == y * 480 / kHeight;
        });
    };
    run(500, [] { return false; });
    ASSERT_TRUE(game.IsActive());
    ASSERT_TRUE(handFollows(100, 100));

    cleanup.second = ::fork();
    ASSERT_GE(cleanup.second, 0);
    if (cleanup.second == 0) {
        const std::string program = dir + "mopsel";
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Its box at the screen's centre, while the first copy runs on.
    const unsigned under = server.Pixel(kWidth / 2, kHeight / 2);
    ASSERT_TRUE(run(5000, [&] { return server.Pixel(kWidth / 2, kHeight / 2) != under; })) << "no box";
    run(500, [] { return false; });
    EXPECT_TRUE(game.IsActive()) << "the second copy took the focus";
    EXPECT_TRUE(handFollows(150, 500));

    // Gone, its box with it: the first copy still runs and draws, and what
    // the box covered shows the first copy's picture again.
    ::kill(cleanup.second, SIGTERM);
    ASSERT_EQ(::waitpid(cleanup.second, nullptr, 0), cleanup.second);
    cleanup.second = -1;
    EXPECT_TRUE(handFollows(400, 300));
    EXPECT_TRUE(run(2000, [&] { return server.Pixel(kWidth / 2 - 100, kHeight / 2 + 20) != 0x3A3836; }));
    EXPECT_TRUE(game.IsActive());
    EXPECT_EQ(game.state, StateMainMenu);
    EXPECT_FALSE(first.HasEnded());
}

}  // namespace
