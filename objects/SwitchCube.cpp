/*
 * Runs the gun puzzle as a small state machine that each Update moves on. Activate starts a shot,
 * MoveShot carries it along up to three legs and reads a switch at each of the two corners, and
 * StopShot hands over to DrawExplosion within the same frame. Shot and explosion share
 * shotDistance, first as pixels travelled on the leg and then as the explosion's cell, so it is
 * zeroed at each hand-over. Trigger flips the switches from outside, and only they are added to
 * the base record in a save.
 */
#include "objects/SwitchCube.h"

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "graphics/ImageSurface.h"
#include "objects/HazardActor.h"
#include "sound/SoundEngine.h"

namespace {

constexpr float kShotSpeed = 60.0f;  // pixels a second
constexpr float kAnimationRate = 10.0f;
constexpr float kPhaseTop = 3.0f;
constexpr float kLastExplosionCell = 15.0f;
constexpr float kRestLength = 20.0f;
// Must not be zero, because DrawTarget takes a rest timer of exactly 0 to mean that the creature
// is animating. Counting from 0.1 to 20 at 10 a second makes a rest last about two seconds.
constexpr float kRestStart = 0.1f;
constexpr int kGunCellWidth = 60;
constexpr int kTargetCellWidth = 58;
constexpr int kTargetSheetWidth = 348;
constexpr RECT kSwitchClosedCell{0, 0, 31, 36};
constexpr RECT kSwitchOpenCell{31, 0, 62, 36};
constexpr RECT kShotCell{62, 0, 82, 20};
constexpr int kShotSize = 20;
// The shot's path: left from the gun, up at switch B, right at switch A.
constexpr int kGunMuzzleX = 481;
constexpr int kTurnX = 403;
constexpr int kLowerY = 410;
constexpr int kUpperY = 330;
constexpr int kTargetX = 507;

}  // namespace

CSwitchCube::CSwitchCube() { type = TypeSwitchCube; }

CSwitchCube::~CSwitchCube() = default;

// The inherited imageId is not freed here. Resetting each handle to -1 keeps a second call from
// freeing it twice.
void CSwitchCube::ReleaseImages(CGraphicsEngine& gfx) {
    for (int* id : {&explosionSheet, &gunImage, &targetImage}) {
        if (*id != -1) gfx.FreeImage(*id);
        *id = -1;
    }
}

// The level release frees sounds 1 and 2 itself; the bang is the cube's own.
void CSwitchCube::ReleaseExtraSounds(CSoundEngine& snd) {
    if (explosionSound != -1) snd.FreeSound(explosionSound);
    explosionSound = -1;
}

POINT CSwitchCube::ExplosionCorner(int segment) {
    switch (segment) {
    case 0: return {375, 395};
    case 1: return {375, 310};
    default: return {507, 298};
    }
}

int CSwitchCube::Activate() {
    if (menu != nullptr && menu->GetSelection() == 0) {
        // Firing again while a shot flies starts it from the gun.
        shotSegment = 0;
        shotFlying = 1;
        shotDistance = 0.0f;
        recoilPhase = 0.0f;
        recoiling = 1;
        playSound = 1;
    }
    return ActionNone;
}

int CSwitchCube::Trigger(CActor* source) {
    // Without a source neither switch moves, yet the switch sound is still requested.
    if (source != nullptr) {
        if (source->IntersectsRect(kSwitchAArea)) switchA = switchA ? 0 : 1;
        if (source->IntersectsRect(kSwitchBArea)) switchB = switchB ? 0 : 1;
    }
    playSound2 = 1;
    return 0;
}

void CSwitchCube::OnContact(CActor*, CFrameTimer*) {}

// Callers zero shotDistance first, because DrawExplosion goes on counting in it. shotSegment is
// left alone, as it tells ExplosionCorner where the blast belongs.
void CSwitchCube::StopShot() {
    shotFlying = 0;
    exploding = 1;
    explosionPending = 1;
}

int CSwitchCube::MoveShot(CGraphicsEngine& gfx, float frameTime) {
    // At 60 pixels a second the first leg ends when x drops below 403, at d = 79, after about 1.3
    // seconds. The switch is read only at that moment, so flipping it while the shot is on its way
    // still counts.
    shotDistance += kShotSpeed * frameTime;
    const int d = static_cast<int>(shotDistance);
    int x = 0, y = 0;
    switch (shotSegment) {
    case 0:
        x = kGunMuzzleX - d;
        y = kLowerY;
        if (x < kTurnX) {
            shotDistance = 0.0f;
            if (switchB) {
                shotSegment = 1;
                // A long frame can carry x well past the corner, so it is put back there; the
                // extra distance is dropped, not carried into the next leg.
                x = kTurnX;
            } else {
                StopShot();
            }
        }
        break;
    case 1:
        x = kTurnX;
        y = kLowerY - d;
        if (y < kUpperY) {
            shotDistance = 0.0f;
            if (switchA) {
                shotSegment = 2;
                y = kUpperY;
            } else {
                StopShot();
            }
        }
        break;
    default:
        x = kTurnX + d;
        y = kUpperY;
        if (x > kTargetX) {
            // The creature is hit: the way is open for good.
            active = 0;
            shotDistance = 0.0f;
            StopShot();
        }
        break;
    }
    shotPoint = {x, y};
    // A shot that has just ended is not drawn; the 1 lets Update go on to the explosion in this
    // same frame.
    if (!shotFlying) return 1;
    const RECT at{x, y, x + kShotSize, y + kShotSize};
    return gfx.DrawImage(imageId, &kShotCell, &at, 1);
}

int CSwitchCube::DrawExplosion(CGraphicsEngine& gfx, float frameTime) {
    shotDistance += kAnimationRate * frameTime;
    // Checked before the cell is computed, so c stays within 0 to 15. The blast lasts about 1.5
    // seconds.
    if (shotDistance > kLastExplosionCell) {
        exploding = 0;
        return 1;
    }
    // Cells run row by row, four to a row: 6.4 gives c = 6, column 2 and row 1, so the cell spans
    // (102, 51) to (153, 102).
    const int c = static_cast<int>(shotDistance);
    const RECT cell{kCell * (c % 4), kCell * (c / 4), kCell * (c % 4) + kCell, kCell * (c / 4) + kCell};
    const POINT corner = ExplosionCorner(shotSegment);
    const RECT at{corner.x, corner.y, corner.x + kCell, corner.y + kCell};
    return gfx.DrawImage(explosionSheet, &cell, &at, 1);
}

int CSwitchCube::DrawTarget(CGraphicsEngine& gfx, float frameTime) {
    // One round is a cycle, a rest, a flip, a second rest, and then a cycle with the new facing.
    // During the rests targetFalling only marks which one is running, 1 for the first and 0 for
    // the second, and so it is back at 0 when the next cycle starts.
    if (targetIdleTimer == 0.0f) {
        if (AdvancePingPong(targetPhase, targetFalling, kAnimationRate * frameTime, kPhaseTop)) {
            // The cycle ends here instead of turning up again: a rest begins.
            targetPhase = 0.0f;
            targetFalling = 1;
            targetIdleTimer = kRestStart;
        }
    } else {
        targetIdleTimer += kAnimationRate * frameTime;
        if (targetIdleTimer > kRestLength) {
            if (targetFalling == 1) {
                // A second rest, facing the other way.
                targetFalling = 0;
                targetIdleTimer = kRestStart;
                targetFlipped = targetFlipped ? 0 : 1;
            } else {
                targetIdleTimer = 0.0f;
            }
        }
    }
    const int c = static_cast<int>(targetPhase);
    RECT cell{kTargetCellWidth * c, 0, kTargetCellWidth * c + kTargetCellWidth, kCell};
    // Flipped cells are counted from the right end of the sheet: cell 0 spans 290 to 348 and cell
    // 2 spans 174 to 232.
    if (targetFlipped) {
        cell.right = kTargetSheetWidth - kTargetCellWidth * c;
        cell.left = cell.right - kTargetCellWidth;
    }
    return gfx.DrawImage(targetImage, &cell, &kTargetArea, 1);
}

int CSwitchCube::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (imageId < 0) return 0;
    const float t = timer.GetFrameTime();
    if (recoiling && AdvancePingPong(recoilPhase, recoilFalling, kAnimationRate * t, kPhaseTop)) {
        // The gun is drawn with or without recoil, so the phase returns to 0 to show its first
        // cell at rest.
        recoilPhase = 0.0f;
        recoiling = 0;
        recoilFalling = 0;
    }
    const int g = static_cast<int>(recoilPhase);
    const RECT gunCell{kGunCellWidth * g, 0, kGunCellWidth * g + kGunCellWidth, 40};
    if (!gfx.DrawImage(gunImage, &gunCell, &kGunDraw, 1)) return 0;
    if (!gfx.DrawImage(imageId, switchA ? &kSwitchClosedCell : &kSwitchOpenCell, &kSwitchADraw, 1)) return 0;
    if (!gfx.DrawImage(imageId, switchB ? &kSwitchClosedCell : &kSwitchOpenCell, &kSwitchBDraw, 1)) return 0;
    // MoveShot can set exploding and clear active, so it has to run before the two checks below; a
    // hit then starts the blast and removes the creature in one frame.
    if (shotFlying && !MoveShot(gfx, t)) return 0;
    if (exploding && !DrawExplosion(gfx, t)) return 0;
    if (active && !DrawTarget(gfx, t)) return 0;
    PlayRequest(snd, playSound, soundId, SoundOnceIfSilent);
    PlayRequest(snd, playSound2, sound2Id, SoundOnceIfSilent);
    PlayRequest(snd, explosionPending, explosionSound, SoundOnceIfSilent);
    return 1;
}

int CSwitchCube::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring) {
    if (!restoring) {
        imageId = gfx.LoadImage("l5_switchcube.png");
        if (imageId == -1) return 0;
        SetMenuIndex(kMenuNumber);
        SetRect(kBounds.left, kBounds.top, kBounds.right, kBounds.bottom);
        SetPosition(static_cast<float>(kBounds.left), static_cast<float>(kBounds.top));
        SetImageName("l5_switchcube.png");
    }
    // When restoring, imageId must already be set, since only the other three sheets are loaded
    // below.
    if (imageId == -1 || !gfx.SetColorKey(imageId, ColorKeyTopLeftPixel)) return 0;
    struct {
        int* id;
        const char* name;
    } const sheets[] = {{&explosionSheet, "bigexp1s.bmp"}, {&targetImage, "bigpig.png"}, {&gunImage, "gun.png"}};
    for (const auto& sheet : sheets) {
        *sheet.id = gfx.LoadImage(sheet.name);
        if (*sheet.id == -1 || !gfx.SetColorKey(*sheet.id, ColorKeyTopLeftPixel)) return 0;
    }
    if (soundEnabled) {
        // soundId is the gun's shot, sound2Id the switch click and explosionSound the blast.
        struct {
            int* id;
            const char* name;
        } const sounds[] = {{&soundId, "explode.wav"}, {&sound2Id, "dblclick2.wav"}, {&explosionSound, "explosion1.wav"}};
        for (const auto& s : sounds) {
            *s.id = snd.LoadSound(s.name);
            if (*s.id == -1) return 0;
        }
    }
    return 1;
}

int CSwitchCube::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) return file.WriteU16(switchA) && file.WriteU16(switchB) ? 1 : 0;
    // Both values are read before either is stored, so a failed read leaves the switches as they
    // were.
    uint16_t a = 0, b = 0;
    if (!file.ReadU16(a) || !file.ReadU16(b)) return 0;
    switchA = a;
    switchB = b;
    // Without both engines the read still succeeds, but the extra sheets and sounds stay unloaded.
    if (gfx == nullptr || snd == nullptr) return 1;
    return LoadResources(*gfx, *snd, 1);
}
