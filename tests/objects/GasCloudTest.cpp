// The level-4 gas cloud: its two gas areas and entry spot, the damage, the
// drifting puffs and its record.
#include <gtest/gtest.h>

#include <vector>

#include "ObjectFixture.h"
#include "objects/GasCloud.h"
#include "world/Hero.h"

namespace {

using objtest::ObjectTest;
using objtest::Same;

class GasCloudTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ASSERT_EQ(cloud.LoadResources(*gfx, *snd, 0), 1);
        images.push_back(cloud.GetImageId());
    }
    void HeroAt(int left, int top) {
        hero.SetRect(left, top, left + 17, top + 30);
        hero.SetPosition(static_cast<float>(left), static_cast<float>(top));
    }
    CGasCloud cloud;
    CHero hero;
};

TEST_F(GasCloudTest, LevelDefaults) {
    EXPECT_EQ(cloud.GetType(), TypeGasCloud);
    EXPECT_TRUE(Same(cloud.GetRect(), {510, 327, 629, 463}));
    EXPECT_EQ(cloud.GetMenuIndex(), 5);
    ASSERT_EQ(cloud.GetRequiredItems().GetCount(), 1);
    EXPECT_EQ(*cloud.GetRequiredItems().Get(0), "GasMask");
    EXPECT_EQ(cloud.GetImageName(), "l4_clouds.png");
    EXPECT_EQ(cloud.HasText(), 1);
    EXPECT_EQ(cloud.GetText(), "I should not go down without...");
    EXPECT_FLOAT_EQ(cloud.GetDamagePerSecond(), 10.0f);
    // Two puff cells side by side.
    EXPECT_EQ(gfx->GetImageWidth(cloud.GetImageId()), 2 * CGasCloud::kPuffWidth);
    EXPECT_EQ(gfx->GetImageHeight(cloud.GetImageId()), CGasCloud::kPuffHeight);
}

// The hero (17 x 30) must lie wholly inside one area; the edges count as inside.
TEST_F(GasCloudTest, GasAreaEdges) {
    struct Case {
        int left, top, inGas;
        const char* what;
    } const cases[] = {
        {510, 412, 1, "low area, top-left corner"},
        {544, 433, 1, "low area, bottom-right corner"},
        {509, 420, 0, "one pixel left of the low area"},
        {520, 411, 0, "one pixel above the low area"},
        {545, 420, 0, "straddling the border from the low side"},
        {550, 433, 0, "straddling the border between the areas"},
        {561, 378, 1, "high area, top-left corner"},
        {612, 433, 1, "high area, bottom-right corner"},
        {580, 377, 0, "one pixel above the high area"},
        {613, 400, 0, "one pixel right of the high area"},
        {600, 434, 0, "one pixel below the high area"},
        {530, 380, 0, "beside the high area, above the low one"},
    };
    for (const Case& c : cases) {
        HeroAt(c.left, c.top);
        EXPECT_EQ(cloud.IsHeroInGas(hero), c.inGas) << c.what;
    }
}

TEST_F(GasCloudTest, EntrySpotEdges) {
    struct Case {
        int left, top, atEntry;
        const char* what;
    } const cases[] = {
        {561, 331, 1, "right edge on the spot's left edge"},
        {560, 331, 0, "a pixel short on the left"},
        {595, 331, 1, "left edge on the spot's right edge"},
        {596, 331, 0, "a pixel past on the right"},
        {580, 361, 1, "top on the spot's bottom"},
        {580, 362, 0, "a pixel below"},
        {580, 297, 1, "bottom on the spot's top"},
        {580, 296, 0, "a pixel above"},
    };
    for (const Case& c : cases) {
        HeroAt(c.left, c.top);
        EXPECT_EQ(cloud.IsHeroAtEntry(hero), c.atEntry) << c.what;
    }
}

TEST_F(GasCloudTest, DamageIsTheFramesShareOfTheRateActiveOrNot) {
    timer->SetFrameRate(4.0f);
    hero.SetEnergy(100.0f);
    cloud.OnContact(&hero, timer);
    EXPECT_FLOAT_EQ(hero.GetEnergy(), 97.5f);
    cloud.OnContact(&hero, nullptr);
    CGasCloud other;
    cloud.OnContact(&other, timer);
    EXPECT_FLOAT_EQ(hero.GetEnergy(), 97.5f);
    EXPECT_EQ(cloud.OnUsed(), 0);
    EXPECT_EQ(cloud.IsActive(), 0);
    cloud.OnContact(&hero, timer);
    EXPECT_FLOAT_EQ(hero.GetEnergy(), 95.0f);
}

TEST_F(GasCloudTest, MenuEntriesAndTheMask) {
    EXPECT_EQ(cloud.Activate(), ActionNone);  // no menu yet
    auto menu = Menu(3, 0);
    cloud.SetMenu(menu.get());
    EXPECT_EQ(cloud.Activate(), ActionUseItem);
    menu->SelectNext();
    EXPECT_EQ(cloud.Activate(), ActionShowText);
    menu->SelectNext();
    EXPECT_EQ(cloud.Activate(), ActionNone);
    // Not one-shot either: the mask ends it for good, silently.
    cloud.SetOneShot(0);
    EXPECT_EQ(cloud.OnUsed(), 0);
    EXPECT_EQ(cloud.IsActive(), 0);
    cloud.SetMenu(nullptr);
}

// At half a second a frame every rate moves its puff by a whole amount.
TEST_F(GasCloudTest, PuffsTurnExactlyAtZeroAndTen) {
    timer->SetFrameRate(2.0f);
    std::vector<float> puff0, puff3;
    for (int frame = 1; frame <= 22; ++frame) {
        ASSERT_EQ(cloud.Update(*gfx, *snd, *timer), 1);
        puff0.push_back(cloud.GetPuffPhase(0));
        puff3.push_back(cloud.GetPuffPhase(3));
    }
    // Puff 0 (2 a second): up to 10 on frame 10, held there on 11, down to 0 on 21, up again after 22.
    EXPECT_FLOAT_EQ(puff0[9], 10.0f);
    EXPECT_EQ(puff0[10], 10.0f);
    EXPECT_FLOAT_EQ(puff0[11], 9.0f);
    EXPECT_FLOAT_EQ(puff0[20], 0.0f);
    EXPECT_EQ(puff0[21], 0.0f);
    EXPECT_EQ(cloud.IsPuffFalling(0), 0);
    // Puff 3 (8 a second): 4, 8, then 10, 6, 2, 0, 4: a swing every 2.5 seconds.
    EXPECT_EQ(std::vector<float>(puff3.begin(), puff3.begin() + 7),
              (std::vector<float>{4.0f, 8.0f, 10.0f, 6.0f, 2.0f, 0.0f, 4.0f}));
}

TEST_F(GasCloudTest, DrawsTheFivePuffsFromTheirCellsOnly) {
    cloud.SetImageId(MakeCoded(54, 20));
    timer->SetFrameRate(2.0f);
    Clear();
    ASSERT_EQ(cloud.Update(*gfx, *snd, *timer), 1);
    // Offsets after one frame: 1, 2 (2.5 cut), 2, 4, 3.
    struct Spot {
        int x, y, sourceX, sourceY;
    } const spots[] = {
        {562, 382, 0, 0},   // puff 0 moves right
        {605, 412, 35, 0},  // puff 1 moves down (left part is under puff 4)
        {527, 425, 27, 0},  // puff 2 moves right
        {574, 440, 0, 0},   // puff 3 moves right
        {573, 403, 27, 0},  // puff 4 moves down
    };
    for (const Spot& s : spots) {
        EXPECT_EQ(SourceAt(s.x, s.y).x, s.sourceX) << s.x << "," << s.y;
        EXPECT_EQ(SourceAt(s.x, s.y).y, s.sourceY) << s.x << "," << s.y;
    }
    EXPECT_TRUE(Same(Drawn(), {527, 382, 624, 460}));
    // Never the whole image, and no image at all fails the frame.
    cloud.SetImageId(-1);
    EXPECT_EQ(cloud.Update(*gfx, *snd, *timer), 0);
}

TEST_F(GasCloudTest, RecordRoundTripMidDrift) {
    timer->SetFrameRate(2.0f);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(cloud.Update(*gfx, *snd, *timer), 1);
    cloud.SetDamagePerSecond(7.5f);
    cloud.OnUsed();
    ASSERT_TRUE(Write(cloud));

    CGasCloud back;
    ASSERT_TRUE(Read(back));
    images.push_back(back.GetImageId());
    EXPECT_FLOAT_EQ(back.GetDamagePerSecond(), 7.5f);
    EXPECT_EQ(back.IsActive(), 0);
    EXPECT_TRUE(Same(back.GetRect(), cloud.GetRect()));
    EXPECT_EQ(back.GetMenuIndex(), 5);
    ASSERT_EQ(back.GetRequiredItems().GetCount(), 1);  // restoring adds no second mask
    EXPECT_EQ(*back.GetRequiredItems().Get(0), "GasMask");
    EXPECT_NE(back.GetImageId(), -1);
    for (int p = 0; p < CGasCloud::kPuffs; ++p) EXPECT_EQ(back.GetPuffPhase(p), 0.0f) << p;

    // A record cut inside its rate fails.
    const std::vector<uint8_t> bytes = Bytes("a.rec");
    PutBytes("a.rec", bytes, bytes.size() - 2);
    CGasCloud cut;
    EXPECT_FALSE(Read(cut, false));
}

}  // namespace
