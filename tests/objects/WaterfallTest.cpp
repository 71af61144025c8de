/*
 * Follows a waterfall from its looping sound through Trigger, which starts the drain, to the pool
 * that takes over its rectangle. The level falls frame by frame, so the checks depend on exact
 * frame counts. The second test covers records, whole and cut short.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HazardFixture.h"
#include "objects/Waterfall.h"

namespace {

using objtest::HazardTest;

class WaterfallTest : public HazardTest {};

TEST_F(WaterfallTest, DrainsIntoThePoolInOnePointSevenSeconds) {
    CWaterfall w;
    w.SetSoundEnabled(1);
    ASSERT_EQ(w.LoadResources(*gfx, *snd, 0), 1);
    sounds.push_back(w.GetSoundId());
    EXPECT_TRUE(objtest::Same(w.GetRect(), {17, 55, 221, 89}));
    EXPECT_EQ(w.GetImageName(), "water.png");
    EXPECT_EQ(w.GetSoundName(), "water.wav");
    const int loops = Calls("loop", "water.wav");
    ASSERT_TRUE(Frames(w, 2));
    EXPECT_EQ(Calls("loop", "water.wav"), loops + 1);

    EXPECT_EQ(w.Trigger(nullptr), 0);
    // The starting level is the height of the rectangle: 89 - 55 = 34.
    EXPECT_FLOAT_EQ(w.GetWaterLevel(), 34.0f);
    // The drain timer passes 1 in every second frame (0.625 a frame).
    ASSERT_TRUE(Frames(w, 67));
    // One step down every second frame gives 33 steps in 67 frames, and 34 - 33 = 1. The 68th
    // frame takes the last step and ends the drain.
    EXPECT_FLOAT_EQ(w.GetWaterLevel(), 1.0f);
    EXPECT_EQ(w.IsDraining(), 1);
    EXPECT_EQ(snd->IsPlaying(w.GetSoundId()), 0);
    ASSERT_TRUE(Frames(w, 1));
    EXPECT_EQ(w.IsDraining(), 0);
    EXPECT_TRUE(objtest::Same(w.GetRect(), {102, 176, 272, 242}));

    w.OnContact(&hero, timer);
    EXPECT_FLOAT_EQ(Lost(), 31.25f);  // frame time x 1000
    CWaterfall blind;
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);
}

TEST_F(WaterfallTest, RecordIsTheActorRecordAndCutRecordsFail) {
    CWaterfall w;
    w.SetRect(1, 2, 3, 4);
    w.SetImageName("water.png");
    ASSERT_TRUE(Write(w));
    CWaterfall back;
    ASSERT_TRUE(Read(back));
    EXPECT_TRUE(objtest::Same(back.GetRect(), {1, 2, 3, 4}));
    EXPECT_TRUE(gfx->FindImage(back.GetImageId())->IsKeyed());
    ExpectTruncationsFail(w, [] { return std::make_unique<CWaterfall>(); });
}

}  // namespace
