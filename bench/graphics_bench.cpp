// Our blits against SDL's and against memcpy of the same bytes, on the same
// RGB565 pictures, plus one composed frame of the game's kind. Prints the
// ratios at the end.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/GraphicsEngine.h"
#include "platform/Blit.h"
#include "platform/PictureEncode.h"
#include "platform/Surface16.h"
// The graphics tests' headless platform and engine set-up.
#include "tests/graphics/GraphicsSupport.h"

namespace {

// The colour key as a raw RGB565 value: red 31, green 0, blue 31. The blits compare stored pixels
// with it, so it is never converted.
constexpr uint16_t kKey = 0xF81F;  // magenta
constexpr int kSprites = 30;
constexpr int kSprite = 34;

// One step of a linear congruential generator, wrapping at 32 bits. The caller holds the state, so
// a fixed seed gives the same picture on every run. The low 8 bits are dropped because they repeat
// soonest in a generator of this kind; 24 bits remain.
uint32_t Noise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// The pixels that the blit benchmarks share. The SDL surfaces are views onto the memory of the
// Surface16 objects, so both libraries read and write the same bytes, and the views must not
// outlive them.
struct Pictures {
    std::unique_ptr<plat::Surface16> screen, background, sprite;
    SDL_Surface* sdlScreen = nullptr;
    SDL_Surface* sdlBackground = nullptr;
    SDL_Surface* sdlSprite = nullptr;
    RECT spots[kSprites];

    Pictures() {
        screen = plat::Surface16::Create(640, 480);
        background = plat::Surface16::Create(640, 442);
        sprite = plat::Surface16::Create(kSprite, kSprite);
        uint32_t state = 12345;
        for (int y = 0; y < background->Height(); ++y)
            for (int x = 0; x < background->Width(); ++x)
                background->SetPixel(x, y, static_cast<uint16_t>(Noise(state)));
        // A round sprite: the corners are key, about a fifth of it.
        for (int y = 0; y < kSprite; ++y)
            for (int x = 0; x < kSprite; ++x) {
                // Distances from the centre are doubled to stay whole: x runs 0 to 33 and dx runs
                // -33 to 33 in steps of 2. The corner gives 33 * 33 + 33 * 33 = 2178, above 34 *
                // 34 = 1156, so it becomes key.
                const int dx = 2 * x - kSprite + 1, dy = 2 * y - kSprite + 1;
                const bool inside = dx * dx + dy * dy <= kSprite * kSprite;
                uint16_t v = static_cast<uint16_t>(Noise(state));
                // Noise that happens to hit the key turns into 0xF81E, so no pixel inside the
                // circle is transparent.
                if (v == kKey) v ^= 1;
                sprite->SetPixel(x, y, inside ? v : kKey);
            }
        // Three rows of ten. The last spot starts at 566, 310, and doubled to 68 x 68 it ends at
        // 634, 378, so neither size is clipped by the 640 x 480 screen. Columns are 62 apart, so
        // doubled neighbours overlap by 6 pixels.
        for (int i = 0; i < kSprites; ++i) {
            const int x = 8 + (i % 10) * 62, y = 50 + (i / 10) * 130;
            spots[i] = RECT{x, y, x + kSprite, y + kSprite};
        }
        sdlScreen = Wrap(*screen);
        sdlBackground = Wrap(*background);
        sdlSprite = Wrap(*sprite);
        SDL_SetSurfaceBlendMode(sdlBackground, SDL_BLENDMODE_NONE);
        SDL_SetSurfaceBlendMode(sdlSprite, SDL_BLENDMODE_NONE);
        // SDL takes the key in the surface's own pixel format, so the RGB565 value fits without
        // SDL_MapRGB.
        SDL_SetColorKey(sdlSprite, SDL_TRUE, kKey);
    }
    // SDL does not own pixels it was handed, so this frees the wrappers only. The unique_ptr
    // members release the pixels after this body has run.
    ~Pictures() {
        SDL_FreeSurface(sdlScreen);
        SDL_FreeSurface(sdlBackground);
        SDL_FreeSurface(sdlSprite);
    }
    static SDL_Surface* Wrap(plat::Surface16& s) {
        // SDL wants the row stride in bytes; Pitch counts 16-bit pixels, hence the factor 2.
        return SDL_CreateRGBSurfaceWithFormatFrom(s.Row(0), s.Width(), s.Height(), 16, s.Pitch() * 2,
                                                  SDL_PIXELFORMAT_RGB565);
    }
};

// Built on the first call and kept until exit. The benchmarks call it before their timing loop, so
// the set-up is not measured.
Pictures& Data() {
    static Pictures pictures;
    return pictures;
}

// 480 - 38 = 442 rows, the height of the background, so the copy is one to one and nothing is
// scaled.
const RECT kBackgroundSpot{0, 38, 640, 480};

// ---- opaque 640 x 442 ----

void Opaque_Ours(benchmark::State& state) {
    Pictures& p = Data();
    for (auto _ : state) {
        plat::Blt(*p.screen, &kBackgroundSpot, *p.background, nullptr);
        // Makes the compiler treat the written pixels as observed, so it cannot drop or merge the
        // copies of successive iterations.
        benchmark::ClobberMemory();
    }
}
void Opaque_Sdl(benchmark::State& state) {
    Pictures& p = Data();
    for (auto _ : state) {
        // Made anew in each iteration because SDL_BlitSurface writes the clipped rectangle back
        // into it.
        SDL_Rect to{0, 38, 640, 442};
        SDL_BlitSurface(p.sdlBackground, nullptr, p.sdlScreen, &to);
        benchmark::ClobberMemory();
    }
}
void Opaque_Memcpy(benchmark::State& state) {
    Pictures& p = Data();
    for (auto _ : state) {
        // One run of 565,760 bytes covers the picture only while both surfaces store their
        // 640-pixel rows without gaps. Starting at row 38, it ends exactly at the end of row 479.
        std::memcpy(p.screen->Row(38), p.background->Row(0), 640u * 442u * 2u);
        benchmark::ClobberMemory();
    }
}

// ---- 30 keyed sprites of 34 x 34 ----

void Keyed_Ours(benchmark::State& state) {
    Pictures& p = Data();
    const uint16_t key = kKey;
    for (auto _ : state) {
        for (const RECT& spot : p.spots) plat::Blt(*p.screen, &spot, *p.sprite, nullptr, &key);
        benchmark::ClobberMemory();
    }
}
void Keyed_Sdl(benchmark::State& state) {
    Pictures& p = Data();
    for (auto _ : state) {
        for (const RECT& spot : p.spots) {
            // SDL_Rect holds a width and height where RECT holds right and bottom edges.
            SDL_Rect to{spot.left, spot.top, kSprite, kSprite};
            SDL_BlitSurface(p.sdlSprite, nullptr, p.sdlScreen, &to);
        }
        benchmark::ClobberMemory();
    }
}
// Copies the key pixels too, without testing them: 34 rows of 68 bytes for each sprite.
void Keyed_Memcpy(benchmark::State& state) {
    Pictures& p = Data();
    for (auto _ : state) {
        for (const RECT& spot : p.spots)
            for (int y = 0; y < kSprite; ++y)
                std::memcpy(p.screen->Row(spot.top + y) + spot.left, p.sprite->Row(y), kSprite * 2);
        benchmark::ClobberMemory();
    }
}

// ---- the same 30 sprites keyed and stretched 2x ----

RECT Doubled(const RECT& r) { return RECT{r.left, r.top, r.left + 2 * kSprite, r.top + 2 * kSprite}; }

void Stretched_Ours(benchmark::State& state) {
    Pictures& p = Data();
    const uint16_t key = kKey;
    for (auto _ : state) {
        for (const RECT& spot : p.spots) {
            // The scale is not passed anywhere; it follows from a 68 x 68 target and a 34 x 34
            // source.
            const RECT to = Doubled(spot);
            plat::Blt(*p.screen, &to, *p.sprite, nullptr, &key);
        }
        benchmark::ClobberMemory();
    }
}
void Stretched_Sdl(benchmark::State& state) {
    Pictures& p = Data();
    for (auto _ : state) {
        for (const RECT& spot : p.spots) {
            SDL_Rect to{spot.left, spot.top, 2 * kSprite, 2 * kSprite};
            SDL_BlitScaled(p.sdlSprite, nullptr, p.sdlScreen, &to);
        }
        benchmark::ClobberMemory();
    }
}
void Stretched_Memcpy(benchmark::State& state) {
    Pictures& p = Data();
    for (auto _ : state) {
        // Reads from the background because the sprite has only 34 rows of 34 pixels, while each
        // copy needs 68 rows of 136 bytes.
        for (const RECT& spot : p.spots)
            for (int y = 0; y < 2 * kSprite; ++y)
                std::memcpy(p.screen->Row(spot.top + y) + spot.left, p.background->Row(y), 2 * kSprite * 2);
        benchmark::ClobberMemory();
    }
}

// ---- a composed frame: room, 30 keyed sprites, status bar, three lines of
// text, Present on the headless display ----

void ComposedFrame(benchmark::State& state) {
    gfxtest::Engine e;
    CGraphicsEngine& g = e.engine;
    g.SetFont(plat::Font::CreateDefault());
    // The ball starts out all white, the colour keyed below. The loop fills the middle 26 x 26
    // with noise and leaves a border 4 pixels wide that is not drawn.
    plat::Picture room(640, 442), ball(kSprite, kSprite, plat::Argb(255, 255, 255)), bar(640, 38, 0xFF303040u);
    uint32_t seed = 7;
    for (uint32_t& px : room.pixels) px = 0xFF000000u | Noise(seed);
    for (int y = 4; y < kSprite - 4; ++y)
        for (int x = 4; x < kSprite - 4; ++x) ball.At(x, y) = 0xFF000000u | Noise(seed);
    // The pictures go into the cache directory as files because LoadImage without a directory
    // looks for them through the cache.
    plat::SavePng(e.cache.Path() + "room.png", room);
    plat::SavePng(e.cache.Path() + "ball.png", ball);
    plat::SavePng(e.cache.Path() + "bar.png", bar);
    const int roomId = g.LoadImage("room.png"), ballId = g.LoadImage("ball.png"), barId = g.LoadImage("bar.png");
    g.SetColorKey(ballId, RGB(255, 255, 255));
    if (roomId < 0 || ballId < 0 || barId < 0) {
        state.SkipWithError("pictures did not load");
        return;
    }
    const RECT roomSpot{0, 38, 640, 480}, barSpot{0, 0, 640, 38};
    Pictures& p = Data();
    for (auto _ : state) {
        // The room covers rows 38 to 479 and the bar rows 0 to 37, so each frame repaints the
        // whole back buffer and nothing is left from the one before.
        g.DrawImage(roomId, nullptr, &roomSpot, 0);
        for (const RECT& spot : p.spots) g.DrawImage(ballId, nullptr, &spot, 1);
        g.DrawImage(barId, nullptr, &barSpot, 0);
        g.DrawText("Mopsel", 20, 300);
        g.DrawText("Energy 100", 20, 320);
        g.DrawText("Press the action key to use the lever", 20, 340);
        g.Present();
    }
}

// The function names double as keys: main looks the times up by these exact words, so renaming a
// benchmark means changing its string there too.
BENCHMARK(ComposedFrame);
BENCHMARK(Opaque_Ours);
BENCHMARK(Opaque_Sdl);
BENCHMARK(Opaque_Memcpy);
BENCHMARK(Keyed_Ours);
BENCHMARK(Keyed_Sdl);
BENCHMARK(Keyed_Memcpy);
BENCHMARK(Stretched_Ours);
BENCHMARK(Stretched_Sdl);
BENCHMARK(Stretched_Memcpy);

// Keeps each run's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the median counts, else the single run.
        for (const Run& run : runs) {
            // The bare function name, without suffixes such as the repetition count, so the
            // lookups in main work with any flags.
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times[name] = run.GetAdjustedRealTime();  // nanoseconds
        }
        // The base class prints the usual table; without this call only the ratios would appear.
        ConsoleReporter::ReportRuns(runs);
    }
    // Answers 0 for a benchmark that has no time, for instance one left out by a filter.
    double Time(const std::string& name) const {
        if (auto it = medians.find(name); it != medians.end()) return it->second;
        auto it = times.find(name);
        return it == times.end() ? 0.0 : it->second;
    }
    // Prints nothing unless both times exist. 50 ns over 40 ns prints as 1.25x.
    void Ratio(const char* what, const std::string& a, const std::string& b, const char* aim) const {
        const double ta = Time(a), tb = Time(b);
        if (ta > 0 && tb > 0) std::printf("%-40s %6.2fx   (%s)\n", what, ta / tb, aim);
    }

private:
    std::map<std::string, double> times;
    std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
    // Initialize takes the flags it knows out of argv, so whatever remains is reported as
    // unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (time of the first over time of the second):\n");
    reporter.Ratio("opaque blit / memcpy", "Opaque_Ours", "Opaque_Memcpy", "aim: at most 1.25");
    reporter.Ratio("opaque blit / SDL_BlitSurface", "Opaque_Ours", "Opaque_Sdl", "for reference");
    reporter.Ratio("keyed blit / SDL_BlitSurface", "Keyed_Ours", "Keyed_Sdl", "aim: at most 1.0");
    reporter.Ratio("keyed blit / memcpy", "Keyed_Ours", "Keyed_Memcpy", "for reference");
    reporter.Ratio("stretched keyed blit / SDL_BlitScaled", "Stretched_Ours", "Stretched_Sdl", "for reference");
    reporter.Ratio("stretched keyed blit / memcpy", "Stretched_Ours", "Stretched_Memcpy", "for reference");
    const double frame = reporter.Time("ComposedFrame");
    // Times are in nanoseconds: 500000 prints as 0.500 ms.
    if (frame > 0) std::printf("%-40s %6.3f ms (aim: under 0.5 ms)\n", "composed frame", frame / 1e6);
    benchmark::Shutdown();
    return 0;
}
