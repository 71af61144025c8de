#include "actors/ActionMenu.h"
#include "actors/UsableActor.h"
#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
#include "objects/CloseUpPuzzle.h"
#include "objects/ItemGiver.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "shell/Game.h"
#include "world/Hero.h"

namespace {

// The menu's own keys, whatever the configured ones are.
constexpr int kMenuUp = 200;
constexpr int kMenuDown = 208;
constexpr int kMenuReturn = 28;
constexpr int kMenuEscape = 1;

}  // namespace

// The menu's frames sleep, so that a held key steps the highlight at a
// readable pace.

int CGame::UpdateActionMenu() {
    auto* usable = dynamic_cast<CUsableActor*>(target);
    if (input->IsKeyDown(kMenuUp)) {
        if (currentMenu != nullptr) currentMenu->SelectPrevious();
        Pause(150);
    } else if (input->IsKeyDown(kMenuDown)) {
        if (currentMenu != nullptr) currentMenu->SelectNext();
        Pause(150);
    } else if (input->IsKeyDown(kMenuReturn)) {
        const int code = usable != nullptr ? usable->Activate() : ActionNone;
        switch (code) {
        case ActionTriggerLinks:
            TriggerLinkedActors(usable);
            break;
        case ActionShowText:
            textBoxText = usable->GetText();
            state = StateTextBox;
            return 1;
        case ActionShowPicture:
            // Asked once: some objects hand each picture out once per request.
            // An object without a picture has nothing to show; the menu just closes.
            pictureImage = usable->GetPictureId();
            if (pictureImage == -1) break;
            pictureReturnState = StatePlay;
            if (!InitPictureView()) {
                quitRequested = 1;
            } else {
                StopRoomSounds();
                state = StatePictureView;
                Pause(150);
            }
            break;
        case ActionUseItem:
            inventoryForTarget = 1;
            if (!InitInventory()) {
                quitRequested = 1;
                return 0;
            }
            StopRoomSounds();
            state = StateInventory;
            break;
        case ActionSaveGame:
            StopRoomSounds();
            if (!InitLoadSaveScreen(0)) {
                // The window cannot open (its pictures cannot reach a full
                // disk's cache): as good as a failed save, and play goes on.
                ReleaseLoadSaveScreen();
                ShowSaveFailure();
                hero->SetState(HeroWalking);
                if (currentMenu != nullptr) currentMenu->Reset();
                return 1;  // the menu is not drawn over the message
            }
            state = StateSaveGame;
            break;
        case ActionOpenCloseUp:
            if (auto* puzzle = dynamic_cast<CCloseUpPuzzle*>(usable)) {
                if (!OpenCloseUp(*puzzle)) return 0;
            }
            break;
        case ActionTakeItem:
            if (auto* giver = dynamic_cast<CItemGiver*>(usable)) HandOverItem(giver);
            usable->OnUsed();
            TriggerLinkedActors(usable);
            break;
        default:
            break;
        }
        hero->SetState(HeroWalking);
        Pause(200);
        if (currentMenu != nullptr) currentMenu->Reset();
    } else if (input->IsKeyDown(kMenuEscape)) {
        if (currentMenu != nullptr) currentMenu->Reset();
        target = nullptr;
        Pause(100);
        hero->SetState(HeroWalking);
    }
    if (currentMenu == nullptr) return 0;
    return currentMenu->Draw(*graphics) ? 1 : 0;
}

