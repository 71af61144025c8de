#pragma once

#include <cstdint>

#include "actors/Actor.h"

// A bar that turns a quarter circle about one of its corners when fired, and
// stays there. Direction codes: 1 up, 2 right, 3 down, 4 left from the pivot.
// Its picture is a strip of seven square cells, one pose each.
class CSwingGate : public CActor {
public:
    static constexpr int kLastFrame = 6;

    CSwingGate();
    ~CSwingGate() override;

    int Trigger(CActor* source) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    // Reading refuses codes that are not a quarter turn.
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    // Turns bounds to endDir and ends the swing, once.
    void FinishSwing();
    // Sets a gate in code (after its bounds), as the reader would; 0 when the
    // pair is not a quarter turn.
    int SetDirections(int start, int end);
    void GetDirections(int* start, int* end) const;

    int GetCurrentDir() const { return currentDir; }
    int GetFrame() const { return frame; }
    int IsSwinging() const { return swinging; }
    int IsReverse() const { return reverse; }
    const RECT& GetSwingRect() const { return swingRect; }
    const RECT& GetSourceRect() const { return sourceRect; }

private:
    int DeriveGeometry();

    int16_t startDir = 0;
    int16_t endDir = 0;
    int16_t currentDir = 0;
    int frame = 0;
    float swingTimer = 0.0f;
    int swinging = 0;
    int reverse = 0;
    RECT sourceRect{};
    RECT swingRect{};
};
