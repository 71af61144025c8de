// The program: the game on SDL2.
#include "platform/SdlPlatform.h"
#include "shell/Shell.h"

int main() {
    plat::SdlPlatform platform;
    CProgram program(platform);
    return program.Run();
}
