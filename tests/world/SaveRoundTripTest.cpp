// A save taken in the middle of every level and loaded into a second program
// on the same data: the same room, hero and objects, field by field, and the
// same play from there on. Written over whatever the levels hold, so every
// object a level gains is held to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "actors/UsableActor.h"
#include "objects/DripHazard.h"
#include "objects/PickupItem.h"
#include "objects/SwingGate.h"
#include "platform/Files.h"
#include "shell/Game.h"
#include "support/Harness.h"
#include "support/ScratchDir.h"
#include "world/Hero.h"

namespace {

// An actor's own record, which holds what it keeps of itself.
std::string RecordOf(CActor& actor) {
    plat::File scratch;
    if (!scratch.OpenScratch()) return "<no scratch file>";
    CRecordFile record(scratch);
    if (!actor.Serialize(record, 1, nullptr, nullptr)) return "<record not written>";
    const int64_t length = scratch.Tell();
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (!scratch.Seek(0) || !scratch.Read(bytes.data(), bytes.size())) return "<record not read back>";
    return bytes;
}

struct ActorState {
    int type = 0;
    RECT bounds{};
    int hidden = 0;
    int active = -1;  // -1: not a usable object
    std::string record;
    // What a load of the record shows where the record cannot hold the move:
    // a gate in mid-swing comes back swung, a drop in mid-fall falls again
    // from the top of its range (restarts).
    RECT loadedBounds{};
    std::string loadedRecord;
    bool restarts = false;
};

void PutU16(std::string& record, std::size_t at, int value) {
    record[at] = static_cast<char>(value & 0xFF);
    record[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

int GetU16(const std::string& record, std::size_t at) {
    return static_cast<uint8_t>(record[at]) | static_cast<uint8_t>(record[at + 1]) << 8;
}

// The record's head: type, then left, right, top, bottom.
RECT BoundsOf(const std::string& record) {
    if (record.size() < 10) return {};
    return {GetU16(record, 2), GetU16(record, 6), GetU16(record, 4), GetU16(record, 8)};
}

void ExpectLoaded(CActor& a, ActorState& state) {
    state.loadedBounds = state.bounds;
    state.loadedRecord = state.record;
    if (auto* gate = dynamic_cast<CSwingGate*>(&a); gate != nullptr && gate->IsSwinging()) {
        state.loadedBounds = BoundsOf(state.record);
    } else if (auto* drop = dynamic_cast<CDripHazard*>(&a);
               drop != nullptr && drop->GetDirection() == 1 && !drop->IsPaused() && state.record.size() >= 10) {
        const int h = state.bounds.bottom - state.bounds.top;
        state.loadedBounds.top = drop->GetMoveMin();
        state.loadedBounds.bottom = drop->GetMoveMin() + h;
        PutU16(state.loadedRecord, 6, state.loadedBounds.top);
        PutU16(state.loadedRecord, 8, state.loadedBounds.bottom);
        state.restarts = state.loadedBounds.top != state.bounds.top;
    }
}

// What the player sees of a level, and every object's record.
struct Snapshot {
    int level = 0, room = 0, roomCount = 0;
    uint32_t milk = 0, cake = 0, hamburger = 0;
    std::vector<std::pair<int, int>> carried;  // (room, index)
    RECT hero{};
    int facing = 0;
    float energy = 0.0f;
    std::vector<std::vector<int>> menus;  // entry states
    std::vector<std::vector<ActorState>> rooms;
};

Snapshot Take(CGame& g) {
    Snapshot s;
    s.level = g.level;
    s.room = g.currentRoom;
    s.roomCount = g.roomCount;
    s.milk = g.milkCount;
    s.cake = g.cakeCount;
    s.hamburger = g.hamburgerCount;
    for (int i = 0; i < g.carriedIndexes.GetCount(); ++i)
        s.carried.emplace_back(*g.carriedRooms.Get(i), *g.carriedIndexes.Get(i));
    s.hero = g.hero->GetRect();
    s.facing = g.hero->GetFacing();
    s.energy = g.hero->GetEnergy();
    for (CActionMenu* menu : g.actionMenus) {
        s.menus.emplace_back();
        for (int e = 0; e < menu->GetItemCount(); ++e) {
            // The highlight is the open menu's, not the level's.
            const int state = menu->GetItem(e)->GetState();
            s.menus.back().push_back(state == MenuItemHighlighted ? MenuItemEnabled : state);
        }
    }
    for (int r = 0; r < g.roomCount; ++r) {
        s.rooms.emplace_back();
        for (CActor* a : g.roomActors[r]) {
            ActorState state;
            state.type = a->GetType();
            state.bounds = a->GetRect();
            state.hidden = a->IsHidden();
            if (auto* usable = dynamic_cast<CUsableActor*>(a)) state.active = usable->IsActive();
            state.record = RecordOf(*a);
            ExpectLoaded(*a, state);
            s.rooms.back().push_back(state);
        }
    }
    return s;
}

std::string Show(const RECT& r) {
    std::ostringstream out;
    out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
    return out.str();
}

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// What a load of the snapshot's save shows; after play the drops that
// restarted are left out, as they fall out of step by design.
Snapshot Loaded(Snapshot s, bool afterPlay) {
    for (auto& room : s.rooms) {
        for (ActorState& state : room) {
            if (afterPlay && state.type == TypeDripHazard) continue;
            state.bounds = state.loadedBounds;
            state.record = state.loadedRecord;
        }
    }
    return s;
}

void ExpectSame(const Snapshot& a, const Snapshot& b, const Snapshot* restartedIn = nullptr) {
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.room, b.room);
    EXPECT_EQ(a.roomCount, b.roomCount);
    EXPECT_EQ(a.milk, b.milk);
    EXPECT_EQ(a.cake, b.cake);
    EXPECT_EQ(a.hamburger, b.hamburger);
    EXPECT_EQ(a.carried, b.carried);
    EXPECT_TRUE(Same(a.hero, b.hero)) << "hero " << Show(a.hero) << " and " << Show(b.hero);
    EXPECT_EQ(a.facing, b.facing);
    EXPECT_FLOAT_EQ(a.energy, b.energy);
    EXPECT_EQ(a.menus, b.menus);
    ASSERT_EQ(a.rooms.size(), b.rooms.size());
    for (std::size_t r = 0; r < a.rooms.size(); ++r) {
        ASSERT_EQ(a.rooms[r].size(), b.rooms[r].size()) << "room " << r;
        for (std::size_t i = 0; i < a.rooms[r].size(); ++i) {
            const ActorState& x = a.rooms[r][i];
            const ActorState& y = b.rooms[r][i];
            const std::string where = "room " + std::to_string(r) + " actor " + std::to_string(i) + " (type " +
                                      std::to_string(x.type) + ")";
            EXPECT_EQ(x.type, y.type) << where;
            if (restartedIn != nullptr && restartedIn->rooms[r][i].restarts) {
                // Out of step, but falling on its own cycle.
                EXPECT_FALSE(Same(restartedIn->rooms[r][i].loadedBounds, y.bounds)) << where << " never moved";
                continue;
            }
            EXPECT_TRUE(Same(x.bounds, y.bounds)) << where << ": " << Show(x.bounds) << " and " << Show(y.bounds);
            EXPECT_EQ(x.hidden, y.hidden) << where;
            EXPECT_EQ(x.active, y.active) << where;
            if (x.record != y.record) {
                std::size_t at = 0;
                while (at < x.record.size() && at < y.record.size() && x.record[at] == y.record[at]) ++at;
                ADD_FAILURE() << where << ": records of " << x.record.size() << " and " << y.record.size()
                              << " bytes differ from byte " << at;
            }
        }
    }
}

// Play moves on by itself for a while (movers travel, hazards animate), then
// every usable object with links fires them as if its lever or item had been
// used, the first item that is not food is carried, food is eaten, the hero
// is hurt and turned; a few frames later doors are rising and gates swinging.
void ChangeTheLevel(harness::Harness& h) {
    CGame& g = h.Game();
    h.Step(30);
    for (int r = 0; r < g.roomCount; ++r) {
        for (CActor* a : g.roomActors[r]) {
            auto* usable = dynamic_cast<CUsableActor*>(a);
            const int type = a->GetType();
            if (usable == nullptr || type == TypeTeleporter || usable->GetLinkRooms().GetCount() == 0) continue;
            bool linked = true;
            for (int k = 0; k < usable->GetLinkRooms().GetCount(); ++k)
                linked = linked && g.GetActor(*usable->GetLinkRooms().Get(k) - 1, *usable->GetLinkActors().Get(k) - 1);
            if (!linked) {
                ADD_FAILURE() << "room " << r << ": a type-" << type << " object links to a missing actor";
                continue;
            }
            g.TriggerLinkedActors(usable);
        }
    }
    bool carried = false;
    for (int r = 0; r < g.roomCount && !carried; ++r) {
        for (int i = 0; i < g.roomActors[r].GetCount() && !carried; ++i) {
            CPickupItem* item = CPickupItem::FromActor(g.GetActor(r, i));
            if (item == nullptr || item->IsCollected()) continue;
            const std::string& name = item->GetName();
            if (name == "Milk" || name == "Cake" || name == "Hamburger") continue;
            item->SetCollected();
            item->SetHidden(1);
            ASSERT_EQ(g.AddCarriedItem(r, i), 1);
            carried = true;
        }
    }
    g.milkCount = 2;
    g.hamburgerCount = 1;
    g.hero->SetEnergy(61.5f);
    g.hero->SetFacing(FacingLeft);
    h.Step(8);
}

class SaveRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(SaveRoundTrip, ASaveTakenMidLevelLoadsIntoAFreshProgramAsItWas) {
    const int level = GetParam();
    harness::Harness first;
    ASSERT_EQ(first.Start(), harness::kRunning);
    CGame& a = first.Game();
    ASSERT_EQ(a.NewGame(), 1);
    if (level != 1) {
        a.ReleaseLevel();
        ASSERT_EQ(a.LoadLevel(level, 0), 1);
    }
    a.enteringEffectOn = 0;
    a.state = StatePlay;
    ASSERT_NO_FATAL_FAILURE(ChangeTheLevel(first));
    ASSERT_EQ(first.State(), StatePlay);
    a.selectedSlot = 6;
    ASSERT_EQ(a.SaveGame(), 1);
    const Snapshot saved = Take(a);

    harness::Harness second;
    ASSERT_TRUE(harness::WriteFile(second.Dir() + "s6.sav", ScratchDir::ReadAll(a.SaveFilePath(6))));
    ASSERT_EQ(second.Start(), harness::kRunning);
    CGame& b = second.Game();
    b.selectedSlot = 6;
    ::testing::internal::CaptureStderr();
    const int loaded = b.LoadGame();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(loaded, 1) << errors;
    b.state = StatePlay;
    {
        SCOPED_TRACE("as loaded");
        ExpectSame(Loaded(saved, false), Take(b));
    }
    // What the records do not hold must not be missed: both play on alike
    // until every door has risen and every gate swung.
    first.Step(90);
    second.Step(90);
    ASSERT_EQ(first.State(), StatePlay);
    ASSERT_EQ(second.State(), StatePlay);
    {
        SCOPED_TRACE("after three seconds of play");
        ExpectSame(Loaded(Take(a), true), Take(b), &saved);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, SaveRoundTrip, ::testing::Range(1, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// The file layer fails at the n-th write of a save, for every n the save
// has: each time the slot keeps its previous save byte for byte, nothing is
// left beside it, and the level plays on.
TEST(SaveFaults, AWriteFailingAnywhereKeepsThePreviousSaveAndTheGame) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    CGame& g = h.Game();
    ASSERT_EQ(g.NewGame(), 1);
    g.enteringEffectOn = 0;
    g.state = StatePlay;
    g.selectedSlot = 2;
    ASSERT_EQ(g.SaveGame(), 1);
    const std::string previous = ScratchDir::ReadAll(g.SaveFilePath(2));
    ASSERT_NO_FATAL_FAILURE(ChangeTheLevel(h));

    plat::FailWritesFrom(-1);
    ASSERT_EQ(g.SaveGame(), 1);
    const long writes = plat::FailWritesFrom(-1);
    const std::string changed = ScratchDir::ReadAll(g.SaveFilePath(2));
    ASSERT_NE(changed, previous);
    ASSERT_GT(writes, 10);
    ASSERT_TRUE(harness::WriteFile(g.SaveFilePath(2), previous));

    for (long n = 0; n < writes; ++n) {
        plat::FailWritesFrom(n);
        ::testing::internal::CaptureStderr();  // the record writers' traces
        const int saved = g.SaveGame();
        ::testing::internal::GetCapturedStderr();
        plat::FailWritesFrom(-1);
        ASSERT_EQ(saved, 0) << "write " << n;
        ASSERT_EQ(ScratchDir::ReadAll(g.SaveFilePath(2)), previous) << "write " << n;
        for (const std::string& name : plat::ListRegularFiles(h.Dir()))
            ASSERT_NE(name.rfind(".tmp-", 0), 0u) << name << " left after write " << n;
    }
    // Past the last write nothing fails.
    plat::FailWritesFrom(writes);
    EXPECT_EQ(g.SaveGame(), 1);
    plat::FailWritesFrom(-1);
    EXPECT_EQ(ScratchDir::ReadAll(g.SaveFilePath(2)), changed);
    h.Step(5);
    EXPECT_FALSE(h.Ended());
    EXPECT_EQ(h.State(), StatePlay);
}

// The game killed at each write of a save in turn, each time into another
// of the eight slots: the slot keeps its previous save whole, the kill leaves
// its one temporary for the next start to remove, and in the end every slot
// loads.
TEST(SaveFaults, AKillAtAnyWriteOfASaveKeepsEverySlotLoadable) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    CGame& g = h.Game();
    ASSERT_EQ(g.NewGame(), 1);
    g.enteringEffectOn = 0;
    g.state = StatePlay;
    for (int slot = 0; slot < CGame::kSaveSlots; ++slot) {
        g.selectedSlot = slot;
        ASSERT_EQ(g.SaveGame(), 1);
    }
    const std::string previous = ScratchDir::ReadAll(g.SaveFilePath(0));
    ASSERT_NO_FATAL_FAILURE(ChangeTheLevel(h));
    plat::FailWritesFrom(-1);
    g.selectedSlot = 0;
    ASSERT_EQ(g.SaveGame(), 1);
    const long writes = plat::FailWritesFrom(-1);
    ASSERT_TRUE(harness::WriteFile(g.SaveFilePath(0), previous));

    RecordProperty("writes", static_cast<int>(writes));
    constexpr int kKilledExit = 3;  // the save ran to its end
    for (long n = 0; n <= writes; ++n) {
        const int slot = static_cast<int>(n % CGame::kSaveSlots);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            g.selectedSlot = slot;
            plat::FailWritesFrom(n, plat::WriteFault::Kill);
            g.SaveGame();
            ::_exit(kKilledExit);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (n == writes) {
            // Past the last write nothing stops the save.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kKilledExit);
            EXPECT_NE(ScratchDir::ReadAll(g.SaveFilePath(slot)), previous);
            EXPECT_EQ(plat::RemoveStaleTemporaries(h.Dir()), 0);
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "write " << n;
        ASSERT_EQ(ScratchDir::ReadAll(g.SaveFilePath(slot)), previous) << "write " << n;
        ASSERT_EQ(plat::RemoveStaleTemporaries(h.Dir()), 1) << "write " << n;
    }
    for (int slot = 0; slot < CGame::kSaveSlots; ++slot) {
        SCOPED_TRACE(slot);
        g.selectedSlot = slot;
        EXPECT_EQ(g.CheckSaveSlot(slot), 1);
        EXPECT_EQ(g.LoadGame(), 1);
    }
}

// Through the save window: OK on a save that cannot be written shows the
// failure in a text box over the room; Escape plays on.
TEST(SaveFaults, TheSaveWindowShowsAFailedSaveAndPlayGoesOn) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    CGame& g = h.Game();
    ASSERT_EQ(g.NewGame(), 1);
    g.enteringEffectOn = 0;
    g.state = StatePlay;
    h.Step(3);
    ASSERT_EQ(g.InitLoadSaveScreen(0), 1);
    h.Step();
    h.Click(200, 116 + 45 * 3);
    h.Step();
    plat::FailWritesFrom(5);
    h.Click(530, 350);  // OK
    plat::FailWritesFrom(-1);
    ASSERT_FALSE(h.Ended());
    EXPECT_FALSE(harness::Exists(g.SaveFilePath(3)));
    EXPECT_EQ(h.State(), StateTextBox);
    EXPECT_EQ(g.textBoxText, CGame::kSaveFailedText);
    EXPECT_EQ(g.screenImage, -1);
    h.Step(3);
    EXPECT_EQ(h.State(), StateTextBox);
    h.PressKey(1);  // Escape
    h.Step();
    h.ReleaseKey(1);
    EXPECT_EQ(h.State(), StatePlay);
    EXPECT_EQ(g.level, 1);
    h.Step(10);
    EXPECT_FALSE(h.Ended());
    EXPECT_EQ(h.State(), StatePlay);
}

}  // namespace
