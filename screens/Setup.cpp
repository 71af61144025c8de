// The game's set-up: the blank image, the interface pictures and sounds that
// every screen shares, the main menu, the frame timer and the keys.
#include <memory>
#include <new>

#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "platform/Platform.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kNoKey = 0xFFFFFFFE;  // no colour key is set

struct SharedPicture {
    const char* file;
    int CGame::*field;
    COLORREF colorKey;  // kWhite, ColorKeyTopLeftPixel or kNoKey
    const char* failure;  // null: the set-up fails without a text
};

struct SharedSound {
    const char* file;
    int CGame::*field;
    const char* failure;
};

}  // namespace

int CGame::InitGame() {
    const SharedPicture pictures[] = {
        {"hand.png", &CGame::cursorImage, ColorKeyTopLeftPixel, "Cant't load 'hand.png' file."},
        {"qmark.png", &CGame::actionIconImage, kWhite, "Can't load the 'qmark.bmp' file."},
        {"action_menu.jpg", &CGame::actionMenuImage, kNoKey, "Can't load the 'action_menu.jpg' file."},
        {"itempicked_back.jpg", &CGame::bannerImage, kNoKey, "Can't load 'itempicked_back.jpg' file."},
        {"mtitle.jpg", &CGame::hudImage, kNoKey, "Can't load 'mtitle.jpg' file."},
        {"mtitle_elements.png", &CGame::hudElementsImage, kWhite, "Can't load 'mtitle_elements.png' file."},
        {"select.png", &CGame::selectFrameImage, kWhite, "Can't load 'select.png' file."},
        {"ok.png", &CGame::okHoverImage, ColorKeyTopLeftPixel, nullptr},
        {"goback.png", &CGame::backHoverImage, ColorKeyTopLeftPixel, nullptr},
        {"entering_level.png", &CGame::enteringEffectImage, ColorKeyTopLeftPixel, nullptr},
        {"milk.png", &CGame::milkImage, ColorKeyTopLeftPixel, nullptr},
        {"cake.png", &CGame::cakeImage, ColorKeyTopLeftPixel, nullptr},
        {"hamburger.png", &CGame::hamburgerImage, ColorKeyTopLeftPixel, nullptr},
    };
    const SharedSound sounds[] = {
        {"s_bang.wav", &CGame::hoverSound, "Can't load s_bang.wav"},
        {"click.wav", &CGame::clickSound, "Can't load click.wav"},
        {"select.wav", &CGame::selectSound, "Can't load select.wav"},
        {"pickitem.wav", &CGame::pickItemSound, "Can't load pickitem.wav"},
        {"startlevel.wav", &CGame::startLevelSound, "Can't load startlevel.wav"},
        {"mainmenu.wav", &CGame::mainMenuSound, "Can't load mainmenu.wav"},
        {"teleport.wav", &CGame::teleportSound, "Can't load teleport.wav"},
    };

    // Being the first image, the blank one takes id 0, which no picture gets.
    graphics->CreateBlankImage(1, 1);

    for (const SharedPicture& picture : pictures) {
        const int id = graphics->LoadImage(nullptr, picture.file);
        this->*picture.field = id;
        if (id == -1) {
            if (picture.failure != nullptr) ReportError(picture.failure);
            return 0;
        }
        if (picture.colorKey != kNoKey) graphics->SetColorKey(id, picture.colorKey);
    }

    // A menu that cannot be set up ends the game in the first frame.
    InitMainMenu();

    frameTimer = new (std::nothrow) CFrameTimer(instance->GetClock());
    if (frameTimer == nullptr) return 0;
    frameTimer->SetFrameRate(CFrameTimer::DefaultFrameRate);

    if (soundEnabled) {
        for (const SharedSound& entry : sounds) {
            const int id = sound->LoadSound(entry.file);
            this->*entry.field = id;
            if (id == -1) {
                ReportError(entry.failure);
                return 0;
            }
        }
    }

    if (!LoadSettings()) SetDefaultKeys();

    if (soundEnabled) sound->Play(mainMenuSound, 0);
    return 1;
}
