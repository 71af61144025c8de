// The control configuration screen, the key names and the writing of the
// settings file "mopsel.set".
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "input/InputEngine.h"
#include "platform/Files.h"
#include "platform/HeadlessPlatform.h"
#include "platform/ScanCodes.h"
#include "platform/Window.h"
#include "shell/Game.h"
#include "shell/Shell.h"
#include "support/Harness.h"

namespace {

// Left .. inventory: the order of the rows and of the file.
constexpr uint32_t kDefaults[7] = {203, 205, 200, 208, 57, 56, 15};
// The same seven codes as a vector, so a test can compare them directly with LiveKeys and
// EditKeys.
const std::vector<uint32_t> kDefaultKeys(kDefaults, kDefaults + 7);
// Top edge of each key row. The step is 37 pixels except the last, which is 38 (359 to 397), so
// the tops stand in a table and are not computed.
constexpr int kRowY[7] = {174, 211, 248, 285, 322, 359, 397};
// Row numbers count from 1, so a lookup in kRowY subtracts 1: the jump row, 5, has its top at
// kRowY[4] = 322.
constexpr int kLeftRow = 1, kJumpRow = 5, kActionRow = 6, kInventoryRow = 7;

constexpr RECT kApply = {175, 245, 253, 267};
constexpr RECT kBack = {165, 290, 255, 309};
constexpr RECT kDefaultsButton = {150, 333, 257, 352};
// The spot left of the Apply button where its highlight shows. It ends at x = 166, before kApply
// begins at 175, so the mouse over the button is not over these pixels.
constexpr RECT kApplyLight = {147, 247, 166, 266};
constexpr RECT kMenuControls = {278, 314, 369, 334};

// Keyboard codes as KeyName takes them: 17, 18 and 30 are named W, E and A in the table below,
// while 59 has no name there.
constexpr int kW = 17, kE = 18, kA = 30, kF1 = 59;

// Takes a row from 1 to 7; row 5 gives {439, 322, 546, 342}.
RECT RowSpot(int row) { return RECT{439, kRowY[row - 1], 546, kRowY[row - 1] + 20}; }
POINT Inside(const RECT& r) { return POINT{r.left + 3, r.top + 3}; }

// Builds the bytes expected in the settings file: four per code, lowest byte first, with no header
// or separator. 1000 is 0x3E8 and becomes E8 03 00 00; seven codes make 28 bytes.
std::string Codes(const std::vector<uint32_t>& codes) {
    std::string bytes;
    for (uint32_t code : codes)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((code >> (8 * i)) & 0xFF));
    return bytes;
}

// A file that cannot be opened reads as an empty string, so a comparison with expected bytes then
// fails instead of stopping the test.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The order must match kDefaults and the file, because the tests compare this list with both.
std::vector<uint32_t> LiveKeys(const CGame& g) {
    return {g.keyLeft, g.keyRight, g.keyUp, g.keyDown, g.keyJump, g.keyAction, g.keyInventory};
}

// The screen's working copy of the keys, in the same order as LiveKeys. Row captures change this
// copy; Apply carries it over to the live keys.
std::vector<uint32_t> EditKeys(const CGame& g) {
    return {g.editKeyLeft, g.editKeyRight, g.editKeyUp, g.editKeyDown, g.editKeyJump, g.editKeyAction, g.editKeyInventory};
}

// Pixels of the screen's yellow text inside a rectangle.
int YellowPixels(const harness::Harness& h, const RECT& r) {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = h.Pixel(x, y);
            // Bounds instead of one exact colour let nearly pure yellow count as well, for example
            // (248, 252, 0).
            if (GetRValue(c) >= 240 && GetGValue(c) >= 240 && GetBValue(c) <= 40) ++count;
        }
    return count;
}

// ---- key names

TEST(KeyNames, EveryCodeHasItsNameAndEveryNamedKeyCanBePressed) {
    const std::map<int, std::string> expected = {
        {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "5"}, {7, "6"}, {8, "7"}, {9, "8"}, {10, "9"}, {11, "0"},
        {12, "-"}, {13, "="}, {14, "Back"}, {15, "TAB"},
        {16, "Q"}, {17, "W"}, {18, "E"}, {19, "R"}, {20, "T"}, {21, "Y"}, {22, "U"}, {23, "I"}, {24, "O"},
        {25, "P"}, {26, "{"}, {27, "}"}, {28, "Return"}, {29, "Left Control"},
        {30, "A"}, {31, "S"}, {32, "D"}, {33, "F"}, {34, "G"}, {35, "H"}, {36, "J"}, {37, "K"}, {38, "L"},
        {39, ";"}, {40, "'"}, {42, "Left Shift"},
        {44, "Z"}, {45, "X"}, {46, "C"}, {47, "V"}, {48, "B"}, {49, "N"}, {50, "M"},
        {51, ","}, {52, "."}, {53, "/"}, {54, "Right Shift"}, {55, "NumPad *"}, {56, "Left Alt"}, {57, "Space"},
        {71, "NumPad 7"}, {72, "NumPad 8"}, {73, "NumPad 9"}, {74, "NumPad -"},
        {75, "NumPad 4"}, {76, "NumPad 5"}, {77, "NumPad 6"}, {78, "NumPad +"},
        {79, "NumPad 1"}, {80, "NumPad 2"}, {81, "NumPad 3"}, {82, "NumPad 0"},
        {156, "NumPad Enter"}, {157, "Right Control"}, {181, "NumPad /"}, {184, "Right Alt"},
        {199, "Home"}, {200, "Up Arrow"}, {201, "Page Up"}, {203, "Left Arrow"}, {205, "Right Arrow"},
        {207, "End"}, {208, "Down Arrow"}, {209, "Page Down"}, {210, "Insert"}, {211, "Delete"},
    };
    // A map silently drops a repeated key, so the size check catches a code entered twice in the
    // table.
    ASSERT_EQ(expected.size(), 80u);
    for (int code = 0; code < 256; ++code) {
        const auto it = expected.find(code);
        // A code missing from the table must give an empty string, so a name added to the game
        // without an entry here fails too.
        EXPECT_EQ(CGame::KeyName(code), it == expected.end() ? std::string() : it->second) << "code " << code;
    }
    // Values just outside and far outside the range 0 to 255. 0xFFFFFFFF is held in 64 bits, so it
    // is tested as 4294967295 and not as -1.
    for (int64_t code : {int64_t{-1}, int64_t{256}, int64_t{1000}, int64_t{0xFFFFFFFF}})
        EXPECT_STREQ(CGame::KeyName(code), "") << "code " << code;

    // Each key with a name comes from some key of the keyboard the platform reads.
    std::set<int> reachable;
    // Gathers the codes that scancodes 0 to 511 translate to; a named code missing from this set
    // could not be produced by a key press.
    for (int sdl = 0; sdl < 512; ++sdl) reachable.insert(plat::DikFromSdlScancode(sdl));
    for (const auto& [code, name] : expected) EXPECT_TRUE(reachable.count(code)) << name;
}

// ---- the screen

class ControlScreen : public testing::Test {
protected:
    // A failed ASSERT in Launch or Open returns from that helper only, but googletest skips the
    // test body once SetUp has recorded a fatal failure.
    void SetUp() override { Launch(); }

    void Launch() {
        ASSERT_EQ(h.Start(), harness::kRunning);
        h.Step();
        Open();
    }

    // From the main menu, by its controls button.
    void Open() {
        ASSERT_EQ(h.State(), StateMainMenu);
        ClickAt(kMenuControls);
        ASSERT_EQ(h.State(), StateControlConfig);
    }

    // One frame with the button down over the rectangle, then one without.
    void ClickAt(const RECT& r) {
        const POINT p = Inside(r);
        h.Click(p.x, p.y);
        h.Step();
    }

    // All keys go down before the frame runs, so one frame sees them together; the capture test
    // needs that to check which of two keys wins. The second frame lets the game see them
    // released.
    void Press(const std::vector<int>& keys) {
        for (int key : keys) h.PressKey(key);
        h.Step();
        for (int key : keys) h.ReleaseKey(key);
        h.Step();
    }

    std::string Settings() { return ReadAll(h.Dir() + "mopsel.set"); }

    CGame& game() { return h.Game(); }

    harness::Harness h;
};

TEST_F(ControlScreen, OpensWithItsTenHotSpotsAndTheLiveKeys) {
    // The order matters as well as the positions: buttons first, then the rows from left to
    // inventory.
    const RECT expected[10] = {kApply, kBack, kDefaultsButton, RowSpot(1), RowSpot(2), RowSpot(3), RowSpot(4),
                               RowSpot(5), RowSpot(6), RowSpot(7)};
    ASSERT_EQ(game().hotSpots.GetCount(), 10);
    for (int i = 0; i < 10; ++i) {
        const RECT* r = game().hotSpots.Get(i);
        EXPECT_EQ(r->left, expected[i].left) << i;
        EXPECT_EQ(r->top, expected[i].top) << i;
        EXPECT_EQ(r->right, expected[i].right) << i;
        EXPECT_EQ(r->bottom, expected[i].bottom) << i;
    }
    EXPECT_EQ(EditKeys(game()), kDefaultKeys);
    EXPECT_EQ(game().waitingKey, CGame::ControlKeyNone);
    EXPECT_NE(game().screenImage, -1);
}

TEST_F(ControlScreen, ARebindHoldsAfterApplyAndIsWrittenInFileOrder) {
    ClickAt(RowSpot(kJumpRow));
    EXPECT_EQ(game().waitingKey, CGame::ControlKeyJump);
    Press({kW});
    EXPECT_EQ(game().waitingKey, CGame::ControlKeyNone);
    EXPECT_EQ(game().editKeyJump, uint32_t{kW});
    EXPECT_EQ(game().keyJump, 57u) << "not live before apply";
    ClickAt(RowSpot(kLeftRow));
    Press({kA});

    const int clicks = h.CountPlays("click.wav");
    ClickAt(kApply);
    EXPECT_EQ(h.CountPlays("click.wav"), clicks + 1);
    EXPECT_EQ(h.State(), StateMainMenu);
    EXPECT_EQ(game().screenImage, -1);
    EXPECT_EQ(game().hotSpots.GetCount(), 5) << "the main menu's";
    // Left becomes 30 and jump 17; the other five keep their defaults.
    const std::vector<uint32_t> bound = {kA, 205, 200, 208, kW, 56, 15};
    EXPECT_EQ(LiveKeys(game()), bound);
    EXPECT_EQ(Settings(), Codes(bound));

    // The next visit shows the live keys again.
    Open();
    EXPECT_EQ(EditKeys(game()), bound);
}

TEST_F(ControlScreen, BackDropsTheRebindAndLeavesTheFileAlone) {
    // Text that no save would produce, so even a rewrite with unchanged keys would be noticed.
    ASSERT_TRUE(harness::WriteFile(h.Dir() + "mopsel.set", "previous"));
    ClickAt(RowSpot(kInventoryRow));
    Press({kE});
    // Shows that the capture did reach the working copy, so the defaults seen later are due to
    // Back.
    EXPECT_EQ(game().editKeyInventory, uint32_t{kE});
    ClickAt(kBack);
    EXPECT_EQ(h.State(), StateMainMenu);
    EXPECT_EQ(LiveKeys(game()), kDefaultKeys);
    EXPECT_EQ(Settings(), "previous");
    Open();
    EXPECT_EQ(EditKeys(game()), kDefaultKeys);
}

TEST_F(ControlScreen, DefaultsEndTheWaitAndTakeEffectAtOnce) {
    // Changes the live keys behind the open screen, then leaves and reopens it so that the working
    // copy takes them over. Both sets now differ from the defaults, and the button has something
    // to reset in each.
    game().keyJump = kW;
    game().keyAction = kE;
    ClickAt(kBack);
    Open();
    ClickAt(RowSpot(kJumpRow));
    ASSERT_EQ(game().waitingKey, CGame::ControlKeyJump);
    ClickAt(kDefaultsButton);
    EXPECT_EQ(h.State(), StateControlConfig) << "the screen stays open";
    EXPECT_EQ(game().waitingKey, CGame::ControlKeyNone);
    EXPECT_EQ(LiveKeys(game()), kDefaultKeys);
    EXPECT_EQ(EditKeys(game()), kDefaultKeys);
    // The file is written by the Defaults button itself, without a click on Apply.
    EXPECT_EQ(Settings(), Codes({203, 205, 200, 208, 57, 56, 15}));
}

// What a waiting jump row does with the keys held in one frame (action holds
// Left Alt, jump Space, as by default).
struct CaptureCase {
    const char* name;
    std::vector<int> keys;
    bool stillWaiting;
    // Code expected in the jump row's working copy after the frame; 57 means it was left as it
    // was.
    uint32_t jump;
};

TEST_F(ControlScreen, CapturesTheLowestNamedKeyHeldByNoRow) {
    // With A (30) and W (17) held, 17 is lower and binds. With Escape and W held, Escape has the
    // lower code but no name, so nothing binds and the row goes on waiting. A key that a row
    // already holds ends the wait without changing a binding.
    const CaptureCase cases[] = {
        {"F1 has no name", {kF1}, true, 57},
        {"Escape has no name", {plat::dik::Escape}, true, 57},
        {"W binds", {kW}, false, kW},
        {"the lower of two named keys", {kA, kW}, false, kW},
        {"Escape is lowest with a named key", {plat::dik::Escape, kW}, true, 57},
        {"a key another row holds", {plat::dik::LeftAlt}, false, 57},
        {"the row's own key", {plat::dik::Space}, false, 57},
    };
    for (const CaptureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left 17 here, which would spoil the cases that expect 57.
        game().editKeyJump = 57;
        ClickAt(RowSpot(kJumpRow));
        ASSERT_EQ(game().waitingKey, CGame::ControlKeyJump);
        Press(c.keys);
        EXPECT_EQ(game().waitingKey, c.stillWaiting ? CGame::ControlKeyJump : CGame::ControlKeyNone);
        EXPECT_EQ(game().editKeyJump, c.jump);
        EXPECT_EQ(game().editKeyAction, 56u);
        // Cases that end still waiting must not pass that state on to the next one.
        game().waitingKey = CGame::ControlKeyNone;
    }
    EXPECT_EQ(LiveKeys(game()), kDefaultKeys);
}

TEST_F(ControlScreen, ShowsThePromptWhileWaitingAndNoNameForAnUnnamedCode) {
    // The band starts at y = 444, below the last row, which ends at 417, so key names cannot be
    // counted as the prompt.
    const RECT promptBand = {0, 444, 640, 472};
    const RECT jumpName = {440, kRowY[kJumpRow - 1], 546, kRowY[kJumpRow - 1] + 20};
    const RECT actionName = {440, kRowY[kActionRow - 1], 546, kRowY[kActionRow - 1] + 20};
    // (20, 20) lies outside all ten hot spots, which keeps hover effects out of the pixel counts.
    h.MoveMouseTo(20, 20);
    h.Step();
    EXPECT_EQ(YellowPixels(h, promptBand), 0);
    EXPECT_GT(YellowPixels(h, jumpName), 0);

    ClickAt(RowSpot(kJumpRow));
    h.MoveMouseTo(20, 20);
    h.Step();
    EXPECT_GT(YellowPixels(h, promptBand), 0);

    // 1000 is beyond the named codes, so the jump row goes blank; the action row's name still
    // showing proves that the rows were drawn.
    game().editKeyJump = 1000;
    h.Step();
    EXPECT_EQ(YellowPixels(h, jumpName), 0);
    EXPECT_GT(YellowPixels(h, actionName), 0);
}

TEST_F(ControlScreen, HoverLightsTheButtonAndSoundsOncePerEntry) {
    h.MoveMouseTo(20, 20);
    h.Step();
    std::vector<uint16_t> before;
    for (int y = kApplyLight.top; y < kApplyLight.bottom; ++y)
        for (int x = kApplyLight.left; x < kApplyLight.right; ++x) before.push_back(h.RawPixel(x, y));

    const int hovers = h.CountPlays("s_bang.wav");
    const POINT p = Inside(kApply);
    h.MoveMouseTo(p.x, p.y);
    // Three frames over the button must give one sound: it belongs to entering the spot, not to
    // staying on it.
    h.Step(3);
    EXPECT_EQ(h.CountPlays("s_bang.wav"), hovers + 1);
    // The number counts from 1: Apply is hotSpots.Get(0) but is reported as 1 here.
    EXPECT_EQ(game().cursorOverHotSpot, 1);
    std::vector<uint16_t> lit;
    for (int y = kApplyLight.top; y < kApplyLight.bottom; ++y)
        for (int x = kApplyLight.left; x < kApplyLight.right; ++x) lit.push_back(h.RawPixel(x, y));
    EXPECT_NE(lit, before);

    h.MoveMouseTo(20, 20);
    h.Step();
    h.MoveMouseTo(p.x, p.y);
    h.Step();
    EXPECT_EQ(h.CountPlays("s_bang.wav"), hovers + 2);

    // A row is no button: no click sound, no highlight.
    const int clicks = h.CountPlays("click.wav");
    ClickAt(RowSpot(kLeftRow));
    EXPECT_EQ(h.CountPlays("click.wav"), clicks);
}

TEST_F(ControlScreen, ReboundKeysSurviveARestart) {
    ClickAt(RowSpot(kJumpRow));
    Press({kW});
    ClickAt(RowSpot(kInventoryRow));
    Press({kE});
    ClickAt(kApply);
    ASSERT_EQ(game().keyJump, uint32_t{kW});
    h.Close();
    // Pass does the work, so the body is empty; the first run has to end before a second one
    // starts on the same directory.
    while (h.Pass()) {
    }
    ASSERT_TRUE(h.Ended());

    // A new run of the game in the same program directory.
    plat::HeadlessPlatform::Options options;
    // The path names a program inside the first run's directory, which is how the second run comes
    // to the same mopsel.set.
    options.modulePath = h.Dir() + "mopsel";
    plat::HeadlessPlatform platform(options);
    CProgram program(platform);
    ASSERT_EQ(program.Start(), CProgram::kRunning);
    EXPECT_EQ(LiveKeys(*program.Game()), (std::vector<uint32_t>{203, 205, 200, 208, kW, 56, kE}));
    platform.GetWindow()->Push(plat::WindowEvent::Close);
    while (program.RunPass(false) != CProgram::Pass::Ended) {
    }
}

// ---- writing the settings file

TEST_F(ControlScreen, ACodeOfAThousandIsKeptShowsNoNameAndIsNeverDown) {
    game().keyJump = 1000;
    ASSERT_EQ(game().SaveSettings(), 1);
    EXPECT_EQ(Settings(), Codes({203, 205, 200, 208, 1000, 56, 15}));
    game().SetDefaultKeys();
    // Left and jump now both differ from the file, so the load has to bring back 203 and 1000
    // itself.
    game().keyLeft = 0;
    ASSERT_EQ(game().LoadSettings(), 1);
    // The other six stay as the file holds them.
    EXPECT_EQ(LiveKeys(game()), (std::vector<uint32_t>{203, 205, 200, 208, 1000, 56, 15}));

    ClickAt(kBack);
    Open();
    EXPECT_EQ(game().editKeyJump, 1000u);
    const RECT jumpName = {440, kRowY[kJumpRow - 1], 546, kRowY[kJumpRow - 1] + 20};
    const RECT actionName = {440, kRowY[kActionRow - 1], 546, kRowY[kActionRow - 1] + 20};
    h.MoveMouseTo(20, 20);
    h.Step();
    EXPECT_EQ(YellowPixels(h, jumpName), 0);
    EXPECT_GT(YellowPixels(h, actionName), 0);

    // With all codes from 0 to 255 held, action reads as down, which proves the input arrives,
    // while 1000 still reads as up.
    for (int code = 0; code < 256; ++code) h.PressKey(code);
    h.Step();
    EXPECT_EQ(game().input->IsKeyDown(game().keyAction), 1);
    EXPECT_EQ(game().input->IsKeyDown(game().keyJump), 0);
    for (int code = 0; code < 256; ++code) h.ReleaseKey(code);
    h.Step();
}

TEST_F(ControlScreen, SettingsRoundTrip) {
    // 255 has no name, yet it must come back unchanged: saving and loading do not filter codes by
    // name.
    const std::vector<uint32_t> keys = {30, 32, 17, 31, 57, 29, 255};
    CGame& g = game();
    g.keyLeft = keys[0], g.keyRight = keys[1], g.keyUp = keys[2], g.keyDown = keys[3];
    g.keyJump = keys[4], g.keyAction = keys[5], g.keyInventory = keys[6];
    ASSERT_EQ(g.SaveSettings(), 1);
    EXPECT_EQ(Settings(), Codes(keys));
    g.SetDefaultKeys();
    ASSERT_EQ(g.LoadSettings(), 1);
    EXPECT_EQ(LiveKeys(g), keys);
}

TEST_F(ControlScreen, AFailedWriteKeepsThePreviousFileWhole) {
    const std::string previous = Codes({30, 32, 17, 31, 57, 29, 28});
    ASSERT_TRUE(harness::WriteFile(h.Dir() + "mopsel.set", previous));
    // Makes the new contents differ from the previous file, so a write that got through would
    // show.
    game().keyJump = kW;

    // Files may not grow past 10 bytes: the 28-byte write fails part-way.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit; ignored, the write
    // returns an error that SaveSettings can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers the soft limit only. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int answer = game().SaveSettings();
    // The limit and the handler go back before any check runs, because the limit covers all files
    // this process writes, including a test report.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(answer, 0);
    EXPECT_EQ(Settings(), previous);
    EXPECT_EQ(game().keyJump, uint32_t{kW}) << "the live key changes all the same";
    // A failed save must not leave a temporary file behind either.
    for (const std::string& name : plat::ListRegularFiles(h.Dir()))
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;

    // A directory that cannot take the file: nothing written, and the game
    // carries on from it without a word.
    const std::string dir = game().programDir;
    // The trailing slash is needed because file names are appended directly to the directory.
    game().programDir = dir + "missing/";
    testing::internal::CaptureStderr();
    EXPECT_EQ(game().SaveSettings(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    game().programDir = dir;
    EXPECT_EQ(Settings(), previous);
}

}  // namespace
