/*
 * Rolls a hazard frame by frame to compare its picture cell, travel, sound and damage with worked
 * values, then lets it meet the hero in a room. The first fixture drives updates and contacts
 * directly. The second goes through the game's collision pass, where pushing out, contact damage
 * and crushing combine.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HazardFixture.h"
#include "objects/RollingHazard.h"
#include "world/PlayRoom.h"

namespace {

using objtest::HazardTest;

class RollingHazardTest : public HazardTest {
protected:
    // The float position and the integer rectangle must start at the same point. The picture holds
    // 272 / 34 = 8 cells, and 32 pixels a second is 1 pixel a frame at 1/32 s.
    void Build(CRollingHazard& r, int16_t dir) {
        r.SetRect(200, 100, 234, 134);
        r.SetPosition(200.0f, 100.0f);
        r.SetMoveAxis(AxisHorizontal);
        r.SetDirection(dir);
        r.SetMoveRange(0, 600);
        r.SetSpeed(32.0f);
        r.SetImageName("boulder.png");  // the cells are the same whatever the name
        r.SetImageId(MakeCoded(272, 34));
    }
};

TEST_F(RollingHazardTest, RollsItsCellsWithItsDirection) {
    struct Case {
        int16_t direction;
        int cells[8];
    };
    // The cell changes at frames 4 and 8. Rolling the other way counts down, so cell 0 wraps to 7.
    const Case cases[] = {{1, {0, 0, 0, 1, 1, 1, 1, 2}}, {0, {0, 0, 0, 7, 7, 7, 7, 6}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.direction);
        CRollingHazard r;
        Build(r, k.direction);
        for (int i = 0; i < 8; ++i) {
            Clear();
            ASSERT_TRUE(Frames(r, 1));
            EXPECT_EQ(r.GetRollFrame(), k.cells[i]) << "frame " << i + 1;
            EXPECT_EQ(SourceAt(r.GetRect().left, r.GetRect().top).x, 34 * k.cells[i]);
        }
        EXPECT_EQ(r.GetRect().left, k.direction == 1 ? 208 : 192);
    }
    CRollingHazard blind;
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);
}

TEST_F(RollingHazardTest, RumblesOnlyWithSoundOnAndDrainsPerSecond) {
    CRollingHazard r;
    Build(r, 1);
    r.SetSoundId(Sound("m_wobble.wav"));
    Near(r);
    const int loops = Calls("loop", "m_wobble.wav");
    ASSERT_TRUE(Frames(r, 2));
    EXPECT_EQ(Calls("loop", "m_wobble.wav"), loops);
    r.SetSoundEnabled(1);
    ASSERT_TRUE(Frames(r, 2));
    EXPECT_EQ(Calls("loop", "m_wobble.wav"), loops + 1);

    r.SetDamageRate(64.0f);
    r.OnContact(&hero, timer);
    // One contact takes one frame's share: 64 / 32 = 2.
    EXPECT_FLOAT_EQ(Lost(), 2.0f);
    ExpectTruncationsFail(r, [] { return std::make_unique<CRollingHazard>(); });
}

// In play the crusher pushes the hero out and crushes him against a wall.
class RollingRoom : public worldtest::PlayRoom {
protected:
    // Hands the boulder to the room and returns a plain pointer to it. It gets no speed, so only
    // the collision pass matters.
    CRollingHazard* AddBoulder() {
        auto r = std::make_unique<CRollingHazard>();
        r->SetRect(115, 100, 149, 134);  // at the hero's right
        r->SetPosition(115.0f, 100.0f);
        r->SetMoveAxis(AxisHorizontal);
        r->SetMoveRange(0, 600);
        r->SetDamageRate(32.0f);  // 1.0 a frame
        r->SetImageId(g->graphics->LoadImage("bigball.bmp"));
        g->frameTimer->SetFrameRate(32.0f);
        return Add(std::move(r));
    }
};

TEST_F(RollingRoom, PushesTheHeroOutAndHurtsPerSecond) {
    FloorUnder(100.0f);
    AddBoulder();
    hero->SetEnergy(100.0f);
    g->CollideHeroWithActors();
    // He is moved left by the overlap of 3, from 100 to 97.
    EXPECT_EQ(HeroRect().left, 97);  // right overlap 117 - 115 + 1
    EXPECT_FLOAT_EQ(hero->GetEnergy(), 99.0f);
}

TEST_F(RollingRoom, CrushesTheHeroAgainstAWall) {
    Wall(80, 90, 98, 140);  // one pixel left of where the push-out leaves him
    AddBoulder();
    // More than the 101 he loses, so the exact remainder can be compared.
    hero->SetEnergy(150.0f);
    g->CollideHeroWithActors();
    EXPECT_EQ(HeroRect().left, 97);
    EXPECT_FLOAT_EQ(hero->GetEnergy(), 49.0f);  // 100 for the crush, 1 for the contact
}

}  // namespace
