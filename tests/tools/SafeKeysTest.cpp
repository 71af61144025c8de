// The safe's ten keys as the generator draws them: each fills its hot spot,
// a dark digit on a light face that no other key shares, with the board
// showing between keys; the lit key carries the same digit in the same place.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "objects/SafePuzzle.h"
#include "tools/Catalogue.h"
#include "tools/Generator.h"

namespace {

// Where the safe's board is drawn on the close-up screen.
constexpr int kBoardLeft = 282, kBoardTop = 101;

int Luma(uint32_t argb) {
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return (r * 30 + g * 59 + b * 11) / 100;
}

gen::Canvas Render(const char* name) {
    static const gen::Catalogue catalogue = gen::GameCatalogue();
    const gen::PictureEntry* entry = catalogue.FindPicture(name);
    EXPECT_NE(entry, nullptr) << name;
    return entry != nullptr ? gen::RenderPicture(*entry) : gen::Canvas(1, 1);
}

TEST(SafeKeys, EachKeyFillsItsHotSpotWithADigitOfItsOwn) {
    const gen::Canvas board = Render("l5_safeback.jpg");
    const gen::Canvas lit = Render("safe_nums.png");
    std::set<std::vector<bool>> glyphs;
    for (int d = 0; d < 10; ++d) {
        const RECT k = CSafePuzzle::KeyRect(d);
        const int left = k.left - kBoardLeft, top = k.top - kBoardTop;
        int light = 0;
        std::vector<bool> glyph;
        for (int y = 1; y < 11; ++y)
            for (int x = 1; x < 11; ++x) {
                const int l = Luma(board.Get(left + x, top + y));
                light += l > 170;
                glyph.push_back(l < 80);
            }
        EXPECT_GE(light, 60) << "key " << d << ": its face is not light";
        EXPECT_GE(std::count(glyph.begin(), glyph.end(), true), 7) << "key " << d << ": no digit on it";
        glyphs.insert(glyph);
        // The key's edge is dark; the two columns after it are the board's.
        for (int y = 0; y < 12; ++y) {
            EXPECT_LT(Luma(board.Get(left, top + y)), 80) << "key " << d << " left edge";
            EXPECT_LT(Luma(board.Get(left + 11, top + y)), 80) << "key " << d << " right edge";
            if (d < 9) {
                EXPECT_LT(Luma(board.Get(left + 12, top + y)), 170) << "gap after key " << d;
                EXPECT_LT(Luma(board.Get(left + 13, top + y)), 170) << "gap after key " << d;
            }
        }
        // The lit cell lands one row below the key's top: its digit sits on
        // the key's own.
        for (int y = 1; y < 10; ++y)
            for (int x = 1; x < 11; ++x) {
                const bool onKey = Luma(board.Get(left + x, top + y + 1)) < 80;
                const bool onCell = Luma(lit.Get(12 * d + x, y)) < 110;
                EXPECT_EQ(onKey, onCell) << "lit key " << d << " at " << x << "," << y;
            }
    }
    EXPECT_EQ(glyphs.size(), 10u) << "two keys show the same digit";
}

}  // namespace
