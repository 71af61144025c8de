#pragma once

// What the fuzz targets share: a check that ends the run with a message, the
// input put into a file, the listing of a directory, and one silent game on
// the headless platform for the readers that need the game around them.

#include <sanitizer/common_interface_defs.h>

#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <system_error>

#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "graphics/ImageSurface.h"
#include "input/InputEngine.h"
#include "screens/GameState.h"
#include "shell/Game.h"
#include "support/Harness.h"
#include "world/Hero.h"

namespace fuzz {

// libFuzzer keeps the crash and its input; the summary line says which rule
// broke (the target's own stderr is closed while it runs).
#define FUZZ_CHECK(cond)                                                        \
    do {                                                                        \
        if (!(cond)) {                                                          \
            __sanitizer_report_error_summary("broken rule: " #cond " at " __FILE__); \
            std::abort();                                                       \
        }                                                                       \
    } while (0)

inline bool WriteInput(const std::string& path, const uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out.flush());
}

inline std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names in a directory (not recursive).
inline std::set<std::string> Listing(const std::string& dir) {
    std::set<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) out.insert(e.path().filename().string());
    return out;
}

// Every file under a directory, by path relative to it.
inline std::set<std::string> Tree(const std::string& dir) {
    std::set<std::string> out;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        out.insert(std::filesystem::relative(it->path(), dir, ec).string());
    return out;
}

// The ids of the pictures the game's graphics engine holds now.
inline std::set<int> PictureIds(CGame& g) {
    std::set<int> ids;
    const int count = g.graphics->GetImageCount();
    for (int id = 0; static_cast<int>(ids.size()) < count && id < 100000; ++id)
        if (g.graphics->FindImage(id) != nullptr) ids.insert(id);
    return ids;
}

// A started game without sound, made on first use and kept for the run.
class Game {
public:
    static Game& Get() {
        static Game game;  // ended, and its directory removed, at exit
        return game;
    }

    harness::Harness& H() { return *h; }
    CGame& G() { return h->Game(); }
    const std::string& Dir() const { return h->Dir(); }

    // The program directory as the game found it: a reader may change the
    // file it reads and the caches, nothing else.
    const std::set<std::string>& Baseline() const { return baseline; }

    // Plays up to n frames of the loaded level.
    void PlayFrames(int n) {
        CGame& g = G();
        g.state = StatePlay;
        g.enteringEffectOn = 0;
        for (int i = 0; i < n && g.state == StatePlay && !g.quitRequested; ++i) {
            g.frameTimer->SetFrameRate(30.0f);
            g.input->Update();
            g.UpdateLevel();
        }
        g.quitRequested = 0;
    }

    // The pictures the game holds between levels, as they are now: the
    // interface's, the hero's, and those it loads on first use and keeps for
    // the run (the loading picture, the close-ups' background).
    void KeepPictures() {
        CGame& g = G();
        g.loadingImage = g.graphics->LoadImage("loading.jpg");
        FUZZ_CHECK(g.loadingImage != -1);
        FUZZ_CHECK(g.graphics->LoadImage("genassemble.jpg") != -1);
        kept = PictureIds(g);
    }
    const std::set<int>& Kept() const { return kept; }

    // A level may name one of those pictures for an object; by-name sharing
    // then frees it with the level. The game would fail on its next use of
    // it; here the game starts afresh, so that no later input sees it.
    template <class Prepare>
    void RestartWhenAKeptPictureIsGone(Prepare prepare) {
        for (int id : kept)
            if (G().graphics->FindImage(id) == nullptr) {
                h.reset();
                Begin();
                prepare(*this);
                KeepPictures();
                return;
            }
    }

    // A hero for a level load, as a new game leaves one, with his pictures:
    // they stay loaded from level to level, like the interface's.
    void EnsureHero() {
        CGame& g = G();
        if (g.hero == nullptr) {
            g.hero = new CHero;
            g.hero->SetSoundEnabled(g.soundEnabled);
        }
        FUZZ_CHECK(g.hero->LoadResources(*g.graphics, *g.sound));
    }

private:
    Game() { Begin(); }

    void Begin() {
        harness::Options o;
        o.soundDevice = false;
        h = std::make_unique<harness::Harness>(o);
        FUZZ_CHECK(h->Start() == harness::kRunning);
        h->Step();
        baseline = Listing(h->Dir());
    }

    std::unique_ptr<harness::Harness> h;
    std::set<std::string> baseline;
    std::set<int> kept;
};

// The pictures loaded now lie within the ones given; when they do not, their
// names go to stderr (seen when the input is run again by hand).
inline void CheckPicturesWithin(CGame& g, const std::set<int>& allowed) {
    const std::set<int> now = PictureIds(g);
    bool within = true;
    for (int id : now) within = within && allowed.count(id) > 0;
    if (!within) {
        std::fprintf(stderr, "pictures beyond the %zu allowed:", allowed.size());
        for (int id : now)
            if (!allowed.count(id)) std::fprintf(stderr, " %d:%s", id, g.graphics->FindImage(id)->GetName().c_str());
        std::fprintf(stderr, "\n");
    }
    FUZZ_CHECK(within);
}

// Frees what an input left loaded beyond the ids kept, so that no input's
// pictures are shared by name with the next one's.
inline void FreePicturesBeyond(CGame& g, const std::set<int>& kept) {
    for (int id : PictureIds(g))
        if (!kept.count(id)) g.graphics->FreeImage(id);
}

// The program directory holds what it held before, plus at most the names
// a reader may leave there.
inline void CheckNoStrayFiles(const std::set<std::string>& allowed) {
    const Game& game = Game::Get();
    for (const std::string& name : Listing(game.Dir()))
        FUZZ_CHECK(game.Baseline().count(name) || allowed.count(name));
}

}  // namespace fuzz
