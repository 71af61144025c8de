#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/FrameDamage.h"
#include "platform/Surface16.h"

namespace plat {

// Where a picture of pictureW x pictureH stands on an output of outputW x
// outputH: as large as fits, keeping its aspect, centred (black bars on the
// two sides that are left). Empty when either size is not positive.
RECT LetterboxRect(int outputW, int outputH, int pictureW, int pictureH);
// A point of the output mapped into the picture that box shows (pictureW x
// pictureH), held inside 0..pictureW and 0..pictureH, both ends included.
POINT PointInPicture(const RECT& box, int pictureW, int pictureH, int x, int y);

// The 640 x 480 display. Present copies a frame to the screen; the caller
// keeps its back buffer as it was (no swap).
class Display {
public:
    virtual ~Display() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Shows frame, which must be Width() x Height(); false when it is not or
    // the backend could not show it. At most 60 frames a second.
    virtual bool Present(const Surface16& frame) = 0;
    // Present, told that only the rows in changed (top to bottom, apart) can
    // differ from what the same surface held when it was presented here
    // last. Other frames, or a display that cannot use it, show all rows.
    virtual bool PresentRows(const Surface16& frame, const std::vector<RowBand>& changed) {
        (void)changed;
        return Present(frame);
    }
    // Turns the screen black.
    virtual void Clear() = 0;
    // Waits as long as a present would, showing nothing: frames that present
    // nothing keep the same pace.
    virtual void WaitFrame() = 0;
};

// The display of the tests: keeps the last presented frame and never waits.
class HeadlessDisplay : public Display {
public:
    // Null when the size is not positive or too big.
    static std::unique_ptr<HeadlessDisplay> Create(int width, int height);

    int Width() const override { return screen->Width(); }
    int Height() const override { return screen->Height(); }
    bool Present(const Surface16& frame) override;
    // Copies only the changed rows when the screen shows frame's surface.
    bool PresentRows(const Surface16& frame, const std::vector<RowBand>& changed) override;
    void Clear() override;
    // Never waits; counts.
    void WaitFrame() override { ++waits; }

    // What the screen shows now: black until the first present.
    const Surface16& Screen() const { return *screen; }
    int PresentCount() const { return presents; }
    int WaitCount() const { return waits; }
    // The screen as a PNG file (8 bits per channel).
    bool WritePng(const std::string& path) const;

private:
    explicit HeadlessDisplay(std::unique_ptr<Surface16> s) : screen(std::move(s)) {}

    std::unique_ptr<Surface16> screen;
    uint64_t shownSerial = 0;  // the surface the screen shows, 0: none or cleared
    int presents = 0;
    int waits = 0;
};

// A Surface16 as a 32-bit picture (for writing it out or comparing it).
Picture PictureFromSurface(const Surface16& surface);

}  // namespace plat
