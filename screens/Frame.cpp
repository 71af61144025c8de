// One frame of the game: input, the current screen's handler, the quit point,
// the play overlays, presentation and measurement.
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
#include "shell/Game.h"

namespace {

constexpr float kEndScreenSeconds = 3.0f;
// Completing this level leads to the final screen instead of another load.
constexpr int kLastLevel = 5;

bool ShowsStatusBar(int state) { return state == StatePlay || state == StateTeleport; }

}  // namespace

// What a frame (or the start before the first one) reported is dropped when
// the frame ends without a quit request: the game carried on from it.
struct DropCarriedOnErrors {
    CGame& game;
    // Being a destructor, this runs on every way out of RunFrame, the early returns included, and
    // sees quitRequested as the frame finally left it.
    ~DropCarriedOnErrors() {
        if (!game.quitRequested) game.reportedErrors.clear();
    }
};

// Returns 1 to go on; otherwise 0 or what Quit gives. The handler is chosen by the state at the
// start, while the overlays and the presentation go by the state the handler left behind.
int CGame::RunFrame() {
    const DropCarriedOnErrors drop{*this};
    input->Update();

    switch (state) {
    case StateMainMenu:
        UpdateMainMenu();
        break;
    case StateControlConfig:
        UpdateControlConfig();
        break;
    case StateCredits:
        UpdateCredits();
        break;
    case StatePlay:
        UpdatePlay();
        break;
    case StateInventory:
        UpdateInventory();
        break;
    case StatePictureView:
        UpdatePictureView();
        break;
    case StateTextBox:
        UpdateTextBox();
        break;
    case StateTeleport:
        UpdateTeleport();
        break;
    case StateLoadLevel:
        // A loaded level ends the frame here, without overlays, Present or Tick. A failure returns
        // 0 and reaches the quit point below with quitRequested set.
        if (RunLoadLevelFrame()) return 1;
        break;
    case StateLevelComplete:
        if (RunLevelCompleteFrame()) return 1;
        break;
    case StateGameOver:
        RunGameOverFrame();
        break;
    case StateFinalInfo:
        UpdateFinalInfoScreen();
        break;
    case StateLoadGame:
    case StateSaveGame:
        UpdateLoadSaveScreen();
        break;
    case StateCloseUp:
        UpdateCloseUp();
        break;
    default:
        break;
    }

    if (quitRequested) return Quit();

    if (bannerVisible && ShowsStatusBar(state)) DrawItemBanner();
    if (ShowsStatusBar(state) && !DrawStatusBar()) {
        quitRequested = 1;
        return 0;
    }
    if (state != StateLevelComplete && state != StateGameOver)
        graphics->Present();
    else
        graphics->PaceFrame();  // the waits present nothing, but keep the pace
    frameTimer->Tick();
    return 1;
}

int CGame::RunLoadLevelFrame() {
    // StopRoomSounds walks the current room's actors, so it has to come before ReleaseLevel.
    StopRoomSounds();
    if (ShowLoadingPicture() == LoadingPicture::Missing) {
        quitRequested = 1;
        return 0;
    }
    ReleaseLevel();
    if (!LoadLevel(level, 0)) {
        quitRequested = 1;
        return 0;
    }
    state = StatePlay;
    return 1;
}

// Returns 1 only when the final screen has just been set up, which ends the frame at once.
// Waiting, moving to the next level and failing all return 0 and go on to the quit point.
int CGame::RunLevelCompleteFrame() {
    // Zero means not drawn yet. Drawing sets the timer to a small positive value, so this branch
    // is taken once and later frames only add time.
    if (screenTimer == 0.0f) {
        DrawLevelCompleteScreen();
        return 0;
    }
    screenTimer += frameTimer->GetFrameTime();
    if (screenTimer <= kEndScreenSeconds) return 0;
    ReleaseLevelCompleteScreen();
    // Finishing level 4 loads level 5; finishing level 5 makes this 6 and opens the final screen.
    ++level;
    if (level <= kLastLevel) {
        state = StateLoadLevel;
        return 0;
    }
    if (InitFinalInfoScreen()) return 1;
    quitRequested = 1;
    return 0;
}

// Uses the same zero-timer test as the level-complete frame, but returns to the main menu once
// more than three seconds have passed.
void CGame::RunGameOverFrame() {
    if (screenTimer == 0.0f) {
        DrawGameOverScreen();
        return;
    }
    screenTimer += frameTimer->GetFrameTime();
    if (screenTimer <= kEndScreenSeconds) return;
    ReleaseGameOverScreen();
    if (!InitMainMenu()) quitRequested = 1;
}
