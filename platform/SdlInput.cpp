#include "platform/SdlInput.h"

#include <SDL.h>

#include <array>

#include "platform/Display.h"
#include "platform/ScanCodes.h"

namespace plat {

namespace {

// Frames begun so far (see NoteFrameBegins).
uint64_t g_frames = 0;

// A tap shorter than a frame (a touchpad's tap, a quick key) is over before
// the next frame looks at the device state; these watches keep each press
// for every read of the frame that follows it (a frame may read twice).
// Each press is stamped with the frames begun when it arrived.
bool SeenThisFrame(uint64_t& stamp) {
    if (stamp == 0) return false;
    if (stamp >= g_frames) return true;  // came since the frame before this one began
    stamp = 0;
    return false;
}

class SdlKeyboard : public Keyboard {
public:
    SdlKeyboard() { SDL_AddEventWatch(Watch, this); }
    ~SdlKeyboard() override { SDL_DelEventWatch(Watch, this); }
    SdlKeyboard(const SdlKeyboard&) = delete;
    SdlKeyboard& operator=(const SdlKeyboard&) = delete;

    bool Acquire() override {
        pressed.fill(0);
        acquired = true;
        return true;
    }
    bool Unacquire() override { acquired = false; return true; }

    bool GetState(KeyStates* keys) override {
        if (!acquired) return false;
        int count = 0;
        const Uint8* state = SDL_GetKeyboardState(&count);
        keys->fill(0);
        if (state == nullptr) return true;
        for (int sc = 0; sc < count; ++sc) {
            const bool tapped = sc < static_cast<int>(pressed.size()) && SeenThisFrame(pressed[static_cast<std::size_t>(sc)]);
            if (!state[sc] && !tapped) continue;
            const int code = DikFromSdlScancode(sc);
            if (code > 0) (*keys)[static_cast<std::size_t>(code)] = kDownBit;
        }
        return true;
    }

private:
    static int SDLCALL Watch(void* self, SDL_Event* event) {
        if (event->type == SDL_KEYDOWN && event->key.repeat == 0) {
            const int sc = event->key.keysym.scancode;
            auto& pressed = static_cast<SdlKeyboard*>(self)->pressed;
            if (sc >= 0 && sc < static_cast<int>(pressed.size())) pressed[static_cast<std::size_t>(sc)] = g_frames + 1;
        }
        return 1;
    }

    bool acquired = false;
    std::array<uint64_t, SDL_NUM_SCANCODES> pressed{};  // g_frames + 1 at the press, 0 none
};

class SdlMouse : public Mouse {
public:
    SdlMouse(SDL_Window* w, int pw, int ph) : window(w), pictureW(pw), pictureH(ph) { SDL_AddEventWatch(Watch, this); }
    ~SdlMouse() override { SDL_DelEventWatch(Watch, this); }
    SdlMouse(const SdlMouse&) = delete;
    SdlMouse& operator=(const SdlMouse&) = delete;

    bool Acquire() override {
        // What the pointer did before belongs to whatever had it then.
        ReadPointer(&lastX, &lastY);
        pressed.fill(0);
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
        for (int b = 0; b < kButtons; ++b)
            if (SeenThisFrame(pressed[b])) mask |= SDL_BUTTON(b + 1);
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
    static int SDLCALL Watch(void* self, SDL_Event* event) {
        if (event->type != SDL_MOUSEBUTTONDOWN) return 1;
        auto* mouse = static_cast<SdlMouse*>(self);
        SDL_Window* target = mouse->Target();
        if (target == nullptr || event->button.windowID == SDL_GetWindowID(target))
            if (event->button.button >= 1 && event->button.button <= kButtons)
                mouse->pressed[event->button.button - 1] = g_frames + 1;
        return 1;
    }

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
    static constexpr int kButtons = 5;
    std::array<uint64_t, kButtons> pressed{};  // as the keyboard's
};

}  // namespace

void NoteFrameBegins() { ++g_frames; }

std::unique_ptr<Keyboard> CreateSdlKeyboard() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
    return std::make_unique<SdlKeyboard>();
}

std::unique_ptr<Mouse> CreateSdlMouse(SDL_Window* window, int pictureW, int pictureH) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || pictureW <= 0 || pictureH <= 0) return nullptr;
    return std::make_unique<SdlMouse>(window, pictureW, pictureH);
}

}  // namespace plat
