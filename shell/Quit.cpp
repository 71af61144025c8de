#include "platform/Window.h"
#include "shell/Game.h"
#include "shell/Shell.h"
#include "world/Hero.h"

int CGame::Quit() {
    ReleaseLevel();
    if (hero != nullptr) {
        delete hero;
        hero = nullptr;
    }
    // As if the window were destroyed: the engines stop, the loop ends.
    MainWndProc(plat::WindowEvent{plat::WindowEvent::Close, 0});
    return 0;
}
