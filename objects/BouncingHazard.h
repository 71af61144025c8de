#pragma once

#include "objects/MovingHazard.h"

// A hazard bouncing between a floor line and a ceiling line while drifting
// back and forth between its range ends, with a sound at every turn.
class CBouncingHazard : public CMovingHazard {
public:
    CBouncingHazard();
    ~CBouncingHazard() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    // For building it in code (level writer, tests); the speeds follow.
    void SetBounce(int16_t floor, int16_t ceiling, int16_t factor);
    float GetXSpeed() const { return xSpeed; }
    float GetYSpeed() const { return ySpeed; }
    int IsGoingUp() const { return goingUp; }

private:
    void ComputeSpeeds();

    int16_t xFactor = 0;
    int16_t floorY = 0;
    int16_t ceilingY = 0;
    int goingUp = 1;
    float xSpeed = 0.0f;
    float ySpeed = 0.0f;
};
