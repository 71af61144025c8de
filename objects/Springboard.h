#pragma once

#include <cstdint>

#include "actors/Actor.h"

// Launches a hero who falls onto it into a jump of its height (the contact
// rule does the launch) and bounces with its sound. A trigger hides or shows it.
class CSpringboard : public CActor {
public:
    static constexpr int kCellWidth = 28;
    static constexpr int kCellHeight = 25;

    CSpringboard();
    ~CSpringboard() override;

    int Trigger(CActor* source) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    // Starts the bounce from its first cell.
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    int16_t GetJumpHeight() const { return jumpHeight; }
    // For building levels in code; a record read replaces it.
    void SetJumpHeight(int16_t value) { jumpHeight = value; }
    int IsAnimating() const { return animating; }
    float GetProgress() const { return progress; }

private:
    int16_t jumpHeight = 34;
    int animating = 0;
    int returning = 0;
    float progress = 0.0f;
};
