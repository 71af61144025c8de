#include "shell/Game.h"
#include "sound/SoundEngine.h"

// The objects each level makes in code join here as their classes come in;
// for now every level brings only its ambient sound.
int CGame::LoadAmbientSound(const char* file, int loops) {
    if (!soundEnabled) return 1;
    ambientSound = sound->LoadSound(file);
    if (ambientSound == -1) return 0;
    ambientLoops = loops;
    ambientTimer = 0.0f;
    return 1;
}

int CGame::SetupLevel1(int /*restore*/) { return LoadAmbientSound("l1_snd.wav", 0); }
int CGame::SetupLevel2(int /*restore*/) { return LoadAmbientSound("l2_snd.wav", 1); }
int CGame::SetupLevel3(int /*restore*/) { return LoadAmbientSound("l3_snd.wav", 1); }
int CGame::SetupLevel4(int /*restore*/) { return LoadAmbientSound("l4_snd.wav", 1); }
int CGame::SetupLevel5(int /*restore*/) { return LoadAmbientSound("l5_snd.wav", 1); }
