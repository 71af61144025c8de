#include "platform/SdlInput.h"

#include <SDL.h>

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
    ~SdlMouse() override {
        if (acquired) SDL_SetRelativeMouseMode(SDL_FALSE);
    }

    bool Acquire() override {
        // Where relative mode is missing, SDL still reports the movement of
        // the system cursor, which serves.
        SDL_SetRelativeMouseMode(SDL_TRUE);
        // Movement from before belongs to whatever had the mouse then.
        SDL_GetRelativeMouseState(nullptr, nullptr);
        acquired = true;
        return true;
    }

    bool Unacquire() override {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        acquired = false;
        return true;
    }

    bool GetState(MouseState* out) override {
        if (!acquired) return false;
        int dx = 0;
        int dy = 0;
        const Uint32 mask = SDL_GetRelativeMouseState(&dx, &dy);
        out->dx = dx;
        out->dy = dy;
        out->dz = 0;
        out->buttons[0] = (mask & SDL_BUTTON_LMASK) ? kDownBit : 0;
        out->buttons[1] = (mask & SDL_BUTTON_RMASK) ? kDownBit : 0;
        out->buttons[2] = (mask & SDL_BUTTON_MMASK) ? kDownBit : 0;
        out->buttons[3] = (mask & SDL_BUTTON_X1MASK) ? kDownBit : 0;
        return true;
    }

private:
    bool acquired = false;
};

}  // namespace

std::unique_ptr<Keyboard> CreateSdlKeyboard() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
    return std::make_unique<SdlKeyboard>();
}

std::unique_ptr<Mouse> CreateSdlMouse() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
    return std::make_unique<SdlMouse>();
}

}  // namespace plat
