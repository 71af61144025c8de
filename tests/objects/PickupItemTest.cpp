/*
 * Checks how a pickup item fits its picture into a slot, how it is told apart from other actors,
 * and how its record is written and read. The record tests write an item with Serialize and read
 * it into a fresh one through ReadItem, which handles the tag as a loader would. From there they
 * vary one thing at a time: the close-up flag, the length of the file and the length of the name.
 * No engine is passed to Serialize, so image names come back while image ids stay -1.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/RecordFixture.h"
#include "objects/PickupItem.h"
#include "objects/Rope.h"

namespace {

// One call of FitRect: the slot, the picture's size in pixels and the rectangle it should be drawn
// to.
struct FitCase {
    RECT bounds;
    int width, height;
    RECT expected;
};

// The picture keeps its aspect; the offset uses the filled side's length,
// also in a rectangle that is not square.
TEST(PickupItemFit, CentresAcrossTheNarrowerSide) {
    const FitCase cases[] = {
        {{100, 100, 145, 145}, 40, 20, {100, 111, 145, 133}},  // 45 x 0.5 = 22.5 -> 22, (45 - 22) / 2 = 11
        {{100, 100, 145, 145}, 24, 24, {100, 100, 145, 145}},  // square fills the slot
        {{100, 100, 145, 145}, 20, 40, {111, 100, 133, 145}},
        {{0, 0, 60, 30}, 40, 20, {0, 15, 60, 45}},             // (60 - 30) / 2 from the top, not centred
        {{10, 10, 55, 55}, 3, 1, {10, 25, 55, 40}},            // 45 x 1/3 = 15, (45 - 15) / 2 = 15
    };
    // The edges are compared one by one, so a failure names the edge that is off; the picture's
    // size in the message identifies the case.
    for (const FitCase& c : cases) {
        const RECT r = CPickupItem::FitRect(c.bounds, c.width, c.height);
        EXPECT_EQ(r.left, c.expected.left) << c.width << "x" << c.height;
        EXPECT_EQ(r.top, c.expected.top) << c.width << "x" << c.height;
        EXPECT_EQ(r.right, c.expected.right) << c.width << "x" << c.height;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.width << "x" << c.height;
    }
}

// FromActor doubles as the type test: it hands back the same pointer for an item and null for
// another actor or for null, so callers need no null check before it.
TEST(PickupItemCast, OnlyPickupItemsAreItems) {
    CPickupItem item;
    CRope rope;
    EXPECT_EQ(CPickupItem::FromActor(&item), &item);
    EXPECT_EQ(CPickupItem::FromActor(&rope), nullptr);
    EXPECT_EQ(CPickupItem::FromActor(nullptr), nullptr);
    EXPECT_EQ(item.GetType(), TypePickupItem);
    EXPECT_EQ(item.GetMoveAxis(), AxisNone);
    EXPECT_EQ(item.GetCloseUpImage(), -1);
}

class PickupItemRecord : public RecordTest {
protected:
    // Reads the file as the loader does: the tag first, then the record.
    bool ReadItem(const std::string& name, CPickupItem& item) {
        // Serialize expects the stream to stand just behind the tag. A file with another tag is
        // refused before any field of the item is touched.
        return ReadFile(name, [&](CRecordFile& in) {
            uint16_t tag = 0;
            return in.ReadU16(tag) && tag == TypePickupItem && item.Serialize(in, 0, nullptr, nullptr) == 1;
        });
    }
};

TEST_F(PickupItemRecord, WritesAndReadsEveryField) {
    CPickupItem item;
    item.SetRect(10, 20, 30, 44);
    item.SetImageName("lv_milk.png");
    item.SetDirection(1);
    item.SetMoveRange(5, 300);
    // 63 characters is the longest name the setter takes; 64 is refused further down. The round
    // trip therefore also covers a full name field.
    const std::string longName(63, 'n');
    ASSERT_EQ(item.SetName(longName), 1);
    ASSERT_EQ(item.SetDescription("A folding metal bridge."), 1);
    ASSERT_EQ(item.SetCloseUpImageName("closeup.jpg"), 1);
    // The close-up name is stored only when this flag is set, so without it the name checked below
    // would be lost.
    item.SetHasCloseUp(1);
    item.SetCombinable(1);
    item.SetKeptAfterUse(1);
    item.SetCollected();
    ASSERT_TRUE(WriteFile("item", [&](CRecordFile& out) { return item.Serialize(out, 1, nullptr, nullptr) == 1; }));

    CPickupItem back;
    ASSERT_TRUE(ReadItem("item", back));
    EXPECT_EQ(back.GetName(), longName);
    EXPECT_EQ(back.GetDescription(), "A folding metal bridge.");
    EXPECT_EQ(back.GetImageName(), "lv_milk.png");
    EXPECT_EQ(back.GetCloseUpImageName(), "closeup.jpg");
    EXPECT_EQ(back.HasCloseUp(), 1);
    EXPECT_EQ(back.IsCombinable(), 1);
    EXPECT_EQ(back.IsKeptAfterUse(), 1);
    EXPECT_EQ(back.IsCollected(), 1);
    EXPECT_EQ(back.GetDirection(), 1);
    EXPECT_EQ(back.GetMoveMin(), 5);
    EXPECT_EQ(back.GetMoveMax(), 300);
    EXPECT_EQ(back.GetRect().bottom, 44);
    // Read without a graphics engine: names only, no pictures.
    EXPECT_EQ(back.GetImageId(), -1);
    EXPECT_EQ(back.GetCloseUpImage(), -1);
}

TEST_F(PickupItemRecord, CloseUpFlagWithoutNameGivesNoPicture) {
    CPickupItem item;
    item.SetName("Key");
    item.SetHasCloseUp(1);
    ASSERT_TRUE(WriteFile("item", [&](CRecordFile& out) { return item.Serialize(out, 1, nullptr, nullptr) == 1; }));
    // Kept for comparison with the record without the flag. Both items have the same name and
    // differ in nothing else that is written.
    const std::size_t size = Bytes("item").size();
    CPickupItem back;
    ASSERT_TRUE(ReadItem("item", back));
    EXPECT_EQ(back.HasCloseUp(), 1);
    EXPECT_EQ(back.GetCloseUpImageName(), "");
    EXPECT_EQ(back.GetCloseUpImage(), -1);

    // Without the flag the record ends before the close-up name.
    CPickupItem plain;
    plain.SetName("Key");
    ASSERT_TRUE(WriteFile("plain", [&](CRecordFile& out) { return plain.Serialize(out, 1, nullptr, nullptr) == 1; }));
    // An empty name still takes two bytes, so the records differ by exactly 2 when the close-up
    // name is left out.
    EXPECT_EQ(Bytes("plain").size(), size - 2);
}

TEST_F(PickupItemRecord, EveryCutOfTheRecordFailsToRead) {
    CPickupItem item;
    item.SetImageName("lv_key.png");
    item.SetName("Key");
    item.SetDescription("Opens a door.");
    // With the flag set the close-up name is the end of the record, so the last cuts fall inside a
    // string and not between fields.
    item.SetHasCloseUp(1);
    item.SetCloseUpImageName("key_big.png");
    ASSERT_TRUE(WriteFile("item", [&](CRecordFile& out) { return item.Serialize(out, 1, nullptr, nullptr) == 1; }));
    const std::vector<uint8_t> bytes = Bytes("item");
    // Starts at 2 so that the tag is whole and the failure has to come from Serialize. The full
    // length is left out, as that one would read.
    for (std::size_t cut = 2; cut < bytes.size(); ++cut) {
        PutBytes("cut", bytes, cut);
        CPickupItem back;
        EXPECT_FALSE(ReadItem("cut", back)) << "cut at " << cut;
    }
}

// Names beyond their fields' limits are refused, on reading and in code.
TEST_F(PickupItemRecord, OverlongNameIsRefused) {
    CPickupItem item;
    EXPECT_EQ(item.SetName(std::string(64, 'x')), 0);
    EXPECT_EQ(item.SetDescription(std::string(256, 'x')), 0);
    // Both lengths go through the same hand-written layout. That 63 reads shows the layout is
    // right, so the failure at 64 comes from the length alone.
    for (const std::size_t length : {std::size_t{63}, std::size_t{64}}) {
        ASSERT_TRUE(WriteFile("item", [&](CRecordFile& out) {
            CPickupItem head;  // its actor record, then the extension by hand
            head.SetRect(1, 2, 3, 4);
            // The setter refuses 64 characters, so an item could not write such a record itself.
            // The qualified call writes just the base part, and the fields after it must follow
            // the order in which the item reads them.
            return head.CActor::Serialize(out, 1, nullptr, nullptr) && out.WriteU16(0) && out.WriteU16(0) &&
                   out.WriteU16(0) && out.WriteString(std::string(length, 'x')) && out.WriteString("") &&
                   out.WriteU16(0) && out.WriteU16(0) && out.WriteU16(0) && out.WriteU16(0);
        }));
        CPickupItem back;
        EXPECT_EQ(ReadItem("item", back), length == 63) << length;
    }
}

}  // namespace
