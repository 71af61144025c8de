/*
 * Draws a swinging body, its anchor and its thread from one picture, on top of the inherited
 * up-and-down motion. The base Update has to run first, because the body and the thread's lower
 * end follow bounds. The swing and the call keep separate timers, neither of which is added to the
 * record.
 */
#include "objects/HangingHazard.h"

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

// Taking the rectangles by value lets callers pass braced lists, whose addresses DrawImage then
// gets.
int Draw(CGraphicsEngine& gfx, int id, RECT src, RECT dst) { return gfx.DrawImage(id, &src, &dst, 1); }

}  // namespace

CHangingHazard::CHangingHazard() { type = TypeHangingHazard; }

CHangingHazard::~CHangingHazard() = default;

int CHangingHazard::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CMovingHazard::Serialize(file, write, gfx, snd)) return 0;
    if (!write && gfx != nullptr && !gfx->SetColorKey(imageId, kWhite)) return 0;
    return 1;
}

int CHangingHazard::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (!CMovingHazard::Update(gfx, snd, timer)) return 0;
    const float frameTime = timer.GetFrameTime();
    if (soundEnabled) {
        soundTimer += 10.0f * frameTime;
        if (soundTimer > 15.0f) {
            soundTimer = 0.0f;
            playSound = 1;
        }
    }

    AdvancePingPong(swingPhase, swingFalling, 7.0f * frameTime, 3.0f);
    const int c = static_cast<int>(swingPhase);
    // With moveMin 100 and bounds.top 160 the thread covers rows 98 to 160, filled from a strip 40
    // rows high.
    const int left = bounds.left;
    // The thread runs from just above the anchor down to the body, so it
    // lengthens as the body goes down.
    if (!Draw(gfx, imageId, {26 * c, 0, 26 * c + 26, 26}, bounds) ||
        !Draw(gfx, imageId, {78, 0, 104, 13}, {left, moveMin - 13, bounds.right, moveMin}) ||
        !Draw(gfx, imageId, {105, 0, 110, 40}, {left + 10, moveMin - 2, left + 14, bounds.top}))
        return 0;

    // A failed draw returns before this, leaving playSound set for a later frame.
    PlayRequest(snd, playSound, soundId, SoundOnceIfSilent);
    return 1;
}
