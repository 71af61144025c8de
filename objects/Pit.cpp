/*
 * Draws a pit that kills the hero on contact until its covered flag is set, and runs the chute
 * that fills the gravel version. The flag ties the parts together: it picks which half of the
 * picture is drawn and switches the damage off. The plain pit sets it as soon as it is triggered.
 * The gravel pit's trigger only starts a run of lid opening, gravel falling and lid closing, which
 * each update advances by the frame time, and the flag is set when the gravel lands.
 */
#include "objects/Pit.h"

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
// Enough to end any energy the hero can have.
constexpr float kFatalDamage = 1000.0f;

}  // namespace

CPit::CPit() { type = TypePit; }

CPit::~CPit() = default;

int CPit::Trigger(CActor*) {
    if (!covered) {
        covered = 1;
        playSound = 1;
    }
    return 0;
}

int CPit::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer&) {
    if (imageId < 0) return 0;
    const int width = gfx.GetImageWidth(imageId);
    const int height = gfx.GetImageHeight(imageId);
    const int half = width / 2;
    // With an image 102 pixels wide, the open pit spans x 0 to 51 and the covered one 51 to 102;
    // the spare column of an odd width goes to the covered half.
    sourceRect = covered ? RECT{half, 0, width, height} : RECT{0, 0, half, height};
    if (!gfx.DrawImage(imageId, &sourceRect, &bounds, 1)) return 0;
    PlayRequest(snd, playSound, soundId, SoundOnce, SoundFullVolume);
    return 1;
}

void CPit::OnContact(CActor* other, CFrameTimer*) {
    if (covered || other == nullptr || other->GetType() != TypeHero) return;
    other->TakeDamage(kFatalDamage, this);
}

int CPit::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) return file.WriteU16(covered);
    // Read through a local, so a failed read leaves the flag as it was.
    uint16_t value = 0;
    if (!file.ReadU16(value)) return 0;
    covered = value;
    if (gfx != nullptr && !gfx->SetColorKey(imageId, kWhite)) return 0;
    return 1;
}

CGravelPit::CGravelPit() = default;

CGravelPit::~CGravelPit() = default;

void CGravelPit::ReleaseImages(CGraphicsEngine& gfx) {
    if (chuteImage != -1) gfx.FreeImage(chuteImage);
    // Back to -1, so a second call has nothing to free.
    chuteImage = -1;
}

int CGravelPit::Trigger(CActor*) {
    // Leaves the covered flag alone: an open pit stays deadly while the lid opens and the gravel
    // falls.
    chuteState = ChuteLidOpening;
    return 0;
}

int CGravelPit::DrawChute(CGraphicsEngine& gfx) const {
    return gfx.DrawImage(chuteImage, &kChuteSource, &kChuteRect, 1);
}

int CGravelPit::DrawLid(CGraphicsEngine& gfx, int right) const {
    // Only the right edge varies, so the same 31-pixel-wide source fills 51 pixels when the lid is
    // shut and 1 when it is fully open.
    const RECT at{kLidLeft, kLidTop, right, kLidBottom};
    return gfx.DrawImage(chuteImage, &kLidSource, &at, 1);
}

int CGravelPit::DrawGravel(CGraphicsEngine& gfx, int top) const {
    const RECT at{kGravelLeft, top, kGravelRight, top + kGravelHeight};
    return gfx.DrawImage(chuteImage, &kGravelSource, &at, 1);
}

int CGravelPit::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    // The pit is painted first so that the chute parts land on top of it; if that fails, the chute
    // does not advance in this frame either.
    if (!CPit::Update(gfx, snd, timer)) return 0;
    const float t = timer.GetFrameTime();
    switch (chuteState) {
    case ChuteLidOpening: {
        if (!DrawChute(gfx)) return 0;
        chuteProgress += t * kLidSpeed;
        // After half a second the progress is 25 and the edge stands at 553. It has to pass 528,
        // not just reach it, before the next phase starts from zero progress.
        int right = kLidFullRight - static_cast<int>(chuteProgress);
        if (right < kLidOpenRight) {
            right = kLidOpenRight;
            chuteState = ChuteGravelFalling;
            chuteProgress = 0.0f;
        }
        return DrawLid(gfx, right) ? 1 : 0;
    }
    case ChuteGravelFalling: {
        chuteProgress += t * kGravelSpeed;
        int top = kGravelStartTop + static_cast<int>(chuteProgress);
        if (top > kGravelEndTop) {
            // The final top of 212 plus the height of 30 puts the block's lower edge at 242, the
            // bottom of the pit's rectangle.
            top = kGravelEndTop;
            chuteState = ChuteLidClosing;
            chuteProgress = 0.0f;
            // The base update has already picked its half for this frame, so the covered picture
            // shows from the next one, while contact is harmless at once.
            covered = 1;
            if (soundEnabled) StartSound(snd, soundId, SoundOnce, SoundFullVolume);
        }
        return DrawGravel(gfx, top) ? 1 : 0;
    }
    case ChuteLidClosing: {
        chuteProgress += t * kLidSpeed;
        int right = kLidLeft + static_cast<int>(chuteProgress);
        if (right > kLidFullRight) {
            right = kLidFullRight;
            chuteState = ChuteIdle;
            chuteProgress = 0.0f;
        }
        return DrawLid(gfx, right) ? 1 : 0;
    }
    default:
        if (chuteState > ChuteLidClosing) return 1;
        // Idle: the chute waits above an open pit; the lid shows either way.
        if (!covered && !DrawChute(gfx)) return 0;
        return DrawLid(gfx, kLidFullRight) ? 1 : 0;
    }
}

int CGravelPit::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) {
    if (!restoring) {
        imageId = gfx.LoadImage(nullptr, "hole.png");
        if (imageId == -1) return 0;
        SetRect(kPitRect.left, kPitRect.top, kPitRect.right, kPitRect.bottom);
        SetPosition(static_cast<float>(kPitRect.left), static_cast<float>(kPitRect.top));
        if (!gfx.SetColorKey(imageId, kWhite)) return 0;
        SetImageName("hole.png");
        if (soundEnabled) {
            soundId = snd.LoadSound("gravelfall.wav");
            if (soundId == -1) return 0;
            SetSoundName("gravelfall.wav");
        }
    }
    return LoadChute(gfx);
}

int CGravelPit::LoadChute(CGraphicsEngine& gfx) {
    chuteImage = gfx.LoadImage(nullptr, "l5_specgravel.bmp");
    if (chuteImage == -1) return 0;
    return gfx.SetColorKey(chuteImage, ColorKeyTopLeftPixel) ? 1 : 0;
}

int CGravelPit::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CPit::Serialize(file, write, gfx, snd)) return 0;
    if (write || gfx == nullptr) return 1;
    return LoadChute(*gfx);
}
