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
#include "objects/DynamiteDoor.h"
#include "objects/GasCloud.h"
#include "objects/MysticStonesPuzzle.h"
#include "objects/CubePuzzle.h"
#include "objects/LadderSpot.h"
#include "objects/Pit.h"
#include "objects/SafePuzzle.h"
#include "objects/SwitchCube.h"
#include "objects/FireActor.h"
#include "objects/TrophyPuzzle.h"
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
    const char* text = nullptr;          // for a usable object whose menu reads one
    const char* requiredItem = nullptr;  // the item a usable object takes
    // The items the class itself asks for when it sets itself up.
    std::vector<std::string> (*classItems)() = nullptr;
    const char* reward = nullptr;  // the pick-up a solved puzzle hands over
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
void LinkBridge(CActor& actor, int roomCount) { static_cast<CBridge&>(actor).AddLink(1, roomCount); }

constexpr SetupRow kLevel1[] = {
    {0, TypeTriggerCounter, Make<CTriggerCounter>, SetUpTriggerCounter, kNoMenu, nullptr},
    {0, TypeBridge, Make<CBridge>, SetUpBridge, kOwnMenu, LinkBridge,
     "The pit is too wide to jump. A folding bridge would span it.", "MetalBridge"},
};

// The level's own defaults, not restoring.
template <class T>
int SetUpFresh(CActor& actor, CGame& game) {
    return static_cast<T&>(actor).LoadResources(*game.graphics, *game.sound, 0);
}

// The fire's place is fixed, set once its pictures are in.
int SetUpFire(CActor& actor, CGame& game) {
    if (!SetUpFresh<CFireActor>(actor, game)) return 0;
    actor.SetRect(85, 123, 119, 177);
    return 1;
}

constexpr SetupRow kLevel2[] = {
    {1, TypeCloseUpPuzzle, Make<CTrophyPuzzle>, SetUpFresh<CTrophyPuzzle>, kOwnMenu, nullptr,
     nullptr, nullptr, CTrophyPuzzle::DefaultRequiredItems},
    {0, TypeFireActor, Make<CFireActor>, SetUpFire, kNoMenu, nullptr},
};

// The coded door in the first room, the assembly puzzle in the second.
constexpr SetupRow kLevel3[] = {
    {0, TypeCloseUpPuzzle, Make<CCodedDoor>, SetUpFresh<CCodedDoor>, kOwnMenu, nullptr},
    {1, TypeCloseUpPuzzle, Make<CAssemblyPuzzle>, SetUpFresh<CAssemblyPuzzle>, kOwnMenu, nullptr,
     nullptr, nullptr, CAssemblyPuzzle::DefaultRequiredItems},
};

// The gas cloud takes the level's fifth menu whatever its own number.
constexpr SetupRow kLevel4[] = {
    {1, TypeCloseUpPuzzle, Make<CMysticStonesPuzzle>, SetUpFresh<CMysticStonesPuzzle>, kOwnMenu, nullptr,
     nullptr, nullptr, CMysticStonesPuzzle::DefaultRequiredItems, CMysticStonesPuzzle::kReward},
    {1, TypeDynamiteDoor, Make<CDynamiteDoor>, SetUpFresh<CDynamiteDoor>, kOwnMenu, nullptr,
     nullptr, nullptr, CDynamiteDoor::DefaultRequiredItems},
    {0, TypeGasCloud, Make<CGasCloud>, SetUpFresh<CGasCloud>, 5, nullptr, nullptr, nullptr,
     CGasCloud::DefaultRequiredItems},
};

constexpr SetupRow kLevel5[] = {
    {1, TypeCloseUpPuzzle, Make<CCubePuzzle>, SetUpFresh<CCubePuzzle>, kOwnMenu, nullptr,
     nullptr, nullptr, CCubePuzzle::DefaultRequiredItems},
    {1, TypeSwitchCube, Make<CSwitchCube>, SetUpFresh<CSwitchCube>, kOwnMenu, nullptr},
    {0, TypePit, Make<CGravelPit>, SetUpFresh<CGravelPit>, kNoMenu, nullptr},
    {0, TypeLadderSpot, Make<CLadderSpot>, SetUpFresh<CLadderSpot>, kOwnMenu, nullptr,
     nullptr, nullptr, CLadderSpot::DefaultRequiredItems},
    {1, TypeCloseUpPuzzle, Make<CSafePuzzle>, SetUpFresh<CSafePuzzle>, kOwnMenu, nullptr},
};

constexpr std::span<const SetupRow> kNoRows{};

std::span<const SetupRow> RowsOf(int level) {
    switch (level) {
    case 1: return kLevel1;
    case 2: return kLevel2;
    case 3: return kLevel3;
    case 4: return kLevel4;
    case 5: return kLevel5;
    default: return kNoRows;
    }
}

int MakeObjects(CGame& game, std::span<const SetupRow> rows) {
    // An object that is not placed gives back what its set-up loaded.
    auto drop = [&game](CActor* actor) {
        game.FreeActorResources(*actor);
        delete actor;
    };
    for (const SetupRow& row : rows) {
        CActor* actor = row.make();
        if (actor == nullptr) {
            CGame::ReportError("Out of memory.");
            return 0;
        }
        actor->SetSoundEnabled(game.soundEnabled);
        if (!row.setUp(*actor, game)) {
            drop(actor);
            return 0;
        }
        if (row.text != nullptr || row.requiredItem != nullptr) {
            auto* usable = dynamic_cast<CUsableActor*>(actor);
            if (usable == nullptr || (row.requiredItem != nullptr && !usable->AddRequiredItem(row.requiredItem))) {
                drop(actor);
                return 0;
            }
            if (row.text != nullptr) {
                usable->SetHasText(1);
                usable->SetText(row.text);
            }
        }
        if (row.menuPosition != kNoMenu) {
            auto* usable = dynamic_cast<CUsableActor*>(actor);
            const int position = row.menuPosition == kOwnMenu && usable != nullptr ? usable->GetMenuIndex()
                                                                                      : row.menuPosition;
            CActionMenu* menu = position >= 1 ? game.actionMenus.Get(position - 1) : nullptr;
            if (usable == nullptr || menu == nullptr) {
                CGame::ReportError("Can't load the level.");
                drop(actor);
                return 0;
            }
            usable->SetMenu(menu);
        }
        CLinkedList<CActor>& room = game.roomActors[row.room];
        if (!room.Add(actor)) {
            drop(actor);
            return 0;
        }
        if (row.appended != nullptr) row.appended(*actor, room.GetCount());
    }
    return 1;
}

}  // namespace

std::vector<SetupObject> LevelSetupObjects(int level) {
    std::vector<SetupObject> objects;
    for (const SetupRow& row : RowsOf(level)) {
        SetupObject o{row.room, row.type, row.text, {}, row.reward};
        if (row.requiredItem != nullptr) o.requiredItems.push_back(row.requiredItem);
        if (row.classItems != nullptr)
            for (std::string& item : row.classItems()) o.requiredItems.push_back(std::move(item));
        objects.push_back(std::move(o));
    }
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
