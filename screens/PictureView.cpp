// The picture view: one picture centred on a black screen until the left
// mouse button, then back to the screen it was opened from.
#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
#include "shell/Game.h"

int CGame::InitPictureView() {
    state = StatePictureView;
    return 1;
}

void CGame::ReleasePictureView() {}

void CGame::UpdatePictureView() {
    // Without a picture there is nothing to view: the view closes at once
    // rather than ending the game.
    if (input->IsLeftButtonPressed() || pictureImage == -1) {
        ReleasePictureView();
        state = pictureReturnState;
        if (state == StateInventory && !InitInventory()) {
            quitRequested = 1;
            return;
        }
    }
    if (state != StatePictureView) return;
    graphics->ClearBackBuffer(0);
    const int width = graphics->GetImageWidth(pictureImage);
    const int height = graphics->GetImageHeight(pictureImage);
    const int left = (640 - width) / 2;
    const int top = (480 - height) / 2;
    const RECT dest{left, top, left + width, top + height};
    if (!graphics->DrawImage(pictureImage, nullptr, &dest, 1)) quitRequested = 1;
    DrawCursor();
}
