#include "shell/Game.h"

#include <cstdio>

#include "platform/Files.h"

// Complete types for the lists' destructors.
#include "actors/ActionMenu.h"
#include "actors/Actor.h"

CGame* g_game = nullptr;

CGame::CGame() = default;

// The lists go in reverse order of construction, each with its payloads.
// Engines, hero and frame timer are released by the shutdown, not here.
CGame::~CGame() = default;

void CGame::SetWindow(plat::Platform* host, plat::Window* mainWindow) {
    instance = host;
    window = mainWindow;
    windowBound = 1;
}

// A path cut short would name another directory, so the whole path is kept.
void CGame::SetProgramDir(const std::string& dir) { programDir = dir; }

void CGame::ReportError(const char* message) {
    if (message == nullptr || message[0] == '\0') return;
    // What failed for want of disk space says first which file could not be
    // written and the system's reason, then what gave up after it.
    const std::string failure = plat::TakeWriteFailure();
    const std::string text = failure.empty() ? std::string(message) : failure + " (" + message + ")";
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    // A few lines tell what happened; a flood would only hide it.
    constexpr std::size_t kKept = 8;
    if (g_game != nullptr && g_game->reportedErrors.size() < kKept) g_game->reportedErrors.push_back(text);
}

void CGame::ReportCarriedOnError(const char*) {}

std::string CGame::ReportedErrors() const {
    std::string text;
    for (const std::string& line : reportedErrors) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}
