// mopsel_gen <output-dir>: writes the game's data files into the directory.
#include <cstdio>
#include <string>

#include "platform/Files.h"
#include "tools/Generator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mopsel_gen <output-dir>\n");
        return 2;
    }
    // A missing output directory is made; anything else wrong with it shows
    // when the first file cannot be written.
    plat::MakeDirectory(argv[1]);
    std::string error;
    if (!gen::WriteGameData(argv[1], &error)) {
        std::fprintf(stderr, "mopsel_gen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
