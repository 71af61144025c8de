/*
 * Steps through three cells lying side by side in one picture and draws the current one over the
 * bounds.
 */
#include "objects/AnimatedHazard.h"

#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"

CAnimatedHazard::CAnimatedHazard() { type = TypeAnimatedHazard; }

CAnimatedHazard::~CAnimatedHazard() = default;

int CAnimatedHazard::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    const int cellWidth = gfx.GetImageWidth(imageId) / 3;
    const int cellHeight = gfx.GetImageHeight(imageId);
    if (soundEnabled) StartSound(snd, soundId, SoundLooped);

    // A new cell every 0.3 seconds.
    frameTimer += 10.0f * timer.GetFrameTime();
    if (frameTimer > 3.0f) {
        // Restarting from zero means at most one cell per update, however long the frame. A
        // picture 96 wide shows columns 64 to 96 for frame 2.
        frameTimer = 0.0f;
        frame = frame == 2 ? 0 : frame + 1;
    }
    if (imageId == -1) return 0;
    const RECT cell{frame * cellWidth, 0, (frame + 1) * cellWidth, cellHeight};
    return gfx.DrawImage(imageId, &cell, &bounds, 1) ? 1 : 0;
}
