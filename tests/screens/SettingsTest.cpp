// Reading the settings file "mopsel.set" at the game's set-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/Game.h"
#include "support/Harness.h"

namespace {

// Checks which seven key codes the game holds after its start for different states of the settings
// file. Each case names the bytes to write, or no file, and the codes expected; the test writes
// them into the harness's directory, starts the game and compares. The order left, right, up,
// down, jump, action, inventory runs through the defaults, the file and LiveKeys alike, so a
// change to one must be made in all.
constexpr uint32_t kDefaults[7] = {203, 205, 200, 208, 57, 56, 15};  // left .. inventory

// Writes each code as four bytes, lowest first, whatever the machine's own byte order: 1000, which
// is 0x3E8, becomes E8 03 00 00.
std::string Codes(const std::vector<uint32_t>& codes) {
    std::string bytes;
    for (uint32_t code : codes)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((code >> (8 * i)) & 0xFF));
    return bytes;
}

std::vector<uint32_t> LiveKeys(const CGame& game) {
    return {game.keyLeft, game.keyRight, game.keyUp, game.keyDown, game.keyJump, game.keyAction, game.keyInventory};
}

struct SettingsCase {
    const char* name;
    bool present;
    std::string bytes;
    std::vector<uint32_t> expected;
};

class SettingsFile : public testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsFile, GivesItsKeysOrTheDefaults) {
    const SettingsCase& c = GetParam();
    harness::Harness h;
    // The file must be there before Start, which reads it; the directory exists as soon as the
    // harness is built.
    if (c.present) {
        ASSERT_TRUE(harness::WriteFile(h.Dir() + "mopsel.set", c.bytes));
    }
    testing::internal::CaptureStderr();
    ASSERT_EQ(h.Start(), harness::kRunning);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LiveKeys(h.Game()), c.expected);
    // A missing or short file gives the defaults, and the game carries on
    // from that without a word.
    EXPECT_EQ(err, "");
    // Reading never changes the file.
    if (c.present) {
        h.Step();
        EXPECT_TRUE(harness::Exists(h.Dir() + "mopsel.set"));
    }
}

const std::vector<uint32_t> kDefaultKeys(kDefaults, kDefaults + 7);
const std::vector<uint32_t> kCustom = {30, 32, 17, 31, 57, 29, 28};

// Seven codes of four bytes make 28. At 27 the six whole codes are dropped with the cut one and
// all seven defaults stand; past 28 the rest is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFile,
    testing::Values(SettingsCase{"Missing", false, "", kDefaultKeys},
                    SettingsCase{"Empty", true, "", kDefaultKeys},
                    SettingsCase{"TwentySevenBytes", true, Codes(kCustom).substr(0, 27), kDefaultKeys},
                    SettingsCase{"TwentyEightBytes", true, Codes(kCustom), kCustom},
                    SettingsCase{"LongerFile", true, Codes(kCustom) + "extra bytes", kCustom},
                    // No key has a code of 256 or more, but the file keeps it (never
                    // down, no name) and the other six keys as they are.
                    SettingsCase{"CodeOfAThousand", true, Codes({30, 32, 17, 31, 1000, 29, 28}),
                                 std::vector<uint32_t>{30, 32, 17, 31, 1000, 29, 28}},
                    SettingsCase{"CodeOf256", true, Codes({30, 32, 17, 31, 57, 29, 256}),
                                 std::vector<uint32_t>{30, 32, 17, 31, 57, 29, 256}},
                    SettingsCase{"LargestCode", true, Codes({0xFFFFFFFF, 32, 17, 31, 57, 29, 28}),
                                 std::vector<uint32_t>{0xFFFFFFFF, 32, 17, 31, 57, 29, 28}},
                    SettingsCase{"CodeOf255", true, Codes({30, 32, 17, 31, 57, 29, 255}),
                                 std::vector<uint32_t>{30, 32, 17, 31, 57, 29, 255}}),
    [](const testing::TestParamInfo<SettingsCase>& info) { return info.param.name; });

// The path exists yet is no file, and the start must still succeed with the defaults.
TEST(SettingsFile, ADirectoryInItsPlaceGivesTheDefaults) {
    harness::Harness h;
    ASSERT_TRUE(std::filesystem::create_directory(h.Dir() + "mopsel.set"));
    ASSERT_EQ(h.Start(), harness::kRunning);
    EXPECT_EQ(LiveKeys(h.Game()), kDefaultKeys);
}

}  // namespace
