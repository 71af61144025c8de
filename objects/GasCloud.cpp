/*
 * Draws five drifting gas puffs and hurts the hero over time. Update moves and draws the puffs
 * whatever active says; OnUsed clears active for the callers that decide about contact.
 * IsHeroInGas and IsHeroAtEntry answer questions of position and change nothing, and LoadResources
 * completes both a new cloud and one read by Serialize.
 */
#include "objects/GasCloud.h"

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr const char* kPicture = "l4_clouds.png";

struct Puff {
    RECT source;
    int left, top;  // where offset 0 is drawn
    bool sideways;  // the offset moves it right, else down
};

constexpr RECT kLightPuff{0, 0, CGasCloud::kPuffWidth, CGasCloud::kPuffHeight};
constexpr RECT kDarkPuff{CGasCloud::kPuffWidth, 0, 2 * CGasCloud::kPuffWidth, CGasCloud::kPuffHeight};
// Entry i goes with kRates[i], puffPhase[i] and puffFalling[i], so reordering this table changes
// which puff drifts at which speed.
constexpr Puff kPuffTable[CGasCloud::kPuffs] = {
    {kLightPuff, 561, 382, true}, {kDarkPuff, 597, 410, false}, {kDarkPuff, 525, 425, true},
    {kLightPuff, 570, 440, true}, {kDarkPuff, 573, 400, false},
};

}  // namespace

CGasCloud::CGasCloud() {
    type = TypeGasCloud;
    text = "I should not go down without...";
    hasText = 1;
}

CGasCloud::~CGasCloud() = default;

int CGasCloud::Activate() {
    if (menu == nullptr) return ActionNone;
    switch (menu->GetSelection()) {
    case 0: return ActionUseItem;
    case 1: return ActionShowText;
    default: return ActionNone;
    }
}

int CGasCloud::OnUsed() {
    active = 0;
    return 0;
}

void CGasCloud::OnContact(CActor* other, CFrameTimer* timer) {
    if (other == nullptr || timer == nullptr || other->GetType() != TypeHero) return;
    // At the default rate of 10 a frame of 0.02 seconds passes 0.2 to TakeDamage.
    other->TakeDamage(timer->GetFrameTime() * damagePerSecond, this);
}

int CGasCloud::IsHeroInGas(const CActor& hero) const {
    // Each area is tested by itself, so a hero standing across their shared edge at x 561 counts
    // as in neither.
    return hero.GetOutsideSide(kLowGas) == 0 || hero.GetOutsideSide(kHighGas) == 0 ? 1 : 0;
}

int CGasCloud::IsHeroAtEntry(const CActor& hero) const { return hero.IntersectsRect(kEntry) ? 1 : 0; }

int CGasCloud::Update(CGraphicsEngine& gfx, CSoundEngine&, CFrameTimer& timer) {
    if (imageId == -1) return 0;
    const float frameTime = timer.GetFrameTime();
    for (int i = 0; i < kPuffs; ++i) {
        float& p = puffPhase[i];
        if (!puffFalling[i]) {
            p += kRates[i] * frameTime;
            // Clamping at both ends keeps the offset from 0 to 10 however long the frame was. Puff
            // 0 at 2 per second needs 5 seconds one way, puff 3 at 8 only 1.25, so the puffs fall
            // out of step.
            if (p > kTop) {
                p = kTop;
                puffFalling[i] = 1;
            }
        } else {
            p -= kRates[i] * frameTime;
            if (p < 0.0f) {
                p = 0.0f;
                puffFalling[i] = 0;
            }
        }
    }
    for (int i = 0; i < kPuffs; ++i) {
        const Puff& puff = kPuffTable[i];
        const int offset = static_cast<int>(puffPhase[i]);
        const int left = puff.left + (puff.sideways ? offset : 0);
        const int top = puff.top + (puff.sideways ? 0 : offset);
        // The target has the size of the source cell. Puff 1 at offset 4 lands on {597, 414, 624,
        // 434}.
        const RECT at{left, top, left + kPuffWidth, top + kPuffHeight};
        if (!gfx.DrawImage(imageId, &puff.source, &at, 1)) return 0;
    }
    return 1;
}

std::vector<std::string> CGasCloud::DefaultRequiredItems() { return {"GasMask"}; }

int CGasCloud::LoadResources(CGraphicsEngine& gfx, CSoundEngine&, int restoring) {
    if (!restoring) {
        imageId = gfx.LoadImage(nullptr, kPicture);
        if (imageId == -1) return 0;
        for (const std::string& item : DefaultRequiredItems())
            if (!AddRequiredItem(item)) return 0;
        SetMenuIndex(kMenuNumber);
        SetRect(kBounds.left, kBounds.top, kBounds.right, kBounds.bottom);
        SetImageName(kPicture);
    }
    return gfx.SetColorKey(imageId, kWhite) ? 1 : 0;
}

int CGasCloud::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) return file.WriteF32(damagePerSecond);
    // The rate stands right after the base record, so reading must keep the order of writing. The
    // puff phases are not stored here.
    if (!file.ReadF32(damagePerSecond)) return 0;
    if (gfx == nullptr || snd == nullptr) return 1;
    return LoadResources(*gfx, *snd, 1);
}
