/*
 * Runs CGraphicsEngine on a headless platform and judges it by its return codes, image ids,
 * message boxes and the 16-bit pixels it leaves behind. The fixtures build on one another: Engine
 * gives an engine ready to use, Cached puts PNG files where it will load them from, and Drawing
 * adds a loaded sprite and a known background. Each test builds its own, so ids start at 0 and the
 * list of boxes starts empty. A picture has to be Put before it is loaded, and the back buffer is
 * cleared between draws wherever old pixels could pass for new ones.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "GraphicsSupport.h"
#include "platform/Blit.h"
#include "platform/PictureEncode.h"
#include "tools/writers/PackWriter.h"

namespace {

using gfxtest::Engine;
using gfxtest::TempDir;
using plat::Argb;

// Every channel is 0 or 255, so the five colours stay distinct when cut down to 16 bits, and none
// of them equals the 0x1111 background used by Drawing.
constexpr uint32_t kRed = Argb(255, 0, 0);
constexpr uint32_t kGreen = Argb(0, 255, 0);
constexpr uint32_t kBlue = Argb(0, 0, 255);
constexpr uint32_t kWhite = Argb(255, 255, 255);
constexpr uint32_t kMagenta = Argb(255, 0, 255);

// An engine with pictures already in its cache directory.
struct Cached : Engine {
    // The assertion returns from Put alone, not from the test that called it: a failed write is
    // recorded, and the test runs on to a load that finds no file.
    void Put(const std::string& name, const plat::Picture& picture) {
        ASSERT_TRUE(plat::SavePng(cache.Path() + name, picture));
    }
};

// Reads the back buffer, not the screen, so drawing tests need no Present. Expected colours go
// through C first, since the surface holds 565 values.
uint16_t Px(CGraphicsEngine& e, int x, int y) { return e.GetBackBuffer()->Pixel(x, y); }
uint16_t C(uint32_t argb) { return plat::Rgb565FromArgb(argb); }

TEST(GraphicsDisplay, InitPresentClearAndShutdown) {
    plat::HeadlessPlatform platform;
    // Declared after the platform, so it is destroyed first, while the platform it was given still
    // exists.
    CGraphicsEngine engine(platform);
    EXPECT_EQ(engine.ClearBackBuffer(0), 0);  // before Init
    EXPECT_EQ(engine.Shutdown(), 1);          // never initialised
    // Present answers 1 even with nothing to show, where ClearBackBuffer answers 0, so its result
    // does not tell whether Init has run.
    EXPECT_EQ(engine.Present(), 1);

    auto window = Engine::MakeWindow();
    ASSERT_EQ(engine.Init(window.get(), 1, 640, 480, 16), 1);
    ASSERT_NE(platform.GetDisplay(), nullptr);
    ASSERT_NE(engine.GetBackBuffer(), nullptr);
    EXPECT_EQ(engine.GetBackBuffer()->Width(), 640);
    EXPECT_EQ(engine.GetBackBuffer()->Height(), 480);

    // The colour is a raw 565 value, not ARGB or RGB(): 0x07E0 sets just the six green bits.
    ASSERT_EQ(engine.ClearBackBuffer(0x07E0), 1);
    ASSERT_EQ(engine.Present(), 1);
    // The back buffer is kept, not swapped.
    EXPECT_EQ(engine.GetBackBuffer()->Pixel(10, 10), 0x07E0);
    EXPECT_EQ(platform.GetDisplay()->Screen().Pixel(10, 10), 0x07E0);
    // The Present made before Init is not counted.
    EXPECT_EQ(platform.GetDisplay()->PresentCount(), 1);

    // ClearScreen blackens both the back buffer and the visible screen, with no Present in
    // between.
    EXPECT_EQ(engine.ClearScreen(), 1);
    EXPECT_EQ(engine.GetBackBuffer()->Pixel(10, 10), 0);
    EXPECT_EQ(platform.GetDisplay()->Screen().Pixel(10, 10), 0);

    // Gives Shutdown an image to free, so that the count of 0 below means something.
    EXPECT_NE(engine.CreateBlankImage(4, 4), -1);
    EXPECT_EQ(engine.Shutdown(), 1);
    EXPECT_EQ(engine.GetImageCount(), 0);
    EXPECT_EQ(engine.GetBackBuffer(), nullptr);
    EXPECT_EQ(engine.Shutdown(), 1);
    EXPECT_EQ(engine.ClearBackBuffer(0), 0);
}

TEST(GraphicsDisplay, InitFailsWithoutWindowOrDisplay) {
    plat::HeadlessPlatform::Options noDisplay;
    noDisplay.display = false;
    plat::HeadlessPlatform platform(noDisplay);
    CGraphicsEngine engine(platform);
    EXPECT_EQ(engine.Init(nullptr, 1, 640, 480, 16), 0);
    auto window = Engine::MakeWindow();
    EXPECT_EQ(engine.Init(window.get(), 1, 640, 480, 16), 0);
    CGraphicsEngine bare;
    EXPECT_EQ(bare.Init(window.get(), 1, 640, 480, 16), 0);
}

// A new id is the highest live id plus one. With 0, 2 and 3 live the next is 4, not the free 1;
// with just 0 left it is 1 again. A freed top id is handed out at once, so whoever still holds it
// would then reach a different image.
TEST(ImageIds, HighestPlusOneReusedOnlyFromTheTop) {
    Engine e;
    CGraphicsEngine& g = e.engine;
    EXPECT_EQ(g.CreateBlankImage(1, 1), 0);  // the blank image of the set-up
    EXPECT_EQ(g.CreateBlankImage(2, 2), 1);
    EXPECT_EQ(g.CreateBlankImage(3, 3), 2);
    EXPECT_EQ(g.CreateBlankImage(4, 4), 3);
    EXPECT_EQ(g.FreeImage(3), 1);
    EXPECT_EQ(g.CreateBlankImage(5, 5), 3);  // the top id comes back
    EXPECT_EQ(g.FreeImage(1), 1);
    EXPECT_EQ(g.CreateBlankImage(6, 6), 4);  // a gap below stays a gap
    EXPECT_EQ(g.FreeImage(4), 1);
    EXPECT_EQ(g.FreeImage(3), 1);
    EXPECT_EQ(g.FreeImage(2), 1);
    EXPECT_EQ(g.CreateBlankImage(7, 7), 1);  // once every higher id is gone
    EXPECT_EQ(g.GetImageWidth(1), 7);
    EXPECT_EQ(g.FreeImage(1), 1);
    EXPECT_EQ(g.FreeImage(1), 0);
    EXPECT_EQ(g.FreeImage(-1), 0);
    EXPECT_EQ(g.GetImageWidth(-1), -1);
    EXPECT_EQ(g.GetImageHeight(42), -1);
    // A zero side makes no record and uses up no id, so the count below is still 1, for image 0.
    EXPECT_EQ(g.CreateBlankImage(0, 5), -1);
    EXPECT_EQ(g.GetImageCount(), 1);
    // Failed frees, size queries and creations report through their result alone; the box belongs
    // to drawing.
    EXPECT_TRUE(e.platform.MessageBoxes().empty());
    EXPECT_EQ(g.FreeAllImages(), 1);
    EXPECT_EQ(g.GetImageCount(), 0);
    EXPECT_EQ(g.CreateBlankImage(1, 1), 0);
}

// Lookups by id against a plain model of the table through many loads and
// frees in a scrambled order: every live id finds its own record, a freed
// or never-given id finds none, and each new id is one above the highest left.
TEST(ImageIds, LookupFollowsEveryLoadAndFree) {
    Engine e;
    CGraphicsEngine& g = e.engine;
    std::map<int, int> model;  // id -> width of its image
    uint32_t state = 99;
    auto next = [&state](uint32_t n) {
        // Unsigned overflow wraps by definition and the seed is fixed, so each run repeats the
        // same sequence and a failing step can be reproduced. The shift drops the low bits, which
        // vary least in such a generator.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    };
    for (int step = 0; step < 600; ++step) {
        // About two steps in three create, so the table grows while gaps keep opening in it. An
        // empty model has to create, as there is nothing to free and next(0) would divide by zero.
        if (model.empty() || next(3) != 0) {
            const int width = 1 + static_cast<int>(next(40));
            const int expected = model.empty() ? 0 : model.rbegin()->first + 1;
            ASSERT_EQ(g.CreateBlankImage(width, 1), expected) << "step " << step;
            model[expected] = width;
        } else {
            auto it = model.begin();
            std::advance(it, next(static_cast<uint32_t>(model.size())));
            ASSERT_EQ(g.FreeImage(it->first), 1) << "step " << step;
            model.erase(it);
        }
        // The full sweep runs at steps 49, 99 and so on up to 599. It goes two ids past either
        // end, to cover negative ids and ids above the highest live one.
        if (step % 50 != 49) continue;
        const int top = model.empty() ? 0 : model.rbegin()->first;
        for (int id = -2; id <= top + 2; ++id) {
            const auto found = model.find(id);
            const CImageSurface* record = g.FindImage(id);
            if (found == model.end()) {
                EXPECT_EQ(record, nullptr) << "id " << id;
                EXPECT_EQ(g.GetImageWidth(id), -1) << "id " << id;
            } else {
                ASSERT_NE(record, nullptr) << "id " << id;
                EXPECT_EQ(record->GetId(), id);
                EXPECT_EQ(g.GetImageWidth(id), found->second) << "id " << id;
            }
        }
        EXPECT_EQ(g.GetImageCount(), static_cast<int>(model.size()));
    }
    // A draw of a freed id is still the box and a 0.
    const int gone = g.CreateBlankImage(2, 2);
    ASSERT_EQ(g.FreeImage(gone), 1);
    EXPECT_EQ(g.DrawImage(gone, nullptr, nullptr, 0), 0);
    // Exactly one box: the many failed lookups in the sweeps added none.
    ASSERT_EQ(e.platform.MessageBoxes().size(), 1u);
    EXPECT_EQ(e.platform.MessageBoxes()[0].text, "Can't find surface.");
}

TEST(ImageIds, NewBlankImagesAreBlack) {
    Engine e;
    const int id = e.engine.CreateBlankImage(3, 2);
    const plat::Surface16* s = e.engine.FindImage(id)->GetSurface();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(s->Pixel(x, y), 0);
}

TEST(ImageSharing, ByNameWithoutRegardToCaseAndFreedForEveryHolder) {
    Cached e;
    CGraphicsEngine& g = e.engine;
    e.Put("hand.png", plat::Picture(3, 3, kRed));
    ASSERT_EQ(g.CreateBlankImage(1, 1), 0);
    const int first = g.LoadImage("hand.png");
    ASSERT_EQ(first, 1);
    EXPECT_EQ(g.LoadImage("HAND.PNG"), first);
    EXPECT_EQ(g.LoadImage(nullptr, "Hand.png"), first);
    // Three loads made one record; the other is the blank image 0.
    EXPECT_EQ(g.GetImageCount(), 2);
    EXPECT_EQ(g.FindImageByName("hAnD.pNg"), g.FindImage(first));
    EXPECT_EQ(g.FindImageByName(""), nullptr);  // the blank image has no name

    // Both holders lose it; the name loads anew under a new id.
    EXPECT_EQ(g.CreateBlankImage(2, 2), 2);
    EXPECT_EQ(g.FreeImage(first), 1);
    EXPECT_EQ(g.FindImageByName("hand.png"), nullptr);
    // The blank image 2 keeps the freed 1 from being the top id, so the reload gets 3 and an old
    // holder's 1 finds nothing instead of the new picture.
    EXPECT_EQ(g.LoadImage("hand.png"), 3);
}

TEST(ImageSharing, ColourKeyOfASharedImageIsTheLastOneSet) {
    Cached e;
    CGraphicsEngine& g = e.engine;
    plat::Picture ok(2, 1, kWhite);
    ok.At(0, 0) = kMagenta;
    e.Put("ok.png", ok);
    const int a = g.LoadImage("ok.png");
    ASSERT_EQ(g.SetColorKey(a, ColorKeyTopLeftPixel), 1);
    const int b = g.LoadImage("OK.png");
    ASSERT_EQ(a, b);
    EXPECT_EQ(g.FindImage(a)->GetColorKey(), C(kMagenta));  // loading again keeps the key
    // The key belongs to the record, not to the holder, so setting it through b changes what a
    // draws as well.
    ASSERT_EQ(g.SetColorKey(b, RGB(255, 255, 255)), 1);
    EXPECT_EQ(g.FindImage(a)->GetColorKey(), 0xFFFF);
    EXPECT_EQ(g.SetColorKey(99, RGB(0, 0, 0)), 0);
}

TEST(ImageSharing, RotatedLoadMakesASecondRecord) {
    Cached e;
    CGraphicsEngine& g = e.engine;
    plat::Picture tile(3, 2, kBlue);
    e.Put("tile.png", tile);
    const int plain = g.LoadImage("tile.png");
    // The plain record already loaded under this name is not reused. A quarter turn swaps the
    // sides, so 3 x 2 becomes 2 x 3.
    const int turned = g.LoadImageRotated(nullptr, "tile.png", 90);
    ASSERT_NE(turned, -1);
    EXPECT_NE(turned, plain);
    EXPECT_EQ(g.GetImageWidth(turned), 2);
    EXPECT_EQ(g.GetImageHeight(turned), 3);
    EXPECT_EQ(g.LoadImage("tile.png"), plain);  // the first record of the name wins
    EXPECT_EQ(g.LoadImageRotated(nullptr, "none.png", 90), -1);
}

// Draws into the back buffer, checked pixel by pixel.
struct Drawing : Cached {
    int sprite = -1;
    Drawing() {
        // 2 x 2: magenta key top-left, red, green, blue.
        plat::Picture p(2, 2);
        // Four different pixels, so a draw that mirrors the sprite or swaps rows and columns
        // cannot pass.
        p.At(0, 0) = kMagenta;
        p.At(1, 0) = kRed;
        p.At(0, 1) = kGreen;
        p.At(1, 1) = kBlue;
        Put("s.png", p);
        sprite = engine.LoadImage("s.png");
        engine.ClearBackBuffer(0x1111);
    }
    // Lists the pixels row by row from the top, so an expected vector reads in the same order as
    // the picture.
    std::vector<uint16_t> Block(int x0, int y0, int w, int h) {
        std::vector<uint16_t> v;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) v.push_back(Px(engine, x, y));
        return v;
    }
};

TEST(Drawing, KeyedUnkeyedStretchedAndPartial) {
    Drawing d;
    CGraphicsEngine& g = d.engine;
    const uint16_t bg = 0x1111, m = C(kMagenta), r = C(kRed), gr = C(kGreen), b = C(kBlue);
    // Right and bottom are exclusive when drawing, so this is 2 x 2 pixels; IsPointInRect counts
    // those edges as inside.
    const RECT at{10, 10, 12, 12};

    // Keyed draw of an image without a key: opaque.
    ASSERT_EQ(g.DrawImage(d.sprite, nullptr, &at, 1), 1);
    EXPECT_EQ(d.Block(10, 10, 2, 2), (std::vector<uint16_t>{m, r, gr, b}));

    ASSERT_EQ(g.SetColorKey(d.sprite, ColorKeyTopLeftPixel), 1);
    // Needed because the opaque draw left magenta at (10, 10), which a keyed draw skips and would
    // leave showing.
    g.ClearBackBuffer(bg);
    ASSERT_EQ(g.DrawImage(d.sprite, nullptr, &at, 1), 1);
    EXPECT_EQ(d.Block(10, 10, 2, 2), (std::vector<uint16_t>{bg, r, gr, b}));
    ASSERT_EQ(g.DrawImage(d.sprite, nullptr, &at, 0), 1);  // unkeyed draw ignores the key
    EXPECT_EQ(d.Block(10, 10, 2, 2), (std::vector<uint16_t>{m, r, gr, b}));

    g.ClearBackBuffer(bg);
    const RECT twice{20, 20, 24, 24};
    ASSERT_EQ(g.DrawImage(d.sprite, nullptr, &twice, 1), 1);
    EXPECT_EQ(d.Block(20, 20, 4, 4),
              (std::vector<uint16_t>{bg, bg, r, r, bg, bg, r, r, gr, gr, b, b, gr, gr, b, b}));

    g.ClearBackBuffer(bg);
    // The source is the sprite's right column, red above blue. The block read back is one pixel
    // wider on each side, to show that nothing spills over.
    const RECT part{1, 0, 2, 2}, column{30, 30, 31, 32};
    ASSERT_EQ(g.DrawImage(d.sprite, &part, &column, 0), 1);
    EXPECT_EQ(d.Block(29, 30, 3, 2), (std::vector<uint16_t>{bg, r, bg, bg, b, bg}));
}

TEST(Drawing, ClippedAtTheScreenEdgesAndBadRectanglesDrawNothing) {
    Drawing d;
    CGraphicsEngine& g = d.engine;
    const uint16_t bg = 0x1111;
    // Stretched 30 x 60 per pixel past the right and bottom edges: exactly
    // its on-screen part, its columns split at x 630 and rows at y 460.
    const RECT past{600, 400, 660, 520};
    ASSERT_EQ(g.DrawImage(d.sprite, nullptr, &past, 0), 1);
    EXPECT_EQ(Px(g, 600, 400), C(kMagenta));
    // Clipping must not change the scale. Fitted to the visible 40 x 80 instead, the columns would
    // split at 620 and the rows at 440, and this pixel would be blue.
    EXPECT_EQ(Px(g, 629, 459), C(kMagenta));
    EXPECT_EQ(Px(g, 630, 400), C(kRed));
    EXPECT_EQ(Px(g, 600, 460), C(kGreen));
    EXPECT_EQ(Px(g, 639, 479), C(kBlue));
    EXPECT_EQ(Px(g, 599, 400), bg);
    EXPECT_EQ(Px(g, 600, 399), bg);

    g.ClearBackBuffer(bg);
    // In order: no width, left past right, one column too wide, a negative left, top past bottom.
    // A source reaching outside the image is dropped whole, not clipped as a destination is, and
    // the draw still answers 1.
    const RECT bad[] = {{0, 0, 0, 2}, {1, 0, 0, 2}, {0, 0, 3, 2}, {-1, 0, 1, 1}, {0, 1, 2, 0}};
    const RECT where{5, 5, 7, 7};
    for (const RECT& src : bad) EXPECT_EQ(g.DrawImage(d.sprite, &src, &where, 0), 1);
    const RECT inverted{7, 7, 5, 5};
    EXPECT_EQ(g.DrawImage(d.sprite, nullptr, &inverted, 0), 1);
    for (uint16_t v : d.Block(0, 0, 12, 12)) EXPECT_EQ(v, bg);
    EXPECT_TRUE(d.platform.MessageBoxes().empty());
}

TEST(Drawing, UnknownIdShowsTheBoxAndAnswersZero) {
    Drawing d;
    // A failed load returns -1, so drawing with its unchecked result ends here, with one box for
    // each draw.
    EXPECT_EQ(d.engine.DrawImage(-1, nullptr, nullptr, 0), 0);
    EXPECT_EQ(d.engine.DrawImage(77, nullptr, nullptr, 1), 0);
    ASSERT_EQ(d.platform.MessageBoxes().size(), 2u);
    EXPECT_EQ(d.platform.MessageBoxes()[0].text, "Can't find surface.");
    EXPECT_EQ(d.platform.MessageBoxes()[0].caption, "Error");
}

TEST(Drawing, TextInTheTextColourAndItsExtent) {
    Engine e;
    CGraphicsEngine& g = e.engine;
    SIZE size;
    // The size comes back both as the result and through the argument: eight characters of 8
    // pixels give 64.
    EXPECT_EQ(g.GetTextExtent(size, "New game").cx, 64);
    EXPECT_EQ(size.cy, 16);
    EXPECT_EQ(g.GetTextExtent(size, "").cx, 0);

    g.ClearBackBuffer(0);
    g.SetTextColor(RGB(255, 0, 0));
    EXPECT_EQ(g.GetTextColor(), RGB(255, 0, 0));
    ASSERT_EQ(g.DrawText("I", 100, 200), 1);
    int red = 0, other = 0;
    for (int y = 190; y < 230; ++y)
        for (int x = 90; x < 120; ++x) {
            const uint16_t v = Px(g, x, y);
            if (v == C(kRed)) {
                ++red;
                EXPECT_TRUE(x >= 100 && x < 108 && y >= 200 && y < 216) << x << "," << y;
            } else if (v != 0) {
                // Counts pixels neither red nor black, so text with blended edges would fail.
                ++other;
            }
        }
    EXPECT_GT(red, 0);
    EXPECT_EQ(other, 0);
    // Onto an image, or nowhere when the id names none.
    const int id = g.CreateBlankImage(16, 16);
    EXPECT_EQ(g.DrawText("A", 0, 0, id), 1);
    EXPECT_EQ(g.DrawText("A", 0, 0, 99), 0);
    CGraphicsEngine bare;
    EXPECT_EQ(bare.GetTextExtent(size, "abc").cx, 0);
}

TEST(PointInRect, AllFourEdgesAreInside) {
    CGraphicsEngine bare;  // needs no display
    const RECT r{10, 20, 30, 40};
    EXPECT_EQ(bare.IsPointInRect(r, 10, 20), 1);
    EXPECT_EQ(bare.IsPointInRect(r, 30, 40), 1);
    EXPECT_EQ(bare.IsPointInRect(r, 30, 20), 1);
    EXPECT_EQ(bare.IsPointInRect(r, 20, 30), 1);
    EXPECT_EQ(bare.IsPointInRect(r, 31, 40), 0);
    EXPECT_EQ(bare.IsPointInRect(r, 10, 19), 0);
    // Negative coordinates follow the same rule: y = -1 lies on the bottom edge and is inside.
    EXPECT_EQ(CGraphicsEngine::IsPointInRect(RECT{-5, -5, -1, -1}, -3, -1), 1);
}

}  // namespace
