// The program's start, its message loop and its end.
#include <new>
#include <string>

#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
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
}

int CProgram::CreateMainWindow() {
    window = platform.CreateMainWindow("Mopsel");
    if (window == nullptr) return 0;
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
    if (!CreateMainWindow()) return kStartFailed;

    const std::string modulePath = platform.ModulePath();
    if (modulePath.empty()) return -1;
    const std::string::size_type slash = modulePath.rfind('/');
    game->SetProgramDir(slash == std::string::npos ? std::string() : modulePath.substr(0, slash + 1));

    if (!game->InitGraphics()) {
        CGame::ReportError("Graphics Engine initialization failed.");
        return kStartFailed;
    }
    if (!game->InitInput()) {
        CGame::ReportError("Input Engine initialization failed.");
        return kStartFailed;
    }
    // 0 is a silent game; only -1 ends the start.
    if (game->InitSound() == -1) {
        CGame::ReportError("Sound Engine initialization failed.");
        return kStartFailed;
    }
    if (!game->InitGame()) {
        CGame::ReportError("Game initialization failed.");
        return kStartFailed;
    }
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
