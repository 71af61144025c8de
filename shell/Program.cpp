// The program's start, its message loop and its end.
#include <new>
#include <string>

#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
#include "platform/DirectoryLock.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "shell/Game.h"
#include "shell/Shell.h"
#include "sound/SoundEngine.h"
#include "world/Hero.h"

CProgram::CProgram(plat::Platform& host) : platform(host) {}

CProgram::~CProgram() {
    if (game != nullptr) {
        // Only a run that did not end normally leaves anything here; its
        // engines go without touching their caches.
        if (game->graphics != nullptr) game->ReleaseLevel();
        delete game->hero;
        game->hero = nullptr;
        delete game->sound;
        game->sound = nullptr;
        delete game->graphics;
        game->graphics = nullptr;
        delete game->input;
        game->input = nullptr;
        delete game->frameTimer;
        game->frameTimer = nullptr;
        if (g_game == game.get()) g_game = nullptr;
        game.reset();
    }
    window.reset();
    lock.reset();
}

int CProgram::StartFailed(const char* message) {
    // The details its steps reported go below the start's own message.
    const std::string details = game != nullptr ? game->ReportedErrors() : std::string();
    CGame::ReportError(message);
    std::string text = message;
    if (!details.empty()) text += "\n" + details;
    if (window != nullptr)
        window->ShowMessageBox(text, "Error");
    else
        platform.ShowMessageBox(text, "Error");
    return kStartFailed;
}

int CProgram::CreateMainWindow() {
    window = platform.CreateMainWindow("Mopsel");
    if (window == nullptr) {
        platform.ShowMessageBox("The game's window cannot be made.", "Error");
        return 0;
    }
    game.reset(new (std::nothrow) CGame);
    if (game == nullptr) {
        window->ShowMessageBox("Out of memory", "ERROR");
        return 0;
    }
    g_game = game.get();
    game->SetWindow(&platform, window.get());
    game->SetFullscreen(1);
    return 1;
}

int CProgram::Start() {
    // A second copy in the same directory would share, and at its end
    // delete, the first one's caches: it does not start. It says so before
    // it has a window: a full-screen one would take the first copy's focus,
    // which no window manager would give back.
    const std::string modulePath = platform.ModulePath();
    const std::string::size_type slash = modulePath.rfind('/');
    const std::string programDir = slash == std::string::npos ? std::string() : modulePath.substr(0, slash + 1);
    bool otherCopy = false;
    if (!modulePath.empty()) lock = plat::DirectoryLock::TryLock(programDir.empty() ? "." : programDir, &otherCopy);
    if (lock == nullptr && otherCopy) return StartFailed("Mopsel is already running from this directory.");

    if (!CreateMainWindow()) return kStartFailed;
    if (modulePath.empty()) {
        StartFailed("The program's own path cannot be found.");
        return -1;
    }
    game->SetProgramDir(programDir);
    // What a save or settings write cut short by a kill left beside its file;
    // with the directory ours, no running copy is writing it.
    if (lock != nullptr) plat::RemoveStaleTemporaries(programDir.empty() ? "." : programDir);

    if (!game->InitGraphics()) return StartFailed("Graphics Engine initialization failed.");
    if (!game->InitInput()) return StartFailed("Input Engine initialization failed.");
    // 0 is a silent game; only -1 ends the start.
    if (game->InitSound() == -1) return StartFailed("Sound Engine initialization failed.");
    if (!game->InitGame()) return StartFailed("Game initialization failed.");
    game->SetWindowIcon();
    game->SetActive(1);
    game->SetRunning(1);
    return kRunning;
}

CProgram::Pass CProgram::RunPass(bool wait) {
    if (ended) return Pass::Ended;
    plat::WindowEvent event;
    if (window->PollEvent(&event)) {
        if (event.type == plat::WindowEvent::Quit) {
            ended = true;
            exitCode = event.code;
            // The caches are gone: another copy may have the directory now.
            lock.reset();
            return Pass::Ended;
        }
        MainWndProc(event);
        return Pass::Event;
    }
    if (game->IsActive() && game->IsRunning()) {
        game->RunFrame();
        return Pass::Frame;
    }
    if (wait) window->WaitEvent();
    return Pass::Waited;
}

int CProgram::Run() {
    const int started = Start();
    if (started != kRunning) return started;
    while (RunPass() != Pass::Ended) {
    }
    return exitCode;
}
