#pragma once

#include "actors/Actor.h"

// The invisible arrival point of a teleport. Its 30-cell effect is played
// backward over the departure pad, then forward at home; only the teleport
// updates it, never the room loop.
class CTeleportDestination : public CActor {
public:
    // 30 cells of 34 x 34, 6 per row.
    static constexpr int kCellSize = 34;
    static constexpr int kCellsPerRow = 6;

    CTeleportDestination();
    ~CTeleportDestination() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    void Start(int runBackward);
    int IsBackward() const { return backward; }
    int IsFinished() const { return finished; }
    void ClearFinished() { finished = 0; }

    float GetFrame() const { return frame; }
    const RECT& GetSourceRect() const { return sourceRect; }

private:
    float frame = 0.0f;
    RECT sourceRect{};
    int backward = 0;
    int finished = 0;
};
