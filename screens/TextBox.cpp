// The text box: the target's one-line text on the action-menu panel, over
// whatever the back buffer holds, until Escape.
#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
#include "shell/Game.h"

namespace {

constexpr int kEscape = 1;
constexpr RECT kPanel{50, 190, 590, 290};
constexpr int kTextTop = 230;

}  // namespace

void CGame::UpdateTextBox() {
    // The hero stays in his menu state, so play resumes with the menu open.
    if (input->IsKeyDown(kEscape)) state = StatePlay;
    if (state != StateTextBox) return;
    if (!graphics->DrawImage(actionMenuImage, nullptr, &kPanel, 0)) {
        quitRequested = 1;
        return;
    }
    SIZE extent{};
    graphics->GetTextExtent(extent, textBoxText);
    // A text wider than the screen starts left of it and is cut at the edges.
    const int x = (640 - extent.cx) / 2;
    if (!graphics->DrawText(textBoxText, x, kTextTop)) quitRequested = 1;
}
