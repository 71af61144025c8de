#pragma once

#include "actors/UsableActor.h"

// The level-5 look-and-use behaviour with fixed pictures: looking shows a
// small picture, the magnifying glass the large one. It keeps the plain
// usable object's type; no loader or set-up makes one.
class CSafeCodeTable : public CUsableActor {
public:
    static constexpr RECT kPlace{442, 310, 467, 344};
    static constexpr int kMenuNumber = 7;

    CSafeCodeTable();
    ~CSafeCodeTable() override;

    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
    int Activate() override;
    int OnUsed() override;
    // Each picture is handed out once per request.
    int GetPictureId() const override;

    // fromSave 0 also sets the table up in its place (image, menu, item).
    int LoadResources(CGraphicsEngine& gfx, int fromSave);
    int GetSmallPicture() const { return smallPicture; }
    int GetLargePicture() const { return largePicture; }

private:
    int smallPicture = -1;
    int largePicture = -1;
};
