/*
 * Drives a springboard frame by frame with a coded strip, whose drawn pixels tell which source
 * column they came from, so the tests can see the cell on screen. A contact starts the bounce and
 * each Update moves it on one frame. The last tests write and read back records, for the
 * springboard and a pushable block, which treat a missing picture differently.
 */
#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "objects/PushableBlock.h"
#include "objects/Springboard.h"

namespace {

using objtest::ObjectTest;

class SpringboardTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        // A step of 10/32 is exact in binary, so progress can be compared with EXPECT_EQ and no
        // rounding shifts a cell change by a frame.
        timer->SetFrameRate(32.0f);
    }
    void Build(CSpringboard& s, RECT r) {
        s.SetRect(r.left, r.top, r.right, r.bottom);
        s.SetImageId(MakeCoded(4 * 28, 25));
        s.SetSoundId(Sound("m_jump.wav"));
        s.SetSoundEnabled(1);
    }
    // The cell drawn: its left edge in the strip, read at the drawing's corner.
    int Cell(CSpringboard& s) {
        // Each call runs one Update, so reading the cell also moves a running bounce on by a
        // frame.
        Clear();
        EXPECT_EQ(s.Update(*gfx, *snd, *timer), 1);
        const RECT r = s.GetRect();
        return SourceAt(r.left, r.bottom - 25).x / 28;
    }
};

TEST_F(SpringboardTest, BounceShowsCellsUpAndBackInHalfASecond) {
    CSpringboard s;
    Build(s, {100, 100, 128, 150});
    EXPECT_EQ(Cell(s), 0);
    s.OnContact(nullptr, timer);
    // 10 cells a second is 0.3125 a frame; above 3.0 it turns at 2.0.
    const int cells[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 0, 0, 0, 0};
    // Frame 10 would reach 3.125, so it goes to 2.0 and still shows cell 2. Frame 16 is at 0.125,
    // and frame 17 falls below zero, which ends the bounce at exactly 0.
    for (int n = 0; n < 17; ++n) EXPECT_EQ(Cell(s), cells[n]) << "frame " << n + 1;
    EXPECT_EQ(s.IsAnimating(), 0);
    EXPECT_EQ(s.GetProgress(), 0.0f);
    // Drawn on the rectangle's bottom: nothing above its lowest 25 rows.
    EXPECT_TRUE(objtest::Same(Drawn(), {100, 125, 128, 150})) << objtest::Show(Drawn());
}

TEST_F(SpringboardTest, ALandingMidBounceStartsItAgainWithItsSound) {
    CSpringboard s;
    Build(s, {100, 100, 128, 150});
    const int boings = Plays("m_jump.wav");
    s.OnContact(nullptr, timer);
    // Eight frames bring progress to 2.5, still on the way up.
    for (int n = 0; n < 8; ++n) ASSERT_EQ(s.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(Plays("m_jump.wav"), boings + 1);
    s.OnContact(nullptr, timer);
    EXPECT_EQ(Cell(s), 0);
    // Not 0, because Cell has already run one frame since the restart; a bounce that carried on
    // would be at 2.8125.
    EXPECT_EQ(s.GetProgress(), 0.3125f);
    EXPECT_EQ(Plays("m_jump.wav"), boings + 2);

    s.SetSoundEnabled(0);
    s.OnContact(nullptr, timer);
    ASSERT_EQ(s.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(Plays("m_jump.wav"), boings + 2);
}

TEST_F(SpringboardTest, AWiderBoardStretchesEachCell) {
    CSpringboard s;
    Build(s, {100, 100, 156, 125});
    Clear();
    ASSERT_EQ(s.Update(*gfx, *snd, *timer), 1);
    EXPECT_TRUE(objtest::Same(Drawn(), {100, 100, 156, 125}));
    EXPECT_EQ(SourceAt(100, 100).x, 0);
    // The board is 56 wide for a 28-wide cell, so offset 55 maps to column 55 / 2 = 27.
    EXPECT_EQ(SourceAt(155, 100).x, 27);  // cell 0's last column at the far edge
}

TEST_F(SpringboardTest, TriggerHidesAndShowsIt) {
    CSpringboard s;
    EXPECT_EQ(s.Trigger(nullptr), 0);
    EXPECT_EQ(s.IsHidden(), 1);
    EXPECT_EQ(s.Trigger(nullptr), 0);
    EXPECT_EQ(s.IsHidden(), 0);
    EXPECT_EQ(s.Update(*gfx, *snd, *timer), 0);  // no image fails the frame
}

TEST_F(SpringboardTest, RecordCarriesTheJumpHeight) {
    CSpringboard s;
    EXPECT_EQ(s.GetJumpHeight(), 34);
    s.SetRect(100, 100, 128, 125);
    s.SetImageName("l1_slight.png");
    ASSERT_TRUE(WriteFile("a.rec", [&](CRecordFile& out) {
        return s.Serialize(out, 1, nullptr, nullptr) == 1;
    }));
    // Patch the height field (the record's last two bytes) to 60.
    auto bytes = Bytes("a.rec");
    // Low byte first. 60 differs from the default 34, so a read that skipped the field would show.
    bytes[bytes.size() - 2] = 60;
    bytes[bytes.size() - 1] = 0;
    PutBytes("a.rec", bytes, bytes.size());
    CSpringboard back;
    ASSERT_TRUE(Read(back));
    images.push_back(back.GetImageId());
    EXPECT_EQ(back.GetJumpHeight(), 60);
    EXPECT_TRUE(gfx->FindImage(back.GetImageId())->IsKeyed());

    CSpringboard noImage;
    ASSERT_TRUE(Write(noImage));
    CSpringboard blind;
    EXPECT_TRUE(Read(blind));  // an unkeyable board still reads
}

TEST_F(SpringboardTest, APushableBlockMustBeKeyable) {
    CPushableBlock block;
    block.SetRect(10, 20, 30, 40);
    block.SetImageName("l1_slight.png");
    ASSERT_TRUE(Write(block));
    CPushableBlock back;
    ASSERT_TRUE(Read(back));
    images.push_back(back.GetImageId());
    EXPECT_TRUE(objtest::Same(back.GetRect(), {10, 20, 30, 40}));
    EXPECT_EQ(back.GetType(), TypePushableBlock);
    EXPECT_TRUE(gfx->FindImage(back.GetImageId())->IsKeyed());

    CPushableBlock noImage;
    ASSERT_TRUE(Write(noImage));
    CPushableBlock unkeyed;
    EXPECT_FALSE(Read(unkeyed));  // the key fails, and with it the load
    // The same record is accepted here, so the failure above comes from the keying and not from
    // its bytes.
    EXPECT_TRUE(Read(unkeyed, false));
}

}  // namespace
