#pragma once

#include "actors/Actor.h"

// A hole that kills the hero who lands in it until a linked object covers
// it for good. Its picture holds the open pit in the left half and the
// covered pit in the right half.
class CPit : public CActor {
public:
    CPit();
    ~CPit() override;

    // Covers the pit (once) and asks for its sound.
    int Trigger(CActor* source) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    // The hero dies in an open pit.
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    int IsCovered() const { return covered; }
    void SetCovered(int value) { covered = value; }
    RECT GetSourceRect() const { return sourceRect; }

protected:
    int covered = 0;
    RECT sourceRect{};
};

// The level-5 pit under a gravel chute: a trigger slides the lid above it
// open, drops a block of gravel into the hole, which covers it, and closes
// the lid again. The chute's run is not saved: a restored pit starts idle.
class CGravelPit : public CPit {
public:
    static constexpr RECT kPitRect{527, 225, 578, 242};
    static constexpr RECT kChuteSource{0, 0, 51, 35};
    static constexpr RECT kChuteRect{527, 123, 578, 158};
    static constexpr RECT kLidSource{51, 30, 82, 37};
    static constexpr int kLidLeft = 527;
    static constexpr int kLidTop = 159;
    static constexpr int kLidBottom = 174;
    static constexpr int kLidFullRight = 578;
    static constexpr int kLidOpenRight = 528;
    static constexpr RECT kGravelSource{51, 0, 82, 30};
    static constexpr int kGravelLeft = 537;
    static constexpr int kGravelRight = 568;
    static constexpr int kGravelStartTop = 123;
    static constexpr int kGravelEndTop = 212;
    static constexpr int kGravelHeight = 30;
    static constexpr float kLidSpeed = 50.0f;     // pixels per second
    static constexpr float kGravelSpeed = 40.0f;  // pixels per second

    enum ChuteState : int { ChuteIdle = 0, ChuteLidOpening = 1, ChuteGravelFalling = 2, ChuteLidClosing = 3 };

    CGravelPit();
    ~CGravelPit() override;

    void ReleaseImages(CGraphicsEngine& gfx) override;
    // Starts the chute, whatever it was doing.
    int Trigger(CActor* source) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    // The pit's record; after a read with engines, the chute sheet again.
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    // Made by the level's set-up (restoring 0): the pit's own picture,
    // place and sound, then in both cases the chute sheet.
    int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring);

    int GetChuteState() const { return chuteState; }
    float GetChuteProgress() const { return chuteProgress; }
    int GetChuteImage() const { return chuteImage; }

private:
    int LoadChute(CGraphicsEngine& gfx);
    int DrawChute(CGraphicsEngine& gfx) const;
    int DrawLid(CGraphicsEngine& gfx, int right) const;
    int DrawGravel(CGraphicsEngine& gfx, int top) const;

    int chuteImage = -1;
    int chuteState = ChuteIdle;
    float chuteProgress = 0.0f;
};
