/*
 * Checks an actor that trades or hands over an item: which action its menu choice gives, what
 * using it changes, and how its item name is stored. Activate only reports an action code, while
 * OnUsed switches the actor off and asks for the hand-over.
 */
#include <gtest/gtest.h>

#include <string>

#include "ObjectFixture.h"
#include "objects/ItemGiver.h"

namespace {

using objtest::ObjectTest;

using ItemGiverTest = ObjectTest;

// With a single entry, a required item decides between taking and using. With two, the entry alone
// decides. No selection, a third entry or no menu at all gives ActionNone.
TEST_F(ItemGiverTest, OneEntryAsksOrTradesTwoEntriesUseOrRead) {
    struct Case {
        int entries, selected;
        bool wantsItem;
        int expected;
    } const cases[] = {
        {1, 0, false, ActionTakeItem}, {1, 0, true, ActionUseItem},   {1, -1, false, ActionNone},
        {2, 0, false, ActionUseItem},  {2, 0, true, ActionUseItem},   {2, 1, false, ActionShowText},
        {2, 1, true, ActionShowText},  {3, 2, false, ActionNone},
    };
    for (const Case& c : cases) {
        CItemGiver giver;
        if (c.wantsItem) giver.AddRequiredItem("Coin");
        auto menu = Menu(c.entries, c.selected);
        giver.SetMenu(menu.get());
        EXPECT_EQ(giver.Activate(), c.expected) << c.entries << " entries, entry " << c.selected;
    }
    CItemGiver bare;
    EXPECT_EQ(bare.Activate(), ActionNone);
}

TEST_F(ItemGiverTest, UseEndsItAndAsksForTheHandOver) {
    CItemGiver giver;
    giver.SetOneShot(0);
    giver.SetSoundEnabled(1);
    giver.SetSoundId(Sound("m_wobble.wav"));
    giver.SetRect(50, 60, 70, 90);
    giver.SetImageId(MakeCoded(20, 30));
    EXPECT_EQ(giver.OnUsed(), ActionTakeItem);
    EXPECT_EQ(giver.IsActive(), 0);
    // Counted after OnUsed, so the one new play belongs to the Update that follows.
    const int plays = Plays("m_wobble.wav");
    ASSERT_EQ(giver.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(Plays("m_wobble.wav"), plays + 1);
    // The picture stays the same after use.
    EXPECT_TRUE(objtest::Same(Drawn(), {50, 60, 70, 90}));
    EXPECT_EQ(SourceAt(50, 60).x, 0);

    CItemGiver blind;
    // Having no picture is not an error here: the update still succeeds.
    EXPECT_EQ(blind.Update(*gfx, *snd, *timer), 1);
}

TEST_F(ItemGiverTest, RecordHoldsTheItemNameUpToItsLimit) {
    CItemGiver giver;
    const std::string longest(127, 'k');
    ASSERT_EQ(giver.SetItemName(longest), 1);
    EXPECT_EQ(giver.SetItemName(longest + "k"), 0);
    EXPECT_EQ(giver.GetItemName(), longest);
    ASSERT_TRUE(Write(giver));
    CItemGiver back;
    ASSERT_TRUE(Read(back));
    EXPECT_EQ(back.GetItemName(), longest);

    // A stored name one byte too long is refused.
    auto bytes = Bytes("a.rec");
    // The record ends with a two-byte length, low byte first, and then 127 characters, so the
    // length starts at n - 129. The extra character makes the data match the new length of 128;
    // without it the read could fail merely for running out of bytes.
    const std::size_t n = bytes.size();
    bytes[n - 129] = 128;  // the length's low byte
    bytes.push_back('k');
    PutBytes("a.rec", bytes, bytes.size());
    CItemGiver tooLong;
    EXPECT_FALSE(Read(tooLong));

    CItemGiver empty;
    ASSERT_TRUE(Write(empty));
    CItemGiver none;
    ASSERT_TRUE(Read(none));
    EXPECT_EQ(none.GetItemName(), "");
}

}  // namespace
