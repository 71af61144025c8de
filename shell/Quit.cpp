#include "platform/Files.h"
#include "platform/Window.h"
#include "shell/Game.h"
#include "shell/Shell.h"
#include "world/Hero.h"

namespace {

constexpr const char* kErrorEnd = "The game stopped after an error.";
constexpr int kErrorStatus = 1;

}  // namespace

int CGame::Quit() {
    // Said before anything goes, while the window still shows the game.
    int status = 0;
    if (!exitChosen) {
        std::string reported = ReportedErrors();
        // A write that failed with no one to report it is still the reason.
        if (reported.empty()) reported = plat::TakeWriteFailure();
        if (window != nullptr) window->ShowMessageBox(reported.empty() ? kErrorEnd : reported, "Error");
        status = kErrorStatus;
    }
    ReleaseLevel();
    if (hero != nullptr) {
        delete hero;
        hero = nullptr;
    }
    // As if the window were destroyed: the engines stop, the loop ends.
    MainWndProc(plat::WindowEvent{plat::WindowEvent::Close, status});
    return 0;
}
