// The headless game plays each level for a long time on seeded random input:
// keys, mouse movement and clicks on whatever screen is open, saves and loads.
// Its heap at the end stays within a small margin of the heap after the first
// thousand frames, and nothing is reported.
//
// MOPSEL_SOAK_FRAMES sets the frames per level: 100000 by default, fewer
// under the sanitizers, where a frame costs several times as much.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "input/InputEngine.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/HeadlessPlatform.h"
#include "screens/GameState.h"
#include "shell/Game.h"
#include "support/Harness.h"
#include "support/HeapUse.h"


namespace {

constexpr int kDefaultFrames = harness::kUnderAddressSanitizer ? 10000 : 100000;
constexpr int kWarmUpFrames = 1000;

int FramesPerLevel() {
    const char* env = std::getenv("MOPSEL_SOAK_FRAMES");
    const int n = env != nullptr ? std::atoi(env) : 0;
    return n > kWarmUpFrames ? n : kDefaultFrames;
}

class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<uint32_t>(state >> 16);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    bool OneIn(int n) { return Below(n) == 0; }

private:
    uint64_t state;
};

// The keys a player reaches for: six of play, Return, and a few that rebind
// on the controls screen. The inventory key, F4 (leave play) and Escape
// (which closes the text box) come less often.
constexpr int kKeys[] = {203, 205, 200, 208, 57, 56, 28, 17, 30, 2, 59};
constexpr int kTab = 15, kF4 = 62, kEscape = 1;

// Where the screens outside play have their buttons: the cursor goes there
// now and then, so each screen is used and left as a player would.
struct Target {
    int state, x, y;
};
constexpr Target kTargets[] = {
    // load and save window: slot rows, OK, Cancel
    {StateLoadGame, 318, 116}, {StateLoadGame, 318, 161}, {StateLoadGame, 318, 206}, {StateLoadGame, 318, 431},
    {StateLoadGame, 538, 350}, {StateLoadGame, 538, 417}, {StateLoadGame, 538, 417},
    {StateSaveGame, 318, 116}, {StateSaveGame, 318, 251}, {StateSaveGame, 318, 386}, {StateSaveGame, 538, 350},
    {StateSaveGame, 538, 417},
    // controls: apply, back, defaults, two rows
    {StateControlConfig, 214, 256}, {StateControlConfig, 210, 300}, {StateControlConfig, 210, 300},
    {StateControlConfig, 203, 342}, {StateControlConfig, 492, 332}, {StateControlConfig, 492, 184},
    {StateCredits, 320, 240},
    // inventory: use, back, combine, view, arrows, food, the items
    {StateInventory, 572, 258}, {StateInventory, 500, 406}, {StateInventory, 500, 406}, {StateInventory, 572, 333},
    {StateInventory, 572, 406}, {StateInventory, 448, 390}, {StateInventory, 448, 415}, {StateInventory, 81, 217},
    {StateInventory, 132, 217}, {StateInventory, 132, 268}, {StateInventory, 250, 150}, {StateInventory, 300, 250},
};

struct MenuButton {
    int x, y, weight;
};
// New game, load game, controls, credits: never exit.
constexpr MenuButton kMenuButtons[] = {{326, 276, 6}, {325, 299, 3}, {323, 324, 1}, {323, 349, 1}};

struct SoakResult {
    std::size_t heapAfterWarmUp = 0;
    std::size_t heapAtEnd = 0;
    std::size_t heapPeak = 0;
    int playFrames = 0;
    int saves = 0;
    int loads = 0;
    int newGames = 0;
    int stalls = 0;
    std::vector<int> statesSeen = std::vector<int>(16, 0);
    std::vector<std::size_t> samples;  // the heap in play, ten times over the run
};

class Soak {
public:
    Soak(harness::Harness& harness, int levelNumber, uint64_t seed) : h(harness), level(levelNumber), rng(seed) {}

    SoakResult Run(int frames) {
        SoakResult r;
        std::vector<int> savedSlots;
        int outOfPlay = 0;
        int nextSample = kWarmUpFrames;
        for (int frame = 0; frame < frames && !h.Ended(); ++frame) {
            CGame& g = h.Game();
            const int state = h.State();
            if (state >= 0 && state < 16) ++r.statesSeen[static_cast<std::size_t>(state)];

            if (state == StateMainMenu) {
                ReleaseEverything();
                if (rng.OneIn(8)) ChooseMenuButton();
            } else if (state == StatePlay && g.level != level && g.enteringEffectOn == 0) {
                // A new game starts at level 1 and a finished level leads on:
                // back to the level under test.
                ReleaseEverything();
                g.level = level;
                g.state = StateLoadLevel;
                ++r.newGames;
            } else {
                RandomInput(state);
                if (state == StatePlay && g.level == level && g.enteringEffectOn == 0) {
                    ++r.playFrames;
                    if (rng.OneIn(1500)) {
                        g.selectedSlot = rng.Below(8);
                        if (g.SaveGame() == 1) {
                            savedSlots.push_back(g.selectedSlot);
                            ++r.saves;
                        } else {
                            ADD_FAILURE() << "save to slot " << g.selectedSlot << " failed at frame " << frame;
                        }
                    } else if (!savedSlots.empty() && rng.OneIn(2500)) {
                        g.selectedSlot = savedSlots[static_cast<std::size_t>(rng.Below(static_cast<int>(savedSlots.size())))];
                        if (g.LoadGame() == 1) {
                            ++r.loads;
                        } else {
                            ADD_FAILURE() << "load of slot " << g.selectedSlot << " failed at frame " << frame;
                        }
                    }
                }
            }
            // A screen the random input has not left for long: the ways out
            // a player would try.
            outOfPlay = state == StatePlay ? 0 : outOfPlay + 1;
            if (outOfPlay > 0 && outOfPlay % 1500 == 0) {
                ++r.stalls;
                h.PressKey(62);
                h.PressKey(1);
            }
            h.Step();
            // The headless device logs every sound call for the tests; that
            // log is not the game's memory.
            if (plat::HeadlessAudioDevice* audio = h.Platform().GetAudio()) audio->ClearCalls();
            // Compared in play on the level, so that no screen's or other
            // level's pictures are counted at one end and not at the other,
            // and as the least over a tenth of
            // the run at each end: a leak raises that floor, a picture that is
            // loaded for a while does not.
            if (frame + 1 < kWarmUpFrames || h.State() != StatePlay || h.Game().level != level) continue;
            const std::size_t heap = harness::HeapInUse();
            const int tenth = std::max(frames / 10, 1);
            if (frame + 1 < kWarmUpFrames + tenth)
                r.heapAfterWarmUp = r.heapAfterWarmUp == 0 ? heap : std::min(r.heapAfterWarmUp, heap);
            if (frame + 1 > frames - tenth) r.heapAtEnd = r.heapAtEnd == 0 ? heap : std::min(r.heapAtEnd, heap);
            r.heapPeak = std::max(r.heapPeak, heap);
            if (frame + 1 >= nextSample) {
                r.samples.push_back(heap);
                nextSample += frames / 10;
            }
        }
        ReleaseEverything();
        return r;
    }

private:
    void ReleaseEverything() {
        for (int key = 0; key < 256; ++key)
            if (held[key]) {
                h.ReleaseKey(key);
                held[key] = false;
            }
        if (leftDown) h.ReleaseLeft();
        if (rightDown) h.ReleaseRight();
        leftDown = rightDown = false;
    }

    void ChooseMenuButton() {
        int total = 0;
        for (const MenuButton& b : kMenuButtons) total += b.weight;
        int pick = rng.Below(total);
        for (const MenuButton& b : kMenuButtons) {
            if (pick < b.weight) {
                h.MoveMouseTo(b.x, b.y);
                h.PressLeft();
                leftDown = true;
                return;
            }
            pick -= b.weight;
        }
    }

    void RandomInput(int state) {
        // A tap: down for two frames.
        for (int key : {kTab, kF4, kEscape})
            if (held[key] && ++tapFrames[key] > 2) {
                h.ReleaseKey(key);
                held[key] = false;
            }
        auto tap = [&](int key) {
            if (held[key]) return;
            h.PressKey(key);
            held[key] = true;
            tapFrames[key] = 0;
        };
        if (rng.OneIn(3000)) tap(kF4);
        if (rng.OneIn(state == StateTextBox ? 40 : 2000)) tap(kEscape);
        if (rng.OneIn(state == StateInventory ? 150 : 400)) tap(kTab);
        if (state != StatePlay && rng.OneIn(30)) {
            std::vector<const Target*> mine;
            for (const Target& t : kTargets)
                if (t.state == state) mine.push_back(&t);
            if (!mine.empty()) {
                const Target* t = mine[static_cast<std::size_t>(rng.Below(static_cast<int>(mine.size())))];
                h.MoveMouseTo(t->x, t->y);
                clickNext = true;
                return;
            }
        }
        // Keys are held for a while, as a player holds them.
        if (rng.OneIn(6)) {
            const int key = kKeys[rng.Below(static_cast<int>(std::size(kKeys)))];
            held[key] = !held[key];
            if (held[key]) {
                h.PressKey(key);
            } else {
                h.ReleaseKey(key);
            }
        }
        if (rng.OneIn(3)) {
            const POINT c = Cursor();
            h.MoveMouseTo(std::clamp(c.x + rng.Below(61) - 30, 0, 639), std::clamp(c.y + rng.Below(61) - 30, 0, 479));
        }
        if (rng.OneIn(40)) h.MoveMouseTo(rng.Below(640), rng.Below(480));
        if (leftDown || clickNext || rng.OneIn(25)) {
            clickNext = false;
            leftDown = !leftDown;
            if (leftDown) {
                h.PressLeft();
            } else {
                h.ReleaseLeft();
            }
        }
        if (rightDown || rng.OneIn(200)) {
            rightDown = !rightDown;
            if (rightDown) {
                h.PressRight();
            } else {
                h.ReleaseRight();
            }
        }
    }

    POINT Cursor() {
        POINT p{0, 0};
        h.Game().input->GetCursorPos(&p);
        return p;
    }

    harness::Harness& h;
    int level;
    Rng rng;
    bool held[256] = {};
    int tapFrames[256] = {};
    bool leftDown = false;
    bool rightDown = false;
    bool clickNext = false;  // the cursor has just gone to a button
};

class SoakLevel : public testing::TestWithParam<int> {};

TEST_P(SoakLevel, PlaysLongOnRandomInputWithoutGrowingOrReporting) {
    const int level = GetParam();
    harness::Options o;
    harness::Harness h(o);
    if (!plat::IsRegularFile(h.Dir() + "level" + std::to_string(level) + ".lvl")) GTEST_SKIP() << "no level " << level;
    ASSERT_EQ(h.Start(), harness::kRunning);
    h.Step();

    const int frames = FramesPerLevel();
    testing::internal::CaptureStderr();
    Soak soak(h, level, 1000 + static_cast<uint64_t>(level));
    const SoakResult r = soak.Run(frames);
    const std::string reported = testing::internal::GetCapturedStderr();

    std::printf("level %d: %d frames (%d in play on the level), %d saves, %d loads, %d restarts, %d stalls; heap %zu"
                " in play after %d frames (least over a tenth of the run), %zu in play at the end (the same), peak %zu\n",
                level, frames, r.playFrames, r.saves, r.loads, r.newGames, r.stalls, r.heapAfterWarmUp,
                kWarmUpFrames, r.heapAtEnd, r.heapPeak);
    std::printf("  heap in play:");
    for (std::size_t heap : r.samples) std::printf(" %zu", heap);
    std::printf("\n  frames per state:");
    for (std::size_t s = 0; s < r.statesSeen.size(); ++s)
        if (r.statesSeen[s] != 0) std::printf(" %zu:%d", s, r.statesSeen[s]);
    std::printf("\n");

    ASSERT_FALSE(h.Ended()) << "the game ended, status " << h.ExitCode();
    EXPECT_EQ(reported, "");
    EXPECT_TRUE(h.MessageBoxes().empty()) << h.MessageBoxes().front();
    EXPECT_GT(r.playFrames, frames / 4) << "the random input hardly played";
    // A few strings and lists settle at their sizes over the first frames;
    // a leak of a byte a frame passes the margin over the full soak.
    const std::size_t margin = 96u << 10;
    ASSERT_GT(r.heapAfterWarmUp, 0u);
    ASSERT_GT(r.heapAtEnd, 0u) << "not in play at the end";
    EXPECT_LE(r.heapAtEnd, r.heapAfterWarmUp + margin);
}

INSTANTIATE_TEST_SUITE_P(Levels, SoakLevel, testing::Values(1, 2, 3, 4, 5),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
