// The window procedure: the active flag, the input devices and the end of the
// program when the window goes.
#include "platform/Window.h"
#include "shell/Game.h"
#include "shell/Shell.h"

void MainWndProc(const plat::WindowEvent& event) {
    CGame* game = g_game;
    if (game == nullptr) return;
    switch (event.type) {
    case plat::WindowEvent::Close:
        // The window is destroyed: the engines stop and the loop ends, with
        // the status the close carries (not 0 after an error).
        ShutdownEngines();
        if (game->window != nullptr) game->window->PostQuit(event.code);
        break;
    case plat::WindowEvent::Minimized:
        game->SetActive(0);
        break;
    case plat::WindowEvent::Restored:
        game->SetActive(1);
        break;
    case plat::WindowEvent::FocusGained:
    case plat::WindowEvent::FocusLost:
        game->SetActive(event.type == plat::WindowEvent::FocusGained ? 1 : 0);
        if (game->IsActive())
            game->AcquireInput();
        else
            game->UnacquireInput();
        break;
    default:
        // The last frame stays on the screen by itself.
        break;
    }
}
