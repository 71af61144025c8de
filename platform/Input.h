#pragma once

#include <array>
#include <cstdint>

// The keyboard and the mouse as the game reads them once a frame: 256 key
// bytes by DirectInput scan code and the mouse's movement since the last
// read with its buttons; bit 7 (0x80) of a byte means down. A pointer that
// knows where it stands (the system pointer over the window, a tablet, a
// remote desktop) hands out that place in the 640 x 480 picture instead of
// a movement.
namespace plat {

constexpr int kKeyCount = 256;
constexpr uint8_t kDownBit = 0x80;

using KeyStates = std::array<uint8_t, kKeyCount>;

struct MouseState {
    int32_t dx = 0;
    int32_t dy = 0;
    int32_t dz = 0;
    uint8_t buttons[4] = {0, 0, 0, 0};  // left, right, middle, fourth
    // The pointer moved to (x, y) of the picture since the last read; dx and
    // dy are then 0.
    bool absolute = false;
    int32_t x = 0;
    int32_t y = 0;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;

    virtual bool Acquire() = 0;
    virtual bool Unacquire() = 0;
    // False while the device is not acquired (keys then untouched).
    virtual bool GetState(KeyStates* keys) = 0;
};

class Mouse {
public:
    virtual ~Mouse() = default;

    virtual bool Acquire() = 0;
    virtual bool Unacquire() = 0;
    // Movement since the last read, and the buttons now. False while the
    // device is not acquired (state then untouched).
    virtual bool GetState(MouseState* state) = 0;
};

// Scripted keys: what SetKey says holds until it says otherwise.
class HeadlessKeyboard : public Keyboard {
public:
    bool Acquire() override { acquired = true; return true; }
    bool Unacquire() override { acquired = false; return true; }
    bool GetState(KeyStates* keys) override;

    // Codes outside 0..255 are ignored.
    void SetKey(int code, bool down);
    void ReleaseAll() { keys.fill(0); }
    bool IsAcquired() const { return acquired; }

private:
    KeyStates keys{};
    bool acquired = false;
};

// Scripted mouse: movement adds up until one read hands it out; a MoveTo
// since the last read is handed out instead; the buttons hold until changed.
class HeadlessMouse : public Mouse {
public:
    bool Acquire() override { acquired = true; return true; }
    bool Unacquire() override { acquired = false; return true; }
    bool GetState(MouseState* state) override;

    void Move(int dx, int dy);
    // The pointer stands at (x, y) of the picture, as an absolute pointer says.
    void MoveTo(int x, int y);
    // Button 0 left, 1 right, 2 middle, 3 fourth; others are ignored.
    void SetButton(int button, bool down);
    bool IsAcquired() const { return acquired; }

private:
    int32_t pendingX = 0;
    int32_t pendingY = 0;
    bool pendingAbsolute = false;
    int32_t absoluteX = 0;
    int32_t absoluteY = 0;
    uint8_t buttons[4] = {0, 0, 0, 0};
    bool acquired = false;
};

}  // namespace plat
