#include <gtest/gtest.h>

#include "ObjectFixture.h"
#include "actors/PlainActor.h"
#include "objects/TriggerCounter.h"

namespace {

using objtest::ObjectTest;

using TriggerCounterTest = ObjectTest;

TEST_F(TriggerCounterTest, FiresOnTheSixthTriggerOnly) {
    CTriggerCounter counter;
    PlainActor lever(TypeLever);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(counter.Trigger(&lever), n == 6 ? 1 : 0) << "trigger " << n;
    EXPECT_EQ(counter.GetCount(), 8);
}

TEST_F(TriggerCounterTest, SetupLinksPlacesAndLightsOneLampPerTrigger) {
    CTriggerCounter counter;
    ASSERT_EQ(counter.Setup(*gfx), 1);
    images.push_back(counter.GetImageId());
    EXPECT_TRUE(objtest::Same(counter.GetRect(), {459, 208, 510, 243}));
    ASSERT_EQ(counter.GetLinkRooms().GetCount(), 1);
    EXPECT_EQ(*counter.GetLinkRooms().Get(0), 1);
    EXPECT_EQ(*counter.GetLinkActors().Get(0), 12);
    EXPECT_EQ(counter.GetMenuIndex(), 0);

    // Its own lamp picture is replaced by a coded one to see the lamps.
    counter.SetImageId(MakeCoded(17, 18));
    Clear();
    ASSERT_EQ(counter.Update(*gfx, *snd, *timer), 1);
    EXPECT_EQ(Drawn().right, 0);  // no trigger, no lamp

    for (int i = 0; i < 7; ++i) counter.Trigger(nullptr);
    Clear();
    ASSERT_EQ(counter.Update(*gfx, *snd, *timer), 1);
    EXPECT_TRUE(objtest::Same(Drawn(), {459, 208, 510, 262})) << objtest::Show(Drawn());
    // The seventh lamp starts a third row.
    EXPECT_EQ(SourceAt(459, 244).x, 0);
    EXPECT_EQ(SourceAt(475, 261).y, 17);
    EXPECT_EQ(At(476, 244), 0);
    EXPECT_EQ(SourceAt(493, 208).x, 0);  // second lamp of the first row
}

TEST_F(TriggerCounterTest, RecordCarriesTheCountAndThePicture) {
    CTriggerCounter counter;
    ASSERT_EQ(counter.Setup(*gfx), 1);
    images.push_back(counter.GetImageId());
    for (int i = 0; i < 4; ++i) counter.Trigger(nullptr);
    ASSERT_TRUE(Write(counter));

    CTriggerCounter back;
    ASSERT_TRUE(Read(back));
    EXPECT_EQ(back.GetCount(), 4);
    EXPECT_NE(back.GetImageId(), -1);
    EXPECT_EQ(*back.GetLinkActors().Get(0), 12);
    EXPECT_TRUE(objtest::Same(back.GetRect(), {459, 208, 510, 243}));
    // Two more triggers fire it, as if the level had never been left.
    EXPECT_EQ(back.Trigger(nullptr), 0);
    EXPECT_EQ(back.Trigger(nullptr), 1);

    // Cut off before the count: the read fails.
    const auto bytes = Bytes("a.rec");
    PutBytes("a.rec", bytes, bytes.size() - 1);
    CTriggerCounter cut;
    EXPECT_FALSE(Read(cut));
}

}  // namespace
