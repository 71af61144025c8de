/*
 * Drives a ladder spot through the shared object fixture: its default set-up, what one use changes
 * in state, drawing and sound, and the round trip of its record. Set-up and use come before
 * Update, since the raised picture and the sound are looked for only after that call.
 */
#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "objects/LadderSpot.h"

namespace {

using objtest::ObjectTest;
using objtest::Same;

using LadderSpotTest = ObjectTest;

TEST_F(LadderSpotTest, LadderAppearsSeventeenPixelsAboveTheSpotOnceUsed) {
    CLadderSpot spot;
    spot.SetSoundEnabled(1);
    ASSERT_EQ(spot.LoadResources(*gfx, *snd, 0), 1);
    sounds.push_back(spot.GetSoundId());
    EXPECT_TRUE(Same(spot.GetRect(), {323, 242, 357, 293}));
    EXPECT_EQ(spot.GetMenuIndex(), 1);
    EXPECT_EQ(*spot.GetRequiredItems().Get(0), "Ladder");
    EXPECT_EQ(spot.GetImageName(), "l5_ladderspec.png");
    EXPECT_EQ(spot.GetSoundName(), "m_wobble.wav");

    spot.SetImageId(MakeCoded(34, 60));
    ASSERT_EQ(spot.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(Drawn().right, 0);

    spot.SetOneShot(0);
    EXPECT_EQ(spot.OnUsed(), 0);
    EXPECT_EQ(spot.IsActive(), 0);
    // Counted after OnUsed, so the one extra play has to come from the Update below.
    const int wobbles = Plays("m_wobble.wav");
    ASSERT_EQ(spot.Update(*gfx, *snd, *timer), 1);
    // Only the top edge moves, 242 - 17 = 225, so the 60-row picture fills 68 rows.
    EXPECT_TRUE(Same(Drawn(), {323, 225, 357, 293})) << objtest::Show(Drawn());
    EXPECT_EQ(Plays("m_wobble.wav"), wobbles + 1);

    CLadderSpot blind;
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);
}

TEST_F(LadderSpotTest, RecordKeepsTheUseAndKeysThePicture) {
    CLadderSpot spot;
    ASSERT_EQ(spot.LoadResources(*gfx, *snd, 0), 1);
    spot.OnUsed();
    ASSERT_TRUE(Write(spot));
    CLadderSpot back;
    ASSERT_TRUE(Read(back));
    EXPECT_EQ(back.IsActive(), 0);
    EXPECT_NE(back.GetImageId(), -1);
    EXPECT_TRUE(gfx->FindImage(back.GetImageId())->IsKeyed());

    CLadderSpot bare;
    ASSERT_TRUE(Write(bare));
    CLadderSpot none;
    EXPECT_FALSE(Read(none));  // nothing to key
}

}  // namespace
