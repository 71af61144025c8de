/*
 * Checks the conversion of a 16-bit picture to 32-bit screen pixels, from a single row up to a
 * scaled, letterboxed frame. Reference works out the expected pixel on its own, and the tests
 * compare the converted pixels with it. Output buffers are filled with a marker value first, so a
 * write into row padding, bars or rows outside the band shows up. The mapping from SDL's pixel
 * formats to channel shifts is checked at the end.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/Display.h"
#include "platform/PresentConvert.h"

namespace {

using plat::Pixel32Layout;

// The 32-bit formats the present writes, as (red, green, blue) shifts.
const Pixel32Layout kLayouts[] = {{16, 8, 0}, {0, 8, 16}, {24, 16, 8}, {8, 16, 24}, {0, 16, 24}};

// The widening of the 16-bit picture every screen pixel must show.
uint32_t Reference(uint16_t v, const Pixel32Layout& l) {
    // Each channel is widened by repeating its top bits below it, so 0 stays 0 and full stays
    // full: red 31 gives 248 | 7 = 255, red 16 gives 128 | 4 = 132.
    const uint32_t r5 = v >> 11, g6 = (v >> 5) & 0x3F, b5 = v & 0x1F;
    const uint32_t r = (r5 << 3) | (r5 >> 2), g = (g6 << 2) | (g6 >> 4), b = (b5 << 3) | (b5 >> 2);
    uint32_t pixel = 0xFFFFFFFFu;
    // The byte that no channel uses stays 0xFF. With shifts 16, 8 and 0, the value 0xF800 becomes
    // 0xFFFF0000.
    pixel &= ~((0xFFu << l.redShift) | (0xFFu << l.greenShift) | (0xFFu << l.blueShift));
    return pixel | (r << l.redShift) | (g << l.greenShift) | (b << l.blueShift);
}

TEST(PresentConvert, EverySixteenBitValueInEveryLayout) {
    // All 65,536 values in one 256 x 256 frame, converted into rows with
    // padding at their ends.
    auto frame = plat::Surface16::Create(256, 256);
    for (int v = 0; v < 65536; ++v) frame->SetPixel(v % 256, v / 256, static_cast<uint16_t>(v));
    for (const Pixel32Layout& layout : kLayouts) {
        SCOPED_TRACE(::testing::Message() << layout.redShift << "/" << layout.greenShift << "/" << layout.blueShift);
        constexpr int kPitch = 256 * 4 + 12;
        std::vector<uint8_t> pixels(static_cast<size_t>(kPitch) * 256, 0xAB);
        plat::ScaledConvert convert;
        const plat::RowBand rows = convert.Convert(*frame, {0, 256}, pixels.data(), kPitch, RECT{0, 0, 256, 256}, layout);
        EXPECT_EQ(rows, (plat::RowBand{0, 256}));
        for (int v = 0; v < 65536; ++v) {
            uint32_t got = 0;
            std::memcpy(&got, pixels.data() + (v / 256) * kPitch + (v % 256) * 4, 4);
            ASSERT_EQ(got, Reference(static_cast<uint16_t>(v), layout)) << "value " << v;
            ASSERT_EQ(got, plat::Pixel32FromRgb565(static_cast<uint16_t>(v), layout));
        }
        for (int y = 0; y < 256; ++y)
            for (int i = 256 * 4; i < kPitch; ++i) ASSERT_EQ(pixels[static_cast<size_t>(y * kPitch + i)], 0xAB);
    }
}

TEST(PresentConvert, RowsOfEveryLengthUpToTwoVectorStepsStreamedOrCached) {
    std::vector<uint16_t> in(35);
    // The multiplier is odd, so the 35 values all differ modulo 65536 and a pixel taken from the
    // wrong place shows.
    for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<uint16_t>(0x9E37 * (i + 1));
    for (const plat::RowStore store : {plat::RowStore::Streaming, plat::RowStore::Cached}) {
        for (int n = 0; n <= 35; ++n) {
            // 64-byte aligned, so the streamed stores are taken where they can be.
            alignas(64) uint32_t out[40];
            // 7 cannot be a converted pixel, because this layout sets the top byte to 0xFF.
            // Entries from n on must therefore still be 7, and for n = 0 that means the whole
            // array.
            std::fill(std::begin(out), std::end(out), 7u);
            plat::ConvertRgb565Row(in.data(), out, n, kLayouts[0], store);
            for (int i = 0; i < n; ++i) EXPECT_EQ(out[i], Reference(in[static_cast<size_t>(i)], kLayouts[0]));
            for (int i = n; i < 40; ++i) EXPECT_EQ(out[i], 7u) << "written past the row, n " << n;
        }
    }
}

// A frame of w x h whose every pixel differs from its neighbours.
std::unique_ptr<plat::Surface16> Pattern(int w, int h) {
    // Multiplying by an odd number modulo 65536 repeats no value in a frame of up to 65536 pixels,
    // so a pixel from any wrong row or column shows.
    auto frame = plat::Surface16::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) frame->SetPixel(x, y, static_cast<uint16_t>(0x9E37u * static_cast<unsigned>(y * w + x + 1)));
    return frame;
}

TEST(PresentConvert, ScalesIntoTheLetterboxNearestPixelAndWritesNothingElse) {
    // (output size, frame rows converted): enlarged by whole and broken
    // factors, narrowed, with bars on either side, and bands of rows.
    struct Case {
        int outW, outH;
        plat::RowBand band;
    };
    // A band may match no output row: in a box 30 rows high, the last row shows frame row 29 * 48
    // / 30 = 46, so frame row 47 appears nowhere and its band must write nothing. In a box 108
    // rows high, the band 10 to 20 covers box rows 23 to 44.
    const Case cases[] = {
        {64, 48, {0, 48}},   {80, 60, {0, 48}},  {128, 96, {0, 48}}, {144, 108, {0, 48}}, {40, 30, {0, 48}},
        {100, 48, {0, 48}},  {64, 90, {0, 48}},  {81, 61, {0, 48}},  {144, 108, {10, 20}}, {40, 30, {47, 48}},
        {1440 / 20, 1080 / 20, {5, 6}},
    };
    constexpr int kW = 64, kH = 48;
    const auto frame = Pattern(kW, kH);
    const Pixel32Layout layout = kLayouts[0];
    plat::ScaledConvert convert;  // one for all: its column map must follow each size
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.outW << "x" << c.outH << " rows " << c.band.top << "-" << c.band.bottom);
        const int pitch = c.outW * 4 + 8;
        std::vector<uint8_t> pixels(static_cast<size_t>(pitch) * c.outH, 0xAB);
        const RECT box = plat::LetterboxRect(c.outW, c.outH, kW, kH);
        const plat::RowBand rows = convert.Convert(*frame, c.band, pixels.data(), pitch, box, layout);
        const int boxW = box.right - box.left, boxH = box.bottom - box.top;
        for (int y = 0; y < c.outH; ++y) {
            // Runs over the whole pitch, so the two spare pixels after each row are checked as
            // well.
            for (int x = 0; x < pitch / 4; ++x) {
                uint32_t got = 0;
                std::memcpy(&got, pixels.data() + static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4, 4);
                const bool inBox = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
                const int sy = inBox ? (y - box.top) * kH / boxH : -1;
                if (inBox && sy >= c.band.top && sy < c.band.bottom) {
                    // The returned range counts output rows, not frame rows, and must contain each
                    // row the band touches.
                    ASSERT_GE(y, rows.top);
                    ASSERT_LT(y, rows.bottom);
                    ASSERT_EQ(got, Reference(frame->Pixel((x - box.left) * kW / boxW, sy), layout)) << x << "," << y;
                } else {
                    ASSERT_EQ(got, 0xABABABABu) << "written outside the band's rows at " << x << "," << y;
                }
            }
        }
    }
}

TEST(PresentConvert, AnEmptyBoxOrBandWritesNothing) {
    const auto frame = Pattern(64, 48);
    std::vector<uint8_t> pixels(64 * 4 * 48, 0xAB);
    plat::ScaledConvert convert;
    // The first call has rows but nowhere to put them, the second a box but no rows, since top
    // equals bottom.
    EXPECT_EQ(convert.Convert(*frame, {0, 48}, pixels.data(), 64 * 4, RECT{0, 0, 0, 0}, kLayouts[0]), plat::RowBand{});
    EXPECT_EQ(convert.Convert(*frame, {9, 9}, pixels.data(), 64 * 4, RECT{0, 0, 64, 48}, kLayouts[0]), plat::RowBand{});
    for (uint8_t b : pixels) ASSERT_EQ(b, 0xAB);
}

TEST(PresentConvert, LayoutsOfSdlFormats) {
    // SDL's packed names read from the high bits down, so ABGR8888 has red at shift 0. RGB888 also
    // takes 32 bits, with an unused top byte.
    EXPECT_EQ(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_RGB888), (Pixel32Layout{16, 8, 0}));
    EXPECT_EQ(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_ARGB8888), (Pixel32Layout{16, 8, 0}));
    EXPECT_EQ(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_ABGR8888), (Pixel32Layout{0, 8, 16}));
    EXPECT_EQ(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_RGBA8888), (Pixel32Layout{24, 16, 8}));
    EXPECT_EQ(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_BGRX8888), (Pixel32Layout{8, 16, 24}));
    // No layout fits these: 16 bits, 24 bits, 32 bits with ten-bit colours, and no format at all.
    EXPECT_FALSE(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_RGB565));
    EXPECT_FALSE(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_RGB24));
    EXPECT_FALSE(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_ARGB2101010));
    EXPECT_FALSE(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_UNKNOWN));
}

}  // namespace
