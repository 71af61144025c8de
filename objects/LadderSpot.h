#pragma once

#include <string>
#include <vector>

#include "actors/UsableActor.h"

// The level-5 place where "Ladder" is set up: invisible until then, a ladder
// reaching 17 pixels above the spot afterwards.
class CLadderSpot : public CUsableActor {
public:
    CLadderSpot();
    ~CLadderSpot() override;

    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
    int Activate() override;
    int OnUsed() override;
    // Where the set-up puts it.
    static constexpr RECT kSpot{323, 242, 357, 293};
    // "Ladder", the item it asks for.
    static std::vector<std::string> DefaultRequiredItems() { return {"Ladder"}; }
    // fromSave 0: the level-5 defaults as well; always: the white key.
    virtual int LoadResources(CGraphicsEngine& gfx, CSoundEngine& snd, int fromSave);
};
