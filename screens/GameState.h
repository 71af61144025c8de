#pragma once

// The screen that owns the frame (CGame::state). Kept as a plain int in the
// game object: a value outside this set runs no handler.
enum GameState : int {
    StateMainMenu = 0,
    StateLoadGame = 1,
    StateSaveGame = 2,
    StateControlConfig = 3,
    StateCredits = 4,
    StatePlay = 5,
    StateInventory = 6,
    StatePictureView = 7,
    StateTextBox = 8,
    StateTeleport = 9,
    StateLoadLevel = 10,
    StateCloseUp = 11,
    StateLevelComplete = 12,
    StateGameOver = 13,
    StateFinalInfo = 14,
};
