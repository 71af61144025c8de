#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Surface16.h"

namespace plat {

// The full-screen 640 x 480 display. Present copies a frame to the screen;
// the caller keeps its back buffer as it was (no swap).
class Display {
public:
    virtual ~Display() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Shows frame, which must be Width() x Height(); false when it is not or
    // the backend could not show it. At most 60 frames a second.
    virtual bool Present(const Surface16& frame) = 0;
    // Turns the screen black.
    virtual void Clear() = 0;
};

// The display of the tests: keeps the last presented frame and never waits.
class HeadlessDisplay : public Display {
public:
    // Null when the size is not positive or too big.
    static std::unique_ptr<HeadlessDisplay> Create(int width, int height);

    int Width() const override { return screen->Width(); }
    int Height() const override { return screen->Height(); }
    bool Present(const Surface16& frame) override;
    void Clear() override;

    // What the screen shows now: black until the first present.
    const Surface16& Screen() const { return *screen; }
    int PresentCount() const { return presents; }
    // The screen as a PNG file (8 bits per channel).
    bool WritePng(const std::string& path) const;

private:
    explicit HeadlessDisplay(std::unique_ptr<Surface16> s) : screen(std::move(s)) {}

    std::unique_ptr<Surface16> screen;
    int presents = 0;
};

// A Surface16 as a 32-bit picture (for writing it out or comparing it).
Picture PictureFromSurface(const Surface16& surface);

}  // namespace plat
