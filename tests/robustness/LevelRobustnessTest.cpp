// Damaged and hostile level files on the headless game: each load fails
// through the game's error path or leaves a level that plays a few frames.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Mutate.h"
#include "actors/ActionMenu.h"
#include "actors/UsableActor.h"
#include "core/FrameTimer.h"
#include "input/InputEngine.h"
#include "objects/LadderZone.h"
#include "objects/PickupItem.h"
#include "screens/GameState.h"
#include "shell/Game.h"
#include "support/Harness.h"
#include "tools/LevelWriter.h"
#include "world/Hero.h"

namespace robust {
namespace {

Bytes ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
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

class LevelRobustness : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(h.Start(), harness::kRunning);
        g = &h.Game();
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
        if (restore) return;
        g->state = StatePlay;
        g->enteringEffectOn = 0;
        for (int i = 0; i < 3 && g->state == StatePlay && g->level == number; ++i) {
            g->frameTimer->SetFrameRate(30.0f);
            g->input->Update();
            g->UpdateLevel();
        }
    }

    harness::Harness h;
    CGame* g = nullptr;
    int loaded = 0;
    int refused = 0;
};

TEST_F(LevelRobustness, EveryCutOfASmallLevelIsRefused) {
    const Bytes valid = Small();
    Check({"valid", valid}, 7);
    EXPECT_EQ(loaded, 1);
    loaded = refused = 0;
    // The last byte belongs to the last actor's record, so every cut is short.
    for (const Mutant& m : Cuts(valid, 400)) Check(m, 7);
    EXPECT_EQ(loaded, 0);
    for (const Mutant& m : Cuts(valid, 60)) Check(m, 7, 1);
}

TEST_F(LevelRobustness, FlippedBytesAndHostileFieldsFailCleanlyOrPlay) {
    const Bytes valid = Small();
    for (const Mutant& m : Flips(valid, 81, 150)) Check(m, 7);
    // Hostile 16-bit values (counts, lengths, numbers, coordinates) at sampled
    // offsets, even and odd.
    for (const Mutant& m : HostileFields(valid, SampleOffsets(valid.size(), 82, 40), false)) Check(m, 7);
    EXPECT_GT(refused, 0);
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
        if (g->roomCount == 0) continue;
        // Use the object: the action key with the hero on it.
        g->state = StatePlay;
        for (int i = 0; i < 6 && g->state == StatePlay; ++i) {
            if (i == 1) h.PressKey(56);
            if (i == 2) h.ReleaseKey(56);
            g->frameTimer->SetFrameRate(30.0f);
            g->input->Update();
            g->UpdateLevel();
        }
    }
}

// The generated levels, damaged, under their own numbers: each level's own
// set-up runs on what was read.
TEST_F(LevelRobustness, DamagedGeneratedLevelsFailCleanlyOrPlay) {
    for (int number = 1; number <= 5; ++number) {
        const Bytes valid = ReadFileBytes(g->LevelFilePath(number));
        ASSERT_FALSE(valid.empty()) << number;
        std::vector<Mutant> mutants = Cuts(valid, 8);
        Append(mutants, Flips(valid, 90 + static_cast<uint64_t>(number), 12));
        Append(mutants, HostileFields(valid, SampleOffsets(valid.size(), 95 + static_cast<uint64_t>(number), 2), false));
        for (const Mutant& m : mutants) Check(m, number);
        ASSERT_TRUE(harness::WriteFile(g->LevelFilePath(number), std::string(valid.begin(), valid.end())));
    }
}

}  // namespace
}  // namespace robust
