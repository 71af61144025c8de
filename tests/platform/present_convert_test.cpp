#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/PresentConvert.h"

namespace {

using plat::Pixel32Layout;

// The 32-bit formats the present writes, as (red, green, blue) shifts.
const Pixel32Layout kLayouts[] = {{16, 8, 0}, {0, 8, 16}, {24, 16, 8}, {8, 16, 24}, {0, 16, 24}};

// The widening of the 16-bit picture every screen pixel must show.
uint32_t Reference(uint16_t v, const Pixel32Layout& l) {
    const uint32_t r5 = v >> 11, g6 = (v >> 5) & 0x3F, b5 = v & 0x1F;
    const uint32_t r = (r5 << 3) | (r5 >> 2), g = (g6 << 2) | (g6 >> 4), b = (b5 << 3) | (b5 >> 2);
    uint32_t pixel = 0xFFFFFFFFu;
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
        plat::ConvertRgb565(*frame, pixels.data(), kPitch, layout);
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

TEST(PresentConvert, RowsOfEveryLengthUpToTwoVectorSteps) {
    std::vector<uint16_t> in(19);
    for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<uint16_t>(0x9E37 * (i + 1));
    for (int n = 0; n <= 19; ++n) {
        std::vector<uint32_t> out(20, 7);
        plat::ConvertRgb565Row(in.data(), out.data(), n, kLayouts[0]);
        for (int i = 0; i < n; ++i) EXPECT_EQ(out[static_cast<size_t>(i)], Reference(in[static_cast<size_t>(i)], kLayouts[0]));
        for (int i = n; i < 20; ++i) EXPECT_EQ(out[static_cast<size_t>(i)], 7u) << "written past the row, n " << n;
    }
}

TEST(PresentConvert, LayoutsOfSdlFormats) {
    EXPECT_EQ(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_RGB888), (Pixel32Layout{16, 8, 0}));
    EXPECT_EQ(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_ARGB8888), (Pixel32Layout{16, 8, 0}));
    EXPECT_EQ(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_ABGR8888), (Pixel32Layout{0, 8, 16}));
    EXPECT_EQ(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_RGBA8888), (Pixel32Layout{24, 16, 8}));
    EXPECT_EQ(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_BGRX8888), (Pixel32Layout{8, 16, 24}));
    EXPECT_FALSE(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_RGB565));
    EXPECT_FALSE(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_RGB24));
    EXPECT_FALSE(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_ARGB2101010));
    EXPECT_FALSE(plat::LayoutOfSdlFormat(SDL_PIXELFORMAT_UNKNOWN));
}

}  // namespace
