#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "objects/SafePuzzle.h"
#include "tools/Canvas.h"
#include "tools/Synth.h"

// The catalogue of every picture and sound the packs carry: name, size, cell
// layout and colour key of each picture the game loads by a fixed name, and
// how each is drawn or synthesised. The generator writes the packs from it
// and the tests use it as the list of what must load.
namespace gen {

enum class PictureFormat { Png, Jpeg, Bmp };

// How the game keys a picture. Every keyed picture is drawn on white with a
// white top-left pixel, so both kinds of key find the same colour.
enum class KeyUse {
    None,          // drawn opaque
    White,         // keyed with white
    TopLeft,       // keyed with its top-left pixel
    WhiteAndTopLeft  // one user keys it white, another by its top-left pixel
};

// Cells of equal size in rows, read left to right, top to bottom; columns 0
// for a picture without cells.
struct CellLayout {
    int width = 0;
    int height = 0;
    int columns = 0;
    int rows = 0;
};

using Painter = std::function<void(Canvas&)>;
using Synthesiser = std::function<Samples()>;

struct PictureEntry {
    std::string name;
    int width = 0;
    int height = 0;
    KeyUse key = KeyUse::None;
    CellLayout cells;
    Painter paint;  // draws onto a canvas of width x height filled with white
    // Pictures a close-up turns by quarter turns and keys by the top-left
    // pixel afterwards: all four corners must be the key colour.
    bool keyedAfterTurn = false;
};

struct SoundEntry {
    std::string name;
    Synthesiser make;
};

// An entry in one line, as the painters' tables write them.
PictureEntry MakePicture(std::string name, int width, int height, KeyUse key, Painter paint,
                         CellLayout cells = {}, bool keyedAfterTurn = false);

class Catalogue {
public:
    // False (and nothing added) when the name is already there, compared
    // without regard to case, or when the entry has no name, no painter or
    // no positive size.
    bool Add(PictureEntry entry);
    bool Add(SoundEntry entry);

    const std::vector<PictureEntry>& Pictures() const { return pictures_; }
    const std::vector<SoundEntry>& Sounds() const { return sounds_; }
    const PictureEntry* FindPicture(const std::string& name) const;
    const SoundEntry* FindSound(const std::string& name) const;

private:
    std::vector<PictureEntry> pictures_;
    std::vector<SoundEntry> sounds_;
};

// The parts of the standard catalogue, by topic.
void AddInterfacePictures(Catalogue& catalogue);  // screens, status bar, cursor, menus, food
void AddHeroPictures(Catalogue& catalogue);       // the hero's sprite sheet
void AddObjectPictures(Catalogue& catalogue);     // level objects and hazards with fixed names
void AddCloseUpPictures(Catalogue& catalogue);    // close-up puzzles
void AddSounds(Catalogue& catalogue);             // every sound with a fixed name

// Every fixed-name picture and sound of the game. Level pictures are added on
// top by the level generator (see Generator.cpp).
Catalogue StandardCatalogue();

// By the name's extension (".jpg" JPEG, ".bmp" BMP, anything else PNG).
PictureFormat FormatOf(const std::string& name);

// The picture drawn (white canvas, then its painter); the picture file's bytes
// in its format; empty on failure.
Canvas RenderPicture(const PictureEntry& entry);
std::vector<uint8_t> EncodePicture(const PictureEntry& entry);
// The sound as a RIFF WAVE file, 22,050 Hz, 16 bit, mono.
std::vector<uint8_t> EncodeSound(const SoundEntry& entry);

// The picture a pick-up item should carry when a close-up puzzle shows it:
// "Puzzle Part 1" to "6" carry the part itself, "l3_puzzle1.bmp" to
// "l3_puzzle6.bmp" (the puzzle turns those very files); "Puzzle Cube 1" to
// "9", "Trophy 1" to "3" and "Flag 1" to "9" carry pictures drawn for the
// puzzles' slots ("l5_cube1.png", "l2_trophy1.png", "flag1.png", ...), all
// in the standard catalogue. Empty for any other item.
std::string PuzzlePieceName(const std::string& itemName);

// Where each of the six parts of level 3's picture lies once it is put
// together (screen pixels); each part's picture is its rectangle's size.
RECT AssemblyPartRect(int part);

// Level-design settings the pictures show: the five digits of the level-5
// safe (shown by "l5_safecode_max.jpg" and "safecode_max.jpg"), the safe's own.
inline constexpr const int (&kSafeCombination)[5] = CSafePuzzle::kCombination;

// The words of "congratulations.bmp". One picture follows every level, the
// fifth too, so it says nothing of a level to come.
inline constexpr const char* kLevelCompleteTitle = "Level complete!";
inline constexpr const char* kLevelCompleteLine = "Well done, Mopsel!";

}  // namespace gen
