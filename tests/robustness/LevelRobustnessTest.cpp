// Damaged and hostile level files on the headless game: each load fails
// through the game's error path or leaves a level that plays a few frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SharedGame.h"
#include "actors/ActionMenu.h"
#include "actors/UsableActor.h"
#include "objects/LadderZone.h"
#include "objects/PickupItem.h"
#include "platform/Files.h"
#include "tools/LevelWriter.h"
#include "world/Hero.h"

namespace robust {
namespace {

// The level with every room background ("levelN_roomM.png", drawn full
// screen) named as a tiny picture instead: the loads stay quick and the
// actor records stay as they are.
Bytes WithSmallBackgrounds(const Bytes& level) {
    const std::string small = "lv_vine.png";
    Bytes out;
    std::size_t at = 0;
    while (at < level.size()) {
        const std::string rest(level.begin() + static_cast<long>(at), level.end());
        if (at + 2 <= level.size() && rest.compare(2, 5, "level") == 0) {
            const std::size_t length = level[at] | (level[at + 1] << 8);
            const std::string name = rest.substr(2, length);
            if (name.size() == length && name.find("_room") != std::string::npos && name.ends_with(".png")) {
                out.push_back(static_cast<uint8_t>(small.size()));
                out.push_back(0);
                out.insert(out.end(), small.begin(), small.end());
                at += 2 + length;
                continue;
            }
        }
        out.push_back(level[at++]);
    }
    return out;
}

// A small level of two rooms: menus, walls, a usable object with links and
// required items, a picture and a text, an item and a ladder zone.
void SmallLevel(CLevelWriter& w) {
    w.SetHeroStart(50, 60);
    for (int i = 0; i < 3; ++i) w.AddMenu().AddItem("Entry " + std::to_string(i + 1), MenuItemEnabled);
    const int r0 = w.AddRoom("lv_vine.png");
    w.AddWall(r0, RECT{0, 400, 640, 480});
    auto thing = std::make_unique<CUsableActor>();
    thing->SetRect(200, 200, 230, 230);
    thing->SetMenuIndex(2);
    thing->AddLink(1, 1);
    thing->AddLink(0, 2);
    thing->AddRequiredItem("Key");
    thing->SetHasText(1);
    thing->SetText("A text");
    w.AddActor(r0, std::move(thing));
    auto item = std::make_unique<CPickupItem>();
    item->SetRect(300, 300, 320, 320);
    item->SetImageName("lv_vine.png");
    item->SetName("Key");
    w.AddActor(r0, std::move(item));
    const int r1 = w.AddRoom("lv_vine.png");
    auto zone = std::make_unique<CLadderZone>();
    zone->SetRect(10, 10, 40, 200);
    w.AddActor(r1, std::move(zone));
}

// Every case releases the level first.
class LevelRobustness : public SharedGame {
protected:
    void SetUp() override {
        SharedGame::SetUp();
        if (HasFatalFailure()) return;
        g->ReleaseLevel();
        if (g->hero == nullptr) {
            g->hero = new CHero;
            g->hero->SetSoundEnabled(g->soundEnabled);
        }
    }

    Bytes Small() {
        CLevelWriter w;
        SmallLevel(w);
        const std::string path = g->LevelFilePath(7);
        EXPECT_EQ(w.WriteFile(path), 1);
        return ReadFileBytes(path);
    }

    // Loads bytes as level number; a load that succeeds must leave a level
    // that draws and plays.
    void Check(const Mutant& m, int number, int restore = 0) {
        SCOPED_TRACE(m.what);
        g->ReleaseLevel();
        ASSERT_TRUE(harness::WriteFile(g->LevelFilePath(number), std::string(m.bytes.begin(), m.bytes.end())));
        ::testing::internal::CaptureStderr();
        const int result = g->LoadLevel(number, restore);
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(result == 0 || result == 1);
        ++(result ? loaded : refused);
        if (!result) return;
        EXPECT_EQ(err, "");
        ASSERT_GE(g->roomCount, 0);
        ASSERT_LE(g->roomCount, 4);
        for (int r = 0; r < g->roomCount; ++r) EXPECT_NE(g->roomBackgrounds[r], -1);
        if (!restore) PlayFrames(3);
    }

    int loaded = 0;
    int refused = 0;
};

TEST_F(LevelRobustness, EveryCutOfASmallLevelIsRefused) {
    const Bytes valid = Small();
    Check({"valid", valid}, 7);
    EXPECT_EQ(loaded, 1);
    loaded = refused = 0;
    // The last byte belongs to the last actor's record, so every cut is short.
    for (const Mutant& m : Cuts(valid, 150)) Check(m, 7);
    EXPECT_EQ(loaded, 0);
    for (const Mutant& m : Cuts(valid, 40)) Check(m, 7, 1);
}

TEST_F(LevelRobustness, FlippedBytesAndHostileFieldsFailCleanlyOrPlay) {
    const Bytes valid = Small();
    for (const Mutant& m : Flips(valid, 81, 60)) Check(m, 7);
    // Hostile 16-bit values (counts, lengths, numbers, coordinates) at sampled
    // offsets, even and odd.
    for (const Mutant& m : HostileFields(valid, SampleOffsets(valid.size(), 82, 16), false)) Check(m, 7);
    EXPECT_GT(refused, 0);
}

// Where the room count lies: after the header and the menus.
std::size_t RoomCountOffset(const Bytes& b) {
    auto le16 = [&](std::size_t at) { return static_cast<std::size_t>(b[at] | (b[at + 1] << 8)); };
    std::size_t p = 6;
    const std::size_t menus = le16(p);
    p += 2;
    for (std::size_t m = 0; m < menus; ++m) {
        const std::size_t items = le16(p);
        p += 2;
        for (std::size_t i = 0; i < items; ++i) p += 2 + le16(p) + 2;
    }
    return p;
}

TEST_F(LevelRobustness, ARoomCountAboveFourOrNoRoomAtAll) {
    const Bytes valid = Small();
    const std::size_t at = RoomCountOffset(valid);
    ASSERT_EQ(valid[at], 2);
    for (uint16_t rooms : {5, 0x7FFF, 0x8000, 0xFFFF}) {
        Bytes b = valid;
        PutLe16(b, at, rooms);
        ::testing::internal::CaptureStderr();
        g->ReleaseLevel();
        ASSERT_TRUE(harness::WriteFile(g->LevelFilePath(7), std::string(b.begin(), b.end())));
        EXPECT_EQ(g->LoadLevel(7, 0), 0) << rooms;
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("The level file is damaged."), std::string::npos);
    }
    // A level without rooms loads; its first play frame fails to draw the
    // room and ends the game through the error path.
    Bytes none(valid.begin(), valid.begin() + static_cast<long>(at));
    none.push_back(0);
    none.push_back(0);
    Check({"no rooms", none}, 7);
}

// The largest counts a level file can hold: a menu of 65,535 disabled
// entries and an object of 32,767 links. Moving the highlight, saving and
// reading back must each stay one pass over the entries.
TEST_F(LevelRobustness, TheLargestMenusAndLinkListsStayOnePass) {
    CLevelWriter w;
    w.SetHeroStart(195, 170);
    CActionMenu& menu = w.AddMenu();
    for (int i = 0; i < 65535; ++i) menu.AddItem("Entry", MenuItemDisabled);
    w.AddRoom("lv_vine.png");
    auto thing = std::make_unique<CUsableActor>();
    thing->SetRect(190, 170, 230, 230);
    thing->SetMenuIndex(1);
    for (int i = 0; i < 32767; ++i) thing->AddLink(1, 1);
    w.AddActor(0, std::move(thing));
    const std::string path = g->LevelFilePath(7);
    ASSERT_EQ(w.WriteFile(path), 1);
    Check({"largest counts", ReadFileBytes(path)}, 7);
    ASSERT_EQ(loaded, 1);
    CActionMenu* read = g->actionMenus.Get(0);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->GetItemCount(), 65535);
    EXPECT_EQ(read->Reset(), 1);
    read->SelectNext();
    read->SelectPrevious();
    EXPECT_EQ(read->GetSelection(), -1);  // nothing to highlight
    EXPECT_EQ(read->Draw(*g->graphics), 1);  // the lines on the screen only
    g->selectedSlot = 0;
    EXPECT_EQ(g->SaveGame(), 1);
    plat::RemoveFile(g->SaveFilePath(0));
}

TEST_F(LevelRobustness, NamesThatLeaveTheCacheAreRefused) {
    const char* const kBad[] = {"../g.pk", "/etc/passwd", "sub/loading.jpg", "..", "a\\b.png", "x\x01.png"};
    for (const char* bad : kBad) {
        for (int where = 0; where < 4; ++where) {
            CLevelWriter w;
            w.SetHeroStart(50, 60);
            w.AddRoom(where == 0 ? bad : "lv_vine.png");
            auto thing = std::make_unique<CUsableActor>();
            thing->SetRect(200, 200, 230, 230);
            if (where == 1) thing->SetImageName(bad);
            if (where == 2) thing->SetSoundName(bad);
            if (where == 3) {
                thing->SetHasPicture(1);
                thing->SetPictureName(bad);
            }
            w.AddActor(0, std::move(thing));
            const std::string path = g->LevelFilePath(7);
            ASSERT_EQ(w.WriteFile(path), 1);
            const int before = refused;
            Check({std::string("name ") + bad + " at " + std::to_string(where), ReadFileBytes(path)}, 7);
            EXPECT_EQ(refused, before + 1) << bad << " at " << where;
        }
    }
}

TEST_F(LevelRobustness, LinksAndMenusOutOfRangeDoNotBreakPlay) {
    struct Link {
        int room;
        int actor;
        int menu;
    };
    const Link kLinks[] = {{7, 1, 0}, {-1, 1, 0}, {0, 99, 0}, {0, -5, 0}, {4, 0, 0}, {0, 1, -3}, {3, 32767, 32767}};
    for (const Link& l : kLinks) {
        CLevelWriter w;
        w.SetHeroStart(195, 170);
        w.AddMenu().AddItem("Use", MenuItemEnabled);
        w.AddRoom("lv_vine.png");
        w.AddWall(0, RECT{0, 400, 640, 480});
        auto thing = std::make_unique<CUsableActor>();
        thing->SetRect(190, 170, 230, 230);
        thing->SetMenuIndex(static_cast<int16_t>(l.menu));
        thing->AddLink(l.room, l.actor);
        w.AddActor(0, std::move(thing));
        const std::string path = g->LevelFilePath(7);
        ASSERT_EQ(w.WriteFile(path), 1);
        Check({"link " + std::to_string(l.room) + "/" + std::to_string(l.actor) + " menu " + std::to_string(l.menu),
               ReadFileBytes(path)},
              7);
        // Use the object: the action key with the hero on it.
        if (g->roomCount > 0) PlayFrames(6, 1, 2);
    }
}

// Every tag, also those without a class, in front of one record of another
// class: each class's reader meets a record that is not its own.
TEST_F(LevelRobustness, EveryTagInFrontOfAForeignRecord) {
    CLevelWriter w;
    w.SetHeroStart(50, 60);
    w.AddMenu().AddItem("Use", MenuItemEnabled);
    w.AddRoom("lv_vine.png");
    auto thing = std::make_unique<CUsableActor>();
    thing->SetRect(200, 200, 230, 230);
    thing->SetImageName("lv_vine.png");
    thing->SetMenuIndex(1);
    thing->AddLink(1, 1);
    w.AddActor(0, std::move(thing));
    const std::string path = g->LevelFilePath(7);
    ASSERT_EQ(w.WriteFile(path), 1);
    const Bytes valid = ReadFileBytes(path);
    // The last room's actor record starts with its tag after the actor count.
    std::size_t tagAt = 0;
    for (std::size_t at = 0; at + 2 <= valid.size(); ++at)
        if (valid[at] == TypeUsableActor && valid[at + 1] == 0 && at >= 2 && valid[at - 2] == 1 && valid[at - 1] == 0) {
            tagAt = at;
            break;
        }
    ASSERT_NE(tagAt, 0u);
    for (int tag = 0; tag <= 50; ++tag) {
        Bytes b = valid;
        PutLe16(b, tagAt, static_cast<uint16_t>(tag));
        Check({"tag " + std::to_string(tag), b}, 7);
        // The same with the record cut short and with trailing bytes.
        Bytes cut(b.begin(), b.end() - 5);
        Check({"tag " + std::to_string(tag) + " cut", cut}, 7);
        Bytes longer = b;
        longer.resize(b.size() + 64, 0xFF);
        Check({"tag " + std::to_string(tag) + " longer", longer}, 7);
    }
    for (uint16_t tag : {0x7FFF, 0x8000, 0xFFFF}) {
        Bytes b = valid;
        PutLe16(b, tagAt, tag);
        Check({"tag " + std::to_string(tag), b}, 7);
    }
}

// The generated levels, damaged, under their own numbers: each level's own
// set-up runs on what was read.
TEST_F(LevelRobustness, DamagedGeneratedLevelsFailCleanlyOrPlay) {
    for (int number = 1; number <= 5; ++number) {
        const Bytes original = ReadFileBytes(g->LevelFilePath(number));
        ASSERT_FALSE(original.empty()) << number;
        const Bytes valid = WithSmallBackgrounds(original);
        ASSERT_LT(valid.size(), original.size()) << number;
        const int before = loaded;
        Check({"level " + std::to_string(number), valid}, number);
        ASSERT_EQ(loaded, before + 1) << number;
        std::vector<Mutant> mutants = Cuts(valid, 4);
        Append(mutants, Flips(valid, 90 + static_cast<uint64_t>(number), 8));
        Append(mutants, HostileFields(valid, SampleOffsets(valid.size(), 95 + static_cast<uint64_t>(number), 1), false));
        for (const Mutant& m : mutants) Check(m, number);
        ASSERT_TRUE(harness::WriteFile(g->LevelFilePath(number), std::string(original.begin(), original.end())));
    }
}

}  // namespace
}  // namespace robust
