/*
 * Animates deadly water that starts in an upper basin, drains once Trigger is called and ends up
 * in a pool below. Update does all the stepping and drawing, timed by the frame time, and answers
 * 0 until both images are loaded. LoadResources must therefore run first; Serialize calls it when
 * reading.
 */
#include "objects/Waterfall.h"

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "graphics/ImageSurface.h"
#include "sound/SoundEngine.h"

namespace {

// Steps a cell up or down between 0 and top each time its timer passes 3.
void StepCell(float& timer, int& cellIndex, int& falling, float step, int top) {
    timer += step;
    if (timer <= 3.0f) return;
    // The excess is dropped, so one call moves at most one cell, however long the frame was.
    timer = 0.0f;
    cellIndex += falling ? -1 : 1;
    // Turning back skips the end cell, which was already shown: with top 5 the cells run 4, 5, 4,
    // ..., 1, 0, 1.
    if (cellIndex > top) {
        cellIndex = top - 1;
        falling = 1;
    } else if (cellIndex < 0) {
        cellIndex = 1;
        falling = 0;
    }
}

int Draw(CGraphicsEngine& gfx, int id, RECT src, RECT dst) { return gfx.DrawImage(id, &src, &dst, 1); }

}  // namespace

CWaterfall::CWaterfall() { type = TypeWaterfall; }

CWaterfall::~CWaterfall() = default;

int CWaterfall::Trigger(CActor*) {
    draining = 1;
    // 34 is the height of the basin rectangle, 89 - 55, so draining starts from full.
    waterLevel = 34.0f;
    return 0;
}

void CWaterfall::OnContact(CActor* other, CFrameTimer* timer) {
    if (other == nullptr || timer == nullptr || other->GetType() != TypeHero) return;
    other->TakeDamage(timer->GetFrameTime() * 1000.0f, this);
}

int CWaterfall::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) {
    if (!restoring) {
        imageId = gfx.LoadImage("water.png");
        if (imageId == -1) return 0;
        SetRect(17, 55, 221, 89);
        SetImageName("water.png");
        if (soundEnabled) {
            soundId = snd.LoadSound("water.wav");
            if (soundId == -1) return 0;
            SetSoundName("water.wav");
        }
    }
    // A restore skips the loading above, so imageId must already be set here; waterfallImage is
    // loaded on both paths.
    if (!gfx.SetColorKey(imageId, ColorKeyTopLeftPixel)) return 0;
    waterfallImage = gfx.LoadImage("waterfall.jpg");
    if (waterfallImage == -1 || !gfx.SetColorKey(waterfallImage, ColorKeyTopLeftPixel)) return 0;
    return 1;
}

int CWaterfall::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CActor::Serialize(file, write, gfx, snd)) return 0;
    if (write || gfx == nullptr || snd == nullptr) return 1;
    return LoadResources(*gfx, *snd, 1);
}

int CWaterfall::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (imageId == -1 || waterfallImage == -1) return 0;
    const int w = gfx.GetImageWidth(imageId) / 3;
    const int h = gfx.GetImageHeight(imageId) / 2;
    const float frameTime = timer.GetFrameTime();
    if (soundEnabled) StartSound(snd, soundId, SoundLooped, SoundFullVolume);

    StepCell(cellTimer, cell, cellFalling, 10.0f * frameTime, 5);
    const RECT source{w * (cell % 3), h * (cell / 3), w * (cell % 3) + w, h * (cell / 3) + h};
    if (!draining) return Draw(gfx, imageId, source, bounds);

    if (soundEnabled) EndLoop(snd, soundId, false);
    drainTimer += 20.0f * frameTime;
    if (drainTimer > 1.0f) {
        drainTimer = 0.0f;
        waterLevel -= 1.0f;
    }
    if (waterLevel <= 0.0f) {
        // The water now lies in the pool below.
        draining = 0;
        // This is the pool's rectangle at level 0; from the next Update the plain drawing above
        // uses it.
        SetRect(102, 176, 272, 242);
        return 1;
    }
    const int level = static_cast<int>(waterLevel);
    StepCell(streamTimer, streamCell, streamFalling, 10.0f * frameTime, 4);
    const RECT stream{34 * streamCell, 0, 34 * streamCell + 34, 76};
    // For each pixel the basin's surface sinks, the pool's rises two. At level 20 the pool starts
    // at 176 + 40 = 216, which is also where the stream ends.
    return Draw(gfx, imageId, source, {bounds.left, bounds.bottom - level, bounds.right, bounds.bottom}) &&
                   Draw(gfx, imageId, source, {102, 176 + 2 * level, 272, 242}) &&
                   Draw(gfx, waterfallImage, stream, {170, 89, 204, 176 + 2 * level})
               ? 1
               : 0;
}
