// The one table from SDL keys to DirectInput scan codes: every key the
// control screen can bind and every fixed key of the game.
#include <gtest/gtest.h>

#include <iterator>

#include "platform/ScanCodes.h"

namespace {

// A key by its SDL name and the DirectInput code it must give. Keys of the extended block have 128
// added to the code of their older twin: Left Ctrl is 29 and Right Ctrl 157, Keypad 8 is 72 and Up
// 200.
struct NamedKey {
    const char* sdlName;
    int code;
};

// SDL's names for the keys, with the codes the game stores for them.
constexpr NamedKey kKeys[] = {
    {"1", 2}, {"2", 3}, {"3", 4}, {"4", 5}, {"5", 6}, {"6", 7}, {"7", 8}, {"8", 9}, {"9", 10}, {"0", 11},
    {"-", 12}, {"=", 13}, {"Backspace", 14}, {"Tab", 15},
    {"Q", 16}, {"W", 17}, {"E", 18}, {"R", 19}, {"T", 20}, {"Y", 21}, {"U", 22}, {"I", 23}, {"O", 24},
    {"P", 25}, {"[", 26}, {"]", 27}, {"Return", 28}, {"Left Ctrl", 29},
    {"A", 30}, {"S", 31}, {"D", 32}, {"F", 33}, {"G", 34}, {"H", 35}, {"J", 36}, {"K", 37}, {"L", 38},
    {";", 39}, {"'", 40}, {"Left Shift", 42},
    {"Z", 44}, {"X", 45}, {"C", 46}, {"V", 47}, {"B", 48}, {"N", 49}, {"M", 50},
    {",", 51}, {".", 52}, {"/", 53},
    {"Right Shift", 54}, {"Keypad *", 55}, {"Left Alt", 56}, {"Space", 57},
    {"Keypad 7", 71}, {"Keypad 8", 72}, {"Keypad 9", 73}, {"Keypad -", 74},
    {"Keypad 4", 75}, {"Keypad 5", 76}, {"Keypad 6", 77}, {"Keypad +", 78},
    {"Keypad 1", 79}, {"Keypad 2", 80}, {"Keypad 3", 81}, {"Keypad 0", 82},
    {"Keypad Enter", 156}, {"Right Ctrl", 157}, {"Keypad /", 181}, {"Right Alt", 184},
    {"Home", 199}, {"Up", 200}, {"PageUp", 201}, {"Left", 203}, {"Right", 205},
    {"End", 207}, {"Down", 208}, {"PageDown", 209}, {"Insert", 210}, {"Delete", 211},
    // Fixed keys beside the bindable ones.
    {"Escape", 1}, {"F4", 62},
};

TEST(ScanCodes, EveryNamedAndFixedKeyMapsToItsCode) {
    // The count catches an entry lost from the table, which the loop below would pass over in
    // silence.
    EXPECT_EQ(std::size(kKeys), 82u);  // the 80 bindable keys, Escape and F4
    for (const NamedKey& k : kKeys) EXPECT_EQ(plat::DikFromSdlKeyName(k.sdlName), k.code) << k.sdlName;
}

// Compares the lookup with the constants in plat::dik; together with the table above this pins
// them to fixed numbers, such as Up to 200.
TEST(ScanCodes, TheGamesNamedConstantsAgree) {
    EXPECT_EQ(plat::DikFromSdlKeyName("Escape"), plat::dik::Escape);
    EXPECT_EQ(plat::DikFromSdlKeyName("Tab"), plat::dik::Tab);
    EXPECT_EQ(plat::DikFromSdlKeyName("Return"), plat::dik::Return);
    EXPECT_EQ(plat::DikFromSdlKeyName("Left Alt"), plat::dik::LeftAlt);
    EXPECT_EQ(plat::DikFromSdlKeyName("Space"), plat::dik::Space);
    EXPECT_EQ(plat::DikFromSdlKeyName("F4"), plat::dik::F4);
    EXPECT_EQ(plat::DikFromSdlKeyName("Up"), plat::dik::Up);
    EXPECT_EQ(plat::DikFromSdlKeyName("Left"), plat::dik::Left);
    EXPECT_EQ(plat::DikFromSdlKeyName("Right"), plat::dik::Right);
    EXPECT_EQ(plat::DikFromSdlKeyName("Down"), plat::dik::Down);
}

// 0 means no code. No key in the table uses it, the lowest being Escape with 1, so a caller can
// tell the two apart.
TEST(ScanCodes, UnknownKeysAndValuesGiveNoCode) {
    EXPECT_EQ(plat::DikFromSdlKeyName("No Such Key"), 0);
    EXPECT_EQ(plat::DikFromSdlKeyName(nullptr), 0);
    // Numbers below and far above SDL's scancodes must give 0 too, so a caller need not check the
    // range first.
    EXPECT_EQ(plat::DikFromSdlScancode(-1), 0);
    EXPECT_EQ(plat::DikFromSdlScancode(100000), 0);
    EXPECT_EQ(plat::DikFromSdlScancode(0), 0);  // SDL_SCANCODE_UNKNOWN
}

}  // namespace
