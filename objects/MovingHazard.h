#pragma once

#include "objects/HazardActor.h"

// A hazard travelling back and forth along its axis between moveMin (where
// its left or top edge stops) and moveMax (where its right or bottom edge
// stops), optionally pausing at each end. Its motion is also that of the
// cannon, the rolling hazard, the hanging hazard and the patrol creature.
// Drawn with the image "bigball.bmp" it is a ball turning as it rolls.
class CMovingHazard : public CHazardActor {
public:
    static constexpr int kBallCell = 34;

    CMovingHazard();
    ~CMovingHazard() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    virtual void SetPauseAtEnds(int value);
    virtual int GetPauseAtEnds() const;
    virtual void SetSpeed(float value);
    virtual float GetSpeed() const;
    virtual void SetPauseTimer(float value);
    virtual float GetPauseTimer() const;
    virtual void SetPauseLength(float value);
    virtual float GetPauseLength() const;
    virtual void SetPaused(int value);
    virtual int IsPaused() const;

    int GetRollFrame() const { return rollFrame; }
    int HasReachedEnd() const { return reachedEnd; }
    int HasResumed() const { return resumed; }
    int GetJumpBack() const { return jumpBack; }
    void SetJumpBack(int value) { jumpBack = value; }

protected:
    // The motion alone, steps 2 to 5: the pause, or a move toward the end
    // the direction names.
    void Move(float frameTime);
    // Steps the roll cell by the direction, ten cells a second.
    void Roll(float frameTime);
    int IsBall() const;

    float speed = 0.0f;
    float pauseTimer = 0.0f;
    float pauseLength = 0.0f;
    int paused = 0;
    int pauseAtEnds = 1;
    int jumpBack = 0;
    int width = 0;
    int height = 0;
    float rollTimer = 0.0f;
    int rollFrame = 0;
    RECT rollSource{};
    int reachedEnd = 0;
    int resumed = 0;
};
