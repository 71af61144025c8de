#pragma once

#include "actors/Actor.h"

// Travels back and forth along its axis between the ends of its range,
// pausing 5 seconds at each end; a linked actor switches it off and on.
class CShuttleBase : public CActor {
public:
    static constexpr float kPauseLength = 5.0f;

    ~CShuttleBase() override;

    int Trigger(CActor* source) override;                                              // 2
    // The moving block's: draws where it stood, then travels.
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;  // 3
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;  // 37
    virtual void SetRunning(int value);                                                // 39

    int IsPausing() const { return pausing; }
    int IsRunning() const { return running; }
    float GetPauseTimer() const { return pauseTimer; }
    float GetSpeed() const { return speed; }

protected:
    explicit CShuttleBase(float pixelsPerSecond) : speed(pixelsPerSecond) {}

    // One frame of pause or travel; a shuttle whose axis does not move it
    // still asks for its travel sound.
    void Travel(float frameTime, bool moves);
    // The travel loop follows the hero's distance; the end sound silences it,
    // rewound for the next start when rewind is set.
    void PlayRequests(CSoundEngine& snd, bool rewind);

    float speed;
    float pauseTimer = 0.0f;
    int pausing = 0;
    int running = 1;
};

// A solid block the hero stands on and rides; 30 pixels a second.
class CMovingBlock : public CShuttleBase {
public:
    CMovingBlock();
    ~CMovingBlock() override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
};

// A bar the hero hangs from; 18 pixels a second, and only sideways.
class CHangingBar : public CShuttleBase {
public:
    CHangingBar();
    ~CHangingBar() override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
};
