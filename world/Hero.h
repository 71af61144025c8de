#pragma once

#include <functional>

#include "actors/Actor.h"

// The value of CHero::state.
enum HeroState : int {
    HeroStanding = 0,
    HeroInMenu = 1,
    HeroWalking = 2,  // also the state in which he lands, steps off a ladder, leaves a rope or bar
    HeroFalling = 3,
    HeroJumping = 4,
    HeroOnLadder = 5,
    HeroOnRope = 6,
    HeroHanging = 7,
};

// The value of CHero::facing.
enum Facing : int {
    FacingRight = 0,
    FacingLeft = 1,
};

// The hurt sound pending for the next Update, chosen from the damaging actor's type.
enum HurtSound : int {
    HurtSoundNone = 0,
    HurtSoundDamage1 = 1,
    HurtSoundDamage2 = 2,
    HurtSoundDamage3 = 3,
    HurtSoundOuch = 4,
};

// The player's actor (TypeHero). Not kept in any room; the game object holds
// it across levels. Its box is always 17 x 30; the 29 x 53 sprite cells are
// drawn scaled into it.
class CHero : public CActor {
public:
    // 0 to 32767, like the platform's Random(); the falling voice draws one.
    using RandomSource = std::function<int()>;

    static constexpr int kSoundCount = 18;
    static constexpr const char* kSpriteName = "mopsel.png";

    // Without a random source the falling voice always picks "m_ohno.wav".
    explicit CHero(RandomSource random = {});
    ~CHero() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    // The actor record, then state, facing and energy; reading then keys the
    // sprite and loads the resources again.
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd);
    int ReleaseSounds(CSoundEngine& snd);
    void TakeDamage(float amount, CActor* source) override;

    void SetState(int value);
    int GetState() const { return state; }
    void SetFacing(int value);
    int GetFacing() const { return facing; }
    float GetEnergy() const { return energy; }
    void SetEnergy(float value) { energy = value; }
    int IsDead() const { return dead; }
    void SetClimbMoving(int value) { climbMoving = value; }
    void SetPushing(int value) { pushing = value; }
    int IsPushing() const { return pushing; }
    void SetRandomSource(RandomSource source) { random = std::move(source); }

    // Read-only views of the pending hurt sound, the walk cycle and the cell drawn last.
    int GetHurtSound() const { return hurtSound; }
    float GetWalkPhase() const { return walkPhase; }
    int GetWalkPhaseDirection() const { return walkPhaseDirection; }
    const RECT& GetSourceRect() const { return sourceRect; }

private:
    struct SoundFile {
        const char* name;
        int CHero::*field;
    };
    // The sounds in load order.
    static const SoundFile kSounds[kSoundCount];

    int PlayUnlessPlaying(CSoundEngine& snd, int id);
    int ChooseCell(CSoundEngine& snd, float ft);
    void RunClimbCycle(float ft);

    RandomSource random;

    float energy = 100.0f;
    int pushing = 0;
    int dead = 0;
    int state = HeroWalking;
    int facing = FacingRight;
    int climbMoving = 0;
    int walkPhaseDirection = 0;
    float walkPhase = 0.0f;
    float climbPhase = 0.0f;
    float poseTimer = 0.0f;
    int landing = 0;
    RECT sourceRect{};
    int cellWidth = 29;
    int cellHeight = 53;
    int moveSound1 = -1;
    int moveSound2 = -1;
    int pushingSound = -1;
    int climbRopeSound = -1;
    int climbLadderSound1 = -1;
    int climbLadderSound2 = -1;
    int afterFallSound = -1;
    int jumpSound = -1;
    int damageSound1 = -1;
    int damageSound2 = -1;
    int damageSound3 = -1;
    int ouchSound = -1;
    int teeheeSound = -1;
    int ohNoSound = -1;
    int nyelSound = -1;
    int helloSound = -1;
    int laughSound = -1;
    int uhOhSound = -1;
    float footstepTimer = 0.0f;
    float hurtTimer = 0.0f;
    float ladderStepTimer = 0.0f;
    float teeheeTimer = 0.0f;
    float voiceTimer = 0.0f;
    float nyelTimer = 0.0f;
    float idleTimer = 0.0f;
    float laughTimer = 0.0f;
    int afterFallPending = 0;
    int jumpPending = 0;
    int footstepToggle = 1;
    int ladderStepToggle = 1;
    int hurtSound = HurtSoundNone;
};
