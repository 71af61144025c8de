#pragma once

#include "actors/Actor.h"

class CSoundEngine;

// The base of everything that hurts the hero on contact. Created as itself it
// is an invisible damage zone: the play frame neither updates nor draws it and
// only the contact pass makes it work, and only while it is active.
class CHazardActor : public CActor {
public:
    CHazardActor();
    ~CHazardActor() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    // Frame time x damageRate to the hero. Does not look at active: the
    // contact pass asks IsActive before it calls this.
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    virtual void SetDamageRate(float value);
    virtual float GetDamageRate() const;
    virtual int IsActive() const;

    // For building hazards in code (level writer, tests).
    void SetActive(int value) { active = value; }

protected:
    // Hurts other when it is the hero and a timer is given.
    void HurtHero(CActor* other, CFrameTimer* timer, float amount);

    int active = 1;
    float damageRate = 0.0f;
};

// The back-and-forth phase of several animations: rises by step, at above top
// turns to top - 1 and falls, below 0 turns to 1 and rises. Answers 1 in the
// step in which it turned up from below 0 (callers that end their cycle there
// reset the phase). The cell shown is the phase truncated.
int AdvancePingPong(float& phase, int& falling, float step, float top);
