/*
 * Encodes a catalogue's pictures and sounds, stores them in two pack files and then writes the
 * levels from the same catalogue. Every picture is encoded and checked before the first pack is
 * written, so a bad picture stops the run with neither pack touched. A failed write does not undo
 * the files written before it. Both writers return 0 on failure, and the message survives only if
 * the caller passed a string for it.
 */
#include "tools/Generator.h"

#include <vector>

#include "tools/Paint.h"
#include "tools/levels/LevelArt.h"
#include "tools/levels/LevelFiles.h"
#include "tools/writers/PackWriter.h"

namespace gen {
namespace {

// An empty dir gives the bare name; "out" and "out/" both give "out/g.pk".
std::string InDir(const std::string& dir, const char* name) {
    if (dir.empty()) {
        return name;
    }
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

void SetError(std::string* error, const std::string& text) {
    if (error != nullptr) {
        *error = text;
    }
}

}  // namespace

Catalogue GameCatalogue() {
    Catalogue catalogue = StandardCatalogue();
    AddLevelPictures(catalogue);
    return catalogue;
}

int WritePacks(const Catalogue& catalogue, const std::string& dir, std::string* error) {
    std::vector<pack::Entry> pictures;
    pictures.reserve(catalogue.Pictures().size());
    // Discards overflows noted before this loop, so they are not blamed on the first picture.
    TakeTextOverflows();
    for (const PictureEntry& e : catalogue.Pictures()) {
        pack::Entry entry{e.name, EncodePicture(e)};
        if (entry.data.empty()) {
            SetError(error, "Can't encode the picture " + e.name);
            return 0;
        }
        // Every text painted into a picture keeps to its box.
        const std::vector<std::string> overflows = TakeTextOverflows();
        if (!overflows.empty()) {
            std::string text = "In the picture " + e.name + ":";
            for (const std::string& o : overflows) text += "\n" + o;
            SetError(error, text);
            return 0;
        }
        pictures.push_back(std::move(entry));
    }
    std::vector<pack::Entry> sounds;
    sounds.reserve(catalogue.Sounds().size());
    for (const SoundEntry& e : catalogue.Sounds()) {
        sounds.push_back(pack::Entry{e.name, EncodeSound(e)});
    }
    if (!pack::WritePackFile(InDir(dir, "g.pk"), pictures)) {
        SetError(error, "Can't write " + InDir(dir, "g.pk"));
        return 0;
    }
    if (!pack::WritePackFile(InDir(dir, "s.pk"), sounds)) {
        SetError(error, "Can't write " + InDir(dir, "s.pk"));
        return 0;
    }
    return 1;
}

int WriteGameData(const std::string& dir, std::string* error) {
    const Catalogue catalogue = GameCatalogue();
    if (!WritePacks(catalogue, dir, error)) {
        return 0;
    }
    std::vector<std::string> problems;
    // The empty name turns "out" into "out/" and leaves an empty dir empty.
    if (!WriteLevels(InDir(dir, ""), catalogue, &problems)) {
        std::string text = "Can't write the levels:";
        for (const std::string& p : problems) text += "\n" + p;
        SetError(error, text);
        return 0;
    }
    return 1;
}

}  // namespace gen
