#include "objects/SwingGate.h"

#include <algorithm>

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

namespace {

constexpr float kStepThreshold = 2.0f;  // a cell about every 0.2 seconds

// One quarter turn: the square the gate sweeps, which way the strip runs and
// where the bar lies afterwards, from the bar's rectangle before the turn.
struct QuarterTurn {
    bool valid = false;
    RECT square{};
    int reverse = 0;
    RECT after{};
};

// The bar must lie along its from direction, since the square takes one side from c and the other
// from the bar itself. For 1 to 2, an upright bar {100, 50, 110, 90} has c 40 and t 10: it sweeps
// {100, 50, 140, 90} and ends as {100, 80, 140, 90}.
QuarterTurn Turn(int from, int to, const RECT& b) {
    const int width = b.right - b.left;
    const int height = b.bottom - b.top;
    const int c = std::max(width, height);  // length
    const int t = std::min(width, height);  // thickness
    const int L = b.left, T = b.top, R = b.right, B = b.bottom;
    switch (from * 10 + to) {
    case 12: return {true, {L, T, L + c, B}, 1, {L, B - t, L + c, B}};          // pivot bottom-left
    case 21: return {true, {L, B - c, R, B}, 0, {L, B - c, L + t, B}};
    case 14: return {true, {R - c, T, R, B}, 0, {R - c, B - t, R, B}};          // pivot bottom-right
    case 41: return {true, {L, B - c, R, B}, 1, {R - t, B - c, R, B}};
    case 23: return {true, {L, T, R, T + c}, 0, {L, T, L + t, T + c}};          // pivot top-left
    case 32: return {true, {L, T, L + c, B}, 1, {L, T, L + c, T + t}};
    case 34: return {true, {R - c, T, R, B}, 0, {R - c, T, R, T + t}};          // pivot top-right
    case 43: return {true, {L, T, R, T + c}, 1, {R - t, T, R, T + c}};
    // Half turns such as 13, equal directions and unknown codes end here with valid false.
    default: return {};
    }
}

}  // namespace

CSwingGate::CSwingGate() { type = TypeSwingGate; }

CSwingGate::~CSwingGate() = default;

int CSwingGate::Trigger(CActor*) {
    swinging = 1;
    playSound = 1;
    return 0;
}

int CSwingGate::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (imageId < 0) return 0;
    PlayRequest(snd, playSound, soundId, SoundOnceIfSilent, SoundFullVolume);
    PlayRequest(snd, playSound2, sound2Id, SoundOnceIfSilent, SoundFullVolume);
    if (swinging) {
        swingTimer += timer.GetFrameTime() * 10.0f;
        if (swingTimer > kStepThreshold) {
            swingTimer = 0.0f;
            if (reverse) {
                if (frame - 1 < 0) {
                    frame = 0;
                    FinishSwing();
                } else {
                    --frame;
                }
            } else if (frame + 1 > kLastFrame) {
                frame = kLastFrame;
                FinishSwing();
            } else {
                ++frame;
            }
        }
    }
    const int c = swingRect.right - swingRect.left;
    sourceRect.left = c * frame;
    sourceRect.right = c * frame + c;
    sourceRect.top = 0;
    sourceRect.bottom = c;
    return gfx.DrawImage(imageId, &sourceRect, &swingRect, 1) ? 1 : 0;
}

void CSwingGate::OnContact(CActor*, CFrameTimer*) {}

void CSwingGate::FinishSwing() {
    // bounds already hold the turned bar by then; applying the turn from startDir again would
    // start from the wrong pose and displace it.
    if (currentDir == endDir) return;
    const QuarterTurn turn = Turn(startDir, endDir, bounds);
    swinging = 0;
    playSound2 = 1;
    currentDir = endDir;
    if (turn.valid) SetRect(turn.after.left, turn.after.top, turn.after.right, turn.after.bottom);
}

// The strip always runs the way of the gate's own (start, end) turn, so a
// gate read back after its swing shows its end cell, where it collides.
int CSwingGate::DeriveGeometry() {
    const QuarterTurn own = Turn(startDir, endDir, bounds);
    if (!own.valid || (currentDir != startDir && currentDir != endDir)) return 0;
    const bool swung = currentDir == endDir;
    // A swung gate's bounds are the final rectangle, so the square comes from the opposite turn:
    // {100, 80, 140, 90} taken from 2 to 1 gives {100, 50, 140, 90}, the same square as before the
    // swing. The strip's direction still comes from own.
    const QuarterTurn geometry = swung ? Turn(currentDir, startDir, bounds) : own;
    swingRect = geometry.square;
    reverse = own.reverse;
    const int c = swingRect.right - swingRect.left;
    sourceRect.top = 0;
    sourceRect.bottom = c;
    // A reversed strip begins at the last cell and ends at 0, a forward one the other way round.
    frame = (reverse && !swung) || (!reverse && swung) ? kLastFrame : 0;
    return 1;
}

int CSwingGate::SetDirections(int start, int end) {
    startDir = static_cast<int16_t>(start);
    endDir = static_cast<int16_t>(end);
    currentDir = startDir;
    return DeriveGeometry();
}

void CSwingGate::GetDirections(int* start, int* end) const {
    if (start != nullptr) *start = startDir;
    if (end != nullptr) *end = endDir;
}

int CSwingGate::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (write) {
        // The record has no room for the swing: a gate saved in mid-swing is
        // written as it will stand, so it is read back swung.
        const RECT now = bounds;
        const int16_t direction = currentDir;
        if (swinging && currentDir != endDir) {
            const QuarterTurn turn = Turn(startDir, endDir, bounds);
            if (turn.valid) bounds = turn.after;
            currentDir = endDir;
        }
        const int written = CActor::Serialize(file, write, gfx, snd) && file.WriteU16(startDir) &&
                            file.WriteU16(endDir) && file.WriteU16(currentDir);
        bounds = now;
        currentDir = direction;
        return written ? 1 : 0;
    }
    if (!CActor::Serialize(file, write, gfx, snd)) return 0;
    if (!file.ReadS16(startDir) || !file.ReadS16(endDir) || !file.ReadS16(currentDir)) return 0;
    if (gfx != nullptr && !gfx->SetColorKey(imageId, ColorKeyTopLeftPixel)) return 0;
    return DeriveGeometry();
}
