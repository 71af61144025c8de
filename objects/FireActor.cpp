/*
 * Runs a burning hazard that can be doused once. Update flickers the flame while active is set;
 * Trigger clears active, and from then on the same phase variables drive the pouring water until
 * the fourth cycle hides the actor. LoadResources completes both a new fire and one read by
 * Serialize, and Update can draw only once the pictures are there.
 */
#include "objects/FireActor.h"

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "graphics/ImageSurface.h"
#include "sound/SoundEngine.h"

CFireActor::CFireActor() {
    type = TypeFireActor;
    damageRate = 1.0f;
}

CFireActor::~CFireActor() = default;

int CFireActor::Trigger(CActor*) {
    // A second trigger finds active at 0 and changes nothing, so a running pour cannot start over.
    if (!active) return 0;
    phase = 0.0f;
    phaseFalling = 0;
    cycleCount = 0;
    waterfallRunning = 1;
    bounds.top = 98;
    bounds.bottom = 174;
    active = 0;
    return 0;
}

void CFireActor::OnContact(CActor* other, CFrameTimer* timer) {
    if (active) HurtHero(other, timer, damageRate);
}

int CFireActor::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) {
    if (!restoring) {
        imageId = gfx.LoadImage("fire.bmp");
        if (imageId == -1) return 0;
        SetImageName("fire.bmp");
        if (soundEnabled) {
            soundId = snd.LoadSound("fire.wav");
            if (soundId == -1) return 0;
            SetSoundName("fire.wav");
            sound2Id = snd.LoadSound("waterfall.wav");
            if (sound2Id == -1) return 0;
            SetSound2Name("waterfall.wav");
        }
    }
    if (!gfx.SetColorKey(imageId, ColorKeyTopLeftPixel)) return 0;
    if (soundEnabled) {
        afterfireSound = snd.LoadSound("afterfire.wav");
        if (afterfireSound == -1) return 0;
    }
    waterfallImage = gfx.LoadImage("waterfall.jpg");
    if (waterfallImage == -1 || !gfx.SetColorKey(waterfallImage, ColorKeyTopLeftPixel)) return 0;
    return 1;
}

int CFireActor::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CHazardActor::Serialize(file, write, gfx, snd)) return 0;
    // A write, or a read without both engines, ends with the plain data; loading pictures and
    // sounds needs both.
    if (write || gfx == nullptr || snd == nullptr) return 1;
    // The picture and the two loops came with the record by name.
    return LoadResources(*gfx, *snd, 1);
}

int CFireActor::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    const float step = 10.0f * timer.GetFrameTime();
    int source = imageId;
    if (active) {
        if (soundEnabled) StartSound(snd, soundId, SoundLooped);
        AdvancePingPong(phase, phaseFalling, step, 5.0f);
        const int c = static_cast<int>(phase);
        // Truncation picks the cell: phase 2.7 gives c = 2 and source columns 68 to 102.
        sourceRect = {kCellWidth * c, 0, kCellWidth * c + kCellWidth, kFlameHeight};
    } else {
        if (soundEnabled) {
            EndLoop(snd, soundId, false);
            // The water sounds only while it pours: a fire saved mid-pour
            // comes back out and silent.
            if (waterfallRunning) StartSound(snd, sound2Id, SoundLooped, SoundFullVolume);
            if (!waterfallRunning) EndLoop(snd, sound2Id, false);
        }
        if (!waterfallRunning) return 1;
        // The phase moves 10 per second. The first cycle takes about 0.9 seconds (0 to 5, then 4
        // to 0), the next three about 0.8 each because they start at 1, so the pour lasts some 3.3
        // seconds.
        if (AdvancePingPong(phase, phaseFalling, step, 5.0f) && ++cycleCount > 3) {
            // Poured out: the fire is gone for good.
            waterfallRunning = 0;
            hidden = 1;
            if (soundEnabled) {
                snd.Stop(sound2Id);
                StartSound(snd, afterfireSound, SoundOnce, SoundFullVolume);
            }
            bounds.top = 166;
            bounds.bottom = 177;
        }
        const int c = static_cast<int>(phase);
        source = waterfallImage;
        sourceRect = {kCellWidth * c, 0, kCellWidth * c + kCellWidth, kWaterHeight};
    }
    if (source == -1) return 0;
    return gfx.DrawImage(source, &sourceRect, &bounds, 1) ? 1 : 0;
}

void CFireActor::ReleaseExtraSounds(CSoundEngine& snd) {
    // The hiss is loaded only with sound enabled, so it is freed under the same test; -1 then
    // marks the id as gone.
    if (soundEnabled) snd.FreeSound(afterfireSound);
    afterfireSound = -1;
}
