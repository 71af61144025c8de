// The files a player would miss after a power cut: saves and settings reach
// the disk before they replace the old ones; what a killed save left behind
// goes when the game starts again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "shell/Game.h"
#include "support/Harness.h"

namespace {

struct DurableWrite {
    const char* name;
    const char* file;
    std::function<int(CGame&)> write;
};

TEST(DurableFiles, SavesAndSettingsSyncTheFileBeforeTheRenameAndTheDirectoryAfter) {
    const std::vector<DurableWrite> writes = {
        {"save", "s2.sav",
         [](CGame& g) {
             g.selectedSlot = 2;
             return g.SaveGame();
         }},
        {"settings", "mopsel.set", [](CGame& g) { return g.SaveSettings(); }},
    };
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_EQ(h.Game().NewGame(), 1);
    std::string dir = h.Dir();
    dir.pop_back();
    for (const DurableWrite& w : writes) {
        SCOPED_TRACE(w.name);
        std::vector<std::string> log;
        plat::TraceSyncs(&log);
        const int written = w.write(h.Game());
        plat::TraceSyncs(nullptr);
        EXPECT_EQ(written, 1);
        const std::string target = h.Dir() + w.file;
        EXPECT_EQ(log, (std::vector<std::string>{"sync " + target, "rename " + target, "sync " + dir}));
    }
}

TEST(DurableFiles, TheTemporariesOfSavesCutShortGoWhenTheGameStarts) {
    harness::Harness h;
    for (const char* name : {".tmp-Ab3dE9", ".tmp-000000"}) ASSERT_TRUE(harness::WriteFile(h.Dir() + name, "cut"));
    ASSERT_TRUE(harness::WriteFile(h.Dir() + "s4.sav", "a save"));
    ASSERT_EQ(h.Start(), harness::kRunning);
    for (const std::string& name : plat::ListRegularFiles(h.Dir()))
        EXPECT_NE(name.rfind(".tmp-", 0), 0u) << name << " is left";
    EXPECT_TRUE(harness::Exists(h.Dir() + "s4.sav"));
}

}  // namespace
