#pragma once

#include "actors/UsableActor.h"

// Something to look at closely. On level 5 it shows a small picture when
// looked at and the large one (the safe's code) when its item is used on it;
// on the other levels using its item rearranges its menu, and on level 4 its
// image then changes. The loaders tell it its level before reading its record.
// The look-and-use answer of level 5, shared with the safe-code table:
// selection 0 shows the small picture, 1 uses an item, anything else nothing.
int AnswerLookOrUse(int selection, int smallPicture, int& pictureId);

class CExamineObject : public CUsableActor {
public:
    static constexpr int kPictureLevel = 5;
    static constexpr int kTwoFrameLevel = 4;

    CExamineObject();
    ~CExamineObject() override;

    void ReleaseImages(CGraphicsEngine& gfx) override;
    int Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) override;
    int Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) override;
    int Activate() override;
    int OnUsed() override;
    // On level 5 each picture is handed out once per request.
    int GetPictureId() const override;

    void SetLevelNumber(int number) { levelNumber = number; }
    int GetLevelNumber() const { return levelNumber; }
    // Level 5 only: the record's picture becomes the small one, the large one
    // is loaded. 0 when the large one cannot be had.
    int LoadModeResources(CGraphicsEngine& gfx);
    int GetSmallPicture() const { return smallPicture; }
    int GetLargePicture() const { return largePicture; }

private:
    int levelNumber = 0;
    int smallPicture = -1;
    int largePicture = -1;
};
