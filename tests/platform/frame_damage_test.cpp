#include <gtest/gtest.h>

#include <vector>

#include "platform/FrameDamage.h"

namespace {

using plat::FrameDamage;
using plat::RowBand;
using Bands = std::vector<RowBand>;

TEST(FrameDamage, SendsEverythingFirstThenOnlyTheRowsThatChanged) {
    auto frame = plat::Surface16::Create(32, 100);
    FrameDamage damage;
    EXPECT_FALSE(damage.Known());
    EXPECT_EQ(damage.Update(*frame), (Bands{{0, 100}}));
    EXPECT_TRUE(damage.Known());
    EXPECT_EQ(damage.Update(*frame), Bands{}) << "the same frame again";

    frame->SetPixel(31, 40, 1);
    EXPECT_EQ(damage.Update(*frame), (Bands{{40, 41}}));
    EXPECT_EQ(damage.Update(*frame), Bands{});
    // Drawn over with what it showed: nothing to send.
    frame->SetPixel(31, 40, 1);
    EXPECT_EQ(damage.Update(*frame), Bands{});

    damage.Forget();
    EXPECT_EQ(damage.Update(*frame), (Bands{{0, 100}}));
}

TEST(FrameDamage, JoinsNearRowsAndCapsTheBands) {
    struct Case {
        std::vector<int> rows;
        Bands bands;
    };
    const Case cases[] = {
        {{0}, {{0, 1}}},
        {{99}, {{99, 100}}},
        {{10, 11, 12}, {{10, 13}}},
        {{10, 10 + FrameDamage::kJoinGap}, {{10, 11 + FrameDamage::kJoinGap}}},  // gap of kJoinGap - 1 rows
        {{10, 11 + FrameDamage::kJoinGap}, {{10, 11}, {11 + FrameDamage::kJoinGap, 12 + FrameDamage::kJoinGap}}},
        {{0, 50, 99}, {{0, 1}, {50, 51}, {99, 100}}},
        // One band more than the cap: all in one.
        {{0, 10, 20, 30, 40, 50, 60, 70, 80}, {{0, 81}}},
        {{2, 12, 22, 32, 42, 52, 62, 72}, {{2, 3}, {12, 13}, {22, 23}, {32, 33}, {42, 43}, {52, 53}, {62, 63}, {72, 73}}},
    };
    for (const Case& c : cases) {
        auto frame = plat::Surface16::Create(16, 100);
        FrameDamage damage;
        damage.Update(*frame);
        for (int y : c.rows) frame->SetPixel(3, y, 0xFFFF);
        EXPECT_EQ(damage.Update(*frame), c.bands) << "first changed row " << c.rows.front();
    }
}

TEST(FrameDamage, AFrameOfAnotherSizeIsSentWhole) {
    auto small = plat::Surface16::Create(16, 10);
    auto large = plat::Surface16::Create(16, 20);
    FrameDamage damage;
    damage.Update(*small);
    EXPECT_EQ(damage.Update(*large), (Bands{{0, 20}}));
    EXPECT_EQ(damage.Update(*small), (Bands{{0, 10}}));
}

}  // namespace
