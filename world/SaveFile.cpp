// Save files: the running game written to a slot's file and read back into a
// level. A file is read twice: once without engines into scratch objects, so
// a damaged file is refused while the running game is still whole, then for
// real into the released level.
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "actors/UsableActor.h"
#include "graphics/GraphicsEngine.h"
#include "objects/ExamineObject.h"
#include "objects/PickupItem.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"
#include "world/Hero.h"
#include "world/SaveFactory.h"
#include "world/SharedPictures.h"

namespace {

constexpr int kMaxCount = 0xFFFF;  // counts are 16-bit in the file
constexpr float kFullEnergy = 100.0f;

struct CarriedEntry {
    int room;
    int index;
};

// Where one reading of a save file puts what it finds.
struct SaveContents {
    int level = 0;
    int currentRoom = 0;
    CHero* hero = nullptr;
    CLinkedList<CActionMenu>* menus = nullptr;
    std::vector<CarriedEntry> carried;
    uint32_t milk = 0;
    uint32_t cake = 0;
    uint32_t hamburger = 0;
    int roomCount = 0;
    CLinkedList<CActor>* rooms = nullptr;  // CGame::kMaxRooms lists
};

int Fail(const char* message) {
    CGame::ReportError(message);
    return 0;
}

int Damaged() { return Fail("The save file is damaged."); }

// The hero's record names his own picture; no other of the game's.
bool BarredForTheHero(const std::string& name) {
    return IsSharedPictureName(name) && !plat::EqualsNoCase(name, CHero::kSpriteName);
}

// Gives back what a read actor took from the engines before it is dropped;
// the check run took nothing.
void DropActor(CGame& game, std::unique_ptr<CActor> actor, CGraphicsEngine* gfx) {
    if (gfx != nullptr) game.FreeActorResources(*actor);
}

int ReadMenus(CRecordFile& in, SaveContents& out, const CGame& game) {
    uint16_t count = 0;
    if (!in.ReadU16(count)) return 0;
    for (int m = 0; m < count; ++m) {
        std::unique_ptr<CActionMenu> menu(new (std::nothrow) CActionMenu);
        if (menu == nullptr) return Fail("Can't create ActionMenu. Out of Memory.");
        if (!menu->Serialize(in, 0)) return 0;
        menu->SetBackgroundImage(game.actionMenuImage);
        if (!out.menus->Add(menu.get())) return Fail("Can't create MenuItem. Out of Memory.");
        menu.release();
    }
    return 1;
}

// The picture name an actor record holds, read ahead; the file is left where
// it was. An unreadable name reads as none: the record's own read fails then.
int PeekImageName(CRecordFile& in, std::string& name) {
    const int64_t at = in.Tell();
    if (at < 0) return 0;
    constexpr std::size_t kRectBytes = 8;
    name.clear();
    if (!in.Skip(kRectBytes) || !in.ReadName(name, CActor::kMaxNameLength)) name.clear();
    return in.Seek(at);
}

int ReadRoomActors(CRecordFile& in, SaveContents& out, CGame& game, CGraphicsEngine* gfx, CSoundEngine* snd) {
    CSaveFactory factory(out.level);
    for (int r = 0; r < out.roomCount; ++r) {
        uint16_t count = 0;
        if (!in.ReadU16(count)) return 0;
        for (int i = 0; i < count; ++i) {
            uint16_t tag = 0;
            if (!in.ReadU16(tag)) return 0;
            std::string picture;
            if (tag == TypePit && !PeekImageName(in, picture)) return 0;
            std::unique_ptr<CActor> actor = factory.Create(tag, r, picture);
            if (actor == nullptr) return Fail("Out of Memory. Can't add actor.");
            if (actor->GetType() == TypeExamineObject)
                static_cast<CExamineObject*>(actor.get())->SetLevelNumber(out.level);
            actor->SetSoundEnabled(game.soundEnabled);
            if (!actor->Serialize(in, 0, gfx, snd)) {
                DropActor(game, std::move(actor), gfx);
                return 0;
            }
            if (!out.rooms[r].Add(actor.get())) {
                DropActor(game, std::move(actor), gfx);
                return 0;
            }
            CActor* placed = actor.release();
            if (!CSaveFactory::TakesMenu(tag)) continue;
            auto* usable = dynamic_cast<CUsableActor*>(placed);
            if (usable == nullptr || usable->GetMenuIndex() < 1) continue;
            CActionMenu* menu = out.menus->Get(usable->GetMenuIndex() - 1);
            if (menu == nullptr) return Fail("Can't load the level. Menu not found.");
            usable->SetMenu(menu);
        }
    }
    return 1;
}

// Reads the whole file into out. 0 on the first failure, reported where it
// has a message.
int ReadSave(CRecordFile& in, SaveContents& out, CGame& game, CGraphicsEngine* gfx, CSoundEngine* snd) {
    uint16_t level = 0, room = 0, heroTag = 0;
    if (!in.ReadU16(level) || !in.ReadU16(room)) return 0;
    out.level = level;
    out.currentRoom = room;

    if (!in.ReadU16(heroTag)) return 0;
    if (heroTag != TypeHero) return Damaged();
    out.hero->SetSoundEnabled(game.soundEnabled);
    in.RefusePictures(BarredForTheHero);
    if (!out.hero->Serialize(in, 0, gfx, snd)) return 0;
    in.RefusePictures(IsSharedPictureName);
    // Nothing downstream expects energy the play never gives.
    const float energy = out.hero->GetEnergy();
    if (!(energy >= 0.0f && energy <= kFullEnergy)) return Damaged();

    if (!ReadMenus(in, out, game)) return 0;

    uint16_t carried = 0;
    if (!in.ReadU16(carried)) return 0;
    for (int i = 0; i < carried; ++i) {
        uint16_t index = 0, itemRoom = 0;
        if (!in.ReadU16(index) || !in.ReadU16(itemRoom)) return 0;
        out.carried.push_back({itemRoom, index});
    }

    uint16_t rooms = 0;
    if (!in.ReadU32(out.milk) || !in.ReadU32(out.cake) || !in.ReadU32(out.hamburger) || !in.ReadU16(rooms))
        return 0;
    if (rooms > CGame::kMaxRooms || out.currentRoom >= rooms) return Damaged();
    out.roomCount = rooms;

    if (!ReadRoomActors(in, out, game, gfx, snd)) return 0;

    // Every carried entry must name a pick-up item of the saved rooms.
    for (const CarriedEntry& entry : out.carried) {
        if (entry.room >= out.roomCount) return Damaged();
        if (CPickupItem::FromActor(out.rooms[entry.room].Get(entry.index)) == nullptr) return Damaged();
    }
    return 1;
}

int ReadSaveFile(const std::string& path, SaveContents& out, CGame& game, CGraphicsEngine* gfx,
                 CSoundEngine* snd) {
    plat::File file;
    if (!file.OpenRead(path)) return 0;
    CRecordFile in(file);
    const int read = ReadSave(in, out, game, gfx, snd);
    const bool closed = file.Close();
    if (!in.RefusedPicture().empty()) CGame::ReportError(SharedPictureRefusal(path, in.RefusedPicture()).c_str());
    return read && closed ? 1 : 0;
}

// The check run: everything read into scratch objects, no engine touched.
int CheckSaveFile(const std::string& path, CGame& game) {
    CHero scratchHero;
    CLinkedList<CActionMenu> scratchMenus;
    CLinkedList<CActor> scratchRooms[CGame::kMaxRooms];
    SaveContents contents;
    contents.hero = &scratchHero;
    contents.menus = &scratchMenus;
    contents.rooms = scratchRooms;
    return ReadSaveFile(path, contents, game, nullptr, nullptr);
}

int WriteCount(CRecordFile& out, int count) {
    if (count < 0 || count > kMaxCount) return 0;
    return out.WriteU16(count);
}

}  // namespace

int CGame::CheckSaveSlot(int slot) {
    if (slot < 0 || slot >= kSaveSlots) return 0;
    return CheckSaveFile(SaveFilePath(slot), *this);
}

std::string CGame::SaveFilePath(int slot) const {
    return programDir + "s" + std::to_string(slot) + ".sav";
}

int CGame::SaveGame() {
    if (selectedSlot < 0 || selectedSlot >= kSaveSlots || hero == nullptr) return 0;
    if (roomCount < 0 || roomCount > kMaxRooms) return 0;
    const std::string path = SaveFilePath(selectedSlot);
    // Written beside the slot's file and put in its place only when whole, so
    // a failed save keeps the previous one.
    plat::AtomicFile file;
    if (!file.Open(path)) return 0;
    CRecordFile out(file.Out());

    auto write = [&]() -> int {
        if (!out.WriteU16(level) || !out.WriteU16(currentRoom)) return 0;
        if (!hero->Serialize(out, 1, nullptr, nullptr)) return 0;
        if (!WriteCount(out, actionMenus.GetCount())) return 0;
        for (CActionMenu* menu : actionMenus)
            if (!menu->Serialize(out, 1)) return 0;
        const int carried = carriedIndexes.GetCount();
        if (carriedRooms.GetCount() != carried || !WriteCount(out, carried)) return 0;
        for (int i = 0; i < carried; ++i) {
            if (!out.WriteU16(*carriedIndexes.Get(i)) || !out.WriteU16(*carriedRooms.Get(i))) return 0;
        }
        if (!out.WriteU32(milkCount) || !out.WriteU32(cakeCount) || !out.WriteU32(hamburgerCount)) return 0;
        if (!out.WriteU16(roomCount)) return 0;
        for (int r = 0; r < roomCount; ++r) {
            if (!WriteCount(out, roomActors[r].GetCount())) return 0;
            for (CActor* actor : roomActors[r])
                if (!actor->Serialize(out, 1, nullptr, nullptr)) return 0;
        }
        return 1;
    };
    if (!write()) {
        file.Abandon();
        return 0;
    }
    if (!file.Commit(plat::Durability::OnDisk)) return 0;
    // The slot's label shows the game's own clock.
    if (instance != nullptr) plat::SetWriteTime(path, instance->GetClock().WallTime());
    return 1;
}

int CGame::LoadGame() {
    if (selectedSlot < 0 || selectedSlot >= kSaveSlots) return 0;
    const std::string path = SaveFilePath(selectedSlot);
    // A damaged file is refused before anything of the running game goes.
    if (!CheckSaveFile(path, *this)) return 0;

    const LoadingPicture picture = ShowLoadingPicture();
    if (picture == LoadingPicture::Missing) {
        quitRequested = 1;
        return 0;
    }
    if (picture == LoadingPicture::NotDrawn) return 0;
    ReleaseLevel();
    if (hero == nullptr) {
        hero = new (std::nothrow) CHero([this] { return instance->Random(); });
        if (hero == nullptr) return 0;
    }
    // A name the file leaves empty must not keep what an earlier game put
    // there; the record brings everything else of the hero.
    hero->SetImageName("");
    hero->SetSoundName("");
    hero->SetSound2Name("");
    hero->SetSoundEnabled(soundEnabled);
    if (!hero->LoadResources(*graphics, *sound)) return 0;

    SaveContents contents;
    contents.hero = hero;
    contents.menus = &actionMenus;
    contents.rooms = roomActors;
    if (!ReadSaveFile(path, contents, *this, graphics, sound)) {
        ReleaseLevel();
        return 0;
    }
    level = contents.level;
    currentRoom = contents.currentRoom;
    milkCount = contents.milk;
    cakeCount = contents.cake;
    hamburgerCount = contents.hamburger;
    roomCount = contents.roomCount;
    int restored = 1;
    for (const CarriedEntry& entry : contents.carried) {
        if (!AddCarriedItem(entry.room, entry.index)) {
            restored = 0;
            break;
        }
    }
    // The level file brings the backgrounds and walls; its rooms must hold
    // the room the hero stands in.
    if (restored) {
        restored = LoadLevel(level, 1) && currentRoom < roomCount ? 1 : 0;
        if (!restored) {
            const std::string path = LevelFilePath(level);
            const std::string file = path.substr(path.rfind('/') + 1);
            ReportError(("The saved game's level file " + file + " cannot be loaded.").c_str());
        }
    }
    // Nothing of a half-restored game is left to play.
    if (!restored) ReleaseLevel();
    return restored;
}
