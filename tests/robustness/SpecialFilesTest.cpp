// Data files that are not regular files: a FIFO or a directory under a data
// file's name is refused at once, never waited on.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "core/PackFile.h"
#include "platform/Files.h"
#include "shell/Game.h"
#include "support/Harness.h"
#include "support/ScratchDir.h"
#include "world/Hero.h"

namespace robust {
namespace {

// Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody does
// here. A regression would therefore show as a test that hangs, not as a failed check. Both the
// plain file layer and the pack reader above it are tried.
TEST(SpecialFiles, AFifoOrDirectoryIsNeverRead) {
    ScratchDir scratch;
    ASSERT_FALSE(scratch.path().empty());
    const std::string fifo = scratch / "g.pk";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(plat::MakeDirectory(scratch / "dir.pk"));

    plat::File file;
    EXPECT_FALSE(file.OpenRead(fifo));
    EXPECT_FALSE(file.OpenRead(scratch / "dir.pk"));
    CPackFile pk;
    EXPECT_EQ(pk.Open(fifo.c_str()), 0);
    EXPECT_EQ(pk.Open((scratch / "dir.pk").c_str()), 0);
}

TEST(SpecialFiles, TheGameRefusesAFifoAsLevelOrSettingsFile) {
    harness::Options o;
    o.soundDevice = false;
    harness::Harness h(o);
    ASSERT_EQ(h.Start(), harness::kRunning);
    CGame& g = h.Game();
    if (g.hero == nullptr) g.hero = new CHero;
    // mkfifo fails on a name that exists, so the level number must be one without a file; the
    // settings file below is removed first for the same reason.
    const std::string level = g.LevelFilePath(7);
    ASSERT_EQ(::mkfifo(level.c_str(), 0600), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(g.LoadLevel(7, 0), 0);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Can't open the level file."), std::string::npos);

    const std::string settings = h.Dir() + "mopsel.set";
    plat::RemoveFile(settings);
    ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);
    ::testing::internal::CaptureStderr();
    // The two refusals differ: a level reports its message on stderr, while settings return 0 in
    // silence.
    EXPECT_EQ(g.LoadSettings(), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "refused, and carried on from without a word";
    plat::RemoveFile(settings);
}

}  // namespace
}  // namespace robust
