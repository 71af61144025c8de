/*
 * Loads a numbered level from its file and sets the game up to start or resume play in it.
 * LoadLevel opens the file and hands it to ReadLevelFile, then resets the play state and runs the
 * level's own set-up. The records come in a fixed order: start position, menus, then each room's
 * background, walls and actors. Menus have to come before actors, because AttachLevelMenu finds an
 * actor's menu by its place in actionMenus. A restore still reads every record to stay in step
 * with the file, but keeps just the backgrounds and walls.
 */
#include <memory>
#include <new>
#include <string>

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "actors/UsableActor.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "objects/ExamineObject.h"
#include "platform/Files.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"
#include "world/Hero.h"
#include "world/ActorTable.h"
#include "world/HeroBox.h"
#include "world/LevelFactory.h"
#include "world/SharedPictures.h"

namespace {

constexpr std::size_t kMaxBackgroundName = 255;

}  // namespace

// The arguments follow the file's order (left, right, top, bottom), while RECT takes left, top,
// right, bottom. Once Add succeeds the room's list holds the rectangle; until then it is freed
// here. Answers 0 for a room out of range or when memory runs out.
int CGame::AddWallRect(int room, int left, int right, int top, int bottom) {
    if (room < 0 || room >= kMaxRooms) return 0;
    auto* wall = new (std::nothrow) RECT{left, top, right, bottom};
    if (wall == nullptr) return 0;
    if (!roomWalls[room].Add(wall)) {
        delete wall;
        return 0;
    }
    return 1;
}

// Nothing is put between programDir and the name, so programDir must already end in a separator.
std::string CGame::LevelFilePath(int number) const {
    return std::string(programDir) + "level" + std::to_string(number) + ".lvl";
}

// A nonzero restore leaves the current room, the hero's energy and the food counts as they are.
// The room and menu lists are added to, not emptied, so the old level must be released first, as
// NewGame does with ReleaseLevel.
int CGame::LoadLevel(int number, int restore) {
    if (!restore) currentRoom = 0;
    if (hero == nullptr) return 0;

    plat::File file;
    if (!file.OpenRead(LevelFilePath(number))) {
        ReportError("Can't open the level file. Reinstall the game.");
        return 0;
    }
    CRecordFile in(file);
    // Has to be set before the first read, so that every picture name in the file passes the
    // check.
    in.RefusePictures(IsSharedPictureName);
    const int read = ReadLevelFile(in, number, restore);
    file.Close();
    if (!read) {
        // ReadLevelFile stays silent about a refused picture name, so the message is given here,
        // after the file is closed.
        if (!in.RefusedPicture().empty())
            ReportError(SharedPictureRefusal(LevelFilePath(number), in.RefusedPicture()).c_str());
        return 0;
    }

    onRope = 0;
    onLadder = 0;
    if (!restore) hero->SetState(HeroFalling);
    graphics->ClearScreen();
    level = number;
    fallDistance = 0.0f;
    ceilingBump = 0.0f;
    bannerVisible = 0;
    onPlatform = 0;
    platform = nullptr;
    hero->SetState(HeroWalking);
    // The old level's sound is freed before the set-up below, because LoadAmbientSound overwrites
    // the id in ambientSound.
    if (soundEnabled && ambientSound != -1) {
        sound->FreeSound(ambientSound);
        ambientSound = -1;
    }
    ambientLoops = 0;
    ambientTimer = 0.0f;
    if (!restore) {
        hero->SetEnergy(100.0f);
        milkCount = 0;
        cakeCount = 0;
        hamburgerCount = 0;
    }
    // A number without a set-up of its own counts as success. The set-up runs after the ambient
    // fields are cleared, since it fills them again.
    int setUp = 1;
    switch (number) {
    case 1: setUp = SetupLevel1(restore); break;
    case 2: setUp = SetupLevel2(restore); break;
    case 3: setUp = SetupLevel3(restore); break;
    case 4: setUp = SetupLevel4(restore); break;
    case 5: setUp = SetupLevel5(restore); break;
    default: break;
    }
    if (!setUp) return 0;
    frameTimer->SetFrameRate(30.0f);
    if (soundEnabled) sound->Play(startLevelSound, 0);
    if (restore) {
        enteringEffectOn = 0;
    } else {
        enteringEffectOn = 1;
        enteringEffectReversing = 0;
        enteringEffectFrame = 0.0f;
        enteringEffectDelay = 2.0f;
    }
    return 1;
}

// Everything between opening and closing the level file. Answers 0 on the
// first failure, having reported it where the failure has a message.
int CGame::ReadLevelFile(CRecordFile& in, int number, int restore) {
    // The value is not used; reading it moves on to the start position.
    uint16_t reserved = 0;
    if (!in.ReadU16(reserved)) return LevelFileDamaged();

    if (restore) {
        // These four bytes are the two 16-bit start coordinates that the other branch reads.
        if (!in.Skip(4)) return LevelFileDamaged();
    } else {
        uint16_t x = 0;
        uint16_t y = 0;
        if (!in.ReadU16(x) || !in.ReadU16(y)) return LevelFileDamaged();
        PlaceHero(*hero, static_cast<float>(x), static_cast<float>(y));
        hero->SetSoundEnabled(soundEnabled);
        if (!hero->LoadResources(*graphics, *sound)) return 0;
    }

    uint16_t menuCount = 0;
    if (!in.ReadU16(menuCount)) return LevelFileDamaged();
    for (int m = 0; m < menuCount; ++m) {
        std::unique_ptr<CActionMenu> menu(new (std::nothrow) CActionMenu);
        if (menu == nullptr) {
            ReportError("Can't create ActionMenu. Out of Memory.");
            return 0;
        }
        // Read in a restore too, since the next record starts where this menu ends.
        if (!menu->Serialize(in, 0)) return 0;
        if (restore) continue;  // the save file brought the menus
        menu->SetBackgroundImage(actionMenuImage);
        if (!actionMenus.Add(menu.get())) {
            ReportError("Can't create MenuItem. Out of Memory.");
            return 0;
        }
        // The pointer is let go only after Add has taken it; on the earlier returns the unique_ptr
        // still deletes the menu.
        menu.release();
    }

    // Stays 0 until the count has been checked against kMaxRooms, the bound of the per-room arrays
    // indexed below.
    roomCount = 0;
    uint16_t rooms = 0;
    if (!in.ReadU16(rooms)) return 0;
    if (rooms > kMaxRooms) return LevelFileDamaged();
    roomCount = rooms;

    for (int r = 0; r < roomCount; ++r) {
        std::string background;
        // A refused name is said once the file is closed.
        if (!in.ReadPictureName(background, kMaxBackgroundName))
            return in.RefusedPicture().empty() ? LevelFileDamaged() : 0;
        // An empty name gets the same -1 as a picture that fails to load, so every room must have
        // a background.
        roomBackgrounds[r] = background.empty() ? -1 : graphics->LoadImage(background);
        if (roomBackgrounds[r] == -1) {
            ReportError("Can't load bitmap.");
            return 0;
        }

        uint16_t wallCount = 0;
        if (!in.ReadU16(wallCount)) return LevelFileDamaged();
        for (int w = 0; w < wallCount; ++w) {
            uint16_t left = 0, right = 0, top = 0, bottom = 0;
            if (!in.ReadU16(left) || !in.ReadU16(right) || !in.ReadU16(top) || !in.ReadU16(bottom))
                return LevelFileDamaged();
            if (!AddWallRect(r, left, right, top, bottom)) {
                ReportError("Can't load level. Out of Memory.");
                return 0;
            }
        }

        uint16_t actorCount = 0;
        if (!in.ReadU16(actorCount)) return LevelFileDamaged();
        // File order matters: an actor's place in the room's list is the index that links and
        // carried items use to find it through GetActor.
        for (int i = 0; i < actorCount; ++i) {
            uint16_t tag = 0;
            if (!in.ReadU16(tag)) return 0;
            // Null covers both a tag without a class and a failed allocation; either one ends the
            // load.
            std::unique_ptr<CActor> actor = CreateLevelActor(tag);
            if (actor == nullptr) {
                ReportError("Out of Memory. Can't add actor.");
                return 0;
            }
            // Its behaviour depends on the level, and its record's reading too.
            if (actor->GetType() == TypeExamineObject)
                static_cast<CExamineObject*>(actor.get())->SetLevelNumber(number);
            actor->SetSoundEnabled(soundEnabled);
            if (!actor->Serialize(in, 0, graphics, sound)) {
                // What it loaded before the record broke goes with it; in a
                // restore its pictures are the restored actors' too.
                if (!restore) {
                    FreeActorResources(*actor);
                } else if (soundEnabled) {
                    sound->FreeSound(actor->GetSoundId());
                    sound->FreeSound(actor->GetSound2Id());
                }
                if (in.RefusedPicture().empty()) ReportError("Can't serialize the actor.");
                return 0;
            }
            if (restore) {
                // Its images are shared by name with the restored actors.
                if (soundEnabled) {
                    sound->FreeSound(actor->GetSoundId());
                    sound->FreeSound(actor->GetSound2Id());
                }
                continue;
            }
            // Kept as a plain pointer because release() empties the unique_ptr and AttachLevelMenu
            // still needs the actor afterwards.
            CActor* placed = actor.get();
            if (!roomActors[r].Add(placed)) {
                FreeActorResources(*actor);
                return 0;
            }
            actor.release();
            if (!AttachLevelMenu(placed)) {
                ReportError("Can't load the level. Menu not found.");
                return 0;
            }
        }
    }
    return 1;
}

// Menu numbers count from 1, so number 3 takes entry 2 of the list, and anything below 1 means no
// menu. Types whose table row doesn't ask for a menu are passed over with success; 0 comes back
// only when the number names no menu in the list.
int CGame::AttachLevelMenu(CActor* actor) {
    if (!ActorTypeOf(actor->GetType()).menuFromLevel) return 1;
    auto* usable = dynamic_cast<CUsableActor*>(actor);
    if (usable == nullptr || usable->GetMenuIndex() < 1) return 1;
    CActionMenu* menu = actionMenus.Get(usable->GetMenuIndex() - 1);
    if (menu == nullptr) return 0;
    usable->SetMenu(menu);
    return 1;
}

// Answers 0 so that a reader can report the damage and fail in a single return statement.
int CGame::LevelFileDamaged() {
    ReportError("The level file is damaged.");
    return 0;
}
