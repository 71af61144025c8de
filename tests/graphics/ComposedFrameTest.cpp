/*
 * Sends one whole frame through the engine and checks chosen pixels once it has reached the
 * headless screen. Three generated pictures are saved as JPEG, PNG and BMP in the engine's cache
 * directory, loaded by name and drawn from back to front: room, keyed sprites, status bar, then
 * text. Present carries the back buffer to the display, which is what the checks read and what is
 * written out as a PNG and loaded again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GraphicsSupport.h"
#include "platform/PictureDecode.h"
#include "platform/PictureEncode.h"

namespace {

using plat::Argb;

// A frame of the game's kind from generated pictures in all three formats,
// presented on the headless display and written out as
// graphics_composed_frame.png in the test's working directory (the build
// tree) for a person to look at.
TEST(ComposedFrame, BackgroundSpritesStatusBarAndTextArriveOnTheScreen) {
    gfxtest::Engine e;
    CGraphicsEngine& g = e.engine;
    const std::string& cache = e.cache.Path();

    plat::Picture background(640, 442);
    // The gradient stays well inside a byte: red ends at 40 + 639 / 8 = 119 and green at 60 + 441
    // / 6 = 133. No room pixel is white, which the count of white text pixels below depends on.
    for (int y = 0; y < 442; ++y)
        for (int x = 0; x < 640; ++x)
            background.At(x, y) = Argb(static_cast<uint8_t>(40 + x / 8), static_cast<uint8_t>(60 + y / 6), 90);
    ASSERT_TRUE(plat::SaveJpeg(cache + "room.jpg", background, 92));

    // A white-keyed ball on a white square.
    plat::Picture ball(34, 34, Argb(255, 255, 255));
    // The radius of 15 leaves a white border for the key to remove. The ball itself has no white
    // pixel, as its red is highest at y = 2, with 200 - 2 * 3 = 194.
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 34; ++x)
            if ((x - 16.5) * (x - 16.5) + (y - 16.5) * (y - 16.5) < 15 * 15)
                ball.At(x, y) = Argb(static_cast<uint8_t>(200 - y * 3), 30, static_cast<uint8_t>(60 + x * 4));
    ASSERT_TRUE(plat::SavePng(cache + "ball.png", ball));

    plat::Picture bar(640, 38, Argb(50, 50, 60));
    for (int x = 10; x < 210; ++x)
        for (int y = 12; y < 26; ++y) bar.At(x, y) = Argb(220, 40, 40);
    ASSERT_TRUE(plat::SaveBmp(cache + "status.bmp", bar));

    const int room = g.LoadImage("room.jpg");
    const int sprite = g.LoadImage("ball.png");
    const int status = g.LoadImage("status.bmp");
    ASSERT_NE(room, -1);
    ASSERT_NE(sprite, -1);
    ASSERT_NE(status, -1);
    ASSERT_EQ(g.SetColorKey(sprite, RGB(255, 255, 255)), 1);

    const RECT roomSpot{0, 38, 640, 480};
    ASSERT_EQ(g.DrawImage(room, nullptr, &roomSpot, 0), 1);
    for (int i = 0; i < 30; ++i) {
        const int x = 20 + (i % 10) * 60, y = 80 + (i / 10) * 110;
        const RECT spot{x, y, x + 34, y + 34};
        ASSERT_EQ(g.DrawImage(sprite, nullptr, &spot, 1), 1);
    }
    // At 68 x 68 this is twice the sprite's size, so the keyed draw also has to stretch.
    const RECT big{560, 400, 628, 468};
    ASSERT_EQ(g.DrawImage(sprite, nullptr, &big, 1), 1);
    const RECT barSpot{0, 0, 640, 38};
    ASSERT_EQ(g.DrawImage(status, nullptr, &barSpot, 0), 1);
    const char* lines[] = {"Mopsel", "Energy 100", "Press the action key"};
    for (int i = 0; i < 3; ++i) {
        SIZE size;
        g.GetTextExtent(size, lines[i]);
        ASSERT_EQ(g.DrawText(lines[i], (640 - size.cx) / 2, 300 + i * 20), 1);
    }
    ASSERT_EQ(g.Present(), 1);

    const plat::Surface16& screen = e.platform.GetDisplay()->Screen();
    EXPECT_EQ(screen.Pixel(100, 20), plat::Rgb565FromArgb(Argb(220, 40, 40)));      // status bar, exact (BMP)
    EXPECT_EQ(screen.Pixel(20, 80), g.GetBackBuffer()->Pixel(20, 80));             // keyed corner: room shows
    EXPECT_NE(screen.Pixel(20, 80), 0xFFFF);
    EXPECT_EQ(screen.Pixel(37, 97), plat::Rgb565FromArgb(ball.At(17, 17)));        // sprite centre, exact (PNG)
    // Screen row 470 is room row 470 - 38 = 432, where green was 60 + 72 = 132. The margin of 12
    // takes in JPEG loss and the rounding to 565.
    const uint32_t roomPixel = plat::ArgbFromRgb565(screen.Pixel(5, 470));
    EXPECT_NEAR(plat::ArgbG(roomPixel), 60 + 432 / 6, 12);                          // room, close (JPEG)
    // The third row of sprites starts at y = 300 too, but its white is keyed out, so it adds
    // nothing to this count.
    int white = 0;
    for (int y = 300; y < 316; ++y)
        for (int x = 0; x < 640; ++x) white += screen.Pixel(x, y) == 0xFFFF;
    EXPECT_GT(white, 30);                                                          // the first text line

    const std::string out = (std::filesystem::current_path() / "graphics_composed_frame.png").string();
    ASSERT_TRUE(e.platform.GetDisplay()->WritePng(out));
    plat::Picture written;
    ASSERT_TRUE(plat::LoadPicture(out, written));
    EXPECT_EQ(written.width, 640);
    EXPECT_EQ(written.height, 480);
    EXPECT_EQ(plat::Rgb565FromArgb(written.At(37, 97)), screen.Pixel(37, 97));
    std::printf("composed frame written to %s\n", out.c_str());
}

}  // namespace
