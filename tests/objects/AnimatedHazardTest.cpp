/*
 * Checks that an animated hazard steps through the three side-by-side cells of its picture by
 * elapsed time, loops its sound while enabled and near, and drains the hero on contact.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HazardFixture.h"
#include "objects/AnimatedHazard.h"

namespace {

using objtest::HazardTest;

class AnimatedHazardTest : public HazardTest {};

TEST_F(AnimatedHazardTest, ThreeCellsOfAWholeNumberThirdEveryPointThreeSeconds) {
    CAnimatedHazard a;
    a.SetRect(100, 100, 133, 120);
    a.SetImageId(MakeCoded(100, 20));  // 100 / 3 = 33
    // The timer passes 3 in every 10th frame (3.125).
    for (int i = 1; i <= 31; ++i) {
        Clear();
        ASSERT_TRUE(Frames(a, 1));
        // Frames 1 to 9 show cell 0, 10 to 19 cell 1, 20 to 29 cell 2, and frame 30 starts again
        // at 0.
        const int expected = (i / 10) % 3;
        EXPECT_EQ(a.GetFrame(), expected) << "frame " << i;
        EXPECT_EQ(SourceAt(100, 100).x, 33 * expected) << "frame " << i;
        EXPECT_EQ(SourceAt(132, 119).x, 33 * expected + 32) << "frame " << i;
    }
    CAnimatedHazard blind;
    // Without a picture Update answers 0.
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);
}

TEST_F(AnimatedHazardTest, LoopsItsSoundWhileAudibleAndDrainsPerSecond) {
    CAnimatedHazard a;
    a.SetRect(100, 100, 133, 120);
    a.SetImageId(MakeCoded(99, 20));
    a.SetSoundId(Sound("fire.wav"));
    Near(a);
    const int loops = Calls("loop", "fire.wav");
    ASSERT_TRUE(Frames(a, 2));
    EXPECT_EQ(Calls("loop", "fire.wav"), loops);
    a.SetSoundEnabled(1);
    ASSERT_TRUE(Frames(a, 2));
    // Two frames add just one loop call: the sound is started once, not every frame.
    EXPECT_EQ(Calls("loop", "fire.wav"), loops + 1);
    const int stops = Calls("stop", "fire.wav");
    Far(a);
    ASSERT_TRUE(Frames(a, 1));
    EXPECT_EQ(Calls("stop", "fire.wav"), stops + 1);

    a.SetDamageRate(16.0f);
    a.OnContact(&hero, timer);
    // At 16 a second, one frame of 1/32 second takes 0.5.
    EXPECT_FLOAT_EQ(Lost(), 0.5f);
    ExpectTruncationsFail(a, [] { return std::make_unique<CAnimatedHazard>(); });
}

}  // namespace
