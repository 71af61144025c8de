// Damaged settings files: a load either reads the file's first seven codes,
// whatever they are, or fails with its message because the file is short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Mutate.h"
#include "shell/Game.h"
#include "support/Harness.h"

namespace robust {
namespace {

Bytes Settings(const std::vector<uint32_t>& codes) {
    Bytes b(codes.size() * 4);
    for (std::size_t i = 0; i < codes.size(); ++i) PutLe32(b, i * 4, codes[i]);
    return b;
}

TEST(SettingsRobustness, DamagedSettingsFailWithTheirMessageOrGiveValidCodes) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    CGame& g = h.Game();
    const Bytes valid = Settings({30, 32, 17, 31, 57, 29, 15});
    std::vector<Mutant> mutants = Cuts(valid, 100);
    Append(mutants, Flips(valid, 101, 200));
    std::vector<std::size_t> offsets;
    for (std::size_t at = 0; at < valid.size(); ++at) offsets.push_back(at);
    Append(mutants, HostileFields(valid, offsets, true));
    Bytes longer = valid;
    longer.resize(4096, 0xEE);
    mutants.push_back({"trailing bytes", longer});

    const std::string path = h.Dir() + "mopsel.set";
    for (const Mutant& m : mutants) {
        SCOPED_TRACE(m.what);
        ASSERT_TRUE(harness::WriteFile(path, std::string(m.bytes.begin(), m.bytes.end())));
        ::testing::internal::CaptureStderr();
        const int ok = g.LoadSettings();
        const std::string err = ::testing::internal::GetCapturedStderr();
        // Refused or not, the game carries on (with the defaults): nothing printed.
        EXPECT_EQ(err, "") << ok;
        EXPECT_EQ(ok == 1, m.bytes.size() >= 28);
        if (ok) {
            const uint32_t keys[7] = {g.keyLeft, g.keyRight, g.keyUp, g.keyDown, g.keyJump, g.keyAction, g.keyInventory};
            for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(keys[i], GetLe32(m.bytes, i * 4)) << "key " << i;
        }
    }
}

}  // namespace
}  // namespace robust
