#pragma once

#include "actors/UsableActor.h"

// A pad with a looping animation. Its first link names the teleport
// destination; without links it is the level's exit. The teleport itself is
// the world's: this class only animates and draws.
class CTeleporter : public CUsableActor {
public:
    // 15 cells of 34 x 34, 5 per row.
    static constexpr int kCellSize = 34;
    static constexpr int kCellsPerRow = 5;

    CTeleporter();
    ~CTeleporter() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    float GetFrame() const { return frame; }
    int IsReversing() const { return reversing; }
    const RECT& GetSourceRect() const { return sourceRect; }

private:
    int reversing = 0;
    float frame = 0.0f;
    RECT sourceRect{};
};
