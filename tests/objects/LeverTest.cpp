/*
 * Checks a lever's switching rules, sounds, drawn cells and record. Activate switches it on and
 * returns the action for its links, and Trigger with the hero switches a lever that is not
 * one-shot off again. The sound and the cell for a change are looked for after the next Update, so
 * the play counts are taken before it and compared after it.
 */
#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "actors/PlainActor.h"
#include "objects/Lever.h"
#include "world/Hero.h"

namespace {

using objtest::ObjectTest;

class LeverTest : public ObjectTest {
protected:
    // A lever of width 10 over a coded picture of 30 x 20, with two sounds.
    void Build(CLever& lever, int oneShot, int menuNumber, CActionMenu* menu) {
        // Width 10 over a picture of 30 gives three cells. The drawing test depends on this, with
        // off at source x 0 and on at source x 20.
        lever.SetRect(100, 100, 110, 120);
        lever.SetImageId(MakeCoded(30, 20));
        lever.SetSoundId(Sound("m_wobble.wav"));
        lever.SetSound2Id(Sound("explosion1.wav"));
        lever.SetSoundEnabled(1);
        lever.SetOneShot(oneShot);
        lever.SetMenuIndex(static_cast<int16_t>(menuNumber));
        lever.SetMenu(menu);
    }
    int Update(CLever& lever) {
        // Clearing first makes Drawn and SourceAt report this update alone.
        Clear();
        return lever.Update(*gfx, *snd, *timer);
    }
    CHero hero;
};

TEST_F(LeverTest, MenuLeverActsOnlyOnItsFirstEntry) {
    auto second = Menu(2, 1);
    CLever lever;
    Build(lever, 1, 1, second.get());
    // The refused activation leaves even a one-shot lever active, so it can still be used once the
    // menu fits.
    EXPECT_EQ(lever.Activate(), ActionNone);
    EXPECT_EQ(lever.IsOn(), 0);
    EXPECT_EQ(lever.IsActive(), 1);

    auto first = Menu(2, 0);
    lever.SetMenu(first.get());
    EXPECT_EQ(lever.Activate(), ActionTriggerLinks);
    EXPECT_EQ(lever.IsOn(), 1);
    EXPECT_EQ(lever.IsActive(), 0);  // one-shot

    // A menu number the level has no menu for selects nothing.
    CLever orphan;
    Build(orphan, 0, 4, nullptr);
    EXPECT_EQ(orphan.Activate(), ActionNone);
}

TEST_F(LeverTest, OneShotTouchLeverSwitchesOnceAndStaysOn) {
    CLever lever;
    Build(lever, 1, 0, nullptr);
    const int wobble = Plays("m_wobble.wav");
    EXPECT_EQ(lever.Activate(), ActionTriggerLinks);
    EXPECT_EQ(lever.IsActive(), 0);
    ASSERT_EQ(Update(lever), 1);
    // The first sound belongs to switching on, the second one to switching off.
    EXPECT_EQ(Plays("m_wobble.wav"), wobble + 1);
    // Stepping off: a one-shot lever is not switched back.
    const int clack = Plays("explosion1.wav");
    EXPECT_EQ(lever.Trigger(&hero), 0);
    EXPECT_EQ(lever.IsOn(), 1);
    ASSERT_EQ(Update(lever), 1);
    EXPECT_EQ(Plays("explosion1.wav"), clack);
}

TEST_F(LeverTest, SpringLeverGoesOffOnlyWhenTheHeroLeaves) {
    CLever lever;
    Build(lever, 0, 0, nullptr);
    EXPECT_EQ(lever.Activate(), ActionTriggerLinks);
    EXPECT_EQ(lever.IsActive(), 1);
    ASSERT_EQ(Update(lever), 1);

    // A linked object's trigger never moves it.
    PlainActor other(TypeSlidingDoor);
    EXPECT_EQ(lever.Trigger(&other), 0);
    EXPECT_EQ(lever.Trigger(nullptr), 0);
    EXPECT_EQ(lever.IsOn(), 1);

    const int clack = Plays("explosion1.wav");
    EXPECT_EQ(lever.Trigger(&hero), 0);
    EXPECT_EQ(lever.IsOn(), 0);
    ASSERT_EQ(Update(lever), 1);
    EXPECT_EQ(Plays("explosion1.wav"), clack + 1);
    // Off already: a second leave changes nothing.
    EXPECT_EQ(lever.Trigger(&hero), 0);
    ASSERT_EQ(Update(lever), 1);
    EXPECT_EQ(Plays("explosion1.wav"), clack + 1);
}

TEST_F(LeverTest, ShowsItsFirstCellOffAndItsLastOn) {
    CLever lever;
    Build(lever, 0, 0, nullptr);
    ASSERT_EQ(Update(lever), 1);
    EXPECT_TRUE(objtest::Same(Drawn(), {100, 100, 110, 120})) << objtest::Show(Drawn());
    EXPECT_EQ(SourceAt(100, 101).x, 0);
    EXPECT_EQ(SourceAt(109, 101).x, 9);
    EXPECT_TRUE(objtest::Same(lever.GetSourceRect(), {0, 0, 10, 20}));

    lever.Activate();
    ASSERT_EQ(Update(lever), 1);
    // The last cell starts at 30 - 10 = 20, so screen x 109, nine pixels in, shows source x 29.
    EXPECT_EQ(SourceAt(100, 101).x, 20);
    EXPECT_EQ(SourceAt(109, 119).x, 29);
    EXPECT_TRUE(objtest::Same(lever.GetSourceRect(), {20, 0, 30, 20}));

    CLever blind;
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);
}

TEST_F(LeverTest, RecordKeepsTheSwitchAndNeedsAPicture) {
    CLever lever;
    lever.SetRect(10, 10, 20, 40);
    lever.SetImageName("l1_slight.png");
    lever.SetOneShot(0);
    lever.Activate();
    ASSERT_TRUE(Write(lever));

    CLever back;
    ASSERT_TRUE(Read(back));
    EXPECT_EQ(back.IsOn(), 1);
    EXPECT_EQ(back.IsOneShot(), 0);
    // This has to stop the test on failure, because the id is used below to find an image whose
    // pointer is dereferenced.
    ASSERT_NE(back.GetImageId(), -1);
    images.push_back(back.GetImageId());
    EXPECT_TRUE(gfx->FindImage(back.GetImageId())->IsKeyed());

    CLever bare;
    ASSERT_TRUE(Write(bare));
    CLever noPicture;
    EXPECT_FALSE(Read(noPicture));
    CLever namesOnly;
    // The same record reads when the second argument is false, so the failure above comes from the
    // missing picture and not from the stored data.
    EXPECT_TRUE(Read(namesOnly, false));
}

}  // namespace
