// Save files: a running level written to a slot and read back, the byte
// layout, damaged files and failed writes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "PlayRoom.h"
#include "actors/RecordFile.h"
#include "objects/AssemblyPuzzle.h"
#include "objects/Bridge.h"
#include "objects/CodedDoor.h"
#include "objects/MysticStonesPuzzle.h"
#include "objects/ExamineObject.h"
#include "objects/LadderZone.h"
#include "objects/PickupItem.h"
#include "objects/Pit.h"
#include "objects/SafePuzzle.h"
#include "objects/SavePoint.h"
#include "objects/TriggerCounter.h"
#include "platform/Files.h"
#include "support/ScratchDir.h"
#include "tools/LevelWriter.h"
#include "world/SaveFactory.h"

namespace worldtest {
namespace {

// Drives SaveGame and LoadGame on a small level that the fixture writes to disk, loads and ties to
// slot 3. Tests either save the running game, or take GoodSave's field-by-field picture of it,
// alter that and write its bytes into the slot. Load then runs the game's loader with stderr
// captured, and Fingerprint, taken before and after, shows whether a refused file touched the
// running game. The tests at the end leave the fixture aside and check the save factory and the
// game's own five levels.
constexpr int kLevel = 7;  // a level without a set-up of its own

// Low byte first, whatever the machine: 300 gives 2C 01. The braces list two characters, so zero
// bytes are kept and the result is always two long.
std::string U16(int v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
// The low half goes first: 70000 is 0x11170 and gives 70 11 01 00.
std::string U32(uint32_t v) { return U16(static_cast<int>(v & 0xFFFF)) + U16(static_cast<int>(v >> 16)); }
// Writes the float's bit pattern, so 100.5 gives 00 00 C9 42.
std::string F32(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return U32(bits);
}

// The bytes a record writer produces, through a scratch file.
std::string Record(const std::string& scratch, const std::function<int(CRecordFile&)>& write) {
    plat::File file;
    EXPECT_TRUE(file.OpenWrite(scratch));
    CRecordFile out(file);
    EXPECT_EQ(write(out), 1);
    // Closed before reading back, so that nothing written is still waiting in a buffer.
    EXPECT_TRUE(file.Close());
    return ScratchDir::ReadAll(scratch);
}

// Writes everything it is given as it is told, so a test can break one field.
struct SaveLayout {
    int level = kLevel;
    int room = 0;
    // Kept apart from the hero's record so that a test can put another type in front of otherwise
    // good hero data.
    int heroTag = TypeHero;
    std::string heroRecord;  // without the tag
    int menuCount = -1;      // -1: the number of menus given
    std::vector<std::string> menus;
    // Left at -1, it follows the entries given. Another value makes the file claim a count its
    // entries don't match, and the same holds for the room count.
    int carriedCount = -1;
    // The index comes first, as in the file, while the game's calls take the room first:
    // AddCarriedItem(0, 1) is the pair {1, 0} here.
    std::vector<std::pair<int, int>> carried;  // (index, room)
    uint32_t milk = 0, cake = 0, hamburger = 0;
    int roomCount = -1;
    std::vector<std::vector<std::string>> rooms;  // actor records, tag first
    int lastRoomExtraActors = 0;                  // added to the last room's count

    // The order of the additions is the order of the file. No check is made on the way, so
    // contradictory counts and broken records are written as they are.
    std::string Bytes() const {
        std::string s = U16(level) + U16(room) + U16(heroTag) + heroRecord;
        s += U16(menuCount >= 0 ? menuCount : static_cast<int>(menus.size()));
        for (const std::string& m : menus) s += m;
        s += U16(carriedCount >= 0 ? carriedCount : static_cast<int>(carried.size()));
        for (auto [index, r] : carried) s += U16(index) + U16(r);
        s += U32(milk) + U32(cake) + U32(hamburger);
        s += U16(roomCount >= 0 ? roomCount : static_cast<int>(rooms.size()));
        for (const auto& actors : rooms) {
            // Finds the last room by comparing addresses, which works because the loop variable is
            // a reference; a copied element would never match. With no rooms the loop body does
            // not run, so back() is never asked of an empty vector.
            const int extra = &actors == &rooms.back() ? lastRoomExtraActors : 0;
            s += U16(static_cast<int>(actors.size()) + extra);
            for (const std::string& a : actors) s += a;
        }
        return s;
    }
};

// An actor whose record cannot be written: the disk filling up half-way.
class UnwritableActor : public ProbeActor {
public:
    UnwritableActor() : ProbeActor(TypeUsableActor) {}
    // Writes the 2-byte tag and then reports failure, so the save breaks off with part of this
    // record already put out. Reading is left to CActor.
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override {
        if (write) {
            file.WriteU16(type);
            return 0;
        }
        return CActor::Serialize(file, write, gfx, snd);
    }
};

class SaveFile : public PlayRoom {
protected:
    // The base set-up comes first, because writing the level needs the game for its file path. The
    // level is then loaded from that file, so the tests begin with what a player's game would
    // hold.
    void SetUp() override {
        PlayRoom::SetUp();
        WriteLevel();
        ASSERT_EQ(g->LoadLevel(kLevel, 0), 1);
        g->selectedSlot = 3;
    }

    // Two rooms, three menus. Room 0: a wall, a usable object on menu 2, the
    // item "Key". Room 1: two walls, a ladder zone, the item "Lamp", a save
    // point on menu 1 and an examine object on menu 3.
    void WriteLevel() {
        // The tests reach actors by their place in a room, which is the order of the AddActor
        // calls: the usable object and the key are 0 and 1 in room 0; the ladder zone, lamp, save
        // point and note are 0 to 3 in room 1. Walls are kept in a list of their own and don't
        // count. A new actor belongs at the end of its room, or those numbers shift.
        CLevelWriter w;
        w.SetHeroStart(50, 60);
        for (int i = 0; i < 3; ++i) {
            CActionMenu& m = w.AddMenu();
            m.AddItem("Look", MenuItemEnabled);
            m.AddItem("Use", MenuItemEnabled);
        }
        const int r0 = w.AddRoom("loading.jpg");
        w.AddWall(r0, RECT{10, 20, 50, 60});
        auto thing = std::make_unique<CUsableActor>();
        thing->SetRect(200, 200, 230, 230);
        // Menu numbers start at 1, so 2 means actionMenus.Get(1).
        thing->SetMenuIndex(2);
        w.AddActor(r0, std::move(thing));
        w.AddActor(r0, Item("Key", 300));
        const int r1 = w.AddRoom("loading.jpg");
        w.AddWall(r1, RECT{0, 400, 640, 480});
        w.AddWall(r1, RECT{0, 38, 17, 480});
        auto zone = std::make_unique<CLadderZone>();
        zone->SetRect(10, 10, 40, 200);
        w.AddActor(r1, std::move(zone));
        w.AddActor(r1, Item("Lamp", 100));
        auto point = std::make_unique<CSavePoint>();
        point->SetRect(500, 300, 540, 400);
        point->SetMenuIndex(1);
        w.AddActor(r1, std::move(point));
        auto note = std::make_unique<CExamineObject>();
        note->SetRect(560, 300, 580, 320);
        note->SetMenuIndex(3);
        w.AddActor(r1, std::move(note));
        ASSERT_EQ(w.WriteFile(g->LevelFilePath(kLevel)), 1);
    }

    static std::unique_ptr<CPickupItem> Item(const std::string& name, int left) {
        auto item = std::make_unique<CPickupItem>();
        item->SetRect(left, 300, left + 20, 320);
        item->SetImageName("loading.jpg");
        item->SetName(name);
        return item;
    }

    std::string Slot(int slot) const { return g->SaveFilePath(slot); }
    // The name does not begin with ".tmp-", so TemporaryFilesLeft does not mistake it for a
    // leftover of a save.
    std::string Scratch() const { return h.Dir() + "record.tmp"; }

    // A save of the level as the level file made it, built field by field.
    SaveLayout GoodSave() {
        // Serializes the live hero, menus and actors, so changes made to them before the call are
        // included. The current room, the carried items and the food are not read from the game:
        // they keep SaveLayout's defaults, and a test that changed them must set them itself.
        SaveLayout s;
        s.heroRecord = Record(Scratch(), [&](CRecordFile& f) { return hero->Serialize(f, 1, nullptr, nullptr); });
        // Drops the 2-byte type tag, which Bytes writes from heroTag.
        s.heroRecord.erase(0, 2);
        for (CActionMenu* m : g->actionMenus)
            s.menus.push_back(Record(Scratch(), [&](CRecordFile& f) { return m->Serialize(f, 1); }));
        for (int r = 0; r < g->roomCount; ++r) {
            // Added even for a room without actors, so that the number of rooms still agrees with
            // the game's.
            s.rooms.emplace_back();
            for (CActor* a : g->roomActors[r])
                s.rooms.back().push_back(
                    Record(Scratch(), [&](CRecordFile& f) { return a->Serialize(f, 1, nullptr, nullptr); }));
        }
        return s;
    }

    int Load(std::string* err = nullptr) {
        ::testing::internal::CaptureStderr();
        // Nothing between the two capture calls may return early, or the capture would stay open
        // and the next one would fail.
        const int result = g->LoadGame();
        const std::string text = ::testing::internal::GetCapturedStderr();
        if (err != nullptr) *err = text;
        return result;
    }

    // What a running game shows of itself, to see that a refused load kept it.
    std::string Fingerprint() const {
        // Made of counts, image numbers, the hero's corner and his energy. It shows whether a load
        // added, removed or replaced these, but not a change inside an actor, so tests that care
        // about that look at the actor too.
        std::string s = std::to_string(g->level) + "/" + std::to_string(g->roomCount) + "/" +
                        std::to_string(g->currentRoom) + "/" + std::to_string(g->actionMenus.GetCount()) + "/" +
                        std::to_string(g->carriedIndexes.GetCount()) + "/" + std::to_string(g->milkCount);
        // Goes through every possible room and not just roomCount of them, so something left in a
        // room beyond the last one shows as well.
        for (int r = 0; r < CGame::kMaxRooms; ++r)
            s += "/" + std::to_string(g->roomActors[r].GetCount()) + "," + std::to_string(g->roomWalls[r].GetCount()) +
                 "," + std::to_string(g->roomBackgrounds[r]);
        const RECT b = hero->GetRect();
        s += "/" + std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(hero->GetEnergy());
        return s;
    }

    bool TemporaryFilesLeft() const {
        // Looks for names that begin with ".tmp-"; rfind with position 0 can match only at the
        // start.
        for (const std::string& name : plat::ListRegularFiles(h.Dir()))
            if (name.rfind(".tmp-", 0) == 0) return true;
        return false;
    }

    // Looked up anew on each call, because a load replaces the actors and a pointer kept from
    // before would be stale.
    CUsableActor* Thing() { return dynamic_cast<CUsableActor*>(g->GetActor(0, 0)); }
};

TEST_F(SaveFile, ARunningLevelComesBackAsItWasSaved) {
    // Play has moved on: the hero, an opened menu entry, two items carried
    // from two rooms, food eaten, another room.
    Place(123.0f, 234.0f, HeroStanding);
    hero->SetFacing(FacingLeft);
    hero->SetEnergy(42.5f);
    ASSERT_EQ(g->actionMenus.Get(1)->SetItemState(0, MenuItemDisabled), 1);
    Thing()->SetActive(0);
    // Pairs of room and index: the key from room 0, then the lamp from room 1. The order matters,
    // as the carried list is later expected to hold them in the same order.
    for (auto [room, index] : {std::pair{0, 1}, std::pair{1, 1}}) {
        auto* item = CPickupItem::FromActor(g->GetActor(room, index));
        item->SetCollected();
        item->SetHidden(1);
        ASSERT_EQ(g->AddCarriedItem(room, index), 1);
    }
    g->milkCount = 1;
    g->cakeCount = 2;
    g->hamburgerCount = 3;
    g->currentRoom = 1;
    ASSERT_EQ(g->SaveGame(), 1);
    EXPECT_FALSE(TemporaryFilesLeft());

    // A fresh start of the same level forgets all of it.
    g->ReleaseLevel();
    // Loading the level afresh wipes the changes from memory, so whatever the checks below find
    // must have come from the save file.
    ASSERT_EQ(g->LoadLevel(kLevel, 0), 1);
    ASSERT_EQ(g->carriedIndexes.GetCount(), 0);
    auto* fresh = dynamic_cast<CExamineObject*>(g->GetActor(1, 3));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetLevelNumber(), kLevel);

    std::string err;
    ASSERT_EQ(Load(&err), 1) << err;
    EXPECT_EQ(g->level, kLevel);
    EXPECT_EQ(g->currentRoom, 1);
    const RECT b = hero->GetRect();
    EXPECT_EQ(b.left, 123);
    EXPECT_EQ(b.top, 234);
    // The hero's box is 17 by 30, so the saved corner at 123, 234 gives a right edge of 140 and a
    // bottom of 264.
    EXPECT_EQ(b.right, 140);
    EXPECT_EQ(b.bottom, 264);
    EXPECT_EQ(hero->GetFacing(), FacingLeft);
    EXPECT_FLOAT_EQ(hero->GetEnergy(), 42.5f);
    // He was saved standing; after the load he is in the walking state.
    EXPECT_EQ(hero->GetState(), HeroWalking);
    ASSERT_EQ(g->actionMenus.GetCount(), 3);
    EXPECT_EQ(g->actionMenus.Get(1)->GetItem(0)->GetState(), MenuItemDisabled);
    EXPECT_EQ(g->actionMenus.Get(1)->GetItem(1)->GetState(), MenuItemEnabled);
    ASSERT_NE(Thing(), nullptr);
    // The file holds the menu's number, 2, and the load has to turn it back into a pointer to the
    // second of the newly made menus.
    EXPECT_EQ(Thing()->GetMenu(), g->actionMenus.Get(1));
    EXPECT_EQ(Thing()->IsActive(), 0);
    ASSERT_EQ(g->carriedIndexes.GetCount(), 2);
    ASSERT_NE(g->GetCarriedItem(0), nullptr);
    ASSERT_NE(g->GetCarriedItem(1), nullptr);
    EXPECT_EQ(g->GetCarriedItem(0)->GetName(), "Key");
    EXPECT_EQ(g->GetCarriedItem(1)->GetName(), "Lamp");
    EXPECT_TRUE(g->GetCarriedItem(1)->IsHidden());
    EXPECT_EQ(g->milkCount, 1u);
    EXPECT_EQ(g->cakeCount, 2u);
    EXPECT_EQ(g->hamburgerCount, 3u);
    // Backgrounds and walls from the level file, nothing doubled.
    EXPECT_EQ(g->roomCount, 2);
    // The save brings the actors and the level file the walls. Had the level file's actors been
    // added too, room 0 would hold 4 and room 1 would hold 8.
    EXPECT_EQ(g->roomActors[0].GetCount(), 2);
    ASSERT_EQ(g->roomActors[1].GetCount(), 4);
    auto* point = dynamic_cast<CSavePoint*>(g->GetActor(1, 2));
    auto* note = dynamic_cast<CExamineObject*>(g->GetActor(1, 3));
    ASSERT_NE(point, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(point->GetMenu(), g->actionMenus.Get(0));
    EXPECT_EQ(note->GetMenu(), g->actionMenus.Get(2));
    EXPECT_EQ(note->GetLevelNumber(), kLevel);
    EXPECT_EQ(g->roomWalls[0].GetCount(), 1);
    EXPECT_EQ(g->roomWalls[1].GetCount(), 2);
    EXPECT_NE(g->roomBackgrounds[1], -1);
    EXPECT_EQ(g->enteringEffectOn, 0);
    // The restored level plays.
    g->state = StatePlay;
    Frames(3);
}

TEST_F(SaveFile, TheFileHoldsExactlyTheDocumentedFields) {
    Place(64.0f, 96.0f, HeroStanding);
    g->currentRoom = 1;
    ASSERT_EQ(g->AddCarriedItem(1, 1), 1);
    // In 16 bits this would come back as 4464.
    g->cakeCount = 70000;  // the counters are 32-bit
    ASSERT_EQ(g->SaveGame(), 1);

    // Taken from the live game right after saving, with nothing changed in between. The fields
    // GoodSave does not read from the game are then filled in by hand.
    SaveLayout expected = GoodSave();
    expected.room = 1;
    expected.carried = {{1, 1}};
    expected.cake = 70000;
    EXPECT_EQ(ScratchDir::ReadAll(Slot(3)), expected.Bytes());
}

TEST_F(SaveFile, AnEmptyInventoryAndNoFoodLoadBackEmpty) {
    ASSERT_EQ(g->SaveGame(), 1);
    EXPECT_EQ(ScratchDir::ReadAll(Slot(3)), GoodSave().Bytes());
    // Put in after the save, so the load has to clear the carried lists and the food counter, not
    // merely add nothing to them.
    g->milkCount = 5;
    ASSERT_EQ(g->AddCarriedItem(0, 1), 1);
    ASSERT_EQ(Load(), 1);
    EXPECT_EQ(g->carriedIndexes.GetCount(), 0);
    EXPECT_EQ(g->carriedRooms.GetCount(), 0);
    EXPECT_EQ(g->milkCount, 0u);
}

TEST_F(SaveFile, SavingAgainOverwritesTheSlot) {
    g->milkCount = 1;
    ASSERT_EQ(g->SaveGame(), 1);
    g->milkCount = 2;
    ASSERT_EQ(g->SaveGame(), 1);
    // Neither saved value, so the 2 found after loading can only come from the second save.
    g->milkCount = 0;
    ASSERT_EQ(Load(), 1);
    EXPECT_EQ(g->milkCount, 2u);
}

TEST_F(SaveFile, ASlotOutsideTheEightIsRefusedWithoutAFile) {
    const std::string before = Fingerprint();
    // The nearest numbers on either side of the valid slots 0 to 7.
    for (int slot : {-1, 8}) {
        g->selectedSlot = slot;
        EXPECT_EQ(g->SaveGame(), 0) << slot;
        EXPECT_EQ(Load(), 0) << slot;
        EXPECT_FALSE(plat::Exists(Slot(slot))) << slot;
    }
    EXPECT_EQ(Fingerprint(), before);
    EXPECT_FALSE(TemporaryFilesLeft());
}

TEST_F(SaveFile, AFailedWriteKeepsThePreviousSaveWhole) {
    g->milkCount = 9;
    ASSERT_EQ(g->SaveGame(), 1);
    const std::string previous = ScratchDir::ReadAll(Slot(3));
    g->milkCount = 1;
    // Stands last in the last room, so the write fails only after nearly the whole file has gone
    // out. A save written straight over the old file would have destroyed it by then.
    Add(std::make_unique<UnwritableActor>(), 1);
    EXPECT_EQ(g->SaveGame(), 0);
    EXPECT_EQ(ScratchDir::ReadAll(Slot(3)), previous);
    EXPECT_FALSE(TemporaryFilesLeft());
    // And a slot that held nothing still holds nothing.
    g->selectedSlot = 4;
    // The unwritable actor is still in the room, so this save fails in the same way.
    EXPECT_EQ(g->SaveGame(), 0);
    EXPECT_FALSE(plat::Exists(Slot(4)));
}

TEST_F(SaveFile, AMissingFileLoadsNothing) {
    const std::string before = Fingerprint();
    EXPECT_EQ(Load(), 0);
    EXPECT_EQ(Fingerprint(), before);
}

// Every cut of a good file is refused, and the running game stays whole.
TEST_F(SaveFile, ATruncatedFileIsRefusedAtEveryLength) {
    const std::string good = GoodSave().Bytes();
    ASSERT_TRUE(harness::WriteFile(Slot(3), good));
    // Shows that the whole file loads; without this, the refusals below could have some other
    // cause than the cut.
    ASSERT_EQ(Load(), 1);
    const std::string before = Fingerprint();
    // Starts with an empty file and ends one byte short of the whole. The asserts stop at the
    // first length that goes wrong, so the log names just that one.
    for (std::size_t length = 0; length < good.size(); ++length) {
        ASSERT_TRUE(harness::WriteFile(Slot(3), good.substr(0, length)));
        ASSERT_EQ(Load(), 0) << "length " << length;
        ASSERT_EQ(Fingerprint(), before) << "length " << length;
    }
}

struct BrokenCase {
    const char* name;
    // Changes the good layout before it is turned into bytes, so a case spoils one thing and
    // leaves the rest readable.
    std::function<void(SaveLayout&)> damage;
    const char* message;  // "" when the failure has none
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class BrokenSave : public SaveFile, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSave, IsRefusedWithItsMessageAndTheGameKept) {
    SaveLayout save = GoodSave();
    GetParam().damage(save);
    ASSERT_TRUE(harness::WriteFile(Slot(3), save.Bytes()));
    // The game running is another state of the level than the file's.
    g->milkCount = 4;
    ASSERT_EQ(g->AddCarriedItem(0, 1), 1);
    const std::string before = Fingerprint();
    std::string err;
    EXPECT_EQ(Load(&err), 0);
    // Cases with an empty message check only that the load is refused and the game kept.
    if (*GetParam().message != '\0') {
        EXPECT_NE(err.find(GetParam().message), std::string::npos) << err;
    }
    EXPECT_EQ(Fingerprint(), before);
    EXPECT_NE(Thing(), nullptr);
    // The fingerprint counts menus but does not see which one an actor points to, so that link is
    // checked here.
    EXPECT_EQ(Thing()->GetMenu(), g->actionMenus.Get(1));
}

const char* const kNoClass = "Out of Memory. Can't add actor.";
const char* const kDamaged = "The save file is damaged.";

// The numbers lie just past what the level has: two rooms, so room 2 is the first that does not
// exist, and three menus, so a count of 4 runs on into other data. A carried pair is index, then
// room, which makes {0, 1} the ladder zone of room 1, a thing that cannot be carried. Energy is
// the last 4 bytes of the hero's record, hence the replacement at its end; 100.5 and -0.5 fall
// just outside 0 to 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSave,
    ::testing::Values(
        BrokenCase{"FiveRooms", [](SaveLayout& s) { s.roomCount = 5; }, kDamaged},
        BrokenCase{"RoomBeyondTheRooms", [](SaveLayout& s) { s.room = 2; }, kDamaged},
        BrokenCase{"HeroWithAnotherTag", [](SaveLayout& s) { s.heroTag = TypePickupItem; }, kDamaged},
        BrokenCase{"TagNeverMade", [](SaveLayout& s) { s.rooms[0].insert(s.rooms[0].begin(), U16(TypeWaterfall)); },
                   kNoClass},
        BrokenCase{"TagBeyondTheTypes", [](SaveLayout& s) { s.rooms[1].push_back(U16(46)); }, kNoClass},
        BrokenCase{"CloseUpOnALevelWithout",
                   [](SaveLayout& s) {
                       // Level 1 has no close-up puzzles, so the factory makes nothing for the tag
                       // added next. The tag alone is enough, as there is no class to read the
                       // rest.
                       s.level = 1;
                       s.rooms[1].push_back(U16(TypeCloseUpPuzzle));
                   },
                   kNoClass},
        BrokenCase{"HeroAsARoomActor", [](SaveLayout& s) { s.rooms[0].push_back(U16(TypeHero)); }, kNoClass},
        BrokenCase{"CarriedLadderZone", [](SaveLayout& s) { s.carried = {{0, 1}}; }, kDamaged},
        BrokenCase{"CarriedIndexPastTheRoom", [](SaveLayout& s) { s.carried = {{9, 0}}; }, kDamaged},
        BrokenCase{"CarriedRoomPastTheRooms", [](SaveLayout& s) { s.carried = {{1, 3}}; }, kDamaged},
        BrokenCase{"CarriedCountPastTheEntries", [](SaveLayout& s) { s.carriedCount = 300; }, ""},
        BrokenCase{"MenuCountPastTheMenus", [](SaveLayout& s) { s.menuCount = 4; }, ""},
        BrokenCase{"MenuNumberPastTheMenus",
                   [](SaveLayout& s) {
                       // The usable object names menu 2; only menu 1 is saved.
                       s.menus.resize(1);
                   },
                   "Can't load the level. Menu not found."},
        BrokenCase{"ActorCountPastTheActors",
                   [](SaveLayout& s) { s.lastRoomExtraActors = 1; },
                   ""},
        BrokenCase{"EnergyAboveFull", [](SaveLayout& s) { s.heroRecord.replace(s.heroRecord.size() - 4, 4, F32(100.5f)); },
                   kDamaged},
        BrokenCase{"EnergyBelowNone", [](SaveLayout& s) { s.heroRecord.replace(s.heroRecord.size() - 4, 4, F32(-0.5f)); },
                   kDamaged},
        BrokenCase{"ImageNamePastItsField",
                   [](SaveLayout& s) {
                       // Replaces the key's record with its tag, the same box and an image name of
                       // 300 characters. The length is honest and all 300 bytes follow, so it is
                       // not a short file that this case tries.
                       s.rooms[0][1] = U16(TypePickupItem) + U16(300) + U16(320) + U16(300) + U16(320) + U16(300) +
                                       std::string(300, 'x');
                   },
                   ""}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// A refused file leaves nothing behind, and a name a good file leaves empty
// does not keep what an earlier load put there: each save loads again.
TEST_F(SaveFile, NothingOfAnEarlierFileCarriesIntoTheNextLoadOrSave) {
    hero->SetSoundName("lv_beam.wav");
    const std::string named = GoodSave().Bytes();
    hero->SetSoundName("");
    const std::string plain = GoodSave().Bytes();

    // Cut near the end, long after the hero's record with the sound name has been read. The check
    // below shows that the name did not reach the running hero.
    ASSERT_TRUE(harness::WriteFile(Slot(3), named.substr(0, named.size() - 5)));
    EXPECT_EQ(Load(), 0);
    EXPECT_EQ(hero->GetSoundName(), "");

    ASSERT_TRUE(harness::WriteFile(Slot(3), named));
    ASSERT_EQ(Load(), 1);
    EXPECT_EQ(g->hero->GetSoundName(), "lv_beam.wav");
    ASSERT_TRUE(harness::WriteFile(Slot(3), plain));
    ASSERT_EQ(Load(), 1);
    EXPECT_EQ(g->hero->GetSoundName(), "");
    ASSERT_EQ(g->SaveGame(), 1);
    // The name loaded before must be gone from the next save too, so its bytes equal the plain
    // file's.
    EXPECT_EQ(ScratchDir::ReadAll(Slot(3)), plain);
    EXPECT_EQ(Load(), 1);
}

TEST_F(SaveFile, ALevelFileThatCannotBeReadLeavesNoHalfRestoredGame) {
    SaveLayout save = GoodSave();
    save.level = 9;  // no level9.lvl
    ASSERT_TRUE(harness::WriteFile(Slot(3), save.Bytes()));
    std::string err;
    EXPECT_EQ(Load(&err), 0);
    EXPECT_NE(err.find("Can't open the level file. Reinstall the game."), std::string::npos) << err;
    // Unlike a damaged save, this failure does not keep the old game: the level, menus and carried
    // items are all gone, and no mixture of the two games is left.
    EXPECT_EQ(g->roomCount, 0);
    EXPECT_EQ(g->actionMenus.GetCount(), 0);
    EXPECT_EQ(g->carriedIndexes.GetCount(), 0);
    for (int r = 0; r < CGame::kMaxRooms; ++r) EXPECT_EQ(g->roomActors[r].GetCount(), 0) << r;
}

TEST_F(SaveFile, ALevelFileWithFewerRoomsThanTheHerosRoomIsRefused) {
    SaveLayout save = GoodSave();
    CLevelWriter w;
    w.AddRoom("loading.jpg");
    ASSERT_EQ(w.WriteFile(g->LevelFilePath(8)), 1);
    save.level = 8;
    // Room 1 exists among the save's own two rooms but not in the level file just written, so the
    // mismatch can only be found once both have been read.
    save.room = 1;
    ASSERT_TRUE(harness::WriteFile(Slot(3), save.Bytes()));
    EXPECT_EQ(Load(), 0);
    EXPECT_EQ(g->roomCount, 0);
}

// In play: the hero stands in a save point, the action key opens its menu,
// Return on its first entry opens the save window.
// A level-5 save once read every pit as the gravel pit; now only the
// set-up's own pit is one, and the plain pits keep their records.
TEST_F(SaveFile, OnLevelFiveOnlyTheSetUpsPitComesBackAsTheGravelPit) {
    // Writes plain CPit records, so nothing in the bytes names a class. The level, the room and
    // the picture have to decide it.
    auto pitRecord = [&](RECT r, const char* picture, int covered) {
        CPit pit;
        pit.SetRect(r.left, r.top, r.right, r.bottom);
        pit.SetImageName(picture);
        pit.SetCovered(covered);
        return Record(Scratch(), [&](CRecordFile& f) { return pit.Serialize(f, 1, nullptr, nullptr); });
    };
    SaveLayout save = GoodSave();
    save.level = 5;
    save.carried.clear();
    // The second pit has the set-up's picture in room 0; the first differs in picture and the
    // third in room. The covered flags 1, 0 and 1 show that each pit also got its own record back.
    save.rooms = {{pitRecord({100, 420, 151, 437}, "loading.jpg", 1), pitRecord(CGravelPit::kPitRect, "hole.png", 0)},
                  {pitRecord(CGravelPit::kPitRect, "hole.png", 1)}};
    ASSERT_TRUE(harness::WriteFile(Slot(3), save.Bytes()));
    std::string err;
    ASSERT_EQ(Load(&err), 1) << err;
    ASSERT_EQ(g->level, 5);
    auto* plain = dynamic_cast<CPit*>(g->GetActor(0, 0));
    auto* gravel = dynamic_cast<CGravelPit*>(g->GetActor(0, 1));
    auto* other = dynamic_cast<CPit*>(g->GetActor(1, 0));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(gravel, nullptr);
    ASSERT_NE(other, nullptr);
    // A gravel pit is a CPit as well, so the casts above succeed for either class and only these
    // two checks tell them apart.
    EXPECT_EQ(dynamic_cast<CGravelPit*>(plain), nullptr);
    EXPECT_EQ(dynamic_cast<CGravelPit*>(other), nullptr);
    EXPECT_EQ(plain->IsCovered(), 1);
    EXPECT_EQ(plain->GetImageName(), "loading.jpg");
    EXPECT_EQ(gravel->IsCovered(), 0);
    EXPECT_NE(gravel->GetChuteImage(), -1);
    EXPECT_EQ(gravel->GetChuteState(), CGravelPit::ChuteIdle);
    EXPECT_EQ(other->IsCovered(), 1);
}

TEST_F(SaveFile, ASavePointsFirstEntryOpensTheSaveWindowInPlay) {
    g->currentRoom = 1;
    // His feet are at 369 + 30 = 399, one pixel above the floor at 400, and his box from 510 to
    // 527 lies inside the save point's 500 to 540.
    Place(510.0f, 369.0f, HeroStanding);  // on room 1's floor, inside the save point
    g->state = StatePlay;
    g->enteringEffectOn = 0;
    // The game has to notice the save point as its target before the action key can open the menu.
    Frames(2);
    auto* point = dynamic_cast<CSavePoint*>(g->GetActor(1, 2));
    ASSERT_EQ(g->target, point);
    Hold(kAction);
    Frames(1);
    Let(kAction);
    ASSERT_EQ(hero->GetState(), HeroInMenu);
    Hold(kReturn);
    g->UpdatePlay();  // the open menu's frame
    Let(kReturn);
    EXPECT_EQ(g->quitRequested, 0);
    EXPECT_EQ(g->state, StateSaveGame);
    EXPECT_EQ(g->hotSpots.GetCount(), 10);
    EXPECT_EQ(hero->GetState(), HeroWalking);
}

// The save window's pictures cannot reach the cache of a full disk: the
// player is told the game was not saved and plays on.
TEST_F(SaveFile, ASaveWindowAFullDiskKeepsShutIsSaidAndPlayGoesOn) {
    g->currentRoom = 1;
    Place(510.0f, 369.0f, HeroStanding);  // inside the save point
    g->state = StatePlay;
    g->enteringEffectOn = 0;
    Frames(2);
    ASSERT_EQ(g->target, g->GetActor(1, 2));
    Hold(kAction);
    Frames(1);
    Let(kAction);
    ASSERT_EQ(hero->GetState(), HeroInMenu);
    // With the cached copy gone, opening the window has to write the picture again, and that is
    // the write which then fails.
    plat::RemoveFile(g->programDir + "cache1/loadsave.jpg");
    plat::FailWritesFrom(0);
    Hold(kReturn);
    ::testing::internal::CaptureStderr();
    g->UpdatePlay();  // the open menu's frame
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // Writing is allowed again and the capture has ended before the first check, so a failed
    // expectation cannot leave either in force for later tests.
    plat::FailWritesFrom(-1);
    Let(kReturn);
    EXPECT_EQ(g->quitRequested, 0) << errors;
    EXPECT_EQ(g->state, StateTextBox);
    EXPECT_EQ(g->textBoxText, CGame::kSaveFailedText);
    EXPECT_EQ(g->screenImage, -1);
    EXPECT_EQ(hero->GetState(), HeroWalking);
    // The message must stay up over further frames until a key is pressed.
    h.Step(3);
    EXPECT_EQ(g->state, StateTextBox);
    Hold(kEscape);
    h.Step();
    Let(kEscape);
    h.Step(3);
    EXPECT_FALSE(h.Ended());
    EXPECT_EQ(g->state, StatePlay);
}

TEST(SaveFactory, MakesTheSetUpsClassesAndTheLevelsPuzzles) {
    struct Case {
        int level;
        int type;
        bool made;
    };
    const Case cases[] = {
        {1, TypeTriggerCounter, true}, {1, TypeBridge, true},     {2, TypeFireActor, true},
        {4, TypeDynamiteDoor, true},   {3, TypeLadderSpot, true}, {1, TypeSavePoint, true},
        {5, TypeExamineObject, true},  {1, TypePickupItem, true}, {1, TypeHero, false},
        {1, TypeWaterfall, false},     {1, 46, false},            {1, TypeCloseUpPuzzle, false},
        {2, TypeCloseUpPuzzle, true},  {4, TypeCloseUpPuzzle, true}, {4, TypeGasCloud, true},
    };
    for (const Case& c : cases) {
        // A new factory for each case, since one that has already made puzzles would answer
        // differently.
        CSaveFactory factory(c.level);
        std::unique_ptr<CActor> actor = factory.Create(c.type);
        EXPECT_EQ(actor != nullptr, c.made) << "level " << c.level << " type " << c.type;
        if (actor != nullptr) {
            EXPECT_EQ(actor->GetType(), c.type) << c.type;
        }
    }
    // Level 3's first puzzle record is the coded door, whatever follows.
    CSaveFactory three(3);
    // These three calls depend on their order. From the second one on, the factory keeps giving
    // the assembly puzzle. The actor lives until the end of the statement, which is long enough to
    // compare the cast with null.
    EXPECT_NE(dynamic_cast<CCodedDoor*>(three.Create(TypeCloseUpPuzzle).get()), nullptr);
    EXPECT_NE(dynamic_cast<CAssemblyPuzzle*>(three.Create(TypeCloseUpPuzzle).get()), nullptr);
    EXPECT_NE(dynamic_cast<CAssemblyPuzzle*>(three.Create(TypeCloseUpPuzzle).get()), nullptr);
    // Level 5's later puzzle records are safes.
    CSaveFactory five(5);
    EXPECT_EQ(dynamic_cast<CSafePuzzle*>(five.Create(TypeCloseUpPuzzle).get()), nullptr);
    EXPECT_NE(dynamic_cast<CSafePuzzle*>(five.Create(TypeCloseUpPuzzle).get()), nullptr);
    EXPECT_NE(dynamic_cast<CSafePuzzle*>(five.Create(TypeCloseUpPuzzle).get()), nullptr);

    CSaveFactory four(4);
    EXPECT_NE(dynamic_cast<CMysticStonesPuzzle*>(four.Create(TypeCloseUpPuzzle).get()), nullptr);
    EXPECT_NE(dynamic_cast<CMysticStonesPuzzle*>(four.Create(TypeCloseUpPuzzle).get()), nullptr);
    // Only the level-5 set-up's pit is the gravel pit: room 0, its picture.
    struct PitCase {
        int level;
        int room;
        const char* picture;
        bool gravel;
    } const pits[] = {
        {5, 0, "hole.png", true}, {5, 1, "hole.png", false}, {5, 0, "lv_pit.png", false},
        {5, 0, "", false},        {3, 0, "hole.png", false}, {5, 0, "HOLE.PNG", false},
    };
    for (const PitCase& c : pits) {
        // Changing the level, the room or the picture alone turns the gravel pit into a plain one,
        // and the picture's name is compared with its case.
        std::unique_ptr<CActor> pit = CSaveFactory(c.level).Create(TypePit, c.room, c.picture);
        ASSERT_NE(dynamic_cast<CPit*>(pit.get()), nullptr);
        EXPECT_EQ(dynamic_cast<CGravelPit*>(pit.get()) != nullptr, c.gravel) << c.level << c.room << c.picture;
    }

    for (int type : {TypeBridge, TypeSavePoint, TypeExamineObject, TypeCloseUpPuzzle, TypeLadderSpot})
        EXPECT_TRUE(CSaveFactory::TakesMenu(type)) << type;
    for (int type : {TypeTeleporter, TypeTimedBlock, TypeTriggerCounter, TypePickupItem})
        EXPECT_FALSE(CSaveFactory::TakesMenu(type)) << type;
}

// Every level of the game, saved as it starts, loads back with the same
// actors in every room, and saves again to the same bytes.
TEST(SaveFileLevels, EveryLevelLoadsBackFromItsSave) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    CGame& g = h.Game();
    // Comes before the loop because the loop uses the game's hero, which starting a game provides.
    ASSERT_EQ(g.NewGame(), 1);
    auto types = [&g] {
        std::vector<std::vector<int>> rooms;
        for (int r = 0; r < g.roomCount; ++r) {
            rooms.emplace_back();
            for (CActor* a : g.roomActors[r]) rooms.back().push_back(a->GetType());
        }
        return rooms;
    };
    for (int level = 1; level <= 5; ++level) {
        g.ReleaseLevel();
        ASSERT_EQ(g.LoadLevel(level, 0), 1) << level;
        // The types in their order, room by room, so an actor lost, doubled or moved in the list
        // shows after the load.
        const auto before = types();
        // What play leaves that stands still: the hero, food, a carried item,
        // a used menu entry, another room.
        g.hero->SetEnergy(61.5f);
        g.hero->SetFacing(FacingLeft);
        g.milkCount = 2;
        g.cakeCount = 1;
        // Both loops end once an item has been taken. A level without a pickup item simply goes on
        // with nothing carried.
        for (int r = 0, carried = 0; r < g.roomCount && !carried; ++r)
            for (int i = 0; i < g.roomActors[r].GetCount() && !carried; ++i)
                if (CPickupItem* item = CPickupItem::FromActor(g.GetActor(r, i))) {
                    item->SetCollected();
                    item->SetHidden(1);
                    carried = g.AddCarriedItem(r, i);
                }
        ASSERT_GT(g.actionMenus.GetCount(), 0);
        g.actionMenus.Get(0)->SetItemState(0, MenuItemDisabled);
        g.currentRoom = g.roomCount - 1;
        // Levels 1 to 5 use the slots of the same number, which leaves slot 0 for the second save,
        // so the two files can be compared side by side.
        g.selectedSlot = level;
        ASSERT_EQ(g.SaveGame(), 1) << level;
        ::testing::internal::CaptureStderr();
        const int loaded = g.LoadGame();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(loaded, 1) << "level " << level << ": " << err;
        EXPECT_EQ(types(), before) << level;
        EXPECT_EQ(g.level, level);
        // Saved again, the loaded level writes the very same bytes.
        const std::string first = ScratchDir::ReadAll(g.SaveFilePath(level));
        g.selectedSlot = 0;
        ASSERT_EQ(g.SaveGame(), 1) << level;
        const std::string second = ScratchDir::ReadAll(g.SaveFilePath(0));
        ASSERT_FALSE(first.empty()) << level;
        // Reports the sizes and the first differing byte, since printing two whole binary files
        // would be of little use.
        if (second != first) {
            std::size_t at = 0;
            while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
            ADD_FAILURE() << "level " << level << ": saves of " << first.size() << " and " << second.size()
                          << " bytes differ from byte " << at;
        }
    }
}

// The level-1 board and bridge keep their state through a save.
TEST(SaveFileLevelOne, TheLampBoardAndTheBridgeComeBackAsSaved) {
    harness::Harness h;
    ASSERT_EQ(h.Start(), harness::kRunning);
    CGame& g = h.Game();
    ASSERT_EQ(g.NewGame(), 1);
    // Returns the first actor of the type in room 0, or null. It searches the room as it is at the
    // moment of the call, so it can be used again after a load.
    auto find = [&g](int type) -> CActor* {
        for (CActor* a : g.roomActors[0])
            if (a->GetType() == type) return a;
        return nullptr;
    };
    auto* board = dynamic_cast<CTriggerCounter*>(find(TypeTriggerCounter));
    auto* bridge = dynamic_cast<CBridge*>(find(TypeBridge));
    ASSERT_NE(board, nullptr);
    ASSERT_NE(bridge, nullptr);
    for (int i = 0; i < 3; ++i) board->Trigger(nullptr);
    bridge->Trigger(nullptr);
    // Remembered as a number, because the bridge and its menu are replaced below and their old
    // pointers must not be used again.
    const int bridgeMenu = bridge->GetMenuIndex();
    g.selectedSlot = 0;
    ASSERT_EQ(g.SaveGame(), 1);

    ASSERT_EQ(g.NewGame(), 1);
    // A new game starts the board at 0, so the 3 found after loading can only come from the save.
    ASSERT_EQ(dynamic_cast<CTriggerCounter*>(find(TypeTriggerCounter))->GetCount(), 0);
    ::testing::internal::CaptureStderr();
    const int loaded = g.LoadGame();
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(loaded, 1) << err;
    board = dynamic_cast<CTriggerCounter*>(find(TypeTriggerCounter));
    bridge = dynamic_cast<CBridge*>(find(TypeBridge));
    ASSERT_NE(board, nullptr);
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(board->GetCount(), 3);
    EXPECT_EQ(bridge->IsPlaced(), 1);
    EXPECT_EQ(bridge->GetMenuIndex(), bridgeMenu);
    // The index counts from 1 and the menu list from 0, so index 1 is Get(0). For 0 there is no
    // menu to compare with.
    if (bridgeMenu > 0) {
        EXPECT_EQ(bridge->GetMenu(), g.actionMenus.Get(bridgeMenu - 1));
    }
    // The set-up made nothing twice.
    int boards = 0;
    // Adds 1 for each match. A second board would mean that the level's set-up had added its own
    // beside the one read from the save.
    for (CActor* a : g.roomActors[0]) boards += a->GetType() == TypeTriggerCounter;
    EXPECT_EQ(boards, 1);
}

}  // namespace
}  // namespace worldtest
