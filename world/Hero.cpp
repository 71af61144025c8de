/*
 * Keeps the hero's state, energy, sounds and animation, and draws him. SetState and TakeDamage
 * only note what is due, such as a jump or hurt sound; the next Update plays it, advances the
 * timers, has ChooseCell pick the sprite cell and draws that cell. LoadResources must have loaded
 * the sprite before Update can draw, and Serialize calls it again after reading a record.
 */
#include "world/Hero.h"

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "sound/SoundEngine.h"
#include "world/ActorTable.h"


// Pairs each file with the member that holds its id, so loading and releasing walk the same list.
// The number of entries must match kSoundCount: with fewer, the remaining ones would hold null
// names and null member pointers, which those loops would still use.
const CHero::SoundFile CHero::kSounds[CHero::kSoundCount] = {
    {"m_move1.wav", &CHero::moveSound1},
    {"m_move2.wav", &CHero::moveSound2},
    {"m_pushing.wav", &CHero::pushingSound},
    {"m_climbrope.wav", &CHero::climbRopeSound},
    {"m_climbladder1.wav", &CHero::climbLadderSound1},
    {"m_climbladder2.wav", &CHero::climbLadderSound2},
    {"m_jump.wav", &CHero::jumpSound},
    {"m_afterfall.wav", &CHero::afterFallSound},
    {"m_damage1.wav", &CHero::damageSound1},
    {"m_damage2.wav", &CHero::damageSound2},
    {"m_damage3.wav", &CHero::damageSound3},
    {"m_teehee.wav", &CHero::teeheeSound},
    {"m_ohno.wav", &CHero::ohNoSound},
    {"m_nyel.wav", &CHero::nyelSound},
    {"m_ouch.wav", &CHero::ouchSound},
    {"m_hello.wav", &CHero::helloSound},
    {"m_laugh.wav", &CHero::laughSound},
    {"m_uhoh.wav", &CHero::uhOhSound},
};

CHero::CHero(RandomSource source) : random(std::move(source)) {
    type = TypeHero;
    imageName = kSpriteName;
}

CHero::~CHero() = default;

// Being touched changes nothing in the hero himself; the contact pass calls OnContact on the other
// actor.
void CHero::OnContact(CActor*, CFrameTimer*) {}

// Only one hurt sound can be pending, so of several hits before the next Update the last decides.
// Energy is not held at zero, and reaching exactly 0 already counts as dead. dead stays set until
// LoadResources clears it.
void CHero::TakeDamage(float amount, CActor* source) {
    hurtSound = source != nullptr ? ActorTypeOf(source->GetType()).hurtSound : HurtSoundDamage3;
    energy -= amount;
    if (energy <= 0.0f) dead = 1;
}

// Some effects belong to a real change of state, others happen on every call. Setting the same
// state again still restarts the climb cycle and the pose timer, and setting HeroJumping again
// asks for the jump sound once more.
void CHero::SetState(int value) {
    const int current = state;
    if ((value == HeroStanding || value == HeroWalking) && value != current) {
        idleTimer = 0.0f;
        // A fall that ends in standing shows the landing pose; one that ends in walking plays the
        // after-fall sound instead.
        if (current == HeroFalling && value == HeroStanding) landing = 1;
    }
    if (value == HeroWalking && value != current) {
        if (current == HeroFalling) afterFallPending = 1;
        walkPhase = facing == FacingRight ? 3.0f : 8.0f;
        walkPhaseDirection = 0;
    }
    // Pushing is possible only while walking, so any other new state ends it.
    if (value != HeroWalking && value != current) pushing = 0;
    if (value == HeroJumping) jumpPending = 1;
    climbPhase = 0.0f;
    poseTimer = 0.0f;
    state = value;
}

// Turning round restarts the walk cycle and ends a push; setting the same facing again changes
// nothing.
void CHero::SetFacing(int value) {
    if (value != facing) {
        // Chosen by the facing being replaced.
        walkPhase = facing == FacingLeft ? 8.0f : 3.0f;
        walkPhaseDirection = 0;
        pushing = 0;
    }
    facing = value;
}

// Returns 0 if the sprite or any sound fails to load. Timers, pending sounds and dead are reset,
// while state, facing and energy are kept, which is why Serialize can set those three first.
int CHero::LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd) {
    imageId = gfx.LoadImage(nullptr, kSpriteName);
    if (imageId == -1 || !gfx.SetColorKey(imageId, ColorKeyTopLeftPixel)) return 0;

    if (soundEnabled) {
        // A reload must not keep the sounds of the previous load.
        ReleaseSounds(snd);
        for (const SoundFile& s : kSounds) {
            this->*s.field = snd.LoadSound(s.name);
            // Sounds loaded before the failure keep their ids, so ReleaseSounds can still free
            // them.
            if (this->*s.field == -1) return 0;
        }
    }

    // Takes the exact position from the box again, so both start from the same place.
    posX = static_cast<float>(bounds.left);
    posY = static_cast<float>(bounds.top);

    walkPhase = 0.0f;
    climbPhase = 0.0f;
    dead = 0;
    landing = 0;
    afterFallPending = 0;
    jumpPending = 0;
    footstepToggle = 1;
    ladderStepToggle = 1;
    footstepTimer = 0.0f;
    hurtTimer = 0.0f;
    ladderStepTimer = 0.0f;
    teeheeTimer = 0.0f;
    voiceTimer = 0.0f;
    nyelTimer = 0.0f;
    laughTimer = 0.0f;
    return 1;
}

int CHero::ReleaseSounds(CSoundEngine& snd) {
    if (!soundEnabled) return 1;
    for (const SoundFile& s : kSounds) {
        if (this->*s.field != -1) snd.FreeSound(this->*s.field);
        // A freed id is handed out again; never free it a second time.
        this->*s.field = -1;
    }
    return 1;
}

// Reading must follow the order of writing: state, facing, energy. The values go into locals first
// and reach the hero only after all checks, so a bad record leaves these three unchanged.
int CHero::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) return file.WriteS32(state) && file.WriteS32(facing) && file.WriteF32(energy) ? 1 : 0;

    int32_t savedState = 0, savedFacing = 0;
    float savedEnergy = 0.0f;
    if (!file.ReadS32(savedState) || !file.ReadS32(savedFacing) || !file.ReadF32(savedEnergy)) return 0;
    // Only the poses the game knows can be drawn.
    if (savedState < HeroStanding || savedState > HeroHanging) return 0;
    if (savedFacing != FacingRight && savedFacing != FacingLeft) return 0;
    // Set directly, not through SetState, so that loading triggers no landing or jump sound.
    state = savedState;
    facing = savedFacing;
    energy = savedEnergy;

    // Without both engines only the data is read, and the sprite and sounds are left alone.
    if (gfx == nullptr || snd == nullptr) return 1;
    if (!gfx->SetColorKey(imageId, ColorKeyTopLeftPixel)) return 0;
    return LoadResources(*gfx, *snd);
}

// Keeps a sound that is asked for every frame from starting over each time. Returns 1 only if it
// was started.
int CHero::PlayUnlessPlaying(CSoundEngine& snd, int id) {
    if (!soundEnabled || snd.IsPlaying(id)) return 0;
    snd.Play(id, 0);
    return 1;
}

// Runs climbPhase up and down between 0 and 3, so its whole part is 0, 1 or 2. At 2.9 with a frame
// of 0.02 seconds it would reach 3.1, so it is set to 2 and turns back; without this the cell
// would run into the next pose. The direction is shared with the walk cycle.
void CHero::RunClimbCycle(float ft) {
    if (walkPhaseDirection == 1) {
        climbPhase -= 10.0f * ft;
        if (climbPhase < 0.0f) {
            climbPhase = 1.0f;
            walkPhaseDirection = 0;
        }
    } else {
        climbPhase += 10.0f * ft;
        if (climbPhase >= 3.0f) {
            climbPhase = 2.0f;
            walkPhaseDirection = 1;
        }
    }
}

// Returns the cell for the present state and facing, counted through both rows of the sprite. It
// also advances timers and plays sounds, so it must run just once per frame; a second call would
// double the animation speed.
int CHero::ChooseCell(CSoundEngine& snd, float ft) {
    const bool right = facing == FacingRight;
    switch (state) {
        case HeroStanding:
        case HeroInMenu: {
            bool landingPose = false;
            // The timer grows by 10 a second, so the landing pose lasts about a tenth of a second.
            if (landing && poseTimer < 1.0f) {
                poseTimer += 10.0f * ft;
                if (poseTimer > 1.0f) landing = 0;
                landingPose = true;
            }
            // Time spent in a menu does not count towards the ten seconds of standing that bring
            // on the greeting.
            if (state == HeroStanding) idleTimer += ft;
            if (idleTimer > 10.0f) {
                idleTimer = 0.0f;
                PlayUnlessPlaying(snd, helloSound);
            }
            if (landingPose) return right ? 35 : 37;
            return right ? 0 : 11;
        }
        case HeroWalking: {
            if (walkPhaseDirection == 1) {
                walkPhase -= 10.0f * ft;
                if (walkPhase < 1.0f) {
                    walkPhase = 2.0f;
                    walkPhaseDirection = 0;
                }
            } else {
                walkPhase += 10.0f * ft;
                if (walkPhase > 5.0f) {
                    walkPhase = 4.0f;
                    walkPhaseDirection = 1;
                }
            }
            if (pushing) PlayUnlessPlaying(snd, pushingSound);
            if (soundEnabled) {
                // Two footstep sounds take turns, one about every 0.29 seconds (2 / 7).
                footstepTimer += 7.0f * ft;
                if (footstepTimer > 2.0f) {
                    footstepTimer = 0.0f;
                    snd.Play(footstepToggle == 1 ? moveSound1 : moveSound2, 0);
                    footstepToggle = footstepToggle == 1 ? 0 : 1;
                }
            }
            // Counts walking time only, so the laugh comes after a minute of walking in total, not
            // a minute of play.
            laughTimer += ft;
            if (laughTimer > 60.0f && soundEnabled) {
                laughTimer = 0.0f;
                snd.Play(laughSound, 0);
            }
            // Facing left uses the cells five further on, and pushing those 23 further again:
            // phase 2.6 facing left gives 2 + 5 = 7, or 30 while pushing.
            const int cell = static_cast<int>(walkPhase) + (right ? 0 : 5);
            return pushing ? cell + 23 : cell;
        }
        case HeroFalling: {
            bool startPose = false;
            if (poseTimer < 1.0f) {
                poseTimer += 10.0f * ft;
                startPose = true;
            }
            // Needs more than 25 seconds on a timer that Update runs in every state and clears
            // past 30, so the voice is heard only if he falls within that stretch.
            if (voiceTimer > 25.0f) {
                voiceTimer = 0.0f;
                if (soundEnabled) {
                    // The test matters because calling an empty std::function throws. An even draw
                    // picks the first voice, an odd one the second.
                    const int drawn = random ? random() : 0;
                    if (!snd.IsPlaying(ohNoSound)) snd.Play(drawn % 2 == 0 ? ohNoSound : uhOhSound, 0);
                }
            }
            if (startPose) return right ? 35 : 37;
            return right ? 36 : 38;
        }
        case HeroJumping: {
            bool startPose = false;
            if (poseTimer < 1.0f) {
                poseTimer += 10.0f * ft;
                startPose = true;
            }
            if (startPose) return right ? 35 : 37;
            return right ? 33 : 34;
        }
        case HeroOnLadder:
            // While he rests on the ladder the phase stands still, so he keeps his last climbing
            // cell.
            if (climbMoving == 1) {
                RunClimbCycle(ft);
                if (soundEnabled) {
                    ladderStepTimer += 7.0f * ft;
                    if (ladderStepTimer > 2.0f) {
                        ladderStepTimer = 0.0f;
                        snd.Play(ladderStepToggle == 1 ? climbLadderSound1 : climbLadderSound2, 0);
                        ladderStepToggle = ladderStepToggle == 1 ? 0 : 1;
                    }
                }
            }
            return static_cast<int>(climbPhase) + 14;
        case HeroOnRope:
            if (climbMoving == 1) {
                RunClimbCycle(ft);
                PlayUnlessPlaying(snd, climbRopeSound);
            }
            // The climb cells follow each other: 14 to 16 on a ladder, 17 to 19 on a rope facing
            // left and 20 to 22 facing right.
            return static_cast<int>(climbPhase) + (right ? 20 : 17);
        case HeroHanging:
            return right ? 12 : 13;
        default:
            return 0;
    }
}

// Returns 0 without a sprite or when drawing fails. A dead hero is neither drawn nor timed, yet
// this counts as success.
int CHero::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (imageId < 0) return 0;
    if (dead) return 1;
    const float ft = timer.GetFrameTime();

    hurtTimer += 8.0f * ft;
    teeheeTimer += ft;
    voiceTimer += ft;
    nyelTimer += ft;

    // The timer starts over even if the sound does not play, so a hero in another state at that
    // moment misses it until 40 seconds later.
    if (teeheeTimer > 40.0f) {
        teeheeTimer = 0.0f;
        if (soundEnabled && (state == HeroFalling || state == HeroWalking)) snd.Play(teeheeSound, 0);
    }
    if (nyelTimer > 15.0f) {
        nyelTimer = 0.0f;
        if (soundEnabled && (state == HeroOnLadder || state == HeroOnRope || state == HeroHanging))
            snd.Play(nyelSound, 0);
    }
    if (afterFallPending) {
        if (soundEnabled) snd.Play(afterFallSound, 0);
        // Cleared even with sound off, so that an old landing is not heard later when sound is
        // turned on.
        afterFallPending = 0;
    }
    if (jumpPending) {
        if (soundEnabled) snd.Play(jumpSound, 0);
        jumpPending = 0;
    }
    if (hurtSound > HurtSoundNone) {
        int id = -1;
        switch (hurtSound) {
            case HurtSoundDamage1: id = damageSound1; break;
            case HurtSoundDamage2: id = damageSound2; break;
            case HurtSoundDamage3: id = damageSound3; break;
            case HurtSoundOuch: id = ouchSound; break;
            default: break;
        }
        // Hurt sounds follow each other at least a quarter second apart; one
        // that cannot play now is dropped.
        if (!snd.IsPlaying(id) && hurtTimer > 2.0f) {
            if (soundEnabled) snd.Play(id, 0);
            hurtTimer = 0.0f;
        }
        hurtSound = HurtSoundNone;
    }

    sourceRect.top = 0;
    sourceRect.bottom = cellHeight;
    int cell = ChooseCell(snd, ft);
    // The sprite has 20 cells to a row. Cell 30 becomes column 10 of the second row, which is 290
    // to 319 across and 53 to 106 down.
    if (cell > 19) {
        cell -= 20;
        sourceRect.top = cellHeight;
        sourceRect.bottom = 2 * cellHeight;
    }
    sourceRect.left = cell * cellWidth;
    sourceRect.right = sourceRect.left + cellWidth;
    if (!gfx.DrawImage(imageId, &sourceRect, &bounds, 1)) return 0;

    // Done after ChooseCell, so a falling hero has had his chance to use the timer before it
    // starts over.
    if (voiceTimer > 30.0f) voiceTimer = 0.0f;
    return 1;
}
