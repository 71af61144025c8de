/*
 * Checks text measuring and drawing for the built-in fixed font and for a font loaded from a file.
 * Extent, Render, RenderMask and Draw have to agree: Render reports each set pixel to a callback,
 * and the mask and the surface are compared with what it plotted. Tests that need the DejaVu file
 * skip it when it is not installed, while the fixed font needs no file.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Font.h"

namespace {

using plat::Font;

// Width is eight per byte, so the single byte 0xE4 counts as one character and "New Game!" gives 9
// * 8 = 72. Empty text still has the full line height.
TEST(FixedFont, ExtentsAreEightByCharacterAndSixteenHigh) {
    auto font = Font::CreateFixed();
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->IsFixed());
    struct {
        const char* text;
        int cx;
    } cases[] = {{"", 0}, {"A", 8}, {"Hello", 40}, {"New Game!", 72}, {"\xE4", 8}};
    for (const auto& c : cases) {
        const SIZE size = font->Extent(c.text);
        EXPECT_EQ(size.cx, c.cx) << c.text;
        EXPECT_EQ(size.cy, 16) << c.text;
    }
    // Screens centre a line at (640 - cx) / 2.
    EXPECT_EQ((640 - font->Extent("Load game").cx) / 2, 284);
}

TEST(FixedFont, GlyphsStayInsideTheirCells) {
    auto font = Font::CreateFixed();
    int plotted = 0;
    // Three cells of eight end before x = 124, and the sixteen rows end before y = 66.
    font->Render("Wg|", 100, 50, [&](int x, int y) {
        ++plotted;
        EXPECT_GE(x, 100);
        EXPECT_LT(x, 124);
        EXPECT_GE(y, 50);
        EXPECT_LT(y, 66);
    });
    EXPECT_GT(plotted, 0);
    const auto mask = font->RenderMask("Wg|");
    EXPECT_EQ(mask.width, 24);
    EXPECT_EQ(mask.height, 16);
    int set = 0;
    for (uint8_t b : mask.bits) set += b == 255;
    // Render must plot a pixel once only: a repeat would raise plotted but not the mask's count.
    EXPECT_EQ(set, plotted);
    // A space draws nothing.
    EXPECT_EQ(font->RenderMask("   ").bits, std::vector<uint8_t>(24 * 16, 0));
}

TEST(FixedFont, DrawClipsToTheSurface) {
    auto font = Font::CreateFixed();
    auto surface = plat::Surface16::Create(10, 10);
    // The text box is 16 by 16, so here it crosses the left, top and right edges, and in the next
    // call the right and bottom ones. Red is drawn second and may cover white where they overlap.
    font->Draw(*surface, -4, -6, "XX", RGB(255, 255, 255));
    font->Draw(*surface, 6, 6, "XX", RGB(255, 0, 0));
    int white = 0, red = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            white += surface->Pixel(x, y) == 0xFFFF;
            red += surface->Pixel(x, y) == plat::Rgb565FromColorRef(RGB(255, 0, 0));
        }
    EXPECT_GT(white, 0);
    EXPECT_GT(red, 0);
}

TEST(DefaultFont, DejaVuLineFitsSixteenPixelsWithoutKerning) {
    auto font = Font::CreateFromFile(Font::kDefaultPath, 16);
    if (!font) GTEST_SKIP() << "DejaVu Sans Bold is not installed";
    EXPECT_FALSE(font->IsFixed());
    EXPECT_LE(font->LineHeight(), 16);
    EXPECT_GE(font->LineHeight(), 12);
    const SIZE av = font->Extent("AV"), a = font->Extent("A"), v = font->Extent("V");
    // A and V are a pair that kerning usually draws closer, so equal sums show that it is not
    // applied.
    EXPECT_EQ(av.cx, a.cx + v.cx);
    EXPECT_GT(font->Extent("WWW").cx, font->Extent("iii").cx);
    // Monochrome: the mask holds only 0 and 255, and something is set.
    const auto mask = font->RenderMask("Mopsel");
    int set = 0;
    for (uint8_t b : mask.bits) {
        EXPECT_TRUE(b == 0 || b == 255);
        set += b == 255;
    }
    EXPECT_GT(set, 20);
    // A missing file gives a null font.
    EXPECT_FALSE(Font::CreateFromFile("/nonexistent/font.ttf"));
    ASSERT_TRUE(Font::CreateDefault());
}

// Draw writes exactly the pixels Render plots, clipped: inside the target
// (eight pixels a step), at every edge (pixel by pixel), and where only the
// padding of a glyph's last step would cross the right edge.
TEST(Fonts, DrawSetsThePixelsRenderPlots) {
    std::vector<std::unique_ptr<Font>> fonts;
    fonts.push_back(Font::CreateFixed());
    // Added only if it loads, so the fixed font is tested either way.
    if (auto dejavu = Font::CreateFromFile(Font::kDefaultPath, 16)) fonts.push_back(std::move(dejavu));
    const std::string text = "Mopsel {jQ} 0123 WWW |i| \xe4\xf6\xfc";
    // The surface is 127 wide: a cell at 119 ends exactly on its last column, one at 120 crosses
    // by a single pixel, and one at 118 leaves one column free. In height, 24 + 16 = 40 just fits.
    const POINT spots[] = {{5, 5}, {-7, -5}, {120, 30}, {-3, 33}, {0, 0}, {118, 0}, {119, 24}};
    for (const auto& font : fonts) {
        for (const POINT& at : spots) {
            SCOPED_TRACE(::testing::Message() << (font->IsFixed() ? "fixed" : "dejavu") << " at " << at.x << "," << at.y);
            constexpr int kW = 127, kH = 40;
            auto drawn = plat::Surface16::Create(kW, kH);
            // A background that is not black also shows pixels that Draw wrongly writes for the
            // unset parts of a glyph.
            drawn->Fill(nullptr, 0x1234);
            font->Draw(*drawn, at.x, at.y, text, RGB(255, 0, 0));
            std::vector<uint16_t> expected(kW * kH, 0x1234);
            font->Render(text, at.x, at.y, [&](int x, int y) {
                // Render reports points outside the surface too, so the clipping is done here.
                if (x >= 0 && y >= 0 && x < kW && y < kH) expected[static_cast<size_t>(y * kW + x)] = 0xF800;
            });
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    ASSERT_EQ(drawn->Pixel(x, y), expected[static_cast<size_t>(y * kW + x)]) << x << "," << y;
        }
    }
}

}  // namespace
