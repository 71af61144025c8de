// The program's start and end: cache directories, silent starts, failed starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/Game.h"
#include "support/Harness.h"
#include "tools/Generator.h"

namespace fs = std::filesystem;

namespace {

// The main menu's exit button, a point well inside it.
constexpr int kExitX = 324;
constexpr int kExitY = 375;

// Leaves by the menu's exit button. The pointer moves first and a frame runs with it there, so the
// press comes when the menu is set up and the button is already under the pointer; straight after
// a start that frame is also the game's first one, which opens the menu. The mouse button is not
// released, and callers check for themselves that the game has ended.
void ExitFromMainMenu(harness::Harness& h) {
    h.MoveMouseTo(kExitX, kExitY);
    h.Step();
    h.PressLeft();
    h.Step(3);
}

TEST(EngineStart, FirstRunMakesBothCachesAndExitRemovesThem) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    EXPECT_TRUE(fs::is_directory(h.Dir() + "cache1"));
    EXPECT_TRUE(fs::is_directory(h.Dir() + "cache2"));
    // Pictures and sounds of the set-up were taken out of the packs.
    EXPECT_TRUE(fs::is_regular_file(h.Dir() + "cache1/hand.png"));
    EXPECT_TRUE(fs::is_regular_file(h.Dir() + "cache2/click.wav"));

    h.Step();
    ExitFromMainMenu(h);
    ASSERT_TRUE(h.Ended());
    EXPECT_EQ(h.ExitCode(), 0);
    EXPECT_FALSE(fs::exists(h.Dir() + "cache1"));
    EXPECT_FALSE(fs::exists(h.Dir() + "cache2"));
    // The game object can still be read after the end; the null pointers show that it has given up
    // its three engine objects.
    EXPECT_EQ(h.Game().graphics, nullptr);
    EXPECT_EQ(h.Game().sound, nullptr);
    EXPECT_EQ(h.Game().input, nullptr);
}

TEST(EngineStart, LeftoverCacheIsReusedAndRemovedAtTheEnd) {
    harness::Harness h;
    fs::create_directory(h.Dir() + "cache1");
    // A file an earlier run left: it is taken from the cache, not the pack.
    ASSERT_TRUE(fs::copy_file(h.Dir() + "g.pk", h.Dir() + "cache1/leftover.bin"));
    ASSERT_EQ(h.Start(), harness::kRunning);
    EXPECT_TRUE(fs::exists(h.Dir() + "cache1/leftover.bin"));
    ExitFromMainMenu(h);
    ASSERT_TRUE(h.Ended());
    // leftover.bin did not come out of a pack in this run, so its removal shows that the end
    // clears the regular files it finds in the cache, not just those it put there.
    EXPECT_FALSE(fs::exists(h.Dir() + "cache1"));
}

TEST(EngineStart, ShutdownDeletesOnlyRegularFilesAndNeverFollowsLinks) {
    harness::Harness h;
    const std::string outside = h.Dir() + "outside/";
    fs::create_directory(outside);
    harness::WriteFile(outside + "keep.txt", "keep");
    // The cache gets a directory with a file in it, a link to a file and a link to a directory,
    // beside the ordinary pictures the start adds. keep.txt can be reached through both links, so
    // an end that followed them could delete it.
    fs::create_directories(h.Dir() + "cache1/sub");
    harness::WriteFile(h.Dir() + "cache1/sub/inner.txt", "inner");
    fs::create_symlink(outside + "keep.txt", h.Dir() + "cache1/link.txt");
    fs::create_directory_symlink(outside, h.Dir() + "cache1/linkdir");
    ASSERT_EQ(h.Start(), harness::kRunning);
    ExitFromMainMenu(h);
    ASSERT_TRUE(h.Ended());

    // What is not a regular file stays, and so does the directory holding it.
    EXPECT_TRUE(fs::exists(h.Dir() + "cache1/sub/inner.txt"));
    // is_symlink looks at the link itself, where exists would follow it and answer for the target.
    EXPECT_TRUE(fs::is_symlink(h.Dir() + "cache1/link.txt"));
    EXPECT_TRUE(fs::is_symlink(h.Dir() + "cache1/linkdir"));
    EXPECT_FALSE(fs::exists(h.Dir() + "cache1/hand.png"));
    EXPECT_TRUE(fs::exists(outside + "keep.txt"));
    // The sound cache had nothing else in it.
    EXPECT_FALSE(fs::exists(h.Dir() + "cache2"));
}

TEST(EngineStart, CacheThatIsASymbolicLinkEndsTheStartUntouched) {
    harness::Harness h;
    const std::string outside = h.Dir() + "outside/";
    fs::create_directory(outside);
    harness::WriteFile(outside + "keep.txt", "keep");
    fs::create_directory_symlink(outside, h.Dir() + "cache1");

    testing::internal::CaptureStderr();
    EXPECT_EQ(h.Start(), harness::kStartFailed);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Graphics Engine initialization failed."), std::string::npos) << err;
    EXPECT_TRUE(fs::is_symlink(h.Dir() + "cache1"));
    // Reads just the first entry. The next check asks by name for hand.png, which a start that
    // wrote through the link would have put here.
    EXPECT_EQ(fs::directory_iterator(outside)->path().filename(), "keep.txt");
    EXPECT_FALSE(fs::exists(outside + "hand.png"));
}

TEST(EngineStart, WithoutSoundDeviceTheGameRunsSilent) {
    harness::Options options;
    options.soundDevice = false;
    harness::Harness h(options);
    ASSERT_EQ(h.Start(), harness::kRunning);
    EXPECT_EQ(h.Game().soundEnabled, 0);
    EXPECT_FALSE(fs::exists(h.Dir() + "cache2"));
    // -1 stands for no sound: nothing was loaded, and so no sound cache was made either.
    EXPECT_EQ(h.Game().hoverSound, -1);
    EXPECT_EQ(h.Game().clickSound, -1);

    // Hover and click as usual: nothing plays.
    h.Step();
    EXPECT_EQ(h.State(), StateMainMenu);
    ExitFromMainMenu(h);
    ASSERT_TRUE(h.Ended());
    EXPECT_EQ(h.ExitCode(), 0);
    EXPECT_TRUE(h.SoundLog().empty());
    EXPECT_FALSE(fs::exists(h.Dir() + "cache1"));
}

// A broken pack and what its failed start must leave. When there are two messages, the first names
// the cause and the second is the start's own; with one, the second is null.
struct FailedStartCase {
    const char* name;
    const char* brokenFile;
    const char* messages[2];
    bool imageCacheFilled;  // the set-up got as far as its pictures
};

class FailedStart : public testing::TestWithParam<FailedStartCase> {};

TEST_P(FailedStart, EndsWithItsMessageAndLeavesNoEmptyCache) {
    const FailedStartCase& c = GetParam();
    harness::Harness h;
    harness::WriteFile(h.Dir() + c.brokenFile, "PX not a pack");

    testing::internal::CaptureStderr();
    EXPECT_EQ(h.Start(), harness::kStartFailed);
    const std::string err = testing::internal::GetCapturedStderr();
    for (const char* message : c.messages) {
        if (message != nullptr) {
            EXPECT_NE(err.find(message), std::string::npos) << err;
        }
    }
    // A failed start is not undone: a filled cache stays for the next run;
    // one that its pack could never fill does not stay behind.
    EXPECT_EQ(fs::is_directory(h.Dir() + "cache1"), c.imageCacheFilled);
    EXPECT_FALSE(fs::exists(h.Dir() + "cache2"));
    // The player sees why: the messages in one box, the start's own first.
    const std::vector<std::string> boxes = h.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    // Picks the start's own message: the second if there is one, or else the first. For SoundPack
    // this is "Game initialization failed.", and for ImagePack, whose second is null, "Graphics
    // Engine initialization failed."
    const std::string& last = c.messages[1] != nullptr ? c.messages[1] : c.messages[0];
    // Searching backwards from position 0 can match just at the beginning, so 0 means that the box
    // starts with this message.
    EXPECT_EQ(boxes[0].rfind(last, 0), 0u) << boxes[0];
    for (const char* message : c.messages) {
        if (message != nullptr) {
            EXPECT_NE(boxes[0].find(message), std::string::npos) << boxes[0];
        }
    }
    EXPECT_NE(boxes[0].find(c.brokenFile), std::string::npos) << boxes[0];
}

// The flag follows the order of the set-up: a bad g.pk stops it before any picture is taken out,
// while a bad s.pk stops it after pictures are cached, so cache1 stays.
INSTANTIATE_TEST_SUITE_P(
    Packs, FailedStart,
    testing::Values(FailedStartCase{"ImagePack", "g.pk", {"Graphics Engine initialization failed.", nullptr}, false},
                    FailedStartCase{"SoundPack", "s.pk", {"Can't load s_bang.wav", "Game initialization failed."}, true}),
    [](const testing::TestParamInfo<FailedStartCase>& info) { return info.param.name; });

// Without g.pk the start fails and makes no cache; a cache an earlier run
// filled stays with what it holds, for the next run.
TEST(FailedStart, AMissingImagePackLeavesNoEmptyCacheAndKeepsAFilledOne) {
    // Each round has its own harness and so its own packs. The flag serves as the expected answer
    // too: the cache exists after the failed start exactly if it did before.
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "a filled cache" : "no cache");
        harness::Harness h;
        ASSERT_TRUE(fs::remove(h.Dir() + "g.pk"));
        if (earlier) {
            ASSERT_TRUE(fs::create_directory(h.Dir() + "cache1"));
            ASSERT_TRUE(harness::WriteFile(h.Dir() + "cache1/hand.png", "from an earlier run"));
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(h.Start(), harness::kStartFailed);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("g.pk"), std::string::npos) << err;
        EXPECT_EQ(fs::exists(h.Dir() + "cache1"), earlier);
        EXPECT_EQ(fs::exists(h.Dir() + "cache1/hand.png"), earlier);
        EXPECT_FALSE(fs::exists(h.Dir() + "cache2"));
    }
}

// The game's packs without one picture.
void WritePacksWithout(const std::string& dir, const std::string& missing) {
    // Writes new packs over the harness's own, so call it after the harness is built and before
    // the start. The sounds are copied unchanged. A name that matches no picture leaves the packs
    // complete, so it must be spelt as in the catalogue.
    const gen::Catalogue full = gen::GameCatalogue();
    gen::Catalogue catalogue;
    for (const gen::PictureEntry& picture : full.Pictures())
        if (picture.name != missing) catalogue.Add(picture);
    for (const gen::SoundEntry& sound : full.Sounds()) catalogue.Add(sound);
    ASSERT_EQ(gen::WritePacks(catalogue, dir), 1);
}

struct MissingPictureCase {
    const char* name;
    const char* picture;
    const char* message;  // null: none
};

class MissingPicture : public testing::TestWithParam<MissingPictureCase> {};

TEST_P(MissingPicture, EndsTheSetUpWithItsTextOrNone) {
    const MissingPictureCase& c = GetParam();
    harness::Harness h;
    WritePacksWithout(h.Dir(), c.picture);
    testing::internal::CaptureStderr();
    EXPECT_EQ(h.Start(), harness::kStartFailed);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Game initialization failed."), std::string::npos) << err;
    if (c.message != nullptr) {
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    } else {
        // With no text expected, neither of the two spellings that the game's messages begin with
        // may appear.
        EXPECT_EQ(err.find("Can't load"), std::string::npos) << err;
        EXPECT_EQ(err.find("Cant't load"), std::string::npos) << err;
    }
}

// The messages are the program's literal texts and need not repeat the picture's name: without
// qmark.png the text names qmark.bmp.
INSTANTIATE_TEST_SUITE_P(
    SharedPictures, MissingPicture,
    testing::Values(MissingPictureCase{"Hand", "hand.png", "Cant't load 'hand.png' file."},
                    MissingPictureCase{"QuestionMark", "qmark.png", "Can't load the 'qmark.bmp' file."},
                    MissingPictureCase{"Strip", "mtitle_elements.png", "Can't load 'mtitle_elements.png' file."},
                    MissingPictureCase{"Ok", "ok.png", nullptr},
                    MissingPictureCase{"Hamburger", "hamburger.png", nullptr}),
    [](const testing::TestParamInfo<MissingPictureCase>& info) { return info.param.name; });

TEST(EngineStart, MainMenuThatCannotBeSetUpEndsTheGameInTheFirstFrame) {
    harness::Harness h;
    WritePacksWithout(h.Dir(), "main_menu.jpg");
    testing::internal::CaptureStderr();
    // The start does not need main_menu.jpg, so it succeeds; the picture is missed when the first
    // frame sets up the menu. The capture spans both.
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Step();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Cant't load menu"), std::string::npos) << err;
    EXPECT_TRUE(h.Ended());
    EXPECT_EQ(h.ExitCode(), 1) << "an error ended it";
    // The drawing's own box, then the end's with what went wrong.
    EXPECT_EQ(h.MessageBoxes(), (std::vector<std::string>{"Can't find surface.", "Cant't load menu"}));
    EXPECT_FALSE(fs::exists(h.Dir() + "cache1")) << "the ordinary end all the same";
}

TEST(EngineStart, WithoutModulePathTheEntryAnswersMinusOne) {
    harness::Options options;
    options.modulePath = false;
    harness::Harness h(options);
    // With no module path there is no directory to work in, so the start answers -1 and makes no
    // cache.
    EXPECT_EQ(h.Start(), -1);
    EXPECT_FALSE(fs::exists(h.Dir() + "cache1"));
}

}  // namespace
