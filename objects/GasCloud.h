#pragma once

#include <string>
#include <vector>

#include "actors/UsableActor.h"
#include "platform/Types.h"

// The poison gas of level 4: five puffs drifting in the lower right corner of
// a room. While active it hurts a hero standing wholly inside one of its two
// gas areas, and the entry spot above them offers its menu; using "GasMask"
// on it makes it harmless for good (the puffs keep drifting).
class CGasCloud : public CUsableActor {
public:
    static constexpr int kPuffs = 5;
    static constexpr int kPuffWidth = 27;
    static constexpr int kPuffHeight = 20;
    static constexpr float kTop = 10.0f;  // a puff's offset runs from 0 to this and back
    static constexpr RECT kBounds{510, 327, 629, 463};
    static constexpr RECT kLowGas{510, 412, 561, 463};
    static constexpr RECT kHighGas{561, 378, 629, 463};
    static constexpr RECT kEntry{578, 327, 595, 361};
    static constexpr int kMenuNumber = 5;
    static constexpr float kRates[kPuffs] = {2.0f, 5.0f, 4.0f, 8.0f, 6.0f};

    CGasCloud();
    ~CGasCloud() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    // Hurts the hero by the frame's share of damagePerSecond, active or not:
    // the contact rules decide when.
    void OnContact(CActor* other, CFrameTimer* timer) override;
    // The usable-object record and damagePerSecond; after a read with engines
    // the resources are loaded in restoring mode.
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
    int Activate() override;
    int OnUsed() override;
    // restoring 0: the level-4 defaults as well; always: the white key.
    virtual int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int restoring);
    // What a new cloud asks for ("GasMask").
    static std::vector<std::string> DefaultRequiredItems();

    // The hero wholly inside either gas area.
    int IsHeroInGas(const CActor& hero) const;
    // The hero touching the entry spot, edges included.
    int IsHeroAtEntry(const CActor& hero) const;

    float GetDamagePerSecond() const { return damagePerSecond; }
    void SetDamagePerSecond(float value) { damagePerSecond = value; }
    float GetPuffPhase(int puff) const { return puffPhase[puff]; }
    int IsPuffFalling(int puff) const { return puffFalling[puff]; }

private:
    float damagePerSecond = 10.0f;
    float puffPhase[kPuffs] = {};
    int puffFalling[kPuffs] = {};
};
