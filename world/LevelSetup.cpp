// The objects each level makes in code rather than reading from its level
// file, and the level's ambient sound. A restored game brings the objects
// from its save file, so only the sound is loaded then.
#include <new>
#include <span>

#include "actors/ActionMenu.h"
#include "actors/UsableActor.h"
#include "graphics/GraphicsEngine.h"
#include "objects/AssemblyPuzzle.h"
#include "objects/Bridge.h"
#include "objects/CodedDoor.h"
#include "objects/TriggerCounter.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"
#include "world/LevelSetup.h"

namespace {

// Which action menu a made object gets.
constexpr int kNoMenu = 0;
constexpr int kOwnMenu = -1;  // the object's own menu number; > 0 a fixed position

struct SetupRow {
    int room;  // 0-based
    int type;
    CActor* (*make)();
    // The class's own set-up; 0 fails the level.
    int (*setUp)(CActor& actor, CGame& game);
    int menuPosition;
    // After the object joins its room, with the room's new actor count.
    void (*appended)(CActor& actor, int roomCount);
};

template <class T>
CActor* Make() {
    return new (std::nothrow) T;
}

int SetUpTriggerCounter(CActor& actor, CGame& game) {
    return static_cast<CTriggerCounter&>(actor).Setup(*game.graphics);
}

int SetUpBridge(CActor& actor, CGame& game) {
    return static_cast<CBridge&>(actor).LoadResources(*game.graphics, *game.sound);
}

// The bridge's link fires the bridge itself once its item is used on it.
void LinkBridge(CActor& actor, int roomCount) {
    auto& bridge = static_cast<CBridge&>(actor);
    bridge.AddLink(1, roomCount);
    bridge.AddRequiredItem("MetalBridge");
}

constexpr SetupRow kLevel1[] = {
    {0, TypeTriggerCounter, Make<CTriggerCounter>, SetUpTriggerCounter, kNoMenu, nullptr},
    {0, TypeBridge, Make<CBridge>, SetUpBridge, kOwnMenu, LinkBridge},
};

// A close-up puzzle's own set-up, as made afresh.
template <class T>
int SetUpCloseUp(CActor& actor, CGame& game) {
    return static_cast<T&>(actor).LoadResources(*game.graphics, *game.sound, 0);
}

// The coded door in the first room, the assembly puzzle in the second.
constexpr SetupRow kLevel3[] = {
    {0, TypeCloseUpPuzzle, Make<CCodedDoor>, SetUpCloseUp<CCodedDoor>, kOwnMenu, nullptr},
    {1, TypeCloseUpPuzzle, Make<CAssemblyPuzzle>, SetUpCloseUp<CAssemblyPuzzle>, kOwnMenu, nullptr},
};

// The objects of levels 2, 4 and 5 join their tables with their classes.
constexpr std::span<const SetupRow> kNoRows{};

std::span<const SetupRow> RowsOf(int level) {
    switch (level) {
    case 1: return kLevel1;
    case 3: return kLevel3;
    default: return kNoRows;
    }
}

int MakeObjects(CGame& game, std::span<const SetupRow> rows) {
    for (const SetupRow& row : rows) {
        CActor* actor = row.make();
        if (actor == nullptr) {
            CGame::ReportError("Out of memory.");
            return 0;
        }
        actor->SetSoundEnabled(game.soundEnabled);
        if (!row.setUp(*actor, game)) {
            delete actor;
            return 0;
        }
        if (row.menuPosition != kNoMenu) {
            auto* usable = dynamic_cast<CUsableActor*>(actor);
            const int position = row.menuPosition == kOwnMenu && usable != nullptr ? usable->GetMenuIndex()
                                                                                      : row.menuPosition;
            CActionMenu* menu = position >= 1 ? game.actionMenus.Get(position - 1) : nullptr;
            if (usable == nullptr || menu == nullptr) {
                CGame::ReportError("Can't load the level.");
                delete actor;
                return 0;
            }
            usable->SetMenu(menu);
        }
        CLinkedList<CActor>& room = game.roomActors[row.room];
        if (!room.Add(actor)) {
            delete actor;
            return 0;
        }
        if (row.appended != nullptr) row.appended(*actor, room.GetCount());
    }
    return 1;
}

}  // namespace

std::vector<SetupObject> LevelSetupObjects(int level) {
    std::vector<SetupObject> objects;
    for (const SetupRow& row : RowsOf(level)) objects.push_back({row.room, row.type});
    return objects;
}

int CGame::LoadAmbientSound(const char* file, int loops) {
    if (!soundEnabled) return 1;
    ambientSound = sound->LoadSound(file);
    if (ambientSound == -1) return 0;
    ambientLoops = loops;
    ambientTimer = 0.0f;
    return 1;
}

// Level 1's sound plays once every 25 seconds; the others loop.
int CGame::SetupLevel1(int restore) {
    if (!restore && !MakeObjects(*this, RowsOf(1))) return 0;
    return LoadAmbientSound("l1_snd.wav", 0);
}

int CGame::SetupLevel2(int restore) {
    if (!restore && !MakeObjects(*this, RowsOf(2))) return 0;
    return LoadAmbientSound("l2_snd.wav", 1);
}

int CGame::SetupLevel3(int restore) {
    if (!restore && !MakeObjects(*this, RowsOf(3))) return 0;
    return LoadAmbientSound("l3_snd.wav", 1);
}

int CGame::SetupLevel4(int restore) {
    if (!restore && !MakeObjects(*this, RowsOf(4))) return 0;
    return LoadAmbientSound("l4_snd.wav", 1);
}

int CGame::SetupLevel5(int restore) {
    if (!restore && !MakeObjects(*this, RowsOf(5))) return 0;
    return LoadAmbientSound("l5_snd.wav", 1);
}
