/*
 * Checks a bridge that starts as an undrawn spot and, once triggered, moves to its laid position
 * and is drawn there. The tests follow that change through drawing and sound, the action chosen
 * from the menu, and a record written and read back. Being used and being laid are separate steps:
 * OnUsed deactivates the spot, and Trigger sets the placed flag and the new rectangle.
 */
#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "objects/Bridge.h"

namespace {

using objtest::ObjectTest;
using objtest::Same;

using BridgeTest = ObjectTest;

TEST_F(BridgeTest, InvisibleSpotUntilTriggeredThenLaidForGood) {
    CBridge bridge;
    bridge.SetSoundEnabled(1);
    EXPECT_TRUE(Same(bridge.GetRect(), {272, 412, 289, 429}));
    EXPECT_EQ(bridge.GetMenuIndex(), 3);
    ASSERT_EQ(bridge.LoadResources(*gfx, *snd), 1);
    sounds.push_back(bridge.GetSoundId());
    EXPECT_EQ(bridge.GetImageName(), "");

    bridge.SetImageId(MakeCoded(77, 8));
    ASSERT_EQ(bridge.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(Drawn().right, 0);

    // The base OnUsed only ends the spot; its own link lays the bridge.
    bridge.OnUsed();
    EXPECT_EQ(bridge.IsActive(), 0);
    EXPECT_EQ(bridge.IsPlaced(), 0);
    // Plays are compared with this count: the first update after laying adds one, and the second
    // must add none.
    const int wobbles = Plays("m_wobble.wav");
    EXPECT_EQ(bridge.Trigger(nullptr), 0);
    EXPECT_EQ(bridge.IsPlaced(), 1);
    EXPECT_TRUE(Same(bridge.GetRect(), {191, 438, 268, 446}));
    Clear();
    ASSERT_EQ(bridge.Update(*gfx, *snd, *timer), 1);
    EXPECT_TRUE(Same(Drawn(), {191, 438, 268, 446})) << objtest::Show(Drawn());
    EXPECT_EQ(Plays("m_wobble.wav"), wobbles + 1);
    ASSERT_EQ(bridge.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(Plays("m_wobble.wav"), wobbles + 1);
}

TEST_F(BridgeTest, MenuUsesTheItemOrShowsTheText) {
    CBridge bridge;
    EXPECT_EQ(bridge.Activate(), ActionNone);
    // Indexed by s + 1, so s = -1 reads the first entry and s = 0 expects ActionUseItem.
    const int expected[] = {ActionNone, ActionUseItem, ActionShowText, ActionNone};
    for (int s = -1; s < 3; ++s) {
        auto menu = Menu(3, s);
        // The bridge gets a raw pointer to a menu that dies with this pass, so each pass must set
        // a new one before Activate.
        bridge.SetMenu(menu.get());
        EXPECT_EQ(bridge.Activate(), expected[s + 1]) << s;
    }
}

TEST_F(BridgeTest, RecordCarriesThePlacedFlag) {
    CBridge bridge;
    bridge.SetSoundEnabled(1);
    bridge.AddLink(1, 22);
    bridge.AddRequiredItem("MetalBridge");
    // OnUsed is not called here, yet the copy must read back inactive as well as placed.
    bridge.Trigger(nullptr);
    ASSERT_TRUE(Write(bridge));

    CBridge back;
    back.SetSoundEnabled(1);
    ASSERT_TRUE(Read(back));
    sounds.push_back(back.GetSoundId());
    EXPECT_EQ(back.IsPlaced(), 1);
    EXPECT_EQ(back.IsActive(), 0);
    EXPECT_TRUE(Same(back.GetRect(), {191, 438, 268, 446}));
    EXPECT_NE(back.GetImageId(), -1);
    EXPECT_NE(back.GetSoundId(), -1);
    EXPECT_EQ(*back.GetLinkActors().Get(0), 22);
    EXPECT_EQ(*back.GetRequiredItems().Get(0), "MetalBridge");

    CBridge spot;
    ASSERT_TRUE(Write(spot));
    CBridge unplaced;
    ASSERT_TRUE(Read(unplaced, false));
    EXPECT_EQ(unplaced.IsPlaced(), 0);
    EXPECT_TRUE(Same(unplaced.GetRect(), {272, 412, 289, 429}));
}

}  // namespace
