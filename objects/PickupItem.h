#pragma once

#include <string>

#include "actors/Actor.h"

// An item lying in a room; the hero collects it by touching it (the contact
// rules do the collecting). A collected item stays in its room's list, hidden
// and flagged, so that its room and index keep naming it in the carried items
// and in save files.
class CPickupItem : public CActor {
public:
    static constexpr std::size_t kMaxNameLength = 63;
    static constexpr std::size_t kMaxDescriptionLength = 255;

    CPickupItem();
    ~CPickupItem() override;

    // Draws the picture into the bounds, keeping its aspect: centred across
    // the narrower side (the inventory draws it into its square slots).
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    void OnContact(CActor* other, CFrameTimer* timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;

    // The actor as a pick-up item, or null when it is none (or null).
    static CPickupItem* FromActor(CActor* actor);

    const std::string& GetName() const { return name; }
    const std::string& GetDescription() const { return description; }
    int HasCloseUp() const { return hasCloseUp; }
    int GetCloseUpImage() const { return closeUpImage; }
    int IsCombinable() const { return combinable; }
    int IsKeptAfterUse() const { return keptAfterUse; }
    void SetCollected() { collected = 1; }
    int IsCollected() const { return collected; }

    // For building items in code (level writer, tests). Names beyond their
    // limits are refused with 0.
    int SetName(const std::string& value);
    int SetDescription(const std::string& value);
    int SetCloseUpImageName(const std::string& value);
    const std::string& GetCloseUpImageName() const { return closeUpImageName; }
    void SetHasCloseUp(int value) { hasCloseUp = value; }
    void SetCombinable(int value) { combinable = value; }
    void SetKeptAfterUse(int value) { keptAfterUse = value; }
    void SetCollectedFlag(int value) { collected = value; }

    // The destination of the drawing for a picture of iw x ih in bounds.
    static RECT FitRect(const RECT& bounds, int iw, int ih);

private:
    int closeUpImage = -1;
    std::string closeUpImageName;
    std::string name;
    std::string description;
    int hasCloseUp = 0;
    int combinable = 0;
    int keptAfterUse = 0;
    int collected = 0;
};
