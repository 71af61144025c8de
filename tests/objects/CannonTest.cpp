#include <gtest/gtest.h>

#include <memory>

#include "HazardFixture.h"
#include "graphics/GraphicsEngine.h"
#include "objects/Cannon.h"
#include "world/PlayRoom.h"

namespace {

using objtest::HazardTest;

// One horizontal shot from (100, 200) toward moveMax 200 at 10 px a frame.
void Aim(CCannon& c, const std::string& imageName) {
    c.SetImageName(imageName);
    c.SetRect(100, 200, 117, 217);
    c.SetPosition(100.0f, 200.0f);
    c.SetMoveAxis(AxisHorizontal);
    c.SetDirection(1);
    c.SetMoveRange(100, 200);
    c.SetSpeed(320.0f);
    c.SetPauseLength(0.5f);
    c.SetDamageRate(25.0f);
}

class CannonTest : public HazardTest {};

TEST_F(CannonTest, OneShotEndToEnd) {
    CCannon c;
    Aim(c, "cannongun_ball.png");
    c.SetImageId(MakeCoded(299, 40));
    c.SetSoundId(Sound("click.wav"));
    c.SetSound2Id(Sound("m_wobble.wav"));
    c.SetSoundEnabled(1);
    Near(c);
    const int shots = Calls("play", "click.wav");
    const int hits = Calls("play", "m_wobble.wav");
    const int hitRewinds = Calls("rewind", "m_wobble.wav");

    // Flight: 8 frames of 10 px, the 9th reaches 183 = moveMax - 17.
    ASSERT_TRUE(Frames(c, 8));
    EXPECT_EQ(c.GetRect().left, 180);
    EXPECT_EQ(c.IsPaused(), 0);
    Clear();
    ASSERT_TRUE(Frames(c, 1));
    EXPECT_EQ(c.GetRect().left, 183);
    EXPECT_EQ(c.IsPaused(), 1);
    EXPECT_EQ(c.GetDirection(), 1);  // it never turns
    EXPECT_EQ(Calls("play", "m_wobble.wav"), hits + 1);
    EXPECT_EQ(Calls("rewind", "m_wobble.wav"), hitRewinds + 1);
    // First hit cell, and the gun beyond the high end.
    EXPECT_EQ(SourceAt(183, 200).x, 51);
    EXPECT_EQ(SourceAt(200, 188).x, 119);

    // Hit cells at 15 a second: k = 0, 1, 1, 2, 2, 3, 3, then none (4.2 > 4).
    const int hitCells[] = {0, 1, 1, 2, 2, 3, 3};
    for (int i = 0; i < 7; ++i) {
        Clear();
        ASSERT_TRUE(Frames(c, 1));
        EXPECT_EQ(SourceAt(183, 200).x, 51 + 17 * hitCells[i]) << "hit frame " << i + 2;
    }
    Clear();
    ASSERT_TRUE(Frames(c, 1));
    EXPECT_EQ(SourceAt(183, 200).x, -1);  // invisible for the rest of the wait
    EXPECT_EQ(c.HasReachedEnd(), 0);

    // 16 paused frames after the arrival make exactly 0.5 s, not more: the
    // 17th resumes.
    ASSERT_TRUE(Frames(c, 8));
    EXPECT_EQ(c.IsPaused(), 1);
    EXPECT_EQ(Calls("play", "click.wav"), shots);
    ASSERT_TRUE(Frames(c, 1));
    EXPECT_EQ(c.IsPaused(), 0);
    EXPECT_EQ(c.GetRect().left, 100);  // back at the launch end
    EXPECT_FLOAT_EQ(c.GetX(), 100.0f);
    EXPECT_EQ(Calls("play", "click.wav"), shots + 1);
    // The flash: cells 0, 0, 0, 1, ... of 10 a second, back to 0 after 0.3 s.
    const int flash[] = {0, 0, 1, 1, 1, 2, 2, 2, 0};
    for (int i = 0; i < 9; ++i) {
        Clear();
        ASSERT_TRUE(Frames(c, 1));
        EXPECT_EQ(SourceAt(200, 188).x, 119 + 60 * flash[i]) << "flash frame " << i + 2;
    }
}

TEST_F(CannonTest, HitsOncePerShotAndAWaitingCannonCannotHurt) {
    CCannon c;
    Aim(c, "x.png");
    c.OnContact(&hero, timer);
    EXPECT_FLOAT_EQ(Lost(), 25.0f);  // per hit, not per second
    EXPECT_EQ(c.IsPaused(), 1);
    EXPECT_EQ(c.HasReachedEnd(), 1);
    c.OnContact(&hero, timer);
    c.OnContact(&hero, nullptr);
    EXPECT_FLOAT_EQ(Lost(), 25.0f);
}

TEST_F(CannonTest, WithoutPausesItWaitsAtTheTargetUntilTouched) {
    CCannon c;
    Aim(c, "x.png");
    c.SetImageId(MakeCoded(135, 17));
    c.SetPauseAtEnds(0);
    c.SetPauseLength(0.0f);
    ASSERT_TRUE(Frames(c, 20));
    EXPECT_EQ(c.GetRect().left, 183);
    EXPECT_EQ(c.IsPaused(), 0);
    c.OnContact(&hero, timer);
    ASSERT_TRUE(Frames(c, 1));  // pause length 0: over at once
    EXPECT_EQ(c.GetRect().left, 100);
    ASSERT_TRUE(Frames(c, 1));
    EXPECT_EQ(c.GetRect().left, 110);
}

TEST_F(CannonTest, VariantsDrawTheirShotsAndLaunchers) {
    struct Case {
        const char* name;
        int16_t axis;
        int16_t direction;
        POINT shotSource;      // the source of the shot's top-left pixel
        POINT launcher;        // the top-left pixel of the launcher's destination
        POINT launcherSource;  // and its source
    };
    // The shot at (150, 150)-(167, 167), the range 100 to 250 on either axis.
    const Case cases[] = {
        {"cannon_ball.bmp", AxisHorizontal, 1, {0, 0}, {100, 145}, {162, 0}},
        {"cannon_ball.bmp", AxisHorizontal, 0, {0, 0}, {233, 145}, {179, 0}},
        {"cannon_ball.bmp", AxisVertical, 1, {0, 0}, {145, 100}, {136, 0}},
        {"cannon_ball.bmp", AxisVertical, 0, {0, 0}, {145, 224}, {136, 0}},
        {"small.png", AxisHorizontal, 1, {0, 7}, {100, 145}, {105, 0}},
        {"small.png", AxisHorizontal, 0, {0, 0}, {233, 145}, {120, 0}},
        {"small.png", AxisVertical, 1, {15, 0}, {145, 100}, {88, 0}},
        {"small.png", AxisVertical, 0, {15, 0}, {145, 235}, {88, 0}},
        // Only axis 2 turns the shot upright; the launcher counts every axis
        // but 1 as vertical.
        {"small.png", AxisNone, 1, {0, 7}, {145, 100}, {88, 0}},
    };
    const int image = MakeCoded(196, 40);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.name) + " axis " + std::to_string(k.axis) + " dir " + std::to_string(k.direction));
        CCannon c;
        Aim(c, k.name);
        c.SetImageId(image);
        c.SetRect(150, 150, 167, 167);
        c.SetPosition(150.0f, 150.0f);
        c.SetMoveRange(100, 250);
        c.SetMoveAxis(k.axis);
        c.SetDirection(k.direction);
        c.SetSpeed(0.0f);
        Clear();
        ASSERT_TRUE(Frames(c, 1));
        EXPECT_EQ(SourceAt(150, 150).x, k.shotSource.x);
        EXPECT_EQ(SourceAt(150, 150).y, k.shotSource.y);
        EXPECT_EQ(SourceAt(k.launcher.x, k.launcher.y).x, k.launcherSource.x);
        EXPECT_EQ(SourceAt(k.launcher.x, k.launcher.y).y, k.launcherSource.y);
    }
}

TEST_F(CannonTest, RecordKeysTheImageAndCutRecordsFail) {
    CCannon c;
    Aim(c, "cannongun_ball.png");
    ASSERT_TRUE(Write(c));
    CCannon back;
    ASSERT_TRUE(Read(back));
    EXPECT_TRUE(gfx->FindImage(back.GetImageId())->IsKeyed());
    EXPECT_EQ(back.GetJumpBack(), 1);
    EXPECT_FLOAT_EQ(back.GetSpeed(), 320.0f);
    gfx->FreeImage(back.GetImageId());
    CCannon blind;
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);  // no image fails the frame
    ExpectTruncationsFail(c, [] { return std::make_unique<CCannon>(); });
}

// In play: the flying shot meets a standing hero once per shot.
class CannonRoom : public worldtest::PlayRoom {};

TEST_F(CannonRoom, ShotHurtsTheHeroOncePerShotWhateverTheFrames) {
    FloorUnder(100.0f);
    auto cannon = std::make_unique<CCannon>();
    cannon->SetImageName("small.png");
    cannon->SetImageId(g->graphics->LoadImage("cannongun_ball.png"));
    cannon->SetRect(40, 110, 55, 117);
    cannon->SetPosition(40.0f, 110.0f);
    cannon->SetMoveAxis(AxisHorizontal);
    cannon->SetDirection(1);
    cannon->SetMoveRange(40, 300);
    cannon->SetSpeed(96.0f);  // 3 px a frame
    cannon->SetPauseLength(2.0f);
    cannon->SetDamageRate(10.0f);
    CCannon* c = Add(std::move(cannon));
    hero->SetEnergy(100.0f);
    Frames(40);
    EXPECT_FLOAT_EQ(hero->GetEnergy(), 90.0f);
    EXPECT_EQ(c->IsPaused(), 1);
    EXPECT_LT(c->GetRect().left, 117);  // stopped where it hit, not at the target
}

}  // namespace
