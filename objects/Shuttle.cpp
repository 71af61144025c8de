/*
 * Moves blocks and hanging bars to and fro with a pause at each end. An update draws the object,
 * lets Travel advance either the pause or the movement, and then serves the sound requests that
 * Travel or a trigger left in the shared flags. Both kinds use the same travel code and differ in
 * speed, in the axes that move them and in how the loop is ended.
 */
#include "objects/Shuttle.h"

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "objects/AxisTravel.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr float kBlockSpeed = 30.0f;
constexpr float kBarSpeed = 18.0f;

}  // namespace

CShuttleBase::~CShuttleBase() = default;

int CShuttleBase::Trigger(CActor*) {
    // Position and pause timer are kept while stopped: switched off 3 seconds into a pause, the
    // shuttle still waits out the other 2 when switched on again.
    running = running == 0 ? 1 : 0;
    if (running) playSound = 1;
    return 0;
}

void CShuttleBase::SetRunning(int value) { running = value; }

void CShuttleBase::Travel(float frameTime, bool moves) {
    if (pausing) {
        pauseTimer += frameTime;
        if (pauseTimer > kPauseLength) {
            pausing = 0;
            playSound = 1;
        }
        return;
    }
    // Asked for again in every travelling frame, before the axis check, so a shuttle that stays in
    // place is heard too.
    playSound = 1;
    if (!moves) return;

    if (StepAlongAxis(bounds, posX, posY, moveAxis, direction, moveMin, moveMax, frameTime * speed)) {
        // The turn is made on arrival, so the shuttle is already facing the other way when the
        // pause ends.
        direction = direction == 1 ? 0 : 1;
        pausing = 1;
        pauseTimer = 0.0f;
        playSound2 = 1;
    }
}

void CShuttleBase::PlayRequests(CSoundEngine& snd, bool rewind) {
    PlayRequest(snd, playSound, soundId, SoundLooped);
    // The end sound must come second: both requests are set in the frame of arrival, and the
    // reverse order would start the loop again after it was ended.
    if (PlayRequest(snd, playSound2, sound2Id, SoundOnce)) EndLoop(snd, soundId, rewind);
}

int CShuttleBase::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (!CActor::Update(gfx, snd, timer)) return 0;
    if (!running) return 1;
    if (moveAxis != AxisNone) Travel(timer.GetFrameTime(), true);
    PlayRequests(snd, true);
    return 1;
}

int CShuttleBase::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) {
        return file.WriteU16(direction) && file.WriteU16(moveMin) && file.WriteU16(moveMax) &&
                       file.WriteU16(running) && file.WriteU16(pausing) && file.WriteF32(pauseTimer)
                   ? 1
                   : 0;
    }
    // Running state and pause are taken over only once the whole record has been read; direction
    // and range are read straight into their fields.
    uint16_t run = 0, pause = 0;
    float timer = 0.0f;
    if (!file.ReadS16(direction) || !file.ReadS16(moveMin) || !file.ReadS16(moveMax) || !file.ReadU16(run) ||
        !file.ReadU16(pause) || !file.ReadF32(timer))
        return 0;
    running = run;
    pausing = pause;
    pauseTimer = timer;
    if (gfx != nullptr && !gfx->SetColorKey(imageId, ColorKeyTopLeftPixel)) return 0;
    return 1;
}

CMovingBlock::CMovingBlock() : CShuttleBase(kBlockSpeed) { type = TypeMovingBlock; }

CMovingBlock::~CMovingBlock() = default;

void CMovingBlock::OnContact(CActor*, CFrameTimer*) {}

CHangingBar::CHangingBar() : CShuttleBase(kBarSpeed) { type = TypeHangingBar; }

CHangingBar::~CHangingBar() = default;

int CHangingBar::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (imageId < 0) return 0;
    if (!gfx.DrawImage(imageId, nullptr, &bounds, 1)) return 0;
    if (!running) return 1;
    if (moveAxis != AxisNone) {
        // Comes before Travel, which may finish the pause in this same frame and request the loop
        // anew.
        if (pausing && soundEnabled) EndLoop(snd, soundId, false);
        Travel(timer.GetFrameTime(), moveAxis == AxisHorizontal);
    }
    PlayRequests(snd, false);
    return 1;
}

void CHangingBar::OnContact(CActor*, CFrameTimer*) {}

// The base keys the image by its corner pixel; the bar's white key replaces it.
int CHangingBar::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CShuttleBase::Serialize(file, write, gfx, snd)) return 0;
    if (!write && gfx != nullptr && !gfx->SetColorKey(imageId, kWhite)) return 0;
    return 1;
}
