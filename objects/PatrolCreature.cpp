/*
 * Adds a walking picture and a repeated call to the inherited motion: the base moves the bounds
 * first, then the walk cell is drawn at the new place.
 */
#include "objects/PatrolCreature.h"

#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"

CPatrolCreature::CPatrolCreature() { type = TypePatrolCreature; }

CPatrolCreature::~CPatrolCreature() = default;

int CPatrolCreature::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (imageId == -1) return 0;
    if (!CMovingHazard::Update(gfx, snd, timer)) return 0;
    const float frameTime = timer.GetFrameTime();

    if (soundEnabled) {
        // Counts tenths of a second, so passing 20 takes two seconds.
        soundTimer += 10.0f * frameTime;
        if (soundTimer > 20.0f) {
            soundTimer = 0.0f;
            playSound = 1;
        }
    }

    AdvancePingPong(walkPhase, walkFalling, 10.0f * frameTime, 3.0f);
    int x = kCellWidth * static_cast<int>(walkPhase);
    // With walkPhase 2.4, x is 68, or 306 when heading for moveMax horizontally. A vertical walk
    // stays with the first cells.
    if (moveAxis == AxisHorizontal && direction == 1) x += kTowardMaxCells;
    const RECT cell{x, 0, x + kCellWidth, gfx.GetImageHeight(imageId)};
    if (!gfx.DrawImage(imageId, &cell, &bounds, 1)) return 0;

    PlayRequest(snd, playSound, soundId, SoundOnceIfSilent);
    return 1;
}
