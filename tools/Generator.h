#pragma once

#include <string>

#include "tools/Catalogue.h"

// The data generator: writes the game's data files into a directory.
namespace gen {

// Every picture and sound of the packs: the standard catalogue plus what the
// levels add.
Catalogue GameCatalogue();

// Writes "g.pk" (the pictures) and "s.pk" (the sounds) of the catalogue into
// dir. Byte-identical output for the same catalogue. 1 on success; 0 with a
// message in *error (when given) otherwise.
int WritePacks(const Catalogue& catalogue, const std::string& dir, std::string* error = nullptr);

// Everything the game is given: the packs and the level files. 1 on success.
int WriteGameData(const std::string& dir, std::string* error = nullptr);

}  // namespace gen
