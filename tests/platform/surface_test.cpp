/*
 * Checks 16-bit surfaces and the blit between them on pictures small enough to write as text. Make
 * turns rows of characters into a surface and Dump turns a surface back, so an expected picture
 * can be compared as strings. The blit table runs through one parameterised test that draws the
 * same source onto a fresh target for each case, and checks both the return value and every target
 * pixel. Fills, colour conversion and keyed rows longer than a vector step have tests of their
 * own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Blit.h"
#include "platform/Surface16.h"
#include "support/TestNames.h"

namespace {

using plat::Surface16;

// A surface written as rows of characters: '.' is 0, letters are 1..26.
std::unique_ptr<Surface16> Make(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // the first.
    auto s = Surface16::Create(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < s->Height(); ++y)
        for (int x = 0; x < s->Width(); ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            // Letters start at 1 to keep 0 free for '.', which makes 'k' 11, the key value used in
            // the blit table.
            s->SetPixel(x, y, c == '.' ? 0 : static_cast<uint16_t>(c - 'a' + 1));
        }
    return s;
}

// The reverse of Make, readable only for values 0 to 26. Tests with larger colours compare pixels
// directly.
std::vector<std::string> Dump(const Surface16& s) {
    std::vector<std::string> rows;
    for (int y = 0; y < s.Height(); ++y) {
        std::string row;
        for (int x = 0; x < s.Width(); ++x) {
            const uint16_t v = s.Pixel(x, y);
            row += v == 0 ? '.' : static_cast<char>('a' + v - 1);
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(Surface16, NewSurfacesAreBlackAndSizesAreChecked) {
    auto s = Surface16::Create(3, 2);
    ASSERT_TRUE(s);
    EXPECT_EQ(Dump(*s), (std::vector<std::string>{"...", "..."}));
    // A refused size gives a null pointer, not an empty surface, so callers have to test the
    // result.
    EXPECT_FALSE(Surface16::Create(0, 5));
    EXPECT_FALSE(Surface16::Create(5, -1));
    EXPECT_FALSE(Surface16::Create(4097, 1));
}

TEST(Surface16, FillIsClippedAndIgnoresInvertedRects) {
    auto s = Make({"....", "....", "...."});
    // On the 4 x 3 surface this is cut to columns 0 and 1 of rows 1 and 2.
    const RECT partly{-2, 1, 2, 9};
    s->Fill(&partly, 3);
    // If the sides were swapped into order instead, columns 1 and 2 of rows 0 and 1 would turn to
    // 'd'.
    const RECT inverted{3, 0, 1, 2};
    s->Fill(&inverted, 4);
    EXPECT_EQ(Dump(*s), (std::vector<std::string>{"....", "cc..", "cc.."}));
    s->Fill(nullptr, 1);
    EXPECT_EQ(Dump(*s), (std::vector<std::string>{"aaaa", "aaaa", "aaaa"}));
}

TEST(Surface16, ColorsAndPicturePixelsShareOneConversion) {
    EXPECT_EQ(plat::Rgb565FromColorRef(RGB(255, 255, 255)), 0xFFFF);
    EXPECT_EQ(plat::Rgb565FromColorRef(RGB(255, 0, 255)), plat::Rgb565FromArgb(plat::Argb(255, 0, 255)));
    // A very light grey falls on white's 16-bit value.
    EXPECT_EQ(plat::Rgb565FromColorRef(RGB(250, 253, 250)), 0xFFFF);
    // Red keeps its top five bits: 247 >> 3 is 30, one short of the full 31, while 250 >> 3 is
    // already 31.
    EXPECT_NE(plat::Rgb565FromColorRef(RGB(247, 255, 255)), 0xFFFF);
    EXPECT_EQ(plat::ArgbFromRgb565(0xFFFF) & 0xFFFFFF, 0xFFFFFFu);
    // Widening to eight bits keeps the original bits on top, so the way back loses nothing.
    EXPECT_EQ(plat::Rgb565FromArgb(plat::ArgbFromRgb565(0x1234)), 0x1234);
}

struct BlitCase {
    const char* what;
    RECT src;
    // When set, the blit gets a null source rectangle and src is not used.
    bool wholeSrc;
    RECT dst;
    bool keyed;
    // The value the blit must return: false when it draws nothing because a rectangle is refused
    // or lies off the target.
    bool drawn;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument type, so it must stay in the same namespace as BlitCase;
// failures then show the case's name instead of raw bytes.
void PrintTo(const BlitCase& c, std::ostream* os) { *os << c.what; }

// Source: 3 x 2 with one keyed pixel ('k' = 11) in its middle top.
const std::vector<std::string> kSource = {"aka", "bcd"};
// Larger than the source on both axes, so that pixels written outside the destination rectangle
// show up. Cases that draw nothing expect it back unchanged.
const std::vector<std::string> kTarget = {"......", "......", "......", "......"};

class BlitTest : public ::testing::TestWithParam<BlitCase> {};

TEST_P(BlitTest, DrawsExactlyTheExpectedPixels) {
    const BlitCase& c = GetParam();
    auto src = Make(kSource);
    auto dst = Make(kTarget);
    const uint16_t key = 11;
    const bool drawn = plat::Blt(*dst, &c.dst, *src, c.wholeSrc ? nullptr : &c.src, c.keyed ? &key : nullptr);
    EXPECT_EQ(drawn, c.drawn) << c.what;
    EXPECT_EQ(Dump(*dst), c.expected) << c.what;
}

// A destination reaching over the edge is clipped, but a source rectangle reaching outside the
// image is refused. Clipping must not shift the sampling: in the case that keeps its phase, target
// column 0 is offset 3 of 6, so it reads source column 3 * 3 / 6 = 1, and row 0 is offset 2 of 4,
// so it reads source row 1. That gives 'c', then 'd' twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlitTest,
    ::testing::Values(
        BlitCase{"opaque 1:1", {}, true, {1, 1, 4, 3}, false, true, {"......", ".aka..", ".bcd..", "......"}},
        BlitCase{"keyed 1:1", {}, true, {1, 1, 4, 3}, true, true, {"......", ".a.a..", ".bcd..", "......"}},
        BlitCase{"part of source", {1, 0, 3, 2}, false, {0, 0, 2, 2}, false, true, {"ka....", "cd....", "......", "......"}},
        BlitCase{"stretched 2x", {0, 0, 3, 2}, false, {0, 0, 6, 4}, false, true,
                 {"aakkaa", "aakkaa", "bbccdd", "bbccdd"}},
        BlitCase{"stretched 2x keyed", {}, true, {0, 0, 6, 4}, true, true, {"aa..aa", "aa..aa", "bbccdd", "bbccdd"}},
        BlitCase{"shrunk", {0, 0, 3, 2}, false, {0, 0, 1, 1}, false, true, {"a.....", "......", "......", "......"}},
        BlitCase{"clipped left and top", {}, true, {-1, -1, 2, 1}, false, true,
                 {"cd....", "......", "......", "......"}},
        BlitCase{"clipped right and bottom", {}, true, {4, 3, 7, 5}, false, true,
                 {"......", "......", "......", "....ak"}},
        BlitCase{"stretch clipped keeps its phase", {}, true, {-3, -2, 3, 2}, false, true,
                 {"cdd...", "cdd...", "......", "......"}},
        BlitCase{"wholly off target", {}, true, {6, 0, 9, 2}, false, false, kTarget},
        BlitCase{"empty source", {1, 1, 1, 2}, false, {0, 0, 3, 2}, false, false, kTarget},
        BlitCase{"inverted source", {2, 0, 1, 2}, false, {0, 0, 3, 2}, false, false, kTarget},
        BlitCase{"source past the image", {1, 0, 4, 2}, false, {0, 0, 3, 2}, false, false, kTarget},
        BlitCase{"source left of the image", {-1, 0, 2, 2}, false, {0, 0, 3, 2}, false, false, kTarget},
        BlitCase{"inverted destination", {}, true, {3, 0, 0, 2}, false, false, kTarget},
        BlitCase{"empty destination", {}, true, {2, 2, 2, 4}, false, false, kTarget}),
    [](const ::testing::TestParamInfo<BlitCase>& info) { return harness::CaseName(info.param.what); });

TEST(Blit, NullRectanglesMeanWholeSurfaces) {
    auto src = Make({"ab", "cd"});
    auto dst = Make({"....", "...."});
    // Whole surfaces of different widths still stretch: four columns from two, so each source
    // pixel appears twice in its row.
    ASSERT_TRUE(plat::Blt(*dst, nullptr, *src, nullptr));
    EXPECT_EQ(Dump(*dst), (std::vector<std::string>{"aabb", "ccdd"}));
}

TEST(Blit, KeyedRowsLongerThanOneVectorStep) {
    // 21 pixels: two full steps of eight and a tail, with keys in each part.
    auto src = Surface16::Create(21, 1);
    auto dst = Surface16::Create(21, 1);
    dst->Fill(nullptr, 7);
    // Keys fall on every third pixel, and three does not divide eight, so they sit at places 0, 3
    // and 6 of the first step but 1, 4 and 7 of the second. Opaque values start at 101, clear of
    // the background's 7.
    for (int x = 0; x < 21; ++x) src->SetPixel(x, 0, (x % 3 == 0) ? 0xF81F : static_cast<uint16_t>(100 + x));
    const uint16_t key = 0xF81F;
    ASSERT_TRUE(plat::Blt(*dst, nullptr, *src, nullptr, &key));
    for (int x = 0; x < 21; ++x) EXPECT_EQ(dst->Pixel(x, 0), (x % 3 == 0) ? 7 : 100 + x) << x;
}

}  // namespace
