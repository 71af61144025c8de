#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/Surface16.h"
#include "shell/Game.h"
#include "support/Harness.h"
#include "tools/Catalogue.h"
#include "tools/Generator.h"
#include "tools/levels/LevelDesign.h"
#include "world/Hero.h"

// Helpers for playing the generated game on the headless harness.
namespace e2e {

// DirectInput codes of the default keys and of the fixed ones.
constexpr int kLeft = 203, kRight = 205, kUp = 200, kDown = 208, kJump = 57, kAction = 56;
constexpr int kReturn = 28, kEscape = 1;

// The main menu's new-game button.
constexpr int kNewGameX = 326, kNewGameY = 276;

// Runs frames until done() holds, at most limit; true when it held.
inline bool StepUntil(harness::Harness& h, int limit, const std::function<bool()>& done) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        if (h.Ended() || h.Step() == 0) return false;
    }
    return done();
}

inline RECT HeroBox(harness::Harness& h) { return h.Game().hero->GetRect(); }
// Where to aim the mouse at something drawn there.
inline POINT Middle(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
inline int StateOfHero(harness::Harness& h) { return h.Game().hero->GetState(); }
inline bool OnFeet(harness::Harness& h) {
    const int s = StateOfHero(h);
    return s == HeroStanding || s == HeroWalking;
}

// The catalogue the harness's data came from, drawn once per picture name.
inline const gen::Catalogue& GameCatalogue() {
    static const gen::Catalogue catalogue = gen::GameCatalogue();
    return catalogue;
}

// The picture's pixel (x, y) as the screen shows it.
inline uint16_t PicturePixel565(const std::string& name, int x, int y) {
    const gen::PictureEntry* entry = GameCatalogue().FindPicture(name);
    if (entry == nullptr) return 0;
    return plat::Rgb565FromArgb(gen::RenderPicture(*entry).Get(x, y));
}

// The pixel of a picture stretched into dest that lands near screen (x, y).
inline uint16_t StretchedPixel565(const std::string& name, const RECT& dest, int x, int y) {
    const gen::PictureEntry* entry = GameCatalogue().FindPicture(name);
    if (entry == nullptr) return 0;
    const int px = (x - dest.left) * entry->width / (dest.right - dest.left);
    const int py = (y - dest.top) * entry->height / (dest.bottom - dest.top);
    return PicturePixel565(name, px, py);
}

// JPEG pictures arrive near their drawn colours, not exactly.
inline bool Near565(uint16_t a, uint16_t b, int tolerance) {
    const uint32_t ca = plat::ArgbFromRgb565(a), cb = plat::ArgbFromRgb565(b);
    for (int shift = 0; shift <= 16; shift += 8) {
        const int da = static_cast<int>((ca >> shift) & 0xFF) - static_cast<int>((cb >> shift) & 0xFF);
        if (std::abs(da) > tolerance) return false;
    }
    return true;
}

// A game started on the harness, at its main menu.
class RunningGame : public ::testing::Test {
protected:
    harness::Harness h;
    CGame* game = nullptr;

    void SetUp() override {
        ASSERT_EQ(h.Start(), harness::kRunning);
        game = &h.Game();
    }
};

// From the main menu: New game, then through the entering effect.
inline bool StartNewGame(harness::Harness& h) {
    h.Click(kNewGameX, kNewGameY);
    return StepUntil(h, 30, [&] { return h.State() == StatePlay; }) &&
           StepUntil(h, 400, [&] { return h.Game().enteringEffectOn == 0; });
}

}  // namespace e2e
