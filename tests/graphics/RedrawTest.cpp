// The engine leaves alone back-buffer rows that already hold what an opaque
// copy would draw, and presents only rows that changed. Frames of the
// game's kind, many of them, drawn through the engine and, beside it, the
// plain way onto a surface of our own: after every draw the back buffer
// and, after every present, the screen must equal that surface pixel for
// pixel.
#include <gtest/gtest.h>

#include <string>

#include "GraphicsSupport.h"
#include "platform/Blit.h"
#include "platform/Surface16.h"

namespace {

using plat::Argb;

struct Scene : gfxtest::Engine {
    std::unique_ptr<plat::Surface16> reference = plat::Surface16::Create(640, 480);
    int room = -1, other = -1, ball = -1, block = -1;
    uint32_t state = 1;

    uint32_t Next(uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    }
    int Load(const std::string& name, const plat::Picture& picture) {
        EXPECT_TRUE(plat::SavePng(cache.Path() + name, picture));
        return engine.LoadImage(name);
    }
    plat::Picture Noise(int w, int h) {
        plat::Picture p(w, h);
        for (uint32_t& px : p.pixels) px = 0xFF000000u | (Next(1u << 24));
        return p;
    }
    Scene() {
        room = Load("room.png", Noise(640, 442));
        other = Load("other.png", Noise(640, 442));
        plat::Picture sprite = Noise(30, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if ((x - 15) * (x - 15) + (y - 15) * (y - 15) > 14 * 14) sprite.At(x, y) = Argb(255, 255, 255);
        ball = Load("ball.png", sprite);
        block = Load("block.png", Noise(40, 24));
        EXPECT_EQ(engine.SetColorKey(ball, RGB(255, 255, 255)), 1);
    }
    const plat::Surface16& Pixels(int id) { return *engine.FindImage(id)->GetSurface(); }

    // The same draw both ways.
    void Draw(int id, const RECT* src, const RECT& dst, int keyed) {
        ASSERT_EQ(engine.DrawImage(id, src, &dst, keyed), 1);
        CImageSurface& record = *engine.FindImage(id);
        uint16_t key = 0;
        if (keyed && record.IsKeyed())
            plat::Blt(*reference, &dst, *record.KeyedSource(&key), src, &key);
        else
            plat::Blt(*reference, &dst, *record.GetSurface(), src);
    }
    void Text(const std::string& text, int x, int y) {
        ASSERT_EQ(engine.DrawText(text, x, y), 1);
        engine.GetFont()->Draw(*reference, x, y, text, engine.GetTextColor());
    }
    RECT Spot(int w, int h) {
        const int x = static_cast<int>(Next(700)) - 40, y = static_cast<int>(Next(540)) - 40;
        return RECT{x, y, x + w, y + h};
    }
    ::testing::AssertionResult Same(const plat::Surface16& a, const char* what) {
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (a.Pixel(x, y) != reference->Pixel(x, y))
                    return ::testing::AssertionFailure()
                           << what << " differs at (" << x << ", " << y << "): " << a.Pixel(x, y) << " not "
                           << reference->Pixel(x, y);
        return ::testing::AssertionSuccess();
    }
};

TEST(Redraw, EveryFrameEqualsTheSameDrawsDoneInFull) {
    Scene s;
    CGraphicsEngine& g = s.engine;
    const RECT roomSpot{0, 38, 640, 480}, barSpot{0, 0, 640, 38};
    const RECT stretchSpot{100, 200, 180, 248};
    int background = s.room;
    uint32_t frameSeed = 0;
    for (int frame = 0; frame < 240; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // What happens between frames now and then: another room, a picture
        // drawn on, the back buffer cleared or written on directly.
        // Every fourth frame draws the frame before it once more, exactly.
        const bool again = frame % 4 == 3;
        // (The first change is another room, before either picture is drawn on.)
        switch (again ? 12 : frame == 1 ? 0 : s.Next(12)) {
            case 0: background = background == s.room ? s.other : s.room; break;
            case 1: {
                const RECT part = s.Spot(50, 20);
                ASSERT_EQ(g.FillImage(background, RGB(10, 200, 30), &part), 1);
                break;
            }
            case 2: ASSERT_EQ(g.DrawImageToImage(s.block, nullptr, background, &stretchSpot, 0), 1); break;
            case 3:
                ASSERT_EQ(g.ClearBackBuffer(0x1234), 1);
                s.reference->Fill(nullptr, 0x1234);
                break;
            case 4: {
                const int x = static_cast<int>(s.Next(640)), y = static_cast<int>(s.Next(480));
                g.GetBackBuffer()->SetPixel(x, y, 0xBEEF);
                s.reference->SetPixel(x, y, 0xBEEF);
                break;
            }
            case 5: {
                // A small picture drawn on: its stretched forms change too.
                const RECT dot{static_cast<int>(s.Next(30)), static_cast<int>(s.Next(20)), 0, 0};
                const RECT spot{dot.left, dot.top, dot.left + 4, dot.top + 4};
                ASSERT_EQ(g.FillImage(s.Next(2) ? s.block : s.ball, RGB(250, 20, 20), &spot), 1);
                break;
            }
            default: break;
        }
        if (again)
            s.state = frameSeed;
        else
            frameSeed = s.state;
        s.Draw(background, nullptr, roomSpot, 0);
        ASSERT_TRUE(s.Same(*g.GetBackBuffer(), "the room"));
        const int sprites = static_cast<int>(s.Next(6));
        for (int i = 0; i < sprites; ++i) s.Draw(s.ball, nullptr, s.Spot(30, 30), 1);
        // An opaque picture over the room, partly off screen at times, and
        // one stretched; a keyed picture drawn unkeyed.
        s.Draw(s.block, nullptr, s.Spot(40, 24), 0);
        if (frame % 3 == 0) s.Draw(s.block, nullptr, stretchSpot, 0);
        if (frame % 5 == 0) s.Draw(s.ball, nullptr, s.Spot(30, 30), 0);
        const RECT part{5, 5, 25, 20};
        s.Draw(s.room, &part, s.Spot(20, 15), 0);
        s.Draw(s.other, nullptr, barSpot, 0);  // a status bar of another picture's first rows
        // Pictures drawn at other sizes, the same ones every frame, at
        // places that move (partly off screen at times): a vine of a part
        // of a picture, a sprite drawn larger keyed and smaller plain.
        const RECT strip{3, 2, 9, 22};
        s.Draw(s.block, &strip, s.Spot(6, 70), 0);
        s.Draw(s.ball, nullptr, s.Spot(45, 61), 1);
        s.Draw(s.ball, nullptr, s.Spot(17, 13), 0);
        if (s.Next(3) == 0) s.Text("Energy " + std::to_string(frame), static_cast<int>(s.Next(600)) - 10,
                                   static_cast<int>(s.Next(500)) - 10);
        ASSERT_TRUE(s.Same(*g.GetBackBuffer(), "the back buffer"));
        ASSERT_EQ(g.Present(), 1);
        ASSERT_TRUE(s.Same(s.platform.GetDisplay()->Screen(), "the screen"));
        // The screen cleared: the next present must bring all of it back.
        if (frame % 50 == 49) {
            ASSERT_EQ(g.ClearScreen(), 1);
            s.reference->Fill(nullptr, 0);
        }
    }
}

}  // namespace
