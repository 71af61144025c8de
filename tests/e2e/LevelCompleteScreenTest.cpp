#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "E2eSupport.h"
#include "LevelPlay.h"
#include "tools/Paint.h"

// After the fifth level the level-complete picture is the one every level
// shows, and it says nothing of a level to come; the final picture follows.
namespace e2e {
namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(LevelCompleteScreen, AfterTheFifthLevelItSpeaksOfNoNextLevel) {
    for (const char* words : {gen::kLevelCompleteTitle, gen::kLevelCompleteLine}) {
        EXPECT_EQ(Lower(words).find("next"), std::string::npos) << words;
        EXPECT_EQ(Lower(words).find("on to"), std::string::npos) << words;
    }

    // The picture's line is the one named: its lettering where the line's
    // drawn in the game's font, and nowhere else on its row.
    const gen::PictureEntry* entry = GameCatalogue().FindPicture("congratulations.bmp");
    ASSERT_NE(entry, nullptr);
    const gen::Canvas picture = gen::RenderPicture(*entry);
    const gen::Color face = picture.Get(entry->width / 2, entry->height - 15);
    gen::Canvas expected(entry->width, entry->height, face);
    gen::OutlinedTextCentered(expected, RECT{0, 104, entry->width, 124}, gen::kLevelCompleteLine, gen::Rgb(255, 255, 255));
    int lettering = 0;
    for (int y = 104; y < 124; ++y)
        for (int x = 70; x < entry->width - 70; ++x) {
            const bool drawn = picture.Get(x, y) != face, wanted = expected.Get(x, y) != face;
            lettering += drawn;
            ASSERT_EQ(drawn, wanted) << x << "," << y;
        }
    EXPECT_GT(lettering, 50);

    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    ASSERT_TRUE(StartAtLevel(h, 5));
    Player p(h);
    ASSERT_NO_FATAL_FAILURE(PlayLevel5(p));
    ASSERT_EQ(h.State(), StateLevelComplete);
    h.Step();
    const int left = (640 - entry->width) / 2, top = (442 - entry->height) / 2 + 38;
    const uint16_t key = plat::Rgb565FromArgb(picture.Get(0, 0));
    for (int y = 104; y < 124; ++y)
        for (int x = 70; x < entry->width - 70; ++x) {
            const uint16_t shown = plat::Rgb565FromArgb(picture.Get(x, y));
            if (shown != key) {
                ASSERT_EQ(h.RawPixel(left + x, top + y), shown) << x << "," << y;
            }
        }
    ASSERT_TRUE(StepUntil(h, 200, [&] { return h.State() != StateLevelComplete; }));
    EXPECT_EQ(h.State(), StateFinalInfo);
}

}  // namespace
}  // namespace e2e
