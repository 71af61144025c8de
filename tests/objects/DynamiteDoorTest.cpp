/*
 * Takes a door from standing through its burning fuse and explosion to rubble, and checks the
 * picture, the sound and the saved state on the way. OnUsed starts the sequence and shortens the
 * bounds at once. After that each Update moves a timer on, which is below zero while the fuse
 * burns and then picks the cell of the explosion sheet.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ObjectFixture.h"
#include "objects/DynamiteDoor.h"

namespace {

using objtest::ObjectTest;

class DynamiteDoorTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        door.SetSoundEnabled(1);
        ASSERT_EQ(door.LoadResources(*gfx, *snd, 0), 1);
        sounds.push_back(door.GetSoundId());
    }
    void TearDown() override {
        door.ReleaseImages(*gfx);
        ObjectTest::TearDown();
    }
    int Frame() {
        Clear();
        return door.Update(*gfx, *snd, *timer);
    }
    std::vector<uint16_t> Region(const RECT& r) const {
        std::vector<uint16_t> pixels;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) pixels.push_back(At(x, y));
        return pixels;
    }
    CDynamiteDoor door;
};

TEST_F(DynamiteDoorTest, LevelDefaults) {
    EXPECT_TRUE(objtest::Same(door.GetRect(), {360, 191, 370, 259}));
    EXPECT_EQ(door.GetMenuIndex(), 2);
    ASSERT_EQ(door.GetRequiredItems().GetCount(), 1);
    EXPECT_EQ(*door.GetRequiredItems().Get(0), "Dinamite");
    EXPECT_EQ(door.GetImageName(), "l4_doorexp.png");
    EXPECT_EQ(door.GetSoundName(), "explosion1.wav");
    EXPECT_NE(door.GetExplosionImage(), -1);
    EXPECT_EQ(door.Trigger(nullptr), 0);
    EXPECT_EQ(door.IsActive(), 1);
}

// The fuse frame and the rubble frame are the two halves of the picture,
// also for a picture that is not 40 pixels wide.
TEST_F(DynamiteDoorTest, FuseAndRubbleAreThePictureHalves) {
    // Half of 30 is 15, so columns 0 to 14 are the fuse frame and 15 to 29 the rubble; either half
    // is squeezed into the door's 10 columns.
    door.SetImageId(MakeCoded(30, 60));
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(SourceAt(360, 191).x, 0);
    EXPECT_LT(SourceAt(369, 191).x, 15);

    timer->SetFrameRate(10.0f);
    door.OnUsed();
    // Only the lowest 10 rows stay in the bounds, though the picture is still drawn from row 191
    // down.
    EXPECT_TRUE(objtest::Same(door.GetRect(), {360, 249, 370, 259}));
    EXPECT_EQ(door.IsActive(), 0);
    ASSERT_EQ(Frame(), 1);  // fuse burning
    EXPECT_EQ(SourceAt(360, 191).x, 0);
    EXPECT_LT(SourceAt(369, 191).x, 15);
    // The timer starts at -5 and gains 1 a frame, so these five frames take it from -4 to 1.
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Frame(), 1);
    EXPECT_GE(door.GetExplosionTimer(), 0.0f);
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(SourceAt(360, 191).x, 15);
    EXPECT_GE(SourceAt(369, 191).x, 25);
}

TEST_F(DynamiteDoorTest, ExplosionSoundsWhenTheFuseIsOutAndPlaysTheSheetOnce) {
    timer->SetFrameRate(10.0f);  // the timer gains exactly 1 a frame
    door.OnUsed();
    const int booms = Plays("explosion1.wav");
    for (int i = 0; i < 4; ++i) ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(Plays("explosion1.wav"), booms);
    ASSERT_EQ(Frame(), 1);  // timer 0: cell 0 and the sound
    EXPECT_EQ(Plays("explosion1.wav"), booms + 1);

    for (int i = 0; i < 5; ++i) ASSERT_EQ(Frame(), 1);  // timer 5: cell 5
    const RECT blast{340, 208, 391, 259};
    const std::vector<uint16_t> drawn = Region(blast);
    // The expected picture is built up in layers: the rubble over the full door area, then the
    // cell on top of it. Cell 5 is at column 1, row 1 of a sheet with four 51-pixel cells a row.
    Clear();
    const int width = gfx->GetImageWidth(door.GetImageId());
    const int height = gfx->GetImageHeight(door.GetImageId());
    const RECT rubble{width / 2, 0, width, height};
    const RECT doorRect{360, 191, 370, 259};
    const RECT cell{51, 51, 102, 102};
    gfx->DrawImage(door.GetImageId(), &rubble, &doorRect, 1);
    gfx->DrawImage(door.GetExplosionImage(), &cell, &blast, 1);
    EXPECT_EQ(drawn, Region(blast));

    for (int i = 0; i < 11; ++i) ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(door.IsExploding(), 0);
    EXPECT_EQ(Plays("explosion1.wav"), booms + 1);
}

TEST_F(DynamiteDoorTest, RecordKeepsTheRubbleAndReloadsTheSheet) {
    // Saved while the fuse burns: the restored door is already rubble and does not go on
    // exploding.
    door.OnUsed();
    ASSERT_TRUE(Write(door));
    CDynamiteDoor back;
    ASSERT_TRUE(Read(back));
    EXPECT_TRUE(objtest::Same(back.GetRect(), {360, 249, 370, 259}));
    EXPECT_EQ(back.IsActive(), 0);
    EXPECT_EQ(back.IsExploding(), 0);
    EXPECT_NE(back.GetExplosionImage(), -1);
    // The sheet is shared by name; releasing frees it for every holder.
    back.ReleaseImages(*gfx);
    EXPECT_EQ(back.GetExplosionImage(), -1);
}

}  // namespace
