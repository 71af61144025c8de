/*
 * Checks the arithmetic that fits a 640 by 480 picture into an output and maps output points back
 * into it, then what a headless display shows after frames are presented, cleared and saved. The
 * letterbox tests work on plain rectangles. The display tests present tiny surfaces and read the
 * result back through Screen(), PresentCount() or a PNG file. Each test builds its own display and
 * surfaces, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <vector>

#include <filesystem>
#include <random>
#include <string>

#include "platform/Display.h"
#include "platform/PictureDecode.h"

namespace {

TEST(Letterbox, ThePictureFillsTheSideThatFitsFirstCentred) {
    const struct {
        int w, h;
        RECT box;
    } cases[] = {
        {640, 480, {0, 0, 640, 480}},
        {1024, 768, {0, 0, 1024, 768}},
        {1920, 1080, {240, 0, 1680, 1080}},  // 1080 / 480 = 2.25: bars left and right
        {1280, 1024, {0, 32, 1280, 992}},    // bars above and below
        {800, 480, {80, 0, 720, 480}},
        {639, 480, {0, 0, 639, 479}},
        {0, 480, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The smaller of the two scales wins and the rest is split between the bars. For 1280 x
        // 1024 that is 2 from the width, so 960 rows are used and 64 are left, 32 on each side.
        // For 639 x 480 the height comes to 479.25 and is cut to 479; the one spare row halves to
        // 0, so top stays 0.
        const RECT r = plat::LetterboxRect(c.w, c.h, 640, 480);
        EXPECT_EQ(r.left, c.box.left) << c.w << "x" << c.h;
        EXPECT_EQ(r.top, c.box.top) << c.w << "x" << c.h;
        EXPECT_EQ(r.right, c.box.right) << c.w << "x" << c.h;
        EXPECT_EQ(r.bottom, c.box.bottom) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, OutputPointsMapIntoThePictureHeldAtItsEdges) {
    const RECT box = plat::LetterboxRect(1920, 1080, 640, 480);
    const struct {
        int x, y, px, py;
    } cases[] = {
        {240, 0, 0, 0},
        {1679, 1079, 639, 479},
        {960, 540, 320, 240},
        {242, 2, 0, 0},      // a picture pixel is 2.25 output pixels wide
        {243, 3, 1, 1},
        {100, -20, 0, 0},    // in the bar and above the screen
        {1900, 2000, 640, 480},
    };
    for (const auto& c : cases) {
        // Points below the picture's range are held at 0, points beyond it at 640 and 480, which
        // is one more than the last pixel's index.
        const POINT p = plat::PointInPicture(box, 640, 480, c.x, c.y);
        EXPECT_EQ(p.x, c.px) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.py) << c.x << "," << c.y;
    }
    // A picture pixel's own centre maps back onto it.
    for (int x : {0, 1, 2, 100, 323, 639}) {
        // The half pixel matters because the cast cuts downwards. For x = 1, 1.5 * 2.25 is 3.375,
        // so offset 3, which maps back to 1. Without the half it would be offset 2, which belongs
        // to pixel 0.
        const int out = box.left + static_cast<int>((x + 0.5) * 1440 / 640);
        EXPECT_EQ(plat::PointInPicture(box, 640, 480, out, 540).x, x);
    }
}

TEST(HeadlessDisplay, PresentCopiesTheFrameAndKeepsIt) {
    auto display = plat::HeadlessDisplay::Create(4, 3);
    ASSERT_TRUE(display);
    EXPECT_EQ(display->Screen().Pixel(0, 0), 0);
    auto frame = plat::Surface16::Create(4, 3);
    frame->SetPixel(2, 1, 0xF800);
    ASSERT_TRUE(display->Present(*frame));
    frame->SetPixel(2, 1, 0x001F);  // drawing after the present does not reach the screen
    EXPECT_EQ(display->Screen().Pixel(2, 1), 0xF800);
    EXPECT_EQ(display->PresentCount(), 1);

    // One column narrower than the display: the frame is refused, and a refused frame is not
    // counted.
    auto wrong = plat::Surface16::Create(3, 3);
    EXPECT_FALSE(display->Present(*wrong));
    EXPECT_EQ(display->PresentCount(), 1);
    display->Clear();
    EXPECT_EQ(display->Screen().Pixel(2, 1), 0);
}

// Told which rows changed, the display copies only those, and only for the
// surface it showed last and has not cleared since.
TEST(HeadlessDisplay, PresentRowsCopiesTheChangedRowsOfTheSurfaceItShows) {
    using Bands = std::vector<plat::RowBand>;
    auto display = plat::HeadlessDisplay::Create(4, 3);
    auto a = plat::Surface16::Create(4, 3);
    auto b = plat::Surface16::Create(4, 3);
    a->Fill(nullptr, 0x1111);
    b->Fill(nullptr, 0x2222);
    ASSERT_TRUE(display->PresentRows(*a, Bands{}));  // nothing shown yet: all of it
    EXPECT_EQ(display->Screen().Pixel(3, 2), 0x1111);

    a->SetPixel(0, 0, 0xAAAA);
    a->SetPixel(0, 2, 0xAAAA);
    // A band runs from its first row up to, but not including, its second number, so this one
    // names row 2 alone.
    ASSERT_TRUE(display->PresentRows(*a, Bands{{2, 3}}));
    EXPECT_EQ(display->Screen().Pixel(0, 2), 0xAAAA);
    EXPECT_EQ(display->Screen().Pixel(0, 0), 0x1111) << "a row it was not told of";

    ASSERT_TRUE(display->PresentRows(*b, Bands{}));  // another surface: all of it
    EXPECT_EQ(display->Screen().Pixel(0, 0), 0x2222);
    EXPECT_EQ(display->Screen().Pixel(3, 2), 0x2222);

    display->Clear();
    ASSERT_TRUE(display->PresentRows(*b, Bands{}));
    EXPECT_EQ(display->Screen().Pixel(1, 1), 0x2222);
    // Whole and partial presents count alike, and Clear neither adds to the count nor resets it.
    EXPECT_EQ(display->PresentCount(), 4);
}

TEST(HeadlessDisplay, WritesTheScreenAsPng) {
    auto display = plat::HeadlessDisplay::Create(3, 2);
    auto frame = plat::Surface16::Create(3, 2);
    frame->SetPixel(0, 0, 0xFFFF);
    frame->SetPixel(1, 0, 0xF800);
    frame->SetPixel(2, 1, 0x07E0);
    display->Present(*frame);
    // The random number keeps test runs going on at the same time from sharing one file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("mopsel_screen_" + std::to_string(std::random_device{}()) + ".png");
    ASSERT_TRUE(display->WritePng(path.string()));
    plat::Picture picture;
    ASSERT_TRUE(plat::LoadPicture(path.string(), picture));
    // Removed before the size check, which leaves the test at once when it fails; the pixels are
    // already in memory.
    std::filesystem::remove(path);
    ASSERT_EQ(picture.width, 3);
    // Full 5-bit and 6-bit channels must widen to 255; a bare shift would give 248 and 252.
    EXPECT_EQ(picture.At(0, 0), plat::Argb(255, 255, 255));
    EXPECT_EQ(picture.At(1, 0), plat::Argb(255, 0, 0));
    EXPECT_EQ(picture.At(2, 1), plat::Argb(0, 255, 0));
    EXPECT_EQ(picture.At(0, 1), plat::Argb(0, 0, 0));
}

}  // namespace
