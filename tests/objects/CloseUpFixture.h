#pragma once

// Close-up puzzles driven straight through their operations, outside any
// level, on the running headless game's engines.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ObjectFixture.h"
#include "objects/CloseUpPuzzle.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Surface16.h"

namespace closeuptest {

class CloseUpTest : public objtest::ObjectTest {
protected:
    // Gives the puzzle its resources, the click sound and the pause clock.
    void Prepare(CCloseUpPuzzle& puzzle) {
        puzzle.SetSoundEnabled(1);
        ASSERT_EQ(puzzle.LoadResources(*gfx, *snd, 0), 1);
        puzzle.SetClickSound(clickSound = Sound("select.wav"));
        puzzle.SetPauseClock(&Clock());
    }
    plat::Clock& Clock() { return game->instance->GetClock(); }
    uint32_t Now() { return Clock().Milliseconds(); }

    std::vector<RECT> Spots(CCloseUpPuzzle& puzzle) {
        CLinkedList<RECT> list;
        EXPECT_EQ(puzzle.BuildHotSpots(list), 1);
        std::vector<RECT> out;
        for (const RECT* r : list) out.push_back(*r);
        return out;
    }

    std::vector<uint16_t> Screen() const {
        const plat::Surface16* b = gfx->GetBackBuffer();
        std::vector<uint16_t> pixels;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) pixels.push_back(b->Pixel(x, y));
        return pixels;
    }
    // The smallest rectangle holding every pixel that differs; empty when none.
    static RECT Changed(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
        return BoundsOf([&](int x, int y) { return a[y * 640 + x] != b[y * 640 + x]; });
    }
    // What drawing the close-up with hover h changes against hover -1.
    RECT HoverChange(CCloseUpPuzzle& puzzle, int h) {
        puzzle.SetHoverIndex(-1);
        EXPECT_EQ(puzzle.DrawCloseUp(*gfx), 1);
        const auto plain = Screen();
        puzzle.SetHoverIndex(h);
        EXPECT_EQ(puzzle.DrawCloseUp(*gfx), 1);
        return Changed(plain, Screen());
    }
    // Clicks one hot spot; answers the result.
    int Click(CCloseUpPuzzle& puzzle, int index) { return puzzle.OnHotSpotClick(index, *snd); }

    int clickSound = -1;
};

}  // namespace closeuptest
