// The level-complete, game-over and final screens, and the silencing of the
// current room whenever play pauses or the level changes.
#include "actors/Actor.h"
#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
#include "shell/Game.h"
#include "sound/SoundEngine.h"

namespace {

constexpr int kScreenWidth = 640;
constexpr int kPlayAreaHeight = 442;
constexpr int kStatusBarHeight = 38;
constexpr float kFirstDrawn = 0.001f;

// Picture keyed by its top-left pixel, the screen's sound loaded afresh.
int InitEndScreen(CGame& game, const char* picture, const char* soundName, int newState) {
    game.screenImage = game.graphics->LoadImage(nullptr, picture);
    if (game.screenImage == -1) return 0;
    if (!game.graphics->SetColorKey(game.screenImage, ColorKeyTopLeftPixel)) return 0;
    if (game.soundEnabled) {
        if (game.screenSound != -1) {
            game.sound->FreeSound(game.screenSound);
            game.screenSound = -1;
        }
        game.screenSound = game.sound->LoadSound(soundName);
        if (game.screenSound == -1) return 0;
        // The level-complete sound starts the moment the hero reaches the exit.
        if (newState == StateLevelComplete && !game.sound->IsPlaying(game.screenSound))
            game.sound->Play(game.screenSound, 0);
    }
    game.state = newState;
    game.screenTimer = 0.0f;
    return 1;
}

// Drawn and presented once, centred in the play area; the frames after it
// neither draw nor present, so the picture stays on the display.
void DrawEndScreen(CGame& game, bool soundWithPicture) {
    if (game.screenImage != -1) {
        const int width = game.graphics->GetImageWidth(game.screenImage);
        const int height = game.graphics->GetImageHeight(game.screenImage);
        const int left = (kScreenWidth - width) / 2;
        const int top = (kPlayAreaHeight - height) / 2 + kStatusBarHeight;
        const RECT dest{left, top, left + width, top + height};
        if (game.graphics->DrawImage(game.screenImage, nullptr, &dest, 1)) {
            if (soundWithPicture && game.soundEnabled && !game.sound->IsPlaying(game.screenSound))
                game.sound->Play(game.screenSound, 0);
            game.graphics->Present();
            game.screenTimer = kFirstDrawn;
            return;
        }
    }
    game.quitRequested = 1;
}

void ReleaseEndScreen(CGame& game) {
    game.graphics->FreeImage(game.screenImage);
    game.screenImage = -1;
    if (game.soundEnabled) game.sound->FreeSound(game.screenSound);
    game.screenSound = -1;
}

}  // namespace

int CGame::InitLevelCompleteScreen() {
    return InitEndScreen(*this, "congratulations.bmp", "congratulations.wav", StateLevelComplete);
}

void CGame::DrawLevelCompleteScreen() { DrawEndScreen(*this, false); }

void CGame::ReleaseLevelCompleteScreen() { ReleaseEndScreen(*this); }

int CGame::InitGameOverScreen() { return InitEndScreen(*this, "gameover.bmp", "gameover.wav", StateGameOver); }

// The bar over the screen shows the energy the hero died with, not the last
// play frame's.
void CGame::DrawGameOverScreen() {
    if (!DrawStatusBar()) {
        quitRequested = 1;
        return;
    }
    DrawEndScreen(*this, true);
}

void CGame::ReleaseGameOverScreen() { ReleaseEndScreen(*this); }

int CGame::InitFinalInfoScreen() {
    screenImage = graphics->LoadImage(nullptr, "demoinfo.jpg");
    if (screenImage == -1) return 0;
    state = StateFinalInfo;
    StopRoomSounds();
    ReleaseLevel();  // the finished game's level
    return 1;
}

void CGame::UpdateFinalInfoScreen() {
    if (input->IsLeftButtonDown() || input->IsRightButtonDown()) {
        if (soundEnabled) sound->Play(clickSound, 0);
        state = StateMainMenu;
        ReleaseScreenImage();
        if (!InitMainMenu()) quitRequested = 1;
        Pause(150);
    }
    if (state != StateFinalInfo) return;
    const RECT whole{0, 0, 640, 480};
    graphics->DrawImage(screenImage, nullptr, &whole, 0);
    DrawCursor();
}

void CGame::ReleaseScreenImage() {
    if (screenImage == -1) return;
    graphics->FreeImage(screenImage);
    screenImage = -1;
}

int CGame::StopRoomSounds() {
    if (!soundEnabled) return 1;
    if (currentRoom >= 0 && currentRoom < kMaxRooms) {
        for (auto* node = roomActors[currentRoom].GetHead(); node != nullptr; node = node->GetNext()) {
            CActor* actor = node->GetData();
            if (actor == nullptr) {
                ReportError("Something went wrong!");
                quitRequested = 1;
                return 0;
            }
            actor->StopSounds(*sound);
        }
    }
    if (sound->IsPlaying(ambientSound)) sound->Stop(ambientSound);
    return 1;
}
