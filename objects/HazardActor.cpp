/*
 * Supplies the shared damage, record and animation code for hazards. OnContact scales damageRate
 * by the frame time and hands it to HurtHero, which filters out everything but the hero; a derived
 * class can pass HurtHero a different amount. Serialize appends the rate and the active flag to
 * the actor record.
 */
#include "objects/HazardActor.h"

#include <cstdint>

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "graphics/ImageSurface.h"
#include "sound/SoundEngine.h"

CHazardActor::CHazardActor() {
    type = TypeHazardActor;
    hazard = 1;
}

CHazardActor::~CHazardActor() = default;

int CHazardActor::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    return CActor::Update(gfx, snd, timer);
}

void CHazardActor::HurtHero(CActor* other, CFrameTimer* timer, float amount) {
    if (other == nullptr || timer == nullptr || other->GetType() != TypeHero) return;
    other->TakeDamage(amount, this);
}

void CHazardActor::OnContact(CActor* other, CFrameTimer* timer) {
    if (timer == nullptr) return;
    HurtHero(other, timer, timer->GetFrameTime() * damageRate);
}

void CHazardActor::SetDamageRate(float value) { damageRate = value; }
float CHazardActor::GetDamageRate() const { return damageRate; }
int CHazardActor::IsActive() const { return active; }

int CHazardActor::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) return file.WriteF32(damageRate) && file.WriteU16(active) ? 1 : 0;

    uint16_t armed = 0;
    if (!file.ReadF32(damageRate) || !file.ReadU16(armed)) return 0;
    active = armed;
    // Only these three types get the top-left key here; other hazards have to set their own key
    // after this read.
    if (gfx != nullptr && imageId != -1 &&
        (type == TypeHazardActor || type == TypeMine || type == TypeAnimatedHazard) &&
        !gfx->SetColorKey(imageId, ColorKeyTopLeftPixel))
        return 0;
    return 1;
}

int AdvancePingPong(float& phase, int& falling, float step, float top) {
    if (!falling) {
        phase += step;
        // Overshoot is dropped: with top 5 and step 0.3, 4.9 becomes 4.0, and on the way down 0.1
        // becomes 1.0. Restarting one cell inward keeps the end cell from showing twice as long.
        if (phase > top) {
            phase = top - 1.0f;
            falling = 1;
        }
        return 0;
    }
    phase -= step;
    if (phase < 0.0f) {
        phase = 1.0f;
        falling = 0;
        return 1;
    }
    return 0;
}
