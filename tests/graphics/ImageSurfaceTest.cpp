/*
 * Writes generated pictures to a temporary directory, loads them through CImageSurface and
 * compares the 16-bit pixels with the source colours converted to 565. Folding depends on the name
 * given to SetName before the load, not on the name of the file on disk, so the fold tests set it
 * first. The other tests cover the rotated load, a load that fails, and the colour key, which
 * needs a loaded surface.
 */
#include <gtest/gtest.h>

#include "GraphicsSupport.h"
#include "graphics/ImageSurface.h"
#include "platform/PictureEncode.h"
#include "support/TestNames.h"

namespace {

using gfxtest::TempDir;
using plat::Argb;

// A sheet whose every column has its own colour, so a fold can be followed.
plat::Picture Sheet(int w, int h) {
    plat::Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.At(x, y) = Argb(static_cast<uint8_t>(x & 0xF8), static_cast<uint8_t>((x >> 3) & 0xFC),
                              static_cast<uint8_t>(y * 4));
    return p;
}

uint16_t Expect565(const plat::Picture& p, int x, int y) { return plat::Rgb565FromArgb(p.At(x, y)); }

TEST(ImageSurface, LoadsAPictureIntoASurfaceOfItsSize) {
    TempDir dir;
    const plat::Picture picture = Sheet(7, 5);
    ASSERT_TRUE(plat::SavePng(dir.Path() + "p.png", picture));
    CImageSurface image;
    image.SetName("p.png");
    ASSERT_EQ(image.LoadFile(dir.Path() + "p.png", nullptr), 1);
    EXPECT_EQ(image.GetWidth(), 7);
    EXPECT_EQ(image.GetHeight(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(image.GetSurface()->Pixel(x, y), Expect565(picture, x, y));
    // A separate, fresh object, so the null surface below shows that a failed load leaves nothing
    // half made.
    CImageSurface missing;
    EXPECT_EQ(missing.LoadFile(dir.Path() + "nothing.png", nullptr), 0);
    EXPECT_EQ(missing.GetSurface(), nullptr);
}

// One sheet size and the name it is loaded under. The file member goes to SetName only; the
// picture on disk is sheet.png in each case.
struct FoldCase {
    const char* name;
    const char* file;
    int w, h;
};

class Fold : public ::testing::TestWithParam<FoldCase> {};

// The hero's sheet goes into two bands: columns 0-579 on top, 580-1130 below.
// Other sizes are clipped into the same two bands.
TEST_P(Fold, FoldsTheHeroSheetIntoTwoBands) {
    const FoldCase& c = GetParam();
    TempDir dir;
    const plat::Picture sheet = Sheet(c.w, c.h);
    ASSERT_TRUE(plat::SavePng(dir.Path() + "sheet.png", sheet));
    CImageSurface image;
    image.SetName(c.file);
    ASSERT_EQ(image.LoadFile(dir.Path() + "sheet.png", nullptr), 1);
    // The size is fixed at two bands of 53 rows, whatever the sheet measures; a small sheet leaves
    // black and a large one is cut.
    ASSERT_EQ(image.GetWidth(), 580);
    ASSERT_EQ(image.GetHeight(), 106);
    const plat::Surface16& s = *image.GetSurface();
    for (int y = 0; y < 106; ++y)
        for (int x = 0; x < 580; ++x) {
            uint16_t expected = 0;  // never drawn: black
            // The upper band is the sheet's own top-left part. A sheet 300 wide leaves columns 300
            // to 579 black.
            if (y < c.h && x < c.w) expected = Expect565(sheet, x, y);
            // The lower band lies over whatever of the upper one reaches that far.
            const int sx = 580 + x, sy = y - c.h;
            // The lower band starts at the sheet's own height, not at row 53. For the 600 x 20
            // sheet, surface pixel (5, 25) gives sx = 585 and sy = 5, so it shows sheet pixel
            // (585, 5). The limit of 1131 leaves out the last 69 columns of the 1200 wide sheet.
            if (sy >= 0 && sy < c.h && sx < c.w && sx < 1131) expected = Expect565(sheet, sx, sy);
            // ASSERT rather than EXPECT: one wrong offset would otherwise report up to 61480
            // pixels.
            ASSERT_EQ(s.Pixel(x, y), expected) << c.file << " " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Sheets, Fold,
                         ::testing::Values(FoldCase{"WholeSheet", "mopsel.png", 1131, 53},
                                           FoldCase{"NameInAnyCase", "MoPsEl.PNG", 1131, 53},
                                           FoldCase{"NarrowAndLow", "mopsel.png", 600, 20},
                                           FoldCase{"WideAndTall", "mopsel.png", 1200, 70},
                                           FoldCase{"ShorterThanOneBand", "mopsel.png", 300, 53}),
                         harness::ByCaseName());

TEST(ImageSurface, TheSheetUnderAnotherNameIsNotFolded) {
    TempDir dir;
    ASSERT_TRUE(plat::SavePng(dir.Path() + "sheet.png", Sheet(1131, 53)));
    CImageSurface image;
    // Same size as the hero's sheet, so only the name can keep it from being folded.
    image.SetName("mopsel2.png");
    ASSERT_EQ(image.LoadFile(dir.Path() + "sheet.png", nullptr), 1);
    EXPECT_EQ(image.GetWidth(), 1131);
    EXPECT_EQ(image.GetHeight(), 53);
}

TEST(ImageSurface, RotatedLoadTurnsThePicture) {
    TempDir dir;
    const plat::Picture picture = Sheet(3, 2);
    ASSERT_TRUE(plat::SaveBmp(dir.Path() + "t.bmp", picture));
    CImageSurface image;
    image.SetName("mopsel.png");  // no fold on this path
    ASSERT_EQ(image.LoadFileRotated(dir.Path() + "t.bmp", 90), 1);
    ASSERT_EQ(image.GetWidth(), 2);
    ASSERT_EQ(image.GetHeight(), 3);
    // A clockwise quarter turn sends source (x, y) to (1 - y, x) here, so (0, 0) lands on (1, 0)
    // and (2, 1) on (0, 2).
    EXPECT_EQ(image.GetSurface()->Pixel(1, 0), Expect565(picture, 0, 0));
    EXPECT_EQ(image.GetSurface()->Pixel(0, 2), Expect565(picture, 2, 1));
}

TEST(ImageSurface, ColourKeysFromAColourOrTheTopLeftPixel) {
    CImageSurface image;
    EXPECT_EQ(image.SetColorKey(RGB(255, 255, 255)), 0);  // no surface yet
    EXPECT_EQ(image.IsKeyed(), 0);

    TempDir dir;
    plat::Picture p(4, 1);
    p.At(0, 0) = Argb(255, 0, 255);
    p.At(1, 0) = Argb(255, 255, 255);
    p.At(2, 0) = Argb(250, 253, 250);  // the same 16-bit value as white
    p.At(3, 0) = Argb(255, 0, 255);
    ASSERT_TRUE(plat::SavePng(dir.Path() + "k.png", p));
    ASSERT_EQ(image.LoadFile(dir.Path() + "k.png", nullptr), 1);
    // Taken before any key is set, so the checks below can tell whether keying altered the pixel.
    const uint16_t topLeft = image.GetSurface()->Pixel(0, 0);

    ASSERT_EQ(image.SetColorKey(ColorKeyTopLeftPixel), 1);
    EXPECT_EQ(image.IsKeyed(), 1);
    EXPECT_EQ(image.GetColorKey(), topLeft);
    EXPECT_EQ(image.GetColorKey(), plat::Rgb565FromColorRef(RGB(255, 0, 255)));
    EXPECT_EQ(image.GetSurface()->Pixel(0, 0), topLeft);  // the pixel is left as it was

    // A second key replaces the first; the picture needs no new load.
    ASSERT_EQ(image.SetColorKey(RGB(255, 255, 255)), 1);
    EXPECT_EQ(image.GetColorKey(), image.GetSurface()->Pixel(1, 0));
    // 565 keeps 5, 6 and 5 bits: 250 >> 3 is 31 and 253 >> 2 is 63, just as for 255, so this
    // near-white pixel matches the white key as well.
    EXPECT_EQ(image.GetColorKey(), image.GetSurface()->Pixel(2, 0));
    EXPECT_EQ(image.ConvertColor(RGB(255, 255, 255)), 0xFFFFu);
}

}  // namespace
