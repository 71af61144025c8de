#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ObjectFixture.h"
#include "objects/SwitchCube.h"

namespace {

using objtest::ObjectTest;
using objtest::Same;

// A stand-in for the linked actors that fire the cube.
class Source : public CActor {
public:
    explicit Source(RECT r) { SetRect(r.left, r.top, r.right, r.bottom); }
    void OnContact(CActor*, CFrameTimer*) override {}
};

class SwitchCubeTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        // 1/32 s: the shot moves an exact 1.875 pixels a frame.
        timer->SetFrameRate(32.0f);
        cube.SetSoundEnabled(1);
        ASSERT_EQ(cube.LoadResources(*gfx, *snd, 0), 1);
        cube.SetListenerPoint(561, 446);
        menu = Menu(2, 0);
        cube.SetMenu(menu.get());
    }
    void TearDown() override {
        Release(cube);
        ObjectTest::TearDown();
    }
    void Release(CSwitchCube& c) {
        gfx->FreeImage(c.GetImageId());
        c.ReleaseImages(*gfx);
        snd->FreeSound(c.GetSoundId());
        snd->FreeSound(c.GetSound2Id());
        c.ReleaseExtraSounds(*snd);
    }
    int Frame() {
        Clear();
        return cube.Update(*gfx, *snd, *timer);
    }
    // Fires and flies the shot until it stops; answers the frames it flew.
    int FlyShot() {
        EXPECT_EQ(cube.Activate(), ActionNone);
        int frames = 0;
        while (cube.IsShotFlying() && frames < 400) {
            EXPECT_EQ(Frame(), 1);
            ++frames;
        }
        return frames;
    }
    CSwitchCube cube;
    std::unique_ptr<CActionMenu> menu;
};

TEST_F(SwitchCubeTest, LevelDefaults) {
    EXPECT_EQ(cube.GetType(), TypeSwitchCube);
    EXPECT_TRUE(Same(cube.GetRect(), {510, 310, 561, 446}));
    EXPECT_EQ(cube.GetMenuIndex(), 5);
    EXPECT_EQ(cube.GetImageName(), "l5_switchcube.png");
    EXPECT_EQ(cube.GetSoundName(), "");  // the sounds are the class's own, not the record's
    EXPECT_NE(cube.GetSoundId(), -1);
    EXPECT_NE(cube.GetSound2Id(), -1);
    EXPECT_NE(cube.GetExplosionSound(), -1);
    EXPECT_EQ(cube.GetSwitchA(), 0);
    EXPECT_EQ(cube.GetSwitchB(), 0);
    EXPECT_EQ(cube.IsActive(), 1);
}

// Where the shot ends for each setting of the switches, at 1/32 s a frame:
// each leg drops its overshoot at the turn.
TEST_F(SwitchCubeTest, TheSwitchesDecideWhereTheShotEnds) {
    struct Case {
        int a, b;
        int frames;     // frames flown until it stops
        int segment;    // the leg it stopped on
        bool hit;
    } const cases[] = {
        {0, 0, 43, 0, false},            // more than 78 pixels left, then the open switch B
        {1, 0, 43, 0, false},            // A closed does not help while B is open
        {0, 1, 43 + 44, 1, false},       // up more than 80 pixels to the open switch A
        {1, 1, 43 + 44 + 56, 2, true},   // right more than 104 pixels into the creature
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "A " << c.a << " B " << c.b);
        CSwitchCube fresh;
        ASSERT_EQ(fresh.LoadResources(*gfx, *snd, 0), 1);
        fresh.SetMenu(menu.get());
        fresh.SetSwitches(c.a, c.b);
        ASSERT_EQ(fresh.Activate(), ActionNone);
        int frames = 0;
        while (fresh.IsShotFlying() && frames < 400) {
            ASSERT_EQ(fresh.Update(*gfx, *snd, *timer), 1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(fresh.GetShotSegment(), c.segment);
        EXPECT_EQ(fresh.IsExploding(), 1);
        EXPECT_EQ(fresh.IsActive(), c.hit ? 0 : 1);
        const POINT corner = CSwitchCube::ExplosionCorner(c.segment);
        const POINT expected = c.segment == 0 ? POINT{375, 395} : c.segment == 1 ? POINT{375, 310} : POINT{507, 298};
        EXPECT_EQ(corner.x, expected.x);
        EXPECT_EQ(corner.y, expected.y);
        // Sixteen cells at ten a second, then the explosion is over.
        int cells = 0;
        while (fresh.IsExploding() && cells < 100) {
            ASSERT_EQ(fresh.Update(*gfx, *snd, *timer), 1);
            ++cells;
        }
        EXPECT_EQ(cells, 48);  // past 15 at 10/32 a frame; the first step came with the stop
        Release(fresh);
    }
}

TEST_F(SwitchCubeTest, ASwitchFlippedWhileTheShotFliesCountsWhenTheShotGetsThere) {
    cube.SetSwitches(1, 0);
    ASSERT_EQ(cube.Activate(), ActionNone);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Frame(), 1);
    ASSERT_EQ(cube.GetShotSegment(), 0);
    // The linked actor standing at switch B fires the cube.
    Source atB(CSwitchCube::kSwitchBArea);
    EXPECT_EQ(cube.Trigger(&atB), 0);
    EXPECT_EQ(cube.GetSwitchB(), 1);
    while (cube.IsShotFlying()) ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(cube.IsActive(), 0);
    EXPECT_EQ(cube.GetShotSegment(), 2);

    // And back open before the shot reaches it: it explodes at the lower turn.
    cube.SetSwitches(1, 1);
    cube.SetActive(1);
    ASSERT_EQ(cube.Activate(), ActionNone);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Frame(), 1);
    cube.Trigger(&atB);
    EXPECT_EQ(cube.GetSwitchB(), 0);
    while (cube.IsShotFlying()) ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(cube.GetShotSegment(), 0);
    EXPECT_EQ(cube.IsActive(), 1);
}

TEST_F(SwitchCubeTest, TriggerFlipsTheSwitchesItsSourceTouchesAndClicksAnyway) {
    struct Case {
        RECT source;
        int a, b;
    } const cases[] = {
        {CSwitchCube::kSwitchAArea, 1, 0},
        {CSwitchCube::kSwitchBArea, 0, 1},
        {{496, 293, 541, 300}, 1, 1},  // touches both by their edges
        {{497, 294, 540, 300}, 0, 0},  // touches neither
    };
    for (const Case& c : cases) {
        cube.SetSwitches(0, 0);
        Source s(c.source);
        const int clicks = Plays("dblclick2.wav");
        EXPECT_EQ(cube.Trigger(&s), 0);
        EXPECT_EQ(cube.GetSwitchA(), c.a) << objtest::Show(c.source);
        EXPECT_EQ(cube.GetSwitchB(), c.b) << objtest::Show(c.source);
        ASSERT_EQ(Frame(), 1);
        EXPECT_EQ(Plays("dblclick2.wav"), clicks + 1);
        snd->Stop(cube.GetSound2Id());  // a click still playing is not started again
    }
    // A second trigger flips it back.
    Source s(CSwitchCube::kSwitchAArea);
    cube.Trigger(&s);
    cube.Trigger(&s);
    EXPECT_EQ(cube.GetSwitchA(), 0);
}

TEST_F(SwitchCubeTest, OnlyTheFirstMenuEntryFiresTheGun) {
    auto second = Menu(2, 1);
    cube.SetMenu(second.get());
    EXPECT_EQ(cube.Activate(), ActionNone);
    EXPECT_EQ(cube.IsShotFlying(), 0);
    cube.SetMenu(menu.get());
    const int shots = Plays("explode.wav");
    EXPECT_EQ(cube.Activate(), ActionNone);
    EXPECT_EQ(cube.IsShotFlying(), 1);
    EXPECT_EQ(cube.IsRecoiling(), 1);
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(Plays("explode.wav"), shots + 1);
    // The recoil plays its cells there and back, then rests at cell 0.
    int frames = 1;
    while (cube.IsRecoiling() && frames < 100) {
        ASSERT_EQ(Frame(), 1);
        ++frames;
    }
    EXPECT_LT(frames, 30);
    EXPECT_FLOAT_EQ(cube.GetRecoilPhase(), 0.0f);
}

// The cube's own picture holds the switch cells and the shot; drawn from a
// coded stand-in, each lands where it belongs.
TEST_F(SwitchCubeTest, SwitchesAndShotComeFromTheirCells) {
    const int real = cube.GetImageId();
    cube.SetImageId(MakeCoded(82, 36));
    cube.SetSwitches(1, 0);
    ASSERT_EQ(Frame(), 1);
    EXPECT_EQ(SourceAt(383, 310).x, 0);   // A closed
    EXPECT_EQ(SourceAt(383, 410).x, 31);  // B open
    EXPECT_EQ(SourceAt(413, 345).y, 35);
    ASSERT_EQ(cube.Activate(), ActionNone);
    ASSERT_EQ(Frame(), 1);
    const POINT shot = cube.GetShotPoint();
    EXPECT_EQ(shot.x, 481 - 1);
    EXPECT_EQ(shot.y, 410);
    EXPECT_EQ(SourceAt(shot.x, shot.y).x, 62);
    EXPECT_EQ(SourceAt(shot.x + 19, shot.y + 19).x, 81);
    cube.SetImageId(real);
}

TEST_F(SwitchCubeTest, WithoutAnImageTheUpdateFails) {
    const int real = cube.GetImageId();
    cube.SetImageId(-1);
    EXPECT_EQ(Frame(), 0);
    cube.SetImageId(real);
}

// The creature plays its three cells there and back, rests two seconds,
// turns, rests again and plays again.
TEST_F(SwitchCubeTest, TheCreatureAnimatesRestsAndTurns) {
    timer->SetFrameRate(10.0f);
    int frames = 0;
    while (cube.GetTargetIdleTimer() == 0.0f && frames < 50) {
        ASSERT_EQ(Frame(), 1);
        ++frames;
    }
    EXPECT_EQ(frames, 7);  // 1, 2, 3, then falling 2, 1, 0 and below
    EXPECT_FLOAT_EQ(cube.GetTargetPhase(), 0.0f);
    EXPECT_EQ(cube.IsTargetFlipped(), 0);
    frames = 0;
    while (!cube.IsTargetFlipped() && frames < 50) {
        ASSERT_EQ(Frame(), 1);
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    frames = 0;
    while (cube.GetTargetIdleTimer() != 0.0f && frames < 50) {
        ASSERT_EQ(Frame(), 1);
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(cube.IsTargetFlipped(), 1);

    // Shot, it is no longer drawn; the gun and the switches still are.
    cube.SetActive(0);
    ASSERT_EQ(Frame(), 1);
    const RECT drawn = Drawn();
    EXPECT_GE(drawn.top, CSwitchCube::kSwitchADraw.top);
    for (int y = 311; y < 361; y += 7)
        for (int x = 504; x < 561; x += 7) EXPECT_EQ(At(x, y), 0) << x << "," << y;
}

// The switches and whether the creature still stands are kept; the shot,
// recoil and animation in flight are not.
TEST_F(SwitchCubeTest, RecordRoundTripMidFlight) {
    cube.SetSwitches(1, 0);
    ASSERT_EQ(cube.Activate(), ActionNone);
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Frame(), 1);
    ASSERT_EQ(cube.IsShotFlying(), 1);
    ASSERT_TRUE(Write(cube));
    const std::vector<uint8_t> bytes = Bytes("a.rec");
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(bytes[0], TypeSwitchCube);
    EXPECT_EQ(bytes[bytes.size() - 4], 1);  // switch A
    EXPECT_EQ(bytes[bytes.size() - 2], 0);  // switch B

    CSwitchCube back;
    back.SetSoundEnabled(1);
    ASSERT_TRUE(Read(back));
    EXPECT_EQ(back.GetSwitchA(), 1);
    EXPECT_EQ(back.GetSwitchB(), 0);
    EXPECT_EQ(back.IsActive(), 1);
    EXPECT_EQ(back.GetMenuIndex(), 5);
    EXPECT_TRUE(Same(back.GetRect(), cube.GetRect()));
    EXPECT_EQ(back.IsShotFlying(), 0);
    EXPECT_EQ(back.IsRecoiling(), 0);
    EXPECT_NE(back.GetImageId(), -1);
    EXPECT_NE(back.GetExplosionSound(), -1);
    back.SetListenerPoint(561, 446);
    EXPECT_EQ(back.Update(*gfx, *snd, *timer), 1);

    // A destroyed creature stays destroyed.
    cube.SetActive(0);
    ASSERT_TRUE(Write(cube));
    CSwitchCube gone;
    ASSERT_TRUE(Read(gone));
    EXPECT_EQ(gone.IsActive(), 0);
    // A record cut short fails the read.
    PutBytes("a.rec", Bytes("a.rec"), Bytes("a.rec").size() - 1);
    CSwitchCube cut;
    EXPECT_FALSE(Read(cut, false));
    Release(back);
    Release(gone);
}

}  // namespace
