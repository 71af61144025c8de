#pragma once

#include "actors/UsableActor.h"

// An invisible area whose menu opens the save window.
class CSavePoint : public CUsableActor {
public:
    CSavePoint();
    ~CSavePoint() override;

    // The first entry saves; every other answers nothing.
    int Activate() override;
};
