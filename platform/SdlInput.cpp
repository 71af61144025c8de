#include "platform/SdlInput.h"

#include <SDL.h>

#include "platform/Display.h"
#include "platform/ScanCodes.h"

namespace plat {

namespace {

class SdlKeyboard : public Keyboard {
public:
    bool Acquire() override { acquired = true; return true; }
    bool Unacquire() override { acquired = false; return true; }

    bool GetState(KeyStates* keys) override {
        if (!acquired) return false;
        int count = 0;
        const Uint8* state = SDL_GetKeyboardState(&count);
        keys->fill(0);
        if (state == nullptr) return true;
        for (int sc = 0; sc < count; ++sc) {
            if (!state[sc]) continue;
            const int code = DikFromSdlScancode(sc);
            if (code > 0) (*keys)[static_cast<std::size_t>(code)] = kDownBit;
        }
        return true;
    }

private:
    bool acquired = false;
};

class SdlMouse : public Mouse {
public:
    SdlMouse(SDL_Window* w, int pw, int ph) : window(w), pictureW(pw), pictureH(ph) {}

    bool Acquire() override {
        // What the pointer did before belongs to whatever had it then.
        ReadPointer(&lastX, &lastY);
        acquired = true;
        return true;
    }

    bool Unacquire() override {
        acquired = false;
        return true;
    }

    bool GetState(MouseState* out) override {
        if (!acquired) return false;
        int x = 0;
        int y = 0;
        Uint32 mask = ReadPointer(&x, &y);
        *out = MouseState{};
        SDL_Window* target = Target();
        int w = 0;
        int h = 0;
        if (target != nullptr) SDL_GetWindowSize(target, &w, &h);
        // A pointer elsewhere on the desktop (beside a 640 x 480 window) is
        // not the game's.
        if (SDL_GetMouseFocus() != target && (x < 0 || y < 0 || x >= w || y >= h)) {
            mask = 0;
            x = lastX;
            y = lastY;
        }
        if (x != lastX || y != lastY) {
            lastX = x;
            lastY = y;
            const RECT box = LetterboxRect(w, h, pictureW, pictureH);
            if (box.right > box.left) {
                const POINT p = PointInPicture(box, pictureW, pictureH, x, y);
                out->absolute = true;
                out->x = p.x;
                out->y = p.y;
            }
        }
        out->buttons[0] = (mask & SDL_BUTTON_LMASK) ? kDownBit : 0;
        out->buttons[1] = (mask & SDL_BUTTON_RMASK) ? kDownBit : 0;
        out->buttons[2] = (mask & SDL_BUTTON_MMASK) ? kDownBit : 0;
        out->buttons[3] = (mask & SDL_BUTTON_X1MASK) ? kDownBit : 0;
        return true;
    }

private:
    SDL_Window* Target() const { return window != nullptr ? window : SDL_GetMouseFocus(); }

    // The pointer in window coordinates and the buttons. SDL follows the
    // pointer from its events while the window has it; otherwise the server
    // is asked where it is.
    Uint32 ReadPointer(int* x, int* y) const {
        SDL_Window* target = Target();
        if (target != nullptr && SDL_GetMouseFocus() == target) return SDL_GetMouseState(x, y);
        int gx = 0;
        int gy = 0;
        const Uint32 mask = SDL_GetGlobalMouseState(&gx, &gy);
        int wx = 0;
        int wy = 0;
        if (target != nullptr) SDL_GetWindowPosition(target, &wx, &wy);
        *x = gx - wx;
        *y = gy - wy;
        return mask;
    }

    SDL_Window* window;
    int pictureW;
    int pictureH;
    bool acquired = false;
    int lastX = -1;
    int lastY = -1;
};

}  // namespace

std::unique_ptr<Keyboard> CreateSdlKeyboard() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
    return std::make_unique<SdlKeyboard>();
}

std::unique_ptr<Mouse> CreateSdlMouse(SDL_Window* window, int pictureW, int pictureH) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || pictureW <= 0 || pictureH <= 0) return nullptr;
    return std::make_unique<SdlMouse>(window, pictureW, pictureH);
}

}  // namespace plat
