// A level file put together byte by byte from the record layouts alone, not
// with the game's record writers: a record that reads more or less than its
// layout holds takes the next record's bytes, and the actor after it is no
// longer itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "PlayRoom.h"
#include "objects/DripHazard.h"
#include "objects/PickupItem.h"
#include "objects/SlidingDoor.h"
#include "objects/SwingGate.h"

namespace worldtest {
namespace {

class Bytes {
public:
    Bytes& U16(int value) {
        data.push_back(static_cast<char>(value & 0xFF));
        data.push_back(static_cast<char>((value >> 8) & 0xFF));
        return *this;
    }
    Bytes& F32(float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& Str(const std::string& text) {
        U16(static_cast<int>(text.size()));
        data += text;
        return *this;
    }
    // The actor record's head: tag, left, right, top, bottom, image, axis,
    // hidden, two sounds.
    Bytes& Head(int type, int left, int top, int right, int bottom, const std::string& image, int axis = 0) {
        return U16(type).U16(left).U16(right).U16(top).U16(bottom).Str(image).U16(axis).U16(0).Str("").Str("");
    }
    // The usable object's part: no links, no required items, active, not
    // one-shot, no menu, no picture, no text.
    Bytes& Usable(int active) { return U16(0).U16(0).U16(active).U16(0).U16(0).U16(0).U16(0); }
    // A pick-up item named `name` after the head.
    Bytes& Item(const std::string& name, int left) {
        Head(TypePickupItem, left, 400, left + 20, 420, "loading.jpg");
        return U16(0).U16(0).U16(0).Str(name).Str("A thing.").U16(0).U16(0).U16(0).U16(0);
    }
    std::string data;
};

using LevelFromTables = PlayRoom;

TEST_F(LevelFromTables, EachRecordIsFollowedByTheActorAfterIt) {
    Bytes level;
    level.U16(0).U16(40).U16(50).U16(0);  // reserved, hero start, no menus
    level.U16(1).Str("loading.jpg").U16(0).U16(6);
    // The sliding door: opened.
    level.Head(TypeSlidingDoor, 200, 100, 216, 160, "loading.jpg").Usable(1).U16(0);
    level.Item("After the door", 10);
    // The swing gate: start, end and current direction.
    level.Head(TypeSwingGate, 300, 100, 310, 160, "loading.jpg").U16(1).U16(2).U16(1);
    level.Item("After the gate", 40);
    // The drip: damage rate, active; direction, range, paused, pause length,
    // pause timer, speed, pause at ends.
    level.Head(TypeDripHazard, 400, 60, 414, 78, "loading.jpg", AxisVertical).F32(5.0f).U16(1);
    level.U16(1).U16(60).U16(300).U16(0).F32(1.5f).F32(0.0f).F32(150.0f).U16(1);
    level.Item("After the drip", 70);
    ASSERT_TRUE(harness::WriteFile(g->LevelFilePath(7), level.data));

    ::testing::internal::CaptureStderr();
    const int loaded = g->LoadLevel(7, 0);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(loaded, 1) << errors;
    ASSERT_EQ(g->roomCount, 1);
    ASSERT_EQ(g->roomActors[0].GetCount(), 6);

    auto* door = dynamic_cast<CSlidingDoor*>(g->GetActor(0, 0));
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->IsOpened(), 0);
    EXPECT_EQ(door->IsActive(), 1);
    EXPECT_EQ(door->IsSliding(), 0);
    EXPECT_EQ(door->GetRect().bottom, 160);

    auto* gate = dynamic_cast<CSwingGate*>(g->GetActor(0, 2));
    ASSERT_NE(gate, nullptr);
    int start = 0, end = 0;
    gate->GetDirections(&start, &end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 2);
    EXPECT_EQ(gate->GetCurrentDir(), 1);
    EXPECT_EQ(gate->IsSwinging(), 0);

    auto* drip = dynamic_cast<CDripHazard*>(g->GetActor(0, 4));
    ASSERT_NE(drip, nullptr);
    EXPECT_EQ(drip->GetDamageRate(), 5.0f);
    EXPECT_EQ(drip->GetMoveMin(), 60);
    EXPECT_EQ(drip->GetMoveMax(), 300);
    EXPECT_EQ(drip->GetSpeed(), 150.0f);
    EXPECT_EQ(drip->GetPauseLength(), 1.5f);
    EXPECT_EQ(drip->GetPauseAtEnds(), 1);
    EXPECT_EQ(drip->GetRect().top, 60);

    const char* const names[] = {"After the door", "After the gate", "After the drip"};
    for (int i = 0; i < 3; ++i) {
        CPickupItem* item = CPickupItem::FromActor(g->GetActor(0, 2 * i + 1));
        ASSERT_NE(item, nullptr) << names[i];
        EXPECT_EQ(item->GetName(), names[i]);
        EXPECT_EQ(item->GetDescription(), "A thing.");
        EXPECT_EQ(item->GetRect().left, 10 + 30 * i);
    }
    // It plays.
    g->state = StatePlay;
    g->enteringEffectOn = 0;
    Frames(3);
}

}  // namespace
}  // namespace worldtest
