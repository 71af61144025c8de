#pragma once

#include "objects/MovingHazard.h"

// Which edge of a piston's bounds moves.
enum PistonEdge : int {
    EdgeBottom = 1,  // vertical axis, grows downward from its base
    EdgeLeft = 2,    // horizontal axis, grows to the left
    EdgeTop = 3,     // vertical axis, grows upward
    EdgeRight = 4,   // horizontal axis, grows to the right
};

// A piston or a rising axe: the base stays put while one edge of the bounds
// travels between the range ends. The contact pass treats it as solid and
// lets it strike (100 a frame) only from some sides.
class CPiston : public CMovingHazard {
public:
    CPiston();
    ~CPiston() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    // For building pistons in code (level writer, tests).
    void SetBaseRect(const RECT& value) { baseRect = value; }
    const RECT& GetBaseRect() const { return baseRect; }
    void SetEdgeMode(int16_t value) { edgeMode = value; }
    int16_t GetEdgeMode() const { return edgeMode; }
    void SetEdge(float value) { edge = value; }
    float GetEdge() const { return edge; }
    // The moving edge taken from the bounds, as after a record read.
    void TakeEdgeFromBounds();

private:
    int Draw(CGraphicsEngine& gfx) const;
    void Move(float frameTime);

    RECT baseRect{};
    int16_t edgeMode = EdgeBottom;
    float edge = -1.0f;
};
