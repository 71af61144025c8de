#pragma once

#include <string>

#include "actors/UsableActor.h"

// An object that hands the player a named pick-up item, for the asking or in
// exchange for its required item; the world does the handing over.
class CItemGiver : public CUsableActor {
public:
    static constexpr std::size_t kMaxItemNameLength = 127;

    CItemGiver();
    ~CItemGiver() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    // A stored name longer than kMaxItemNameLength fails the read.
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
    int Activate() override;
    int OnUsed() override;

    const std::string& GetItemName() const { return itemName; }
    // 0 for a name beyond kMaxItemNameLength.
    int SetItemName(const std::string& name);

private:
    std::string itemName;
};
