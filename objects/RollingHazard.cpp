/*
 * Moves a hazard through its base class, asks for the looping sound and then draws the current
 * roll cell at the object's rectangle.
 */
#include "objects/RollingHazard.h"

#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"

CRollingHazard::CRollingHazard() {
    type = TypeRollingHazard;
    // The cells lie in one row, so the source's top and bottom are set once here.
    rollSource.top = 0;
    rollSource.bottom = kBallCell;
}

CRollingHazard::~CRollingHazard() = default;

void CRollingHazard::OnContact(CActor* other, CFrameTimer* timer) { CHazardActor::OnContact(other, timer); }

int CRollingHazard::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (imageId == -1) return 0;
    CMovingHazard::Update(gfx, snd, timer);
    if (soundEnabled) StartSound(snd, soundId, SoundLooped);
    // Eight 34 x 34 cells side by side, whatever the image is called.
    Roll(timer.GetFrameTime());
    return gfx.DrawImage(imageId, &rollSource, &bounds, 1) ? 1 : 0;
}
