/*
 * Checks a hazard that hangs on a thread: where anchor, thread and body are drawn, when it calls,
 * and what its record restores. Build gives the drawing and calling tests the same body and path.
 * The coded picture lets a test ask which source column ended up at a screen pixel, so each drawn
 * part is known by its column.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HazardFixture.h"
#include "objects/HangingHazard.h"

namespace {

using objtest::HazardTest;

class HangingHazardTest : public HazardTest {
protected:
    // A 26 x 26 body hanging from the anchor at moveMin 100, going down.
    void Build(CHangingHazard& h) {
        h.SetRect(200, 120, 226, 146);
        h.SetPosition(200.0f, 120.0f);
        h.SetMoveAxis(AxisVertical);
        h.SetDirection(1);
        h.SetMoveRange(100, 300);
        // 320 a second is 10 pixels per 1/32 s frame, so the top goes from 120 to 130, 140 and
        // 150.
        h.SetSpeed(320.0f);
        h.SetImageId(MakeCoded(110, 40));
    }
};

TEST_F(HangingHazardTest, ThreadLengthensAsTheBodyGoesDown) {
    CHangingHazard h;
    Build(h);
    for (int i = 0; i < 3; ++i) {
        Clear();
        ASSERT_TRUE(Frames(h, 1));
        const int top = h.GetRect().top;
        EXPECT_EQ(top, 130 + 10 * i);
        // Column 78 lies just past three 26 pixel cells.
        EXPECT_EQ(SourceAt(200, 87).x, 78);     // the anchor above moveMin
        EXPECT_EQ(SourceAt(210, 98).x, 105);    // the thread from moveMin - 2 ...
        EXPECT_EQ(SourceAt(210, top - 1).x, 105);  // ... down to the body
        EXPECT_EQ(SourceAt(200, top).x, 0);     // the body's first cell
        EXPECT_EQ(At(200, 86), 0);
    }
    CHangingHazard blind;
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);
}

TEST_F(HangingHazardTest, CallsEveryOneAndAHalfSecondsWithSoundOn) {
    CHangingHazard h;
    Build(h);
    // A body that stands still stays beside the listener point, which Near sets only once.
    h.SetSpeed(0.0f);
    const int id = Sound("m_hello.wav");
    h.SetSoundId(id);
    Near(h);
    const int plays = Calls("play", "m_hello.wav");
    ASSERT_TRUE(Frames(h, 60));
    EXPECT_EQ(Calls("play", "m_hello.wav"), plays);
    CHangingHazard loud;
    Build(loud);
    loud.SetSpeed(0.0f);
    loud.SetSoundId(id);
    loud.SetSoundEnabled(1);
    Near(loud);
    // 48 frames are 1.5 s; the call needs the count to pass 15, so it comes in frame 49.
    ASSERT_TRUE(Frames(loud, 48));  // exactly 15, not above it
    EXPECT_EQ(Calls("play", "m_hello.wav"), plays);
    ASSERT_TRUE(Frames(loud, 1));
    EXPECT_EQ(Calls("play", "m_hello.wav"), plays + 1);
}

TEST_F(HangingHazardTest, RecordKeysWhiteAndCutRecordsFail) {
    CHangingHazard h;
    h.SetImageName("bigball.bmp");
    h.SetDamageRate(32.0f);
    ASSERT_TRUE(Write(h));
    CHangingHazard back;
    ASSERT_TRUE(Read(back));
    CImageSurface* image = gfx->FindImage(back.GetImageId());
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->IsKeyed());
    EXPECT_EQ(image->GetColorKey(), 0xFFFF);  // white in 16 bits
    gfx->FreeImage(back.GetImageId());
    ExpectTruncationsFail(h, [] { return std::make_unique<CHangingHazard>(); });
    // The rate of 32 came from the record: 32 x 1/32 s = 1.0 for this one frame.
    back.OnContact(&hero, timer);
    EXPECT_FLOAT_EQ(Lost(), 1.0f);  // per second
}

}  // namespace
