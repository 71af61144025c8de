#pragma once

#include "actors/UsableActor.h"

// The level-5 shooting puzzle: a gun below a creature that blocks the way.
// The shot flies left from the gun; switch B turns it up, switch A turns it
// right into the creature. An open switch stops it in an explosion. Two
// linked actors of the room flip the switches when they fire the cube.
class CSwitchCube : public CUsableActor {
public:
    static constexpr RECT kBounds{510, 310, 561, 446};
    static constexpr RECT kSwitchAArea{476, 283, 496, 293};
    static constexpr RECT kSwitchBArea{541, 283, 561, 293};
    static constexpr RECT kGunArea{544, 412, 561, 446};
    static constexpr RECT kTargetArea{503, 310, 561, 361};
    static constexpr RECT kSwitchADraw{383, 310, 414, 346};
    static constexpr RECT kSwitchBDraw{383, 410, 414, 446};
    static constexpr RECT kGunDraw{501, 404, 561, 444};
    // The hero is held just right of the creature while it stands.
    static constexpr int kHoldX = 562;
    static constexpr int kMenuNumber = 5;
    static constexpr int kCell = 51;

    CSwitchCube();
    ~CSwitchCube() override;

    void ReleaseImages(CGraphicsEngine& gfx) override;
    void ReleaseExtraSounds(CSoundEngine& snd) override;
    // A linked actor fired the cube: it flips each switch whose area it touches.
    int Trigger(CActor* source) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    // The usable-object record, then the two switches.
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
    // Entry 0 fires the gun.
    int Activate() override;
    // Unless restoring, the level defaults; always the keys, the sheets and
    // the sounds.
    virtual int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring);

    int IsHeroAtGun(const CActor& hero) const { return hero.IntersectsRect(kGunArea); }
    int IsHeroAtTarget(const CActor& hero) const { return hero.IntersectsRect(kTargetArea); }

    int GetSwitchA() const { return switchA; }
    int GetSwitchB() const { return switchB; }
    void SetSwitches(int a, int b) {
        switchA = a;
        switchB = b;
    }
    int IsShotFlying() const { return shotFlying; }
    int GetShotSegment() const { return shotSegment; }
    float GetShotDistance() const { return shotDistance; }
    int IsExploding() const { return exploding; }
    int IsRecoiling() const { return recoiling; }
    float GetRecoilPhase() const { return recoilPhase; }
    int IsTargetFlipped() const { return targetFlipped; }
    float GetTargetPhase() const { return targetPhase; }
    float GetTargetIdleTimer() const { return targetIdleTimer; }
    int GetExplosionSound() const { return explosionSound; }
    // Where the shot is drawn this frame (valid while it flies).
    POINT GetShotPoint() const { return shotPoint; }
    // The top-left corner of the explosion after leg segment.
    static POINT ExplosionCorner(int segment);

private:
    int MoveShot(CGraphicsEngine& gfx, float frameTime);
    int DrawExplosion(CGraphicsEngine& gfx, float frameTime);
    int DrawTarget(CGraphicsEngine& gfx, float frameTime);
    void StopShot();

    int switchA = 0;
    int switchB = 0;
    int exploding = 0;
    int recoiling = 0;
    int shotFlying = 0;
    int shotSegment = 0;
    float shotDistance = 0.0f;
    float recoilPhase = 0.0f;
    int recoilFalling = 0;
    int explosionSheet = -1;
    int gunImage = -1;
    int targetImage = -1;
    int explosionSound = -1;
    int explosionPending = 0;
    int targetFlipped = 0;
    float targetIdleTimer = 0.0f;
    float targetPhase = 0.0f;
    int targetFalling = 0;
    POINT shotPoint{};
};
