/*
 * Feeds scripted keys and mouse motion to a reader that polls once a frame. Setters change stored
 * state at any time, acquired or not, and GetState hands it out only while the device is acquired.
 * Key and button state persists between reads, while mouse motion is used up by the read that
 * reports it.
 */
#include "platform/Input.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace plat {

bool HeadlessKeyboard::GetState(KeyStates* out) {
    if (!acquired) return false;
    *out = keys;
    return true;
}

void HeadlessKeyboard::SetKey(int code, bool down) {
    if (code < 0 || code >= kKeyCount) return;
    keys[static_cast<std::size_t>(code)] = down ? kDownBit : 0;
}

bool HeadlessMouse::GetState(MouseState* state) {
    if (!acquired) return false;
    state->dx = pendingAbsolute ? 0 : pendingX;
    state->dy = pendingAbsolute ? 0 : pendingY;
    state->dz = 0;
    state->absolute = pendingAbsolute;
    state->x = pendingAbsolute ? absoluteX : 0;
    state->y = pendingAbsolute ? absoluteY : 0;
    std::memcpy(state->buttons, buttons, sizeof buttons);
    // Relative motion is cleared even when an absolute position was reported, so a Move made
    // before that read never shows up later.
    pendingX = 0;
    pendingY = 0;
    pendingAbsolute = false;
    return true;
}

namespace {
int32_t SaturatedAdd(int32_t a, int b) {
    // Adding in 64 bits avoids signed overflow, which is undefined: INT32_MAX + 5 comes back as
    // INT32_MAX.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
}  // namespace

void HeadlessMouse::Move(int dx, int dy) {
    pendingX = SaturatedAdd(pendingX, dx);
    pendingY = SaturatedAdd(pendingY, dy);
}

void HeadlessMouse::MoveTo(int x, int y) {
    pendingAbsolute = true;
    absoluteX = x;
    absoluteY = y;
}

void HeadlessMouse::SetButton(int button, bool down) {
    if (button < 0 || button >= 4) return;
    buttons[button] = down ? kDownBit : 0;
}

}  // namespace plat
