/*
 * Holds pictures and sounds under names that are unique without regard to case, and turns an entry
 * into file bytes on demand. StandardCatalogue passes a fresh catalogue through the topic
 * functions; Catalogue::Add refuses incomplete entries and taken names. An entry keeps only its
 * painter or synthesiser, so nothing is drawn or synthesised until it is encoded. EncodePicture
 * then renders onto a white canvas and lets the name's extension choose the encoder.
 */
#include "tools/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/PictureEncode.h"
#include "tools/writers/WaveWriter.h"

namespace gen {
namespace {

bool SameName(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal is given no end for b and would read past a
    // shorter one. The casts are needed since std::tolower is undefined for negative char values.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool EndsWith(const std::string& name, const char* suffix) {
    const std::string s(suffix);
    // The length test must come first: for a shorter name the subtraction would wrap round and
    // substr would throw.
    return name.size() >= s.size() && SameName(name.substr(name.size() - s.size()), s);
}

// High quality keeps flat areas clean; keyed pictures get the best, so the
// white round their drawing stays on white's 16-bit value.
constexpr int kJpegQuality = 95;
constexpr int kKeyedJpegQuality = 100;

}  // namespace

PictureEntry MakePicture(std::string name, int width, int height, KeyUse key, Painter paint,
                         CellLayout cells, bool keyedAfterTurn) {
    PictureEntry e;
    e.name = std::move(name);
    e.width = width;
    e.height = height;
    e.key = key;
    e.cells = cells;
    e.paint = std::move(paint);
    e.keyedAfterTurn = keyedAfterTurn;
    return e;
}

bool Catalogue::Add(PictureEntry entry) {
    if (entry.name.empty() || !entry.paint || entry.width <= 0 || entry.height <= 0 ||
        FindPicture(entry.name) != nullptr) {
        return false;
    }
    // Growing the vector can move the entries, so a pointer from FindPicture holds only until the
    // next picture is added.
    pictures_.push_back(std::move(entry));
    return true;
}

bool Catalogue::Add(SoundEntry entry) {
    if (entry.name.empty() || !entry.make || FindSound(entry.name) != nullptr) {
        return false;
    }
    sounds_.push_back(std::move(entry));
    return true;
}

const PictureEntry* Catalogue::FindPicture(const std::string& name) const {
    for (const PictureEntry& e : pictures_) {
        if (SameName(e.name, name)) {
            return &e;
        }
    }
    return nullptr;
}

const SoundEntry* Catalogue::FindSound(const std::string& name) const {
    for (const SoundEntry& e : sounds_) {
        if (SameName(e.name, name)) {
            return &e;
        }
    }
    return nullptr;
}

Catalogue StandardCatalogue() {
    Catalogue catalogue;
    AddInterfacePictures(catalogue);
    AddHeroPictures(catalogue);
    AddObjectPictures(catalogue);
    AddCloseUpPictures(catalogue);
    AddSounds(catalogue);
    return catalogue;
}

std::string PuzzlePieceName(const std::string& itemName) {
    struct Family {
        const char* prefix;
        int count;
        const char* stem;
        const char* extension;
    };
    static const Family kFamilies[] = {{"Puzzle Part ", 6, "l3_puzzle", ".bmp"},
                                       {"Puzzle Cube ", 9, "l5_cube", ".png"},
                                       {"Trophy ", 3, "l2_trophy", ".png"},
                                       {"Flag ", 9, "flag", ".png"}};
    for (const Family& f : kFamilies) {
        const std::string prefix(f.prefix);
        // Exactly one character may follow the prefix, and case counts here, unlike in SameName.
        // "Flag 4" gives n = 4 and "flag4.png"; "Puzzle Part 7" exceeds its family's count of 6
        // and "Trophy 10" is a character too long, so both end as an empty string.
        if (itemName.size() == prefix.size() + 1 && itemName.compare(0, prefix.size(), prefix) == 0) {
            const int n = itemName.back() - '0';
            if (n >= 1 && n <= f.count) {
                return f.stem + std::to_string(n) + f.extension;
            }
        }
    }
    return {};
}

PictureFormat FormatOf(const std::string& name) {
    if (EndsWith(name, ".jpg") || EndsWith(name, ".jpeg")) {
        return PictureFormat::Jpeg;
    }
    if (EndsWith(name, ".bmp")) {
        return PictureFormat::Bmp;
    }
    return PictureFormat::Png;
}

Canvas RenderPicture(const PictureEntry& entry) {
    Canvas canvas(entry.width, entry.height, kKey);
    // Without a painter the result is the plain white canvas, not an error.
    if (entry.paint) {
        entry.paint(canvas);
    }
    return canvas;
}

std::vector<uint8_t> EncodePicture(const PictureEntry& entry) {
    const plat::Picture picture = RenderPicture(entry).ToPicture();
    std::vector<uint8_t> out;
    bool ok = false;
    switch (FormatOf(entry.name)) {
        case PictureFormat::Png:
            ok = plat::EncodePng(picture, out);
            break;
        case PictureFormat::Jpeg:
            ok = plat::EncodeJpeg(picture, out, entry.key == KeyUse::None ? kJpegQuality : kKeyedJpegQuality);
            break;
        case PictureFormat::Bmp:
            ok = plat::EncodeBmp(picture, out);
            break;
    }
    if (!ok) {
        // An encoder that fails may already have written some bytes; clearing them keeps empty as
        // the one sign of failure.
        out.clear();
    }
    return out;
}

std::vector<uint8_t> EncodeSound(const SoundEntry& entry) {
    // The entry must have its synthesiser set: calling an empty std::function throws.
    // Catalogue::Add already refuses such entries.
    const std::vector<int16_t> pcm = ToPcm(entry.make());
    return wave::EncodeWave(pcm, 1, wave::kSampleRate);
}

}  // namespace gen
