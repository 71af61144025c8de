// Hot spots, the hand cursor, the main menu and the credits picture.
#include <new>

#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

// The spot is both the clickable area and the place where the hover picture is drawn.
struct MenuButton {
    RECT spot;
    const char* hoverPicture;
};

// In hot-spot order: new game, load game, controls, credits, exit.
constexpr MenuButton kMenuButtons[5] = {
    {{269, 266, 384, 287}, "mm_newgame.png"},
    {{266, 289, 385, 310}, "mm_loadgame.png"},
    {{278, 314, 369, 334}, "mm_controls.png"},
    {{283, 339, 364, 359}, "mm_credits.png"},
    {{301, 365, 347, 386}, "mm_exit.png"},
};

// Values are indexes into kMenuButtons and into the hot-spot list, which InitMainMenu fills in
// table order. Moving a button means changing both together.
enum MenuHotSpot { HotSpotNewGame, HotSpotLoadGame, HotSpotControls, HotSpotCredits, HotSpotExit };

}  // namespace

// Takes left, right, top, bottom, which is not the order of RECT's members. The spot's index is
// its place in the list, and the screens depend on that order.
int CGame::AddHotSpot(int left, int right, int top, int bottom) {
    RECT* spot = new (std::nothrow) RECT{left, top, right, bottom};
    if (spot == nullptr) return 0;
    // On success the list holds the rectangle; on failure it is still this function's to delete.
    if (!hotSpots.Add(spot)) {
        delete spot;
        return 0;
    }
    return 1;
}

// If spots overlap, the one added first wins. For a spot from x 269 to 384, the columns 270 to 383
// count as hits.
int CGame::FindHotSpot(int x, int y) const {
    int index = 0;
    for (const RECT* spot : hotSpots) {
        // Edges belong to no hot spot.
        if (spot->left < x && x < spot->right && spot->top < y && y < spot->bottom) return index;
        ++index;
    }
    return -1;
}

void CGame::Pause(int milliseconds) {
    instance->GetClock().Sleep(milliseconds);
}

int CGame::DrawCursor() {
    if (!cursorVisible) return 1;
    POINT cursor{};
    input->GetCursorPos(&cursor);
    // The picture holds two frames side by side: the plain hand on the left, the one for hot spots
    // on the right. A 64-pixel-wide picture gives frames of 32, and over a spot the source starts
    // at x 32.
    const int frameWidth = graphics->GetImageWidth(cursorImage) / 2;
    const int height = graphics->GetImageHeight(cursorImage);
    const int frameLeft = cursorOverHotSpot ? frameWidth : 0;
    RECT source{frameLeft, 0, frameLeft + frameWidth, height};
    RECT dest{cursor.x, cursor.y, cursor.x + frameWidth, cursor.y + height};
    if (!graphics->DrawImage(cursorImage, &source, &dest, 1)) {
        ReportError("Mouse cursor not found.");
        return 0;
    }
    return 1;
}

// The state is set last, so a failed load leaves it unchanged. Callers that have already given up
// their own screen answer a 0 with a quit request.
int CGame::InitMainMenu() {
    menuBackgroundImage = graphics->LoadImage(nullptr, "main_menu.jpg");
    if (menuBackgroundImage == -1) {
        ReportError("Cant't load menu");
        return 0;
    }
    for (int i = 0; i < 5; ++i) {
        menuButtonImages[i] = graphics->LoadImage(nullptr, kMenuButtons[i].hoverPicture);
        if (menuButtonImages[i] == -1) return 0;
        graphics->SetColorKey(menuButtonImages[i], kWhite);
    }
    cursorImage = graphics->LoadImage(nullptr, "hand.png");
    if (cursorImage == -1) return 0;
    graphics->SetColorKey(cursorImage, kWhite);

    // Spots of the screen before must go, or they would shift the menu's indexes.
    hotSpots.RemoveAll();
    for (const MenuButton& button : kMenuButtons)
        AddHotSpot(button.spot.left, button.spot.right, button.spot.top, button.spot.bottom);
    state = StateMainMenu;
    return 1;
}

// This empties the hot-spot list as well, so it must not run after another screen has added its
// own spots. The cursor picture is kept.
void CGame::ReleaseMainMenu() {
    if (menuBackgroundImage == -1) return;
    graphics->FreeImage(menuBackgroundImage);
    menuBackgroundImage = -1;
    for (int& id : menuButtonImages) {
        graphics->FreeImage(id);
        id = -1;
    }
    hotSpots.RemoveAll();
}

void CGame::UpdateMainMenu() {
    POINT cursor{};
    input->GetCursorPos(&cursor);
    cursorOverHotSpot = 0;
    const int hovered = FindHotSpot(cursor.x, cursor.y);
    if (hovered >= 0) {
        cursorOverHotSpot = 1;
        if (!hoverSoundPlayed && soundEnabled) {
            sound->Play(hoverSound, 0);
            hoverSoundPlayed = 1;
        }
        if (input->IsLeftButtonPressed()) {
            if (soundEnabled) sound->Play(clickSound, 0);
            switch (hovered) {
            case HotSpotNewGame:
                if (NewGame()) {
                    state = StatePlay;
                    ReleaseMainMenu();
                } else {
                    // A new game that cannot start leaves the menu state in place and ends the
                    // game.
                    quitRequested = 1;
                }
                break;
            case HotSpotLoadGame:
                if (!InitLoadSaveScreen(1)) quitRequested = 1;
                // The next screen starts with the plain hand. This matters for the credits, where
                // nothing recomputes the flag before DrawCursor reads it.
                cursorOverHotSpot = 0;
                Pause(100);
                break;
            case HotSpotControls:
                if (!InitControlConfig()) quitRequested = 1;
                cursorOverHotSpot = 0;
                Pause(100);
                break;
            case HotSpotCredits:
                if (!InitCredits()) quitRequested = 1;
                cursorOverHotSpot = 0;
                Pause(100);
                break;
            case HotSpotExit:
                // The state stays on the menu, so the menu is drawn once more before RunFrame acts
                // on the request. exitChosen records that the player asked for it.
                quitRequested = 1;
                exitChosen = 1;
                break;
            default:
                break;
            }
        }
    }

    // A click may have opened another screen, and hovered would then refer to a menu that is no
    // longer current.
    if (state != StateMainMenu) return;
    if (!cursorOverHotSpot) hoverSoundPlayed = 0;
    if (!graphics->DrawImage(menuBackgroundImage, nullptr, nullptr, 0)) quitRequested = 1;
    if (hovered >= 0 && hovered < 5) {
        const RECT dest = kMenuButtons[hovered].spot;
        if (!graphics->DrawImage(menuButtonImages[hovered], nullptr, &dest, 1)) quitRequested = 1;
    }
    DrawCursor();
}

// Adds no hot spots, as a click anywhere closes the picture. It uses screenImage, which the
// inventory and the load/save window also use, so one of these screens must be released before
// another loads.
int CGame::InitCredits() {
    screenImage = graphics->LoadImage(nullptr, "credits.jpg");
    if (screenImage == -1) {
        ReportError("Cant't initialize credits window.");
        return 0;
    }
    state = StateCredits;
    return 1;
}

void CGame::ReleaseCredits() {
    if (screenImage == -1) return;
    graphics->FreeImage(screenImage);
    screenImage = -1;
}

void CGame::UpdateCredits() {
    if (input->IsLeftButtonPressed() || input->IsRightButtonPressed()) {
        if (soundEnabled) sound->Play(clickSound, 0);
        // The state changes before the picture is freed. Even if InitMainMenu then fails, the test
        // below keeps the released picture from being drawn.
        state = StateMainMenu;
        ReleaseCredits();
        if (!InitMainMenu()) quitRequested = 1;
        Pause(100);
    }
    if (state != StateCredits) return;
    graphics->DrawImage(screenImage, nullptr, nullptr, 0);
    DrawCursor();
}
