// The load/save window: slot labels from the save files, choosing, saving,
// loading, Cancel, driven by clicks on the headless game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "graphics/GraphicsEngine.h"
#include "platform/Files.h"
#include "platform/HeadlessPlatform.h"
#include "shell/Game.h"
#include "support/Harness.h"
#include "support/ScratchDir.h"
#include "world/Hero.h"

namespace {

constexpr RECT kLoadGameButton{266, 289, 385, 310};
constexpr RECT kNewGameButton{269, 266, 384, 287};
constexpr POINT kOk{530, 350};
constexpr POINT kCancel{530, 410};
constexpr int kF4 = 62;

POINT SlotPoint(int slot) { return POINT{200, 116 + 45 * slot}; }

std::string U16(int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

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
    WriteSlot(0, U16(2) + "rest of a game", 1780391100);  // 2 June 2026, 9:05 UTC
    WriteSlot(3, U16(4), 1780408800);                     // 2 June 2026, 14:00
    WriteSlot(7, U16(65535) + "x", 1798761599);           // 31 December 2026, 23:59:59
    WriteSlot(5, U16(1), 1767917220);                     // 9 January 2026, 0:07
    Start();
    ClickLoadGame();
    ASSERT_EQ(h.State(), StateLoadGame);
    const std::vector<std::string> expected = {
        "Level 2  6.2.2026 9:05", "", "", "Level 4  6.2.2026 14:00", "", "Level 1  1.9.2026 0:07", "",
        "Level 65535  12.31.2026 23:59"};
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
    WriteSlot(0, U16(2), 1780391100);      // 2 June 2026, 9:05 UTC
    WriteSlot(7, U16(3), 1798761599);      // 31 December 2026, 23:59:59 UTC
    Start();
    ClickLoadGame();
    ASSERT_EQ(h.State(), StateLoadGame);
    EXPECT_EQ(Labels()[0], "Level 2  6.2.2026 14:35");
    EXPECT_EQ(Labels()[7], "Level 3  1.1.2027 5:29");
}

TEST_F(LoadSave, ASlotFileShorterThanItsFirstFieldEndsTheGame) {
    WriteSlot(4, "\x02", 1780391100);
    Start();
    ClickLoadGame();
    EXPECT_TRUE(h.Ended());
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

TEST_F(LoadSave, ADamagedSlotChosenInTheLoadWindowEndsTheGame) {
    WriteSlot(0, U16(1) + U16(0) + U16(0), 1780391100);  // cut off in the hero's record
    Start();
    ClickLoadGame();
    ASSERT_EQ(h.State(), StateLoadGame);
    Click(SlotPoint(0));
    Click(kOk);
    EXPECT_TRUE(h.Ended());
}

}  // namespace
