/*
 * Runs a mine through three states held in active and exploding: armed, blasting and gone. The
 * hero's contact moves it from the first to the second and resizes the bounds for the blast.
 * Update then advances the explosion by frame time until it ends, drawing from the sheet that
 * LoadResources fetched during a read with graphics and sound.
 */
#include "objects/Mine.h"

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "graphics/ImageSurface.h"
#include "sound/SoundEngine.h"

CMine::CMine() { type = TypeMine; }

CMine::~CMine() = default;

// Resetting the id to -1 keeps a second call from freeing the same image again.
void CMine::ReleaseImages(CGraphicsEngine& gfx) {
    if (explosionSheet != -1) gfx.FreeImage(explosionSheet);
    explosionSheet = -1;
}

void CMine::OnContact(CActor* other, CFrameTimer* timer) {
    if (!active || other == nullptr || timer == nullptr || other->GetType() != TypeHero) return;
    HurtHero(other, timer, damageRate);
    active = 0;
    exploding = 1;
    // The blast stands on the old bottom edge, centred on the old width.
    const int w = bounds.right - bounds.left;
    // With left 100, right 112 and bottom 200, (51 - 12) / 2 = 19 gives left 81, right 132 and top
    // 149. The old width must be taken before left changes.
    bounds.left -= (kBlastSize - w) / 2;
    bounds.right = bounds.left + kBlastSize;
    bounds.top = bounds.bottom - kBlastSize;
    playSound = 1;
}

int CMine::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd) {
    explosionSheet = gfx.LoadImage("bigexp1s.bmp");
    if (explosionSheet == -1 || !gfx.SetColorKey(explosionSheet, ColorKeyTopLeftPixel)) return 0;
    if (soundEnabled) {
        // The bang replaces whatever sound 1 the record named.
        if (soundId != -1) snd.FreeSound(soundId);
        soundId = snd.LoadSound("explosion1.wav");
        if (soundId == -1) return 0;
        SetSoundName("explosion1.wav");
    }
    return 1;
}

int CMine::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CHazardActor::Serialize(file, write, gfx, snd)) return 0;
    if (write || gfx == nullptr || snd == nullptr) return 1;
    return LoadResources(*gfx, *snd);
}

int CMine::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (active) {
        if (imageId == -1) return 0;
        const RECT dst{bounds.left - 5, bounds.top - 2, bounds.left + 12, bounds.bottom};
        return gfx.DrawImage(imageId, nullptr, &dst, 1) ? 1 : 0;
    }
    if (!exploding) return 1;

    if (explosionSheet == -1) return 0;
    explosionProgress += 10.0f * timer.GetFrameTime();
    // Tested before the cell is picked, so the index cannot pass 15, the last cell of the 4 x 4
    // sheet.
    if (explosionProgress > 15.0f) {
        exploding = 0;
        return 1;
    }
    PlayRequest(snd, playSound, soundId, SoundOnce, SoundFullVolume);
    // Progress 6.3 gives cell 6, which is column 2 of row 1: x = 102, y = 51.
    const int c = static_cast<int>(explosionProgress);
    const int x = kBlastSize * (c % 4);
    const int y = kBlastSize * (c / 4);
    const RECT cell{x, y, x + kBlastSize, y + kBlastSize};
    return gfx.DrawImage(explosionSheet, &cell, &bounds, 1) ? 1 : 0;
}
