// Writes the seed corpora of the fuzz targets into <dir>/<target>/, all made
// from the generator's data and the game's own writers:
//   fuzz_seeds <dir>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "actors/Actor.h"
#include "actors/RecordFile.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/PictureEncode.h"
#include "tools/Catalogue.h"
#include "tools/Generator.h"
#include "tools/writers/PackWriter.h"
#include "tools/writers/WaveWriter.h"
#include "support/ScratchDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// One target's seed directory, filled through Add. A failed write does not stop the run: it clears
// ok, which main folds into the exit status once the corpus is complete.
class Corpus {
public:
    // The root must already end in a slash, as the parts are simply joined. A directory that
    // exists is kept with its files; one that cannot be made throws.
    Corpus(const std::string& root, const std::string& target) : dir(root + target + "/") {
        std::filesystem::create_directories(dir);
    }
    // Empty bytes, and bytes already added under another name, are skipped without counting as a
    // failure, so the first name given to a content wins.
    void Add(const std::string& name, const Bytes& bytes) {
        if (bytes.empty() || !seen.insert(bytes).second) return;
        // The write stands before ok in the condition, so later files are still tried after one
        // has failed, while ok stays false.
        ok = pack::WriteBytes(dir + name, bytes) && ok;
    }
    bool ok = true;

private:
    std::string dir;
    std::set<Bytes> seen;
};

// Puts in front the bytes by which a target picks its case: one for a level, two for an actor
// record.
Bytes Prefixed(std::initializer_list<uint8_t> prefix, const Bytes& rest) {
    Bytes out(prefix);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// A file that cannot be opened reads as empty, and Corpus::Add then drops it.
Bytes FileBytes(const std::string& path) {
    const std::string s = fuzz::ReadWhole(path);
    return Bytes(s.begin(), s.end());
}

// The smallest n pictures of a format in the catalogue, encoded.
std::vector<std::pair<std::string, Bytes>> SmallPictures(const gen::Catalogue& c, gen::PictureFormat format,
                                                         std::size_t n) {
    std::vector<const gen::PictureEntry*> all;
    for (const gen::PictureEntry& e : c.Pictures())
        if (gen::FormatOf(e.name) == format) all.push_back(&e);
    std::sort(all.begin(), all.end(), [](const auto* a, const auto* b) {
        // Equal areas fall back to the name, as std::sort keeps no order among equals: 2x6 and 3x4
        // both count 12, and the name decides which is taken.
        return a->width * a->height < b->width * b->height || (a->width * a->height == b->width * b->height && a->name < b->name);
    });
    std::vector<std::pair<std::string, Bytes>> out;
    for (std::size_t i = 0; i < all.size() && i < n; ++i) out.push_back({all[i]->name, gen::EncodePicture(*all[i])});
    return out;
}

// A level file with every room background ("levelN_roomM...") named as a
// small picture: mutants of it load quickly, its records stay as they are.
Bytes WithSmallBackgrounds(const Bytes& level, const std::string& small) {
    Bytes out;
    std::size_t at = 0;
    while (at < level.size()) {
        // Seven bytes are a two-byte length and the five letters compared; the bound keeps the
        // comparison inside the file.
        if (at + 7 <= level.size() && std::equal(level.begin() + static_cast<long>(at) + 2,
                                                  level.begin() + static_cast<long>(at) + 7, "level")) {
            // The length is stored low byte first: the bytes 16, 1 mean 16 + 256 = 272 characters.
            const std::size_t length = level[at] | (level[at + 1] << 8);
            // A length that runs past the end shows that the letters matched by chance, so the
            // byte is copied like any other.
            if (at + 2 + length <= level.size()) {
                const std::string name(level.begin() + static_cast<long>(at) + 2,
                                       level.begin() + static_cast<long>(at + 2 + length));
                if (name.find("_room") != std::string::npos) {
                    // The new length is written as one byte and a zero, so the small name must
                    // stay below 256 characters. With "lv_vine.png" a 16-character name, 18 bytes
                    // with its length, becomes 13 bytes.
                    out.push_back(static_cast<uint8_t>(small.size()));
                    out.push_back(0);
                    out.insert(out.end(), small.begin(), small.end());
                    at += 2 + length;
                    continue;
                }
            }
        }
        // Whatever is not a room background moves over one byte at a time, so a name may begin at
        // any offset.
        out.push_back(level[at++]);
    }
    return out;
}

// Four bytes a code: seven codes make the 28 bytes that loading the settings needs.
Bytes Settings(std::initializer_list<uint32_t> codes) {
    Bytes b;
    for (uint32_t c : codes) pack::AppendU32(b, c);
    return b;
}

}  // namespace

// Returns 2 on wrong usage, 1 when a seed could not be written or a level did not load, else 0; it
// carries on after such failures to write the other seeds.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <dir>\n");
        return 2;
    }
    std::string root = argv[1];
    if (root.back() != '/') root += '/';
    const gen::Catalogue catalogue = gen::GameCatalogue();
    bool ok = true;

    // Pictures: the generator's smallest of each format, and tiny ones of each
    // kind the encoders make.
    Corpus pictures(root, "fuzz_picture");
    // Keeps the first twelve pictures for the packs below; when PNG and JPEG give six each, no BMP
    // gets in.
    std::vector<std::pair<std::string, Bytes>> packable;
    for (gen::PictureFormat f : {gen::PictureFormat::Png, gen::PictureFormat::Jpeg, gen::PictureFormat::Bmp})
        for (auto& [name, bytes] : SmallPictures(catalogue, f, 6)) {
            pictures.Add(name, bytes);
            if (packable.size() < 12) packable.push_back({name, bytes});
        }
    plat::Picture tiny(3, 2);
    for (int i = 0; i < 6; ++i) tiny.pixels[static_cast<std::size_t>(i)] = plat::Argb(40 * i, 255 - 30 * i, 7, 60 * i);
    Bytes b;
    // An encoder that fails only leaves its seed out; the exit status does not change.
    if (plat::EncodePng(tiny, b, true)) pictures.Add("tiny_alpha.png", b);
    if (plat::EncodePng(tiny, b, false)) pictures.Add("tiny.png", b);
    if (plat::EncodeJpeg(tiny, b)) pictures.Add("tiny.jpg", b);
    if (plat::EncodeBmp(tiny, b)) pictures.Add("tiny.bmp", b);
    ok = ok && pictures.ok;

    // Sounds: the generator's shortest, and short ones at other rates.
    Corpus waves(root, "fuzz_wave");
    // The size leads the pair, so plain sorting puts the shortest file first and settles ties by
    // name.
    std::vector<std::pair<std::size_t, std::pair<std::string, Bytes>>> sounds;
    for (const gen::SoundEntry& s : catalogue.Sounds()) {
        Bytes w = gen::EncodeSound(s);
        // Braced values are evaluated left to right, so the size is read before the bytes are
        // moved away.
        sounds.push_back({w.size(), {s.name, std::move(w)}});
    }
    std::sort(sounds.begin(), sounds.end());
    for (std::size_t i = 0; i < sounds.size() && i < 4; ++i) waves.Add(sounds[i].second.first, sounds[i].second.second);
    // Eight samples divide evenly into stereo frames, so the same data serves both channel counts.
    const std::vector<int16_t> blip = {0, 1200, -2400, 3600, -4800, 6000, -7200, 8400};
    for (int rate : {8000, 11025, 22050, 44100})
        for (int channels : {1, 2}) waves.Add("blip_" + std::to_string(rate) + "_" + std::to_string(channels) + ".wav",
                                              wave::EncodeWave(blip, channels, rate));
    ok = ok && waves.ok;

    // Packs: a few entries each, names differing in case, an empty entry.
    Corpus packs(root, "fuzz_pack");
    const Bytes three = {'o', 'n', 'e'};
    packs.Add("small.pk", pack::EncodePack(std::vector<pack::Entry>{{"first.png", three}, {"Second.WAV", Bytes(300, 0x5A)}}));
    // Extracting all keeps "A.png" and "a.PNG" apart, but by name the first match wins: asking for
    // "a.PNG" must give the three bytes of "A.png".
    packs.Add("cases.pk", pack::EncodePack(std::vector<pack::Entry>{{"A.png", three}, {"a.PNG", Bytes(5, 1)}, {"empty.bin", {}}}));
    packs.Add("empty.pk", pack::EncodePack(std::vector<pack::Entry>{}));
    std::vector<pack::Entry> real;
    for (auto& [name, bytes] : packable)
        if (bytes.size() < 4096 && real.size() < 4) real.push_back({name, bytes});
    packs.Add("pictures.pk", pack::EncodePack(real));
    ok = ok && packs.ok;

    // Settings.
    Corpus settings(root, "fuzz_settings");
    // The codes stand in the order the settings target checks them: left, right, up, down, jump,
    // action, inventory.
    settings.Add("defaults.set", Settings({203, 205, 200, 208, 57, 56, 15}));
    settings.Add("custom.set", Settings({30, 32, 17, 31, 57, 29, 28}));
    // 1000 lies beyond the 256 key codes, so the target expects that key never to be down and to
    // have no name.
    settings.Add("thousand.set", Settings({203, 205, 200, 208, 1000, 56, 15}));
    Bytes shortFile = Settings({203, 205, 200, 208, 57, 56, 15});
    // 27 bytes, one short of the least a settings file may have, so loading it must fail.
    shortFile.pop_back();
    settings.Add("short.set", shortFile);
    ok = ok && settings.ok;

    // Levels, saves and actor records come from the game itself.
    Corpus levels(root, "fuzz_level");
    Corpus saves(root, "fuzz_save");
    Corpus records(root, "fuzz_record");
    {
        fuzz::Game& game = fuzz::Game::Get();
        CGame& g = game.G();
        const std::string small = catalogue.FindPicture("lv_vine.png") != nullptr ? "lv_vine.png" : "";
        for (int n = 1; n <= 5; ++n) {
            const std::string path = g.LevelFilePath(n);
            // A level file that is absent is passed over without an error, unlike one that is
            // there but does not load.
            if (!plat::IsRegularFile(path)) continue;
            const Bytes level = FileBytes(path);
            const Bytes quick = small.empty() ? level : WithSmallBackgrounds(level, small);
            // The targets compute 1 + byte % 5, so the byte 2 stands for level 3.
            const uint8_t number = static_cast<uint8_t>(n - 1);
            levels.Add("level" + std::to_string(n) + ".lvl", Prefixed({number}, quick));
            levels.Add("level" + std::to_string(n) + "_restore.lvl", Prefixed({static_cast<uint8_t>(number | 0x10)}, quick));

            g.ReleaseLevel();
            game.EnsureHero();
            // This loads the game's own file, not the copy with small backgrounds, so the saves
            // and records come from the unchanged level.
            if (!g.LoadLevel(n, 0)) {
                std::fprintf(stderr, "level %d does not load\n", n);
                ok = false;
                continue;
            }
            g.selectedSlot = 0;
            if (g.SaveGame()) saves.Add("level" + std::to_string(n) + ".sav", FileBytes(g.SaveFilePath(0)));
            // Up to 40 frames, fewer if play stops, so that the second save differs from the fresh
            // one.
            game.PlayFrames(40);
            // Play may have ended with the level released; without rooms there is nothing to save,
            // and the record loop below adds nothing.
            if (g.roomCount > 0 && g.SaveGame())
                saves.Add("level" + std::to_string(n) + "_played.sav", FileBytes(g.SaveFilePath(0)));

            ScratchDir scratch;
            // Counts on across the rooms of a level, so that two actors of one type get different
            // file names.
            int index = 0;
            for (int r = 0; r < g.roomCount; ++r)
                for (CActor* actor : g.roomActors[r]) {
                    plat::File file;
                    const std::string out = scratch / "a.rec";
                    if (!file.OpenWrite(out)) continue;
                    CRecordFile rec(file);
                    const bool written = actor->Serialize(rec, 1, nullptr, nullptr) == 1;
                    // Close comes first so that the file is shut even after a failed write, and
                    // its bytes are complete before they are read back.
                    if (!file.Close() || !written) continue;
                    // The record without its tag: the first byte stands for it.
                    const Bytes record = FileBytes(out);
                    // The tag takes two bytes; this also keeps the skip past it below within the
                    // record.
                    if (record.size() < 2) continue;
                    records.Add("level" + std::to_string(n) + "_" + std::to_string(index++) + "_type" +
                                    std::to_string(actor->GetType()) + ".rec",
                                Prefixed({static_cast<uint8_t>(actor->GetType()), number},
                                         Bytes(record.begin() + 2, record.end())));
                }
        }
        g.ReleaseLevel();
        // Slot 0 only carried the bytes from the game to the corpus, which has its own copies by
        // now.
        plat::RemoveFile(g.SaveFilePath(0));
    }
    ok = ok && levels.ok && saves.ok && records.ok;
    return ok ? 0 : 1;
}
