/*
 * Gives the keypad base its code, key rectangles and board layout, and opens the door in the room
 * once the code is accepted. OnOpened only raises flags and leaves the close-up; Update then
 * shortens bounds frame by frame, so the picture shrinks upwards, and asks for the stop sound at
 * the end. Serialize puts a solved door straight into its open height, since the slide itself is
 * not kept.
 */
#include "objects/CodedDoor.h"

#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

namespace {

// Frames per second gathered before the door rises a pixel: above 1, so it
// rises one pixel every frame.
constexpr float kSlideRate = 3.0f;

}  // namespace

const KeypadLayout CCodedDoor::kLayout{kBoardRect, &CCodedDoor::KeyRect, 0, 325, 21, 302};

CCodedDoor::CCodedDoor() : CKeypadPuzzle(kCombination, kLayout) {}

CCodedDoor::~CCodedDoor() = default;

// Row 0 is the top row and the keys stand 15 pixels apart. Digit 5 gives column 1 and row 1, so
// {365, 251, 377, 263}.
RECT CCodedDoor::KeyRect(int digit) {
    if (digit == 0) return {365, 281, 377, 293};
    const int column = (digit - 1) % 3;
    const int row = 2 - (digit - 1) / 3;
    const int left = 350 + 15 * column;
    const int top = 236 + 15 * row;
    return {left, top, left + 12, top + 12};
}

int CCodedDoor::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) {
    if (!LoadCloseUpImages(gfx, snd)) return 0;
    if (!restoring) {
        SetMenuIndex(kMenuNumber);
        imageId = gfx.LoadImage(nullptr, "door_keyL.png");
        if (imageId == -1) return 0;
        SetRect(kDoorRect.left, kDoorRect.top, kDoorRect.right, kDoorRect.bottom);
        SetPosition(static_cast<float>(kDoorRect.left), static_cast<float>(kDoorRect.top));
        SetImageName("door_keyL.png");
        if (soundEnabled) {
            soundId = snd.LoadSound("door_move.wav");
            if (soundId == -1) return 0;
            sound2Id = snd.LoadSound("door_stop.wav");
            if (sound2Id == -1) return 0;
            SetSoundName("door_move.wav");
            SetSound2Name("door_stop.wav");
        }
    }
    // A restored door may come without a picture; Update then draws nothing and still succeeds.
    if (imageId != -1) gfx.SetColorKey(imageId, ColorKeyTopLeftPixel);
    return LoadKeypadImages(gfx, "l3_codeddoorback.jpg", ColorKeyTopLeftPixel);
}

// Straight back to play, where the door is seen opening.
HotSpotClickResult CCodedDoor::OnOpened() {
    opening = 1;
    playSound = 1;
    return ClickLeave;
}

int CCodedDoor::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (imageId == -1) return 1;
    if (opening) {
        slideAccumulator += timer.GetFrameRate() * kSlideRate;
        if (slideAccumulator > 1.0f) {
            slideAccumulator = 0.0f;
            --bounds.bottom;
        }
        // From 106 the bottom goes down to 71, a height of 16, before this holds; it is then set
        // back to 72, so the door rests at exactly kOpenHeight.
        if (bounds.bottom < bounds.top + kOpenHeight) {
            opening = 0;
            playSound2 = 1;
            bounds.bottom = bounds.top + kOpenHeight;
        }
    }
    // The picture is squeezed as the door rises.
    if (!gfx.DrawImage(imageId, nullptr, &bounds, 1)) return 0;
    if (soundEnabled) PlayMoveAndStopSounds(snd);
    return 1;
}

int CCodedDoor::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CKeypadPuzzle::Serialize(file, write, gfx, snd)) return 0;
    // No slide runs after a read, so a door saved at bottom 90 would otherwise stay half open.
    if (!write && !active && bounds.bottom > bounds.top + kOpenHeight) bounds.bottom = bounds.top + kOpenHeight;
    return 1;
}
