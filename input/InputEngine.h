#pragma once

#include <cstdint>
#include <memory>

#include "platform/Input.h"
#include "platform/Types.h"

namespace plat {
class Platform;
class Window;
}  // namespace plat

enum InputDeviceKind { DeviceKeyboard = 0, DeviceMouse = 1 };
enum MouseButton { MouseButtonLeft = 0, MouseButtonRight = 1, MouseButtonMiddle = 2 };

// The keyboard and the mouse, read once a frame and kept until the next
// read: 256 key states by DirectInput scan code, the mouse buttons, and the
// software cursor the mouse moves (the game draws it).
class CInputEngine {
public:
    // The cursor's start and the rectangle it is held in, edges included.
    static constexpr int kCursorStartX = 310;
    static constexpr int kCursorStartY = 270;
    static constexpr RECT kScreenRect = {0, 0, 640, 480};

    explicit CInputEngine(plat::Platform& host);
    virtual ~CInputEngine();
    CInputEngine(const CInputEngine&) = delete;
    CInputEngine& operator=(const CInputEngine&) = delete;

    // 1: the devices come from the platform the engine was made with.
    int Init(plat::Window* window, plat::Platform* instance);
    // 1 when the device was made and asked to acquire. A device that cannot
    // be made shuts the whole engine down: no input from then on.
    int CreateDevice(int kind);
    int Shutdown();
    int Acquire();
    int Unacquire();
    // Reads both devices and moves the cursor.
    void Update();

    // Codes outside 0..255 are never down.
    int IsKeyDown(uint32_t code) const;
    // The lowest code that is down, or -1.
    int GetFirstKeyDown() const;
    int IsLeftButtonDown() const { return (mouseState.buttons[MouseButtonLeft] & plat::kDownBit) ? 1 : 0; }
    int IsRightButtonDown() const { return (mouseState.buttons[MouseButtonRight] & plat::kDownBit) ? 1 : 0; }
    int IsMiddleButtonDown() const { return (mouseState.buttons[MouseButtonMiddle] & plat::kDownBit) ? 1 : 0; }
    // 1 when the button is down at the last read and was up at the read
    // before: a press acts once, however long it is held.
    int IsLeftButtonPressed() const { return IsPressed(MouseButtonLeft); }
    int IsRightButtonPressed() const { return IsPressed(MouseButtonRight); }
    POINT* GetCursorPos(POINT* point) const;
    // Moves the cursor, held in the clip rectangle; 0 when it had to be held.
    int SetCursorPos(int x, int y);
    // 1 when the rectangle lies inside the screen and is taken.
    int SetClipRect(const RECT& rect);
    // What went wrong last ("" when nothing has): a device that could not be
    // made, or one that was lost at a read.
    const char* GetLastError() const { return lastError; }

private:
    int IsPressed(int button) const {
        return ((mouseState.buttons[button] & plat::kDownBit) && !(previousButtons[button] & plat::kDownBit)) ? 1 : 0;
    }

    plat::Platform& host;
    bool initialised = false;  // stands where the DirectInput object stood
    std::unique_ptr<plat::Keyboard> keyboard;
    std::unique_ptr<plat::Mouse> mouse;
    plat::Window* window = nullptr;
    plat::Platform* instance = nullptr;
    plat::KeyStates keys{};
    plat::MouseState mouseState;
    uint8_t previousButtons[4] = {0, 0, 0, 0};
    const char* lastError = "";
    int32_t cursorX = kCursorStartX;
    int32_t cursorY = kCursorStartY;
    RECT clipRect = kScreenRect;
};
