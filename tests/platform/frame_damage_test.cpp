#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/FrameDamage.h"

namespace {

using plat::FrameDamage;
using plat::RowBand;
using Bands = std::vector<RowBand>;

// A band holds its first row and the row after its last, so a change in row 40 alone gives {40,
// 41}. Update also records the frame, which is why asking again at once gives nothing.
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

// Told which rows may have changed, it looks at those alone, for the same
// surface; another surface, or one after Forget, is looked at whole.
TEST(FrameDamage, AHintLimitsTheRowsLookedAtForTheSameSurface) {
    auto frame = plat::Surface16::Create(32, 100);
    auto other = plat::Surface16::Create(32, 100);
    FrameDamage damage;
    EXPECT_EQ(damage.Update(*frame, Bands{}), (Bands{{0, 100}})) << "nothing known yet";

    frame->SetPixel(0, 5, 7);
    frame->SetPixel(0, 50, 7);
    frame->SetPixel(0, 70, 0);  // drawn over with what it showed
    EXPECT_EQ(damage.Update(*frame, Bands{{0, 10}, {60, 80}}), (Bands{{5, 6}}));
    // Row 50 was not looked at, so its old hash still stands.
    EXPECT_EQ(damage.Update(*frame), (Bands{{50, 51}}));

    // The other surface differs from what the screen shows in rows 5 and
    // 50, whatever the hint says.
    EXPECT_EQ(damage.Update(*other, Bands{}), (Bands{{5, 6}, {50, 51}}));
    damage.Forget();
    EXPECT_EQ(damage.Update(*other, Bands{}), (Bands{{0, 100}}));
}

TEST(FrameDamage, JoinsNearRowsAndCapsTheBands) {
    struct Case {
        std::vector<int> rows;
        Bands bands;
    };
    // Rows 10 and 10 + kJoinGap have kJoinGap - 1 unchanged rows between them and are joined; one
    // row more keeps them apart. Eight separate bands are still returned as they are, while nine
    // collapse into one from the first changed row to the last, unchanged rows included.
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
        // Makes the blank frame known; otherwise the next Update would return all 100 rows
        // whatever was drawn.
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
    // The smaller frame was seen before, but only the last size counts.
    EXPECT_EQ(damage.Update(*small), (Bands{{0, 10}}));
}

// Rows are told apart by their hashes: any one pixel changed, two pixels or
// two blocks of pixels swapped, at the ends and block edges of rows with and
// without a tail, must change the hash.
TEST(FrameDamage, ARowsHashChangesWithAnyPixelAndWithItsOrder) {
    // The lengths lie around a block of 16 pixels: less than one, exactly one, one and a tail, two
    // and a tail, and 40 whole blocks.
    for (const int n : {1, 15, 16, 17, 33, 640}) {
        SCOPED_TRACE(::testing::Message() << n << " pixels");
        // The number of keys depends on the row length, so RowHash must get keys made for the same
        // n.
        std::vector<uint64_t> keys(static_cast<size_t>(FrameDamage::RowHashKeys(n)));
        uint64_t k = 1;
        for (uint64_t& key : keys) {
            // Unsigned overflow wraps, and the start value is fixed, so each run uses the same
            // keys and a failure can be repeated.
            k *= 0x9E3779B97F4A7C15ull;
            key = k ^ (k >> 29);
        }
        std::vector<uint16_t> row(static_cast<size_t>(n));
        // The factor is odd, so no two pixels of a row are equal and each swap below really
        // changes it.
        for (int i = 0; i < n; ++i) row[static_cast<size_t>(i)] = static_cast<uint16_t>(0x2545u * (i + 3));
        const uint64_t hash = FrameDamage::RowHash(row.data(), n, keys.data());
        EXPECT_EQ(FrameDamage::RowHash(row.data(), n, keys.data()), hash);
        for (const int at : {0, 15, 16, n / 2, n - 1}) {
            // Short rows lack some of these positions; n / 2 and n - 1 always exist.
            if (at >= n) continue;
            // The lowest bit, the highest bit and all sixteen.
            for (const uint16_t flip : {uint16_t{1}, uint16_t{0x8000}, uint16_t{0xFFFF}}) {
                std::vector<uint16_t> changed = row;
                changed[static_cast<size_t>(at)] ^= flip;
                EXPECT_NE(FrameDamage::RowHash(changed.data(), n, keys.data()), hash) << "pixel " << at << " ^ " << flip;
            }
        }
        if (n >= 2) {
            std::vector<uint16_t> swapped = row;
            std::swap(swapped[0], swapped[1]);
            EXPECT_NE(FrameDamage::RowHash(swapped.data(), n, keys.data()), hash) << "two pixels swapped";
        }
        // Swapping blocks needs two full ones.
        if (n >= 32) {
            std::vector<uint16_t> swapped = row;
            std::swap_ranges(swapped.begin(), swapped.begin() + 16, swapped.begin() + 16);
            EXPECT_NE(FrameDamage::RowHash(swapped.data(), n, keys.data()), hash) << "two blocks swapped";
        }
        // All black and all white rows are rows like any other.
        std::vector<uint16_t> black(static_cast<size_t>(n), 0), white(static_cast<size_t>(n), 0xFFFF);
        EXPECT_NE(FrameDamage::RowHash(black.data(), n, keys.data()), FrameDamage::RowHash(white.data(), n, keys.data()));
    }
}

TEST(FrameDamage, SeesTheLastPixelOfARowWithATail) {
    // 33 pixels are two blocks and a tail of one, and only the lowest bit of that last pixel
    // changes.
    auto frame = plat::Surface16::Create(33, 4);
    FrameDamage damage;
    damage.Update(*frame);
    frame->SetPixel(32, 2, 0x0001);
    EXPECT_EQ(damage.Update(*frame), (Bands{{2, 3}}));
}

}  // namespace
