// The image operations beyond what the screens use: removal by name, fills,
// image-to-image copies, key ranges, fonts, stretched bitmaps, the last
// error, and the switch between full screen and a window.
#include <gtest/gtest.h>

#include "GraphicsSupport.h"
#include "graphics/ImageSurface.h"
#include "platform/Surface16.h"

namespace {

using gfxtest::Engine;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Narrows a colour to the 16-bit 5-6-5 form a surface holds, so an expected colour can be compared
// directly with a pixel read back.
uint16_t Raw(COLORREF c) { return plat::Rgb565FromColorRef(c); }

// FindImage gives null for an id it does not know, and the result is used unchecked, so the id
// must belong to a live image that has a surface.
uint16_t PixelOf(CGraphicsEngine& engine, int id, int x, int y) {
    return engine.FindImage(id)->GetSurface()->Pixel(x, y);
}

TEST(ImageOperations, RemoveImageByNameFreesTheFirstOfThatName) {
    Engine e;
    ASSERT_TRUE(plat::SavePng(e.cache.Path() + "a.png", gfxtest::Solid(4, 4, 0xFF112233, 0xFF112233)));
    // The blank image gives the search for an empty name at the end something it could wrongly
    // match.
    const int blank = e.engine.CreateBlankImage(2, 2);
    const int a = e.engine.LoadImage("a.png");
    ASSERT_NE(a, -1);
    // Names match whatever their case: the image was loaded as "a.png" and goes by "A.PNG".
    EXPECT_EQ(e.engine.RemoveImageByName("A.PNG"), 1);
    EXPECT_EQ(e.engine.FindImage(a), nullptr);
    EXPECT_NE(e.engine.FindImage(blank), nullptr);
    // The single image of that name is gone, so the same call now finds nothing and answers 0.
    EXPECT_EQ(e.engine.RemoveImageByName("a.png"), 0);
    EXPECT_EQ(e.engine.RemoveImageByName(""), 0) << "blank images have no name";
}

TEST(ImageOperations, FillImageFillsARectangleClippedOrTheWhole) {
    Engine e;
    const int id = e.engine.CreateBlankImage(4, 3);
    EXPECT_EQ(e.engine.FillImage(id, kRed), 1);
    EXPECT_EQ(PixelOf(e.engine, id, 3, 2), Raw(kRed));
    // The rectangle runs past the 4 x 3 image and is cut to (2, 1)-(4, 3). Four pixels turn blue,
    // and (1, 1), one column left of it, keeps the red of the first fill.
    const RECT part{2, 1, 10, 10};
    EXPECT_EQ(e.engine.FillImage(id, kBlue, &part), 1);
    EXPECT_EQ(PixelOf(e.engine, id, 1, 1), Raw(kRed));
    EXPECT_EQ(PixelOf(e.engine, id, 2, 1), Raw(kBlue));
    EXPECT_EQ(PixelOf(e.engine, id, 3, 2), Raw(kBlue));
    // An id without an image answers 0, whether it is too high or negative.
    EXPECT_EQ(e.engine.FillImage(99, kRed), 0);
    EXPECT_EQ(e.engine.FillImage(-1, kRed), 0);
}

TEST(ImageOperations, DrawImageToImageCopiesKeyedOrNotAndStretches) {
    Engine e;
    const int src = e.engine.CreateBlankImage(2, 2);
    const int dst = e.engine.CreateBlankImage(4, 4);
    e.engine.FillImage(src, kRed);
    // Right and bottom are exclusive, so this rectangle is the single pixel (1, 1). The source
    // becomes red with a green bottom-right pixel.
    const RECT corner{1, 1, 2, 2};
    e.engine.FillImage(src, kGreen, &corner);
    // The target starts in a third colour, so a pixel that was skipped can be told from one that
    // was copied.
    e.engine.FillImage(dst, kBlue);
    ASSERT_EQ(e.engine.SetColorKey(src, kGreen), 1);

    // Stretching 2 x 2 over 4 x 4 makes each source pixel a 2 x 2 block. The green pixel (1, 1)
    // would cover (2, 2) to (3, 3), which is why both of those are read below.
    const RECT whole{0, 0, 4, 4};
    EXPECT_EQ(e.engine.DrawImageToImage(src, nullptr, dst, &whole, 1), 1);
    EXPECT_EQ(PixelOf(e.engine, dst, 0, 0), Raw(kRed));
    EXPECT_EQ(PixelOf(e.engine, dst, 3, 3), Raw(kBlue)) << "the key is left out, stretched twice";
    EXPECT_EQ(PixelOf(e.engine, dst, 2, 2), Raw(kBlue));
    // The key is still set on the source, but a last argument of 0 ignores it, so the green block
    // is copied this time.
    EXPECT_EQ(e.engine.DrawImageToImage(src, nullptr, dst, &whole, 0), 1);
    EXPECT_EQ(PixelOf(e.engine, dst, 3, 3), Raw(kGreen));

    // Copying an image onto itself is refused, and so is an unknown id on either side.
    EXPECT_EQ(e.engine.DrawImageToImage(src, nullptr, src, nullptr, 0), 0);
    EXPECT_EQ(e.engine.DrawImageToImage(99, nullptr, dst, nullptr, 0), 0);
    EXPECT_EQ(e.engine.DrawImageToImage(src, nullptr, 99, nullptr, 0), 0);
}

TEST(ImageOperations, AKeyRangeLeavesOutEveryColourBetweenItsEnds) {
    Engine e;
    const int id = e.engine.CreateBlankImage(4, 1);
    // Against a range of 180 to 255 in each channel, the first two colours lie inside. The third
    // has green 100 and the fourth has 10 in every channel, so those two must be drawn.
    const COLORREF colours[4] = {RGB(200, 200, 200), RGB(255, 255, 255), RGB(230, 100, 240), RGB(10, 10, 10)};
    for (int x = 0; x < 4; ++x) {
        const RECT px{x, 0, x + 1, 1};
        e.engine.FillImage(id, colours[x], &px);
    }
    // Ends given high first: each channel's range is what counts.
    ASSERT_EQ(e.engine.SetColorKeyRange(id, RGB(255, 255, 255), RGB(180, 180, 180)), 1);
    // A blue back buffer marks the pixels the keyed draw leaves out.
    e.Back().Fill(nullptr, Raw(kBlue));
    const RECT at{0, 0, 4, 1};
    ASSERT_EQ(e.engine.DrawImage(id, nullptr, &at, 1), 1);
    EXPECT_EQ(e.Back().Pixel(0, 0), Raw(kBlue));
    EXPECT_EQ(e.Back().Pixel(1, 0), Raw(kBlue));
    // A pixel is left out only if all three channels are in range: red 230 and blue 240 are, but
    // green 100 is below 180.
    EXPECT_EQ(e.Back().Pixel(2, 0), Raw(colours[2])) << "green outside the range";
    EXPECT_EQ(e.Back().Pixel(3, 0), Raw(colours[3]));
    // Unkeyed draws show every pixel as it is.
    ASSERT_EQ(e.engine.DrawImage(id, nullptr, &at, 0), 1);
    EXPECT_EQ(e.Back().Pixel(0, 0), Raw(colours[0]));
    // One colour again.
    ASSERT_EQ(e.engine.SetColorKey(id, colours[1]), 1);
    e.Back().Fill(nullptr, Raw(kBlue));
    ASSERT_EQ(e.engine.DrawImage(id, nullptr, &at, 1), 1);
    // A single key replaces the range instead of adding to it: (200, 200, 200) was left out before
    // and is drawn now.
    EXPECT_EQ(e.Back().Pixel(0, 0), Raw(colours[0]));
    EXPECT_EQ(e.Back().Pixel(1, 0), Raw(kBlue));
    EXPECT_EQ(e.engine.SetColorKeyRange(99, 0, 0), 0);
}

TEST(ImageOperations, TextInAChosenFontAndTheSelectedOne) {
    Engine e;  // the fixed 8 x 16 font is the engine's own here
    // The font comes from a file that a machine may lack. Null then skips the test, since a
    // missing font says nothing about the engine.
    std::unique_ptr<plat::Font> other = plat::Font::CreateFromFile(plat::Font::kDefaultPath);
    if (!other) GTEST_SKIP() << "no " << plat::Font::kDefaultPath;
    SIZE size{};
    // Four characters of 8 pixels each make 32, whatever the letter. That fixed width tells below
    // which font is in force.
    EXPECT_EQ(e.engine.GetTextExtent(size, "iiii").cx, 32);

    e.Back().Fill(nullptr, 0);
    ASSERT_EQ(e.engine.DrawTextWithFont("iiii", 0, 0, *other), 1);
    EXPECT_EQ(e.engine.GetTextExtent(size, "iiii").cx, 32) << "only that text was in the other font";
    int lit = 0;
    // Counts the lit pixels in columns 20 to 39. In the fixed font the third and fourth letters
    // would occupy columns 16 to 31 and light some of them, so a count of 0 shows the narrower
    // font was used.
    for (int x = 20; x < 40; ++x)
        for (int y = 0; y < 16; ++y) lit += e.Back().Pixel(x, y) != 0;
    EXPECT_EQ(lit, 0) << "narrow glyphs end before where the fixed font's would";

    // SelectFont hands back the font that was in force, and the engine then holds a bare pointer
    // to the new one. The font object must therefore outlive its selection.
    const plat::Font* before = e.engine.SelectFont(other.get());
    EXPECT_NE(before, other.get());
    EXPECT_LT(e.engine.GetTextExtent(size, "iiii").cx, 32);
    EXPECT_EQ(e.engine.GetFont(), other.get());
    // Needed before the test ends: `other` is declared after the engine and so destroyed before
    // it, and the engine should not be left pointing at it.
    e.engine.RestoreFont();
    EXPECT_EQ(e.engine.GetFont(), before);
    EXPECT_EQ(e.engine.GetTextExtent(size, "iiii").cx, 32);
    EXPECT_EQ(e.engine.DrawTextWithFont("x", 0, 0, *other, 99), 0);
}

TEST(ImageOperations, DrawBitmapStretchesTheWholeBitmapOverTheSurface) {
    CImageSurface image;
    ASSERT_EQ(image.Create(4, 2), 1);
    // Two pixels over a 4 x 2 surface give each pixel two columns and both rows. Columns 1 and 2
    // lie on either side of the seam, so a stretch that is off by one column shows up there.
    plat::Picture bitmap(2, 1);
    bitmap.At(0, 0) = plat::Argb(255, 0, 0);
    bitmap.At(1, 0) = plat::Argb(0, 0, 255);
    ASSERT_EQ(image.DrawBitmap(bitmap), 1);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(image.GetSurface()->Pixel(1, y), plat::Rgb565(255, 0, 0));
        EXPECT_EQ(image.GetSurface()->Pixel(2, y), plat::Rgb565(0, 0, 255));
    }
    // A picture without pixels and a surface that was never created both make the call answer 0.
    EXPECT_EQ(image.DrawBitmap(plat::Picture()), 0);
    CImageSurface none;
    EXPECT_EQ(none.DrawBitmap(bitmap), 0);
}

TEST(GraphicsLastError, TellsWhatFailedLast) {
    Engine e;
    EXPECT_EQ(e.engine.GetLastError(), "");
    // Nothing put this file in the cache, so the load fails, and the message carries the name that
    // was asked for.
    EXPECT_EQ(e.engine.LoadImage("missing.png"), -1);
    EXPECT_EQ(e.engine.GetLastError(), "Can't load missing.png.");
    // A later failure of another kind replaces the message of the earlier one.
    EXPECT_EQ(e.engine.DrawImage(77, nullptr, nullptr, 0), 0);
    EXPECT_EQ(e.engine.GetLastError(), "Can't find surface.");

    plat::HeadlessPlatform::Options options;
    // With no display to be had, Init gets past the window and fails at the next step.
    options.display = false;
    plat::HeadlessPlatform platform(options);
    plat::HeadlessWindow window;
    CGraphicsEngine engine(platform);
    EXPECT_EQ(engine.Init(&window, 1, 640, 480, 16), 0);
    EXPECT_EQ(engine.GetLastError(), "The display cannot be made.");
    CGraphicsEngine unbound(platform);
    // This platform has no display either, yet the message is about the window, so the window is
    // checked before the display is tried.
    EXPECT_EQ(unbound.Init(nullptr, 1, 640, 480, 16), 0);
    EXPECT_EQ(unbound.GetLastError(), "There is no window to draw in.");
}

TEST(GraphicsDisplay, TheWindowedVariantMakesAnOrdinaryWindow) {
    plat::HeadlessPlatform platform;
    plat::HeadlessWindow window;
    CGraphicsEngine engine(platform);
    // The second argument chooses the mode: 0 asks for a window, where the failing calls above
    // asked for full screen with 1.
    ASSERT_EQ(engine.Init(&window, 0, 640, 480, 16), 1);
    EXPECT_FALSE(window.IsFullscreen());
    EXPECT_EQ(engine.IsFullscreen(), 0);
    // Fills with a raw 16-bit value and reads the last pixel of a 640 x 480 screen, so a present
    // that stopped short of the far corner would fail.
    engine.GetBackBuffer()->Fill(nullptr, 0x1234);
    engine.Present();
    EXPECT_EQ(platform.GetDisplay()->Screen().Pixel(639, 479), 0x1234);
}

TEST(GraphicsDisplay, ToggleFullscreenKeepsEveryImageAndTheBackBuffer) {
    Engine e;
    // IsFullscreen is asked of the headless window itself, so the engine's answer can be checked
    // against the window's own state.
    auto& window = static_cast<plat::HeadlessWindow&>(*e.window);
    ASSERT_TRUE(window.IsFullscreen());
    const int id = e.engine.CreateBlankImage(8, 8);
    e.engine.FillImage(id, kGreen);
    // The back buffer is red and the image green, so it is clear which of the two a pixel on the
    // new screen came from.
    e.Back().Fill(nullptr, Raw(kRed));
    const int images = e.engine.GetImageCount();

    ASSERT_EQ(e.engine.ToggleFullscreen(), 1);
    EXPECT_FALSE(window.IsFullscreen());
    EXPECT_EQ(e.engine.IsFullscreen(), 0);
    EXPECT_EQ(e.engine.GetImageCount(), images);
    EXPECT_EQ(PixelOf(e.engine, id, 7, 7), Raw(kGreen));
    // The new display shows the picture at once.
    EXPECT_EQ(e.platform.GetDisplay()->Screen().Pixel(10, 10), Raw(kRed));
    // With no target rectangle the 8 x 8 image is stretched over the back buffer. Green at (600,
    // 400) after Present shows that drawing still reaches the new display.
    EXPECT_EQ(e.engine.DrawImage(id, nullptr, nullptr, 0), 1);
    e.engine.Present();
    EXPECT_EQ(e.platform.GetDisplay()->Screen().Pixel(600, 400), Raw(kGreen));

    // The way back is checked as well, since the images must survive a change in either direction.
    ASSERT_EQ(e.engine.ToggleFullscreen(), 1);
    EXPECT_TRUE(window.IsFullscreen());
    EXPECT_EQ(e.engine.GetImageCount(), images);
}

TEST(GraphicsDisplay, PaceFrameWaitsAsAPresentWouldShowingNothing) {
    Engine e;
    // The count is taken first, so only a present made by PaceFrame itself could change it.
    const int presents = e.platform.GetDisplay()->PresentCount();
    EXPECT_EQ(e.engine.PaceFrame(), 1);
    EXPECT_EQ(e.platform.GetDisplay()->WaitCount(), 1);
    EXPECT_EQ(e.platform.GetDisplay()->PresentCount(), presents);
}

}  // namespace
