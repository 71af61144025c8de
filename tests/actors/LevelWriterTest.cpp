/*
 * Builds a small level in memory, writes it and reads the file back by hand to pin down its order:
 * a header with the hero's start and the menu count, the menus, the room count, then for each room
 * its background, walls and actors. The reads must follow that order exactly, as each one starts
 * where the last ended.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PlainActor.h"
#include "support/RecordFixture.h"
#include "actors/UsableActor.h"
#include "tools/LevelWriter.h"

namespace {

using LevelWriterTest = RecordTest;

// Reads the file back field by field in the level file's order.
TEST_F(LevelWriterTest, FileReadsBackRecordByRecord) {
    CLevelWriter level;
    level.SetHeroStart(40, 400);
    CActionMenu& first = level.AddMenu();
    first.AddItem("Use item", MenuItemEnabled);
    first.AddItem("Read", MenuItemEnabled);
    level.AddMenu().AddItem("Pull", MenuItemEnabled);
    EXPECT_EQ(level.GetMenuCount(), 2);

    ASSERT_EQ(level.AddRoom("room1.jpg"), 0);
    ASSERT_EQ(level.AddRoom("room2.jpg"), 1);
    EXPECT_EQ(level.AddWall(0, RECT{10, 20, 50, 60}), 1);
    EXPECT_EQ(level.AddWall(0, RECT{0, 450, 640, 480}), 1);
    // There is no room 7, so the wall is refused; the count of two read back below confirms it.
    EXPECT_EQ(level.AddWall(7, RECT{}), 0);

    auto wall = std::make_unique<PlainActor>(TypeWall);
    wall->SetRect(100, 100, 120, 140);
    // The level takes over the actor. The results run 1, 2 as the room fills, while GetActor
    // counts from 0, so index 2 is already past the end.
    EXPECT_EQ(level.AddActor(1, std::move(wall)), 1);
    auto sign = std::make_unique<CUsableActor>();
    sign->SetRect(200, 300, 230, 340);
    sign->SetImageName("sign.png");
    sign->SetMenuIndex(1);
    sign->SetHasText(1);
    sign->SetText("Welcome.");
    sign->AddLink(2, 1);
    EXPECT_EQ(level.AddActor(1, std::move(sign)), 2);
    EXPECT_NE(level.GetActor(1, 1), nullptr);
    EXPECT_EQ(level.GetActor(1, 2), nullptr);

    ASSERT_EQ(level.WriteFile(Path("level1.lvl")), 1);

    plat::File file;
    ASSERT_TRUE(file.OpenRead(Path("level1.lvl")));
    CRecordFile in(file);
    // Starts at 9 so that the 0 expected below has to come from the file.
    uint16_t reserved = 9, x = 0, y = 0, menus = 0, rooms = 0;
    ASSERT_TRUE(in.ReadU16(reserved) && in.ReadU16(x) && in.ReadU16(y) && in.ReadU16(menus));
    EXPECT_EQ(reserved, 0);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 400);
    ASSERT_EQ(menus, 2);
    CActionMenu menu1, menu2;
    ASSERT_EQ(menu1.Serialize(in, 0), 1);
    ASSERT_EQ(menu2.Serialize(in, 0), 1);
    EXPECT_EQ(menu1.GetItemCount(), 2);
    EXPECT_EQ(menu2.GetItem(0)->GetText(), "Pull");

    ASSERT_TRUE(in.ReadU16(rooms));
    ASSERT_EQ(rooms, 2);

    std::string background;
    uint16_t walls = 0, actors = 0;
    ASSERT_TRUE(in.ReadName(background, 255) && in.ReadU16(walls));
    EXPECT_EQ(background, "room1.jpg");
    ASSERT_EQ(walls, 2);
    RECT r{};
    ASSERT_TRUE(in.ReadRect(r));  // stored left, right, top, bottom
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 50);
    EXPECT_EQ(r.bottom, 60);
    ASSERT_TRUE(in.ReadRect(r));
    ASSERT_TRUE(in.ReadU16(actors));
    EXPECT_EQ(actors, 0);

    // Emptied so that the first room's name cannot pass for the second's.
    background.clear();
    ASSERT_TRUE(in.ReadName(background, 255) && in.ReadU16(walls) && in.ReadU16(actors));
    EXPECT_EQ(background, "room2.jpg");
    EXPECT_EQ(walls, 0);
    ASSERT_EQ(actors, 2);

    uint16_t tag = 0;
    // The tag tells which class to read, so it is taken from the file before that object's
    // Serialize is called.
    ASSERT_TRUE(in.ReadU16(tag));
    EXPECT_EQ(tag, TypeWall);
    PlainActor readWall;
    ASSERT_EQ(readWall.Serialize(in, 0, nullptr, nullptr), 1);
    EXPECT_EQ(readWall.GetRect().bottom, 140);

    ASSERT_TRUE(in.ReadU16(tag));
    EXPECT_EQ(tag, TypeUsableActor);
    CUsableActor readSign;
    // With null engines only the names are read, so sign.png need not exist.
    ASSERT_EQ(readSign.Serialize(in, 0, nullptr, nullptr), 1);
    EXPECT_EQ(readSign.GetImageName(), "sign.png");
    EXPECT_EQ(readSign.GetMenuIndex(), 1);
    EXPECT_EQ(readSign.GetText(), "Welcome.");
    EXPECT_EQ(*GetListEntry(readSign.GetLinkRooms(), 0), 2);

    // Nothing follows the last room.
    uint16_t extra = 0;
    EXPECT_FALSE(in.ReadU16(extra));
}

TEST_F(LevelWriterTest, AtMostFourRoomsAndAFailedWriteLeavesNoFile) {
    CLevelWriter level;
    // Rooms are numbered 0 to 3; the fifth gets -1, and room 4 below does not exist.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(level.AddRoom("r.jpg"), i);
    EXPECT_EQ(level.AddRoom("r.jpg"), -1);
    EXPECT_EQ(level.AddActor(4, std::make_unique<PlainActor>()), 0);

    EXPECT_EQ(level.WriteFile(Path("missing-dir/level1.lvl")), 0);
    EXPECT_FALSE(plat::Exists(Path("missing-dir/level1.lvl")));
}

}  // namespace
