/*
 * Checks that a mine hurts the hero a single time, swaps its rectangle for a 51 x 51 blast and
 * plays sixteen cells before it disappears. OnContact deals the damage and starts the explosion,
 * and each Update then advances and draws it. The explosion sheet must be loaded before that, by
 * LoadResources or by reading a record, or Update returns 0. The room test repeats the contact in
 * play.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HazardFixture.h"
#include "objects/Mine.h"
#include "world/PlayRoom.h"

namespace {

using objtest::HazardTest;

class MineTest : public HazardTest {
protected:
    // Pixels of the blast that differ from cell c of the 4 x 4 sheet, keyed.
    int CellMismatches(const CMine& m, int c) const {
        const CImageSurface* sheet = gfx->FindImage(m.GetExplosionSheet());
        const plat::Surface16* pixels = sheet->GetSurface();
        const RECT r = m.GetRect();
        int wrong = 0;
        for (int y = 0; y < 51; ++y)
            for (int x = 0; x < 51; ++x) {
                // Cells run left to right, then down: cell 6 is column 2 of row 1, so its corner
                // is at (102, 51).
                const uint16_t v = pixels->Pixel(51 * (c % 4) + x, 51 * (c / 4) + y);
                const uint16_t drawn = At(r.left + x, r.top + y);
                // Key-coloured pixels are not drawn, so the screen must still hold 0 there.
                // Without a Clear before the frame, leftovers would count as mismatches.
                if (drawn != (v == sheet->GetColorKey() ? 0 : v)) ++wrong;
            }
        return wrong;
    }
};

TEST_F(MineTest, GoesOffOnceWithABlastCentredOnItsBottom) {
    struct Case {
        RECT before;
        RECT after;
    };
    // The bottom edge stays and the top becomes 210 - 51 = 159. The left edge moves out by half
    // the difference in width, truncated: 31 / 2 gives 15, so 100 becomes 85.
    const Case cases[] = {
        {{100, 200, 120, 210}, {85, 159, 136, 210}},  // (51 - 20) / 2 = 15
        {{100, 200, 161, 210}, {105, 159, 156, 210}},  // (51 - 61) / 2 = -5: narrowed around its centre
        {{100, 200, 151, 210}, {100, 159, 151, 210}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(objtest::Show(k.before));
        CMine m;
        m.SetRect(k.before.left, k.before.top, k.before.right, k.before.bottom);
        m.SetDamageRate(40.0f);
        hero.SetEnergy(100.0f);
        m.OnContact(&hero, timer);
        EXPECT_FLOAT_EQ(Lost(), 40.0f);  // once, not per second
        EXPECT_TRUE(objtest::Same(m.GetRect(), k.after)) << objtest::Show(m.GetRect());
        EXPECT_EQ(m.IsActive(), 0);
        EXPECT_EQ(m.IsExploding(), 1);
        // The mine is still exploding here, and contact itself must refuse to hurt again.
        m.OnContact(&hero, timer);
        EXPECT_FLOAT_EQ(Lost(), 40.0f);
    }
}

TEST_F(MineTest, ExplosionRunsSixteenCellsInOnePointSixSeconds) {
    CMine m;
    m.SetRect(100, 200, 151, 210);
    m.SetImageId(MakeCoded(17, 10));
    m.SetSoundEnabled(1);
    ASSERT_EQ(m.LoadResources(*gfx, *snd), 1);
    EXPECT_EQ(m.GetSoundName(), "explosion1.wav");
    images.push_back(m.GetExplosionSheet());
    sounds.push_back(m.GetSoundId());

    // Armed: the picture into (left - 5, top - 2, left + 12, bottom).
    Clear();
    ASSERT_TRUE(Frames(m, 1));
    EXPECT_TRUE(objtest::Same(Drawn(), {95, 198, 112, 210})) << objtest::Show(Drawn());

    const int bangs = Calls("play", "explosion1.wav");
    m.OnContact(&hero, timer);
    for (int i = 1; i <= 48; ++i) {  // progress 0.3125 a frame: cell 15 in frame 48
        Clear();
        ASSERT_TRUE(Frames(m, 1));
        ASSERT_EQ(m.IsExploding(), 1) << "frame " << i;
        // Truncation picks the cell: frame 3 gives 0.9375 and cell 0, frame 4 gives 1.25 and cell
        // 1. The step is 5/16, exact in binary, so adding it up frame by frame matches this
        // product.
        const int c = static_cast<int>(0.3125f * static_cast<float>(i));
        EXPECT_EQ(CellMismatches(m, c), 0) << "frame " << i << " cell " << c;
    }
    EXPECT_EQ(Calls("play", "explosion1.wav"), bangs + 1);  // once, at full volume
    Clear();
    ASSERT_TRUE(Frames(m, 1));  // 15.3125 > 15: gone
    EXPECT_EQ(m.IsExploding(), 0);
    EXPECT_TRUE(objtest::Same(Drawn(), {}));
    ASSERT_TRUE(Frames(m, 3));
    EXPECT_TRUE(objtest::Same(Drawn(), {}));
}

TEST_F(MineTest, SilentMineLoadsNoBangAndRecordKeepsTheArmedFlag) {
    CMine m;
    m.SetImageName("bigball.bmp");
    m.SetActive(0);
    m.SetDamageRate(12.0f);
    ASSERT_TRUE(Write(m));
    CMine back;
    ASSERT_TRUE(Read(back));
    images.push_back(back.GetImageId());
    EXPECT_NE(back.GetExplosionSheet(), -1);
    EXPECT_TRUE(gfx->FindImage(back.GetImageId())->IsKeyed());
    EXPECT_TRUE(gfx->FindImage(back.GetExplosionSheet())->IsKeyed());
    // Sound was not enabled, so the read loads the sheet but no bang.
    EXPECT_EQ(back.GetSoundId(), -1);
    EXPECT_EQ(back.IsActive(), 0);
    EXPECT_FLOAT_EQ(back.GetDamageRate(), 12.0f);
    back.ReleaseImages(*gfx);
    EXPECT_EQ(back.GetExplosionSheet(), -1);
    EXPECT_EQ(back.Update(*gfx, *snd, *timer), 1);  // gone: nothing to draw
    ExpectTruncationsFail(m, [] { return std::make_unique<CMine>(); });

    CMine exploding;
    exploding.SetRect(0, 0, 51, 51);
    exploding.OnContact(&hero, timer);
    EXPECT_EQ(exploding.Update(*gfx, *snd, *timer), 0);  // no sheet
}

// In play the contact pass skips a mine that went off.
class MineRoom : public worldtest::PlayRoom {};

TEST_F(MineRoom, HurtsExactlyOnce) {
    FloorUnder(100.0f);
    auto mine = std::make_unique<CMine>();
    mine->SetRect(105, 120, 125, 131);
    mine->SetDamageRate(30.0f);
    mine->SetImageId(g->graphics->LoadImage("bigball.bmp"));
    ASSERT_EQ(mine->LoadResources(*g->graphics, *g->sound), 1);
    CMine* m = Add(std::move(mine));
    hero->SetEnergy(100.0f);
    // Long enough for the contact and the whole explosion, so a second hit during the blast would
    // show as energy below 70.
    Frames(60);
    EXPECT_FLOAT_EQ(hero->GetEnergy(), 70.0f);
    EXPECT_EQ(m->IsActive(), 0);
    EXPECT_EQ(m->IsExploding(), 0);
}

}  // namespace
