/*
 * Reads the keyboard and mouse into stored states once per Update, and answers every query from
 * those until the next one. Init has to come before CreateDevice, and again after Shutdown, which
 * drops both devices. The cursor is software only: movement, direct placement and a new clip
 * rectangle all hold it inside clipRect.
 */
#include "input/InputEngine.h"

#include <algorithm>
#include <iterator>

#include "platform/Platform.h"

// The platform is held by reference and must outlive the engine.
CInputEngine::CInputEngine(plat::Platform& h) : host(h) {}

CInputEngine::~CInputEngine() = default;

// Puts the cursor and clip rectangle back to their starting values but makes no device.
int CInputEngine::Init(plat::Window* mainWindow, plat::Platform* program) {
    window = mainWindow;
    instance = program;
    initialised = true;
    clipRect = kScreenRect;
    cursorX = kCursorStartX;
    cursorY = kCursorStartY;
    return 1;
}

// Returns 0 before Init and for an unknown kind, in both cases without setting lastError.
int CInputEngine::CreateDevice(int kind) {
    if (!initialised) return 0;
    if (kind == DeviceKeyboard) {
        keyboard = host.CreateKeyboard();
        if (!keyboard) {
            lastError = "The keyboard cannot be used.";
            // This drops the other device as well, if it was already made.
            Shutdown();
            return 0;
        }
        // The result is not looked at: a device that cannot be acquired yet fails its read in
        // Update and is asked for again there.
        keyboard->Acquire();
        return 1;
    }
    if (kind == DeviceMouse) {
        mouse = host.CreateMouse();
        if (!mouse) {
            lastError = "The mouse cannot be used.";
            Shutdown();
            return 0;
        }
        mouse->Acquire();
        return 1;
    }
    return 0;
}

// Calling it twice does no harm; the second call finds nothing to do and still returns 1.
int CInputEngine::Shutdown() {
    if (!initialised) return 1;
    if (keyboard) keyboard->Unacquire();
    keyboard.reset();
    if (mouse) mouse->Unacquire();
    mouse.reset();
    initialised = false;
    return 1;
}

int CInputEngine::Acquire() {
    if (keyboard) keyboard->Acquire();
    if (mouse) mouse->Acquire();
    return 1;
}

int CInputEngine::Unacquire() {
    if (keyboard) keyboard->Unacquire();
    if (mouse) mouse->Unacquire();
    return 1;
}

void CInputEngine::Update() {
    if (keyboard) {
        keys.fill(0);
        // A lost device reads as all up this frame; it is asked back at once.
        if (!keyboard->GetState(&keys)) {
            lastError = "The keyboard was lost.";
            // Cleared again, since a failed read may have filled part of the array.
            keys.fill(0);
            keyboard->Acquire();
        }
    }
    if (!mouse) return;
    // Saved before the new read, as a press is "down now, up before": a button held over two reads
    // counts as pressed at the first and not at the second.
    std::copy(std::begin(mouseState.buttons), std::end(mouseState.buttons), previousButtons);
    // Starting from an empty state keeps the last frame's movement from being applied again.
    mouseState = plat::MouseState{};
    if (!mouse->GetState(&mouseState)) {
        lastError = "The mouse was lost.";
        mouseState = plat::MouseState{};
        mouse->Acquire();
    }
    if (mouseState.absolute) {
        // The hand stands where the pointer stands.
        cursorX = std::clamp(mouseState.x, clipRect.left, clipRect.right);
        cursorY = std::clamp(mouseState.y, clipRect.top, clipRect.bottom);
        // The position is already final, so the relative movement must not be added to it.
        return;
    }
    // In 64 bits, so a wild movement cannot wrap past the clamp.
    cursorX = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{cursorX} + mouseState.dx, clipRect.left, clipRect.right));
    cursorY = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{cursorY} + mouseState.dy, clipRect.top, clipRect.bottom));
}

// The code is unsigned, so a negative value passed in becomes a huge one and is turned away by the
// same test.
int CInputEngine::IsKeyDown(uint32_t code) const {
    if (code >= static_cast<uint32_t>(plat::kKeyCount)) return 0;
    return (keys[code] & plat::kDownBit) ? 1 : 0;
}

int CInputEngine::GetFirstKeyDown() const {
    for (int code = 0; code < plat::kKeyCount; ++code)
        if (keys[static_cast<std::size_t>(code)] & plat::kDownBit) return code;
    return -1;
}

// point must not be null; the same pointer is returned for use in an expression.
POINT* CInputEngine::GetCursorPos(POINT* point) const {
    point->x = cursorX;
    point->y = cursorY;
    return point;
}

// With the full screen as clip rectangle, x = 700 puts the cursor at 640 and returns 0. std::clamp
// needs left <= right and top <= bottom, which SetClipRect guarantees.
int CInputEngine::SetCursorPos(int x, int y) {
    cursorX = std::clamp(x, clipRect.left, clipRect.right);
    cursorY = std::clamp(y, clipRect.top, clipRect.bottom);
    return cursorX == x && cursorY == y ? 1 : 0;
}

int CInputEngine::SetClipRect(const RECT& rect) {
    // Equal edges are allowed and pin the cursor to one column or row. A refused rectangle leaves
    // the old one in force.
    if (rect.left > rect.right || rect.top > rect.bottom) return 0;
    if (rect.left < kScreenRect.left || rect.top < kScreenRect.top || rect.right > kScreenRect.right ||
        rect.bottom > kScreenRect.bottom)
        return 0;
    clipRect = rect;
    // Pulls the cursor into the new rectangle at once. Having to move it is no failure, so the
    // result is ignored.
    SetCursorPos(cursorX, cursorY);
    return 1;
}
