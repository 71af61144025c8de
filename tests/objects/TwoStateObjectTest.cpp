/*
 * Checks an object whose picture holds two states side by side. Update shows the left half until
 * OnUsed makes the object inactive, and the right half afterwards. Activate asks for an item only
 * when menu entry 0 is selected, and reading a record loads the named picture with its colour key.
 */
#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "objects/TwoStateObject.h"

namespace {

using objtest::ObjectTest;

using TwoStateObjectTest = ObjectTest;

TEST_F(TwoStateObjectTest, OddPictureShowsItsHalvesBeforeAndAfterUse) {
    CTwoStateObject thing;
    thing.SetRect(200, 100, 301, 110);
    thing.SetImageId(MakeCoded(101, 10));
    thing.SetSoundId(Sound("m_wobble.wav"));
    thing.SetSoundEnabled(1);
    ASSERT_EQ(thing.Update(*gfx, *snd, *timer), 1);
    // The picture is 101 wide: 101 / 2 = 50 columns go to the left half and the remaining 51 to
    // the right, so no column is lost.
    EXPECT_TRUE(objtest::Same(thing.GetSourceRect(), {0, 0, 50, 10}));

    const int plays = Plays("m_wobble.wav");
    EXPECT_EQ(thing.OnUsed(), 0);
    EXPECT_EQ(thing.IsActive(), 0);
    Clear();
    ASSERT_EQ(thing.Update(*gfx, *snd, *timer), 1);
    EXPECT_TRUE(objtest::Same(thing.GetSourceRect(), {50, 0, 101, 10}));
    EXPECT_EQ(Plays("m_wobble.wav"), plays);  // the base's request is never played

    CTwoStateObject blind;
    // Without a picture there is nothing to draw, and Update reports 0.
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 0);
}

TEST_F(TwoStateObjectTest, OnlyTheFirstEntryUsesAnItem) {
    CTwoStateObject thing;
    EXPECT_EQ(thing.Activate(), ActionNone);
    for (int selected = -1; selected < 3; ++selected) {
        auto menu = Menu(3, selected);
        thing.SetMenu(menu.get());
        EXPECT_EQ(thing.Activate(), selected == 0 ? ActionUseItem : ActionNone) << selected;
    }
}

TEST_F(TwoStateObjectTest, RecordReadKeysThePictureOrFails) {
    CTwoStateObject thing;
    thing.SetImageName("l1_slight.png");
    ASSERT_TRUE(Write(thing));
    CTwoStateObject back;
    ASSERT_TRUE(Read(back));
    images.push_back(back.GetImageId());
    EXPECT_TRUE(gfx->FindImage(back.GetImageId())->IsKeyed());

    CTwoStateObject bare;
    // A record without a picture name can be written, but reading it back fails.
    ASSERT_TRUE(Write(bare));
    CTwoStateObject none;
    EXPECT_FALSE(Read(none));
}

}  // namespace
