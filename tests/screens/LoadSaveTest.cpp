// The load/save window: slot labels from the save files, choosing, saving,
// loading, Cancel, driven by clicks on the headless game.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "graphics/GraphicsEngine.h"
#include "platform/Files.h"
#include "platform/HeadlessPlatform.h"
#include "shell/Game.h"
#include "support/Harness.h"
#include "support/ScratchDir.h"
#include "actors/ActorTypes.h"
#include "world/Hero.h"

namespace {

constexpr RECT kLoadGameButton{266, 289, 385, 310};
constexpr RECT kNewGameButton{269, 266, 384, 287};
constexpr POINT kOk{530, 350};
constexpr POINT kCancel{530, 410};
constexpr int kF4 = 62;

POINT SlotPoint(int slot) { return POINT{200, 116 + 45 * slot}; }

std::string U16(int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
std::string U32(uint32_t v) { return U16(static_cast<int>(v & 0xFFFF)) + U16(static_cast<int>(v >> 16)); }

// The smallest save that loads: one empty room, the hero standing at full
// energy, nothing carried.
std::string MinimalSave(int level) {
    std::string hero = U16(100) + U16(117) + U16(200) + U16(230);  // left, right, top, bottom
    hero += U16(0) + U16(0) + U16(0) + U16(0) + U16(0);             // picture, axis, hidden, two sounds
    hero += U32(HeroStanding) + U32(FacingRight) + U32(0x42C80000u);  // 100.0
    return U16(level) + U16(0) + U16(TypeHero) + hero + U16(0) + U16(0) + U32(0) + U32(0) + U32(0) + U16(1) + U16(0);
}

// MinimalSave with the hero's second sound named by a picture: the look at
// the file finds nothing wrong, the load with a sound device fails on it.
std::string SaveWithAPictureAsTheHerosSound(int level) {
    const std::string name = "mopsel.png";
    std::string save = MinimalSave(level);
    const std::size_t sound2 = 6 + 8 + 2 + 2 + 2 + 2;  // level, room, tag, rect, picture, axis, hidden, sound
    return save.substr(0, sound2) + U16(static_cast<int>(name.size())) + name + save.substr(sound2 + 2);
}

class LoadSave : public testing::Test {
protected:
    void Start() {
        ASSERT_EQ(h.Start(), harness::kRunning);
        h.Step();
        ASSERT_EQ(h.State(), StateMainMenu);
    }

    // A slot file whose first field is the level, written at the given time.
    void WriteSlot(int slot, const std::string& bytes, int64_t writtenAt) {
        const std::string path = h.Dir() + "s" + std::to_string(slot) + ".sav";
        ASSERT_TRUE(harness::WriteFile(path, bytes));
        ASSERT_TRUE(plat::SetWriteTime(path, writtenAt));
    }

    void Click(POINT p) {
        h.Click(p.x, p.y);
        h.Step();  // the button is up again
    }
    void ClickLoadGame() { Click(POINT{kLoadGameButton.left + 10, kLoadGameButton.top + 5}); }

    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const std::string* label : h.Game().slotLabels) labels.push_back(*label);
        return labels;
    }

    // Pixels of pure green (the selected label's colour) in a slot's row.
    int GreenPixelsInRow(int slot) const {
        int count = 0;
        for (int y = 106 + 45 * slot; y < 126 + 45 * slot; ++y)
            for (int x = 163; x < 477; ++x) count += h.Pixel(x, y) == 0x00FF00;
        return count;
    }

    harness::Harness h;
};

TEST_F(LoadSave, EachSlotIsLabelledFromItsFilesFirstFieldAndTime) {
    WriteSlot(0, MinimalSave(2), 1780391100);  // 2 June 2026, 9:05 UTC
    WriteSlot(3, MinimalSave(4), 1780408800);  // 2 June 2026, 14:00
    WriteSlot(7, MinimalSave(5), 1798761599);  // 31 December 2026, 23:59:59
    WriteSlot(5, MinimalSave(1), 1767917220);  // 9 January 2026, 0:07
    Start();
    ClickLoadGame();
    ASSERT_EQ(h.State(), StateLoadGame);
    const std::vector<std::string> expected = {
        "Level 2  6.2.2026 9:05", "", "", "Level 4  6.2.2026 14:00", "", "Level 1  1.9.2026 0:07", "",
        "Level 5  12.31.2026 23:59"};
    EXPECT_EQ(Labels(), expected);
    EXPECT_EQ(h.Game().selectedSlot, -1);
    EXPECT_EQ(h.Game().hotSpots.GetCount(), 10);
}

// The labels show the local time of the file's writing: the harness runs in
// UTC, so another zone shows that the time is not read as UTC.
TEST_F(LoadSave, SlotLabelsShowTheLocalTime) {
    struct ZoneGuard {
        explicit ZoneGuard(const char* zone) {
            setenv("TZ", zone, 1);
            tzset();
        }
        ~ZoneGuard() {
            setenv("TZ", "UTC", 1);
            tzset();
        }
    } zone("IST-5:30");  // five and a half hours east of UTC, no summer time
    WriteSlot(0, MinimalSave(2), 1780391100);  // 2 June 2026, 9:05 UTC
    WriteSlot(7, MinimalSave(3), 1798761599);  // 31 December 2026, 23:59:59 UTC
    Start();
    ClickLoadGame();
    ASSERT_EQ(h.State(), StateLoadGame);
    EXPECT_EQ(Labels()[0], "Level 2  6.2.2026 14:35");
    EXPECT_EQ(Labels()[7], "Level 3  1.1.2027 5:29");
}

// A slot file that would not load: the window opens all the same, labels it
// damaged, and OK on it does nothing, not even a click; the good slot next
// to it loads.
struct DamagedSlot {
    const char* name;
    std::string bytes;
};

std::vector<DamagedSlot> DamagedSlots() {
    const std::string good = MinimalSave(1);
    std::vector<DamagedSlot> cases = {
        {"empty", ""},
        {"one byte", std::string(1, '\x01')},
        {"two bytes", U16(1)},
        {"three bytes", U16(1) + "\x00"},
        {"level 0", MinimalSave(0)},
        {"level 6", MinimalSave(6)},
        {"level 65535", MinimalSave(65535)},
        {"cut in the hero's record", good.substr(0, 12)},
        {"cut in the hero's energy", good.substr(0, 6 + 18 + 10)},
        {"no menu count", good.substr(0, 6 + 18 + 12)},
        {"cut in the food", good.substr(0, good.size() - 8)},
        {"no room count", good.substr(0, good.size() - 4)},
        {"no actor count", good.substr(0, good.size() - 2)},
        {"room count 5", good.substr(0, good.size() - 4) + U16(5) + U16(0)},
        {"cut in an actor", good.substr(0, good.size() - 2) + U16(1) + U16(TypeLadderZone) + U16(10)},
    };
    return cases;
}

TEST_F(LoadSave, ADamagedSlotIsLabelledAndRefusedAndTheOthersStayUsable) {
    Start();
    CGame& g = h.Game();
    for (const DamagedSlot& c : DamagedSlots()) {
        SCOPED_TRACE(c.name);
        WriteSlot(3, c.bytes, 1780391100);
        WriteSlot(5, MinimalSave(1), 1780391100);
        ASSERT_EQ(g.InitLoadSaveScreen(1), 1);
        h.Step();
        ASSERT_FALSE(h.Ended());
        ASSERT_EQ(h.State(), StateLoadGame);
        EXPECT_EQ(Labels()[3], CGame::kDamagedSlotLabel);
        EXPECT_EQ(Labels()[5], "Level 1  6.2.2026 9:05");
        Click(SlotPoint(3));
        const int clicks = h.CountPlays("click.wav");
        Click(kOk);
        ASSERT_FALSE(h.Ended());
        EXPECT_EQ(h.State(), StateLoadGame);
        EXPECT_EQ(h.CountPlays("click.wav"), clicks);
        // Drawn where the other labels are, in the window's text colour.
        int lit = 0;
        for (int y = 106 + 45 * 3; y < 126 + 45 * 3; ++y)
            for (int x = 163; x < 300; ++x) lit += h.Pixel(x, y) == 0x00FF00;
        EXPECT_GT(lit, 0);
        g.ReleaseLoadSaveScreen();
    }
    // The good slot loads.
    ASSERT_EQ(g.InitLoadSaveScreen(1), 1);
    h.Step();
    Click(SlotPoint(5));
    Click(kOk);
    ASSERT_FALSE(h.Ended());
    EXPECT_EQ(h.State(), StatePlay);
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(g.roomCount, 2);
}

// A refused load leaves nothing of the file in the hero: the new game that
// follows saves games that load again.
TEST_F(LoadSave, ANewGameAfterARefusedLoadSavesGamesThatLoad) {
    WriteSlot(1, SaveWithAPictureAsTheHerosSound(1), 1780391100);
    Start();
    CGame& g = h.Game();
    ClickLoadGame();
    ASSERT_EQ(h.State(), StateLoadGame);
    ASSERT_EQ(Labels()[1], "Level 1  6.2.2026 9:05");
    Click(SlotPoint(1));
    ::testing::internal::CaptureStderr();
    Click(kOk);
    ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(h.Ended());
    ASSERT_EQ(h.State(), StateMainMenu) << "the load is refused";

    h.Step();
    Click(POINT{kNewGameButton.left + 10, kNewGameButton.top + 5});
    ASSERT_EQ(h.State(), StatePlay);
    h.Step(5);
    ASSERT_EQ(g.InitLoadSaveScreen(0), 1);
    Click(SlotPoint(2));
    Click(kOk);
    ASSERT_EQ(h.State(), StatePlay);

    h.PressKey(kF4);
    h.Step();
    h.ReleaseKey(kF4);
    ASSERT_EQ(h.State(), StateMainMenu);
    h.Step();
    ClickLoadGame();
    Click(SlotPoint(2));
    ::testing::internal::CaptureStderr();
    Click(kOk);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(h.Ended());
    EXPECT_EQ(h.State(), StatePlay) << errors;
    EXPECT_EQ(g.level, 1);
    h.Step(5);
    EXPECT_EQ(h.State(), StatePlay);
}

// A file that passes the window's look but whose level file then fails to
// load sends the player back to the main menu with a box that says why and
// names the level file; the program goes on.
TEST_F(LoadSave, ALoadThatFailsAfterTheSlotWasChosenSaysWhyAndReturnsToTheMainMenu) {
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> spoil;
        const char* levelMessage;
    };
    const Case cases[] = {
        {"missing", [](const std::string& path) { return std::remove(path.c_str()) == 0; },
         "Can't open the level file. Reinstall the game."},
        {"damaged", [](const std::string& path) { return harness::WriteFile(path, U16(0) + U16(7)); },
         "The level file is damaged."},
    };
    Start();
    CGame& g = h.Game();
    const std::string level = ScratchDir::ReadAll(h.Dir() + "level1.lvl");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(harness::WriteFile(h.Dir() + "level1.lvl", level));
        WriteSlot(2, MinimalSave(1), 1780391100);
        ASSERT_EQ(g.InitLoadSaveScreen(1), 1);
        h.Step();
        ASSERT_EQ(Labels()[2], "Level 1  6.2.2026 9:05");
        ASSERT_TRUE(c.spoil(h.Dir() + "level1.lvl"));
        Click(SlotPoint(2));
        const std::size_t boxes = h.MessageBoxes().size();
        ::testing::internal::CaptureStderr();
        Click(kOk);
        ::testing::internal::GetCapturedStderr();
        ASSERT_FALSE(h.Ended());
        EXPECT_EQ(h.State(), StateMainMenu);
        EXPECT_EQ(g.roomCount, 0);
        ASSERT_EQ(h.MessageBoxes().size(), boxes + 1);
        const std::string box = h.MessageBoxes().back();
        EXPECT_NE(box.find("level1.lvl"), std::string::npos) << box;
        EXPECT_NE(box.find(c.levelMessage), std::string::npos) << box;
        h.Step(3);
        EXPECT_FALSE(h.Ended());
        EXPECT_EQ(h.State(), StateMainMenu);
    }
}

TEST_F(LoadSave, WithoutSaveFilesOkLoadsNothingAndCancelGoesBackToTheMainMenu) {
    Start();
    ClickLoadGame();
    ASSERT_EQ(h.State(), StateLoadGame);
    EXPECT_EQ(Labels(), std::vector<std::string>(8, ""));
    Click(SlotPoint(6));
    EXPECT_EQ(h.Game().selectedSlot, 6);
    const int clicks = h.CountPlays("click.wav");
    Click(kOk);
    EXPECT_EQ(h.State(), StateLoadGame);
    EXPECT_EQ(h.CountPlays("click.wav"), clicks + 1);
    Click(kCancel);
    ASSERT_FALSE(h.Ended());
    EXPECT_EQ(h.State(), StateMainMenu);
    EXPECT_EQ(h.Game().screenImage, -1);
    EXPECT_EQ(h.Game().hotSpots.GetCount(), 5);
    h.Step(2);
    EXPECT_EQ(h.State(), StateMainMenu);
}

TEST_F(LoadSave, TheSelectedSlotsLabelIsDrawnGreen) {
    WriteSlot(1, U16(3), 1780391100);
    WriteSlot(2, U16(5), 1780391100);
    Start();
    ClickLoadGame();
    Click(SlotPoint(2));
    ASSERT_EQ(h.Game().selectedSlot, 2);
    h.MoveMouseTo(20, 20);
    h.Step();
    EXPECT_GT(GreenPixelsInRow(2), 0);
    EXPECT_EQ(GreenPixelsInRow(1), 0);
    Click(SlotPoint(1));
    h.MoveMouseTo(20, 20);
    h.Step();
    EXPECT_GT(GreenPixelsInRow(1), 0);
    EXPECT_EQ(GreenPixelsInRow(2), 0);
}

// A game saved into a slot from play, then loaded back from the main menu.
TEST_F(LoadSave, AGameSavedInASlotLoadsBackFromTheMainMenu) {
    Start();
    Click(POINT{kNewGameButton.left + 10, kNewGameButton.top + 5});
    ASSERT_EQ(h.State(), StatePlay);
    CGame& g = h.Game();
    h.Step(5);
    g.milkCount = 2;
    g.hero->SetRect(400, 100, 417, 130);
    g.hero->SetPosition(400.0f, 100.0f);

    // The save window, as the save point's menu opens it.
    ASSERT_EQ(g.InitLoadSaveScreen(0), 1);
    ASSERT_EQ(h.State(), StateSaveGame);
    h.Platform().GetFakeClock().SetWallTime(1780408800);  // 2 June 2026, 14:00
    Click(SlotPoint(2));
    Click(kOk);
    ASSERT_FALSE(h.Ended());
    EXPECT_EQ(h.State(), StatePlay);
    EXPECT_EQ(g.screenImage, -1);
    EXPECT_EQ(g.hotSpots.GetCount(), 0);
    const std::string saved = ScratchDir::ReadAll(h.Dir() + "s2.sav");
    ASSERT_GE(saved.size(), 2u);
    EXPECT_EQ(saved.substr(0, 2), U16(1));

    // Cancel in the save window goes back to the running level.
    ASSERT_EQ(g.InitLoadSaveScreen(0), 1);
    EXPECT_EQ(Labels()[2], "Level 1  6.2.2026 14:00");
    Click(kCancel);
    EXPECT_EQ(h.State(), StatePlay);
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(ScratchDir::ReadAll(h.Dir() + "s2.sav"), saved);

    // Play on, leave for the main menu, load the slot.
    g.milkCount = 0;
    h.PressKey(kF4);
    h.Step();
    h.ReleaseKey(kF4);
    ASSERT_EQ(h.State(), StateMainMenu) << "F4 leaves play for the main menu";
    h.Step();
    ClickLoadGame();
    ASSERT_EQ(h.State(), StateLoadGame);
    Click(SlotPoint(2));
    Click(kOk);
    ASSERT_FALSE(h.Ended());
    EXPECT_EQ(h.State(), StatePlay);
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(g.milkCount, 2u);
    EXPECT_EQ(g.hero->GetRect().left, 400);
    EXPECT_EQ(g.hero->GetRect().top, 100);
    EXPECT_EQ(g.enteringEffectOn, 0);
    h.Step(10);
    EXPECT_FALSE(h.Ended());
    EXPECT_EQ(h.State(), StatePlay);
}

}  // namespace
