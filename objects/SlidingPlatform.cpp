/*
 * Slides a platform to one end of its range after a trigger or the use of an item. Both ways in
 * lead to Start, which sets the moving flag and a sound request; the update then steps the
 * platform until it arrives, draws it and serves the sounds.
 */
#include "objects/SlidingPlatform.h"

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "objects/AxisTravel.h"
#include "sound/SoundEngine.h"

CSlidingPlatform::CSlidingPlatform() { type = TypeSlidingPlatform; }

CSlidingPlatform::~CSlidingPlatform() = default;

int CSlidingPlatform::Start() {
    moving = 1;
    playSound = 1;
    return 0;
}

int CSlidingPlatform::Trigger(CActor*) { return Start(); }

int CSlidingPlatform::OnUsed() {
    // Only use with an item can deactivate the platform; a trigger leaves it active.
    if (oneShot) active = 0;
    return Start();
}

int CSlidingPlatform::Activate() {
    // Without a menu the selection counts as -1, which falls through to no action.
    switch (menu != nullptr ? menu->GetSelection() : -1) {
    case 0: return ActionUseItem;
    case 1: return ActionShowText;
    default: return ActionNone;
    }
}

int CSlidingPlatform::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (imageId < 0) return 0;
    if (moving) {
        width = bounds.right - bounds.left;
        height = bounds.bottom - bounds.top;
        if (StepAlongAxis(bounds, posX, posY, moveAxis, direction, moveMin, moveMax, timer.GetFrameTime() * speed)) {
            // The direction is not turned round, so another start heads for the same end.
            finished = 1;
            moving = 0;
            playSound2 = 1;
        }
    }
    if (!gfx.DrawImage(imageId, nullptr, &bounds, 1)) return 0;
    if (!soundEnabled) return 1;

    // The volume is set when the loop starts and left alone while it plays.
    PlayRequest(snd, playSound, soundId, SoundLooped);
    // Tested before the end sound's request is served, so the loop is ended first and the end
    // sound follows.
    if (playSound2) EndLoop(snd, soundId, false);
    PlayRequest(snd, playSound2, sound2Id, SoundOnceIfSilent);
    return 1;
}

void CSlidingPlatform::OnContact(CActor*, CFrameTimer*) {}

int CSlidingPlatform::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    if (write)
        return file.WriteU16(finished) && file.WriteU16(direction) && file.WriteU16(moveMin) &&
                       file.WriteU16(moveMax)
                   ? 1
                   : 0;
    uint16_t done = 0;
    if (!file.ReadU16(done) || !file.ReadS16(direction) || !file.ReadS16(moveMin) || !file.ReadS16(moveMax))
        return 0;
    finished = done;
    // With graphics present, a missing image or a failed colour key fails the read; without
    // graphics neither is checked.
    if (gfx != nullptr && (imageId == -1 || !gfx->SetColorKey(imageId, ColorKeyTopLeftPixel))) return 0;
    return 1;
}
