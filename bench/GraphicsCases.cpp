/*
 * Prepares pictures, SDL surfaces and a headless engine once, then hands out named closures that
 * time drawing work on them, plus the ratios that pair those closures by name. The constructor
 * must succeed before a closure is run; the closures hold a raw pointer to the shared data, so
 * they must not outlive the object that made them. Nearly all of them draw into one 640 x 480
 * screen, which the SDL screen surface wraps without a copy. The output check runs paired closures
 * from the same starting screen and compares the results pixel by pixel.
 */
#include "bench/GraphicsCases.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "bench/HeadlessEngine.h"
#include "graphics/GraphicsEngine.h"
#include "platform/Blit.h"
#include "platform/PictureEncode.h"
#include "platform/Surface16.h"

namespace bench {

namespace {

constexpr uint16_t kKey = 0xF81F;  // magenta
constexpr int kSprites = 30;
constexpr int kSprite = 34;
constexpr int kFrameWidth = 640, kFrameHeight = 480;

// Keeps the compiler from merging or dropping the repeated work.
inline void Barrier() { asm volatile("" : : : "memory"); }

// One step of a linear congruential generator modulo 2^32, advancing the caller's state. The low
// eight bits are dropped because they repeat after short periods. The 24 bits left fit below the
// alpha byte of an ARGB pixel, and a cast to uint16_t keeps the lower 16 of them.
uint32_t Noise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// The SDL surface points at the pixels of s instead of copying them, so s must outlive it and
// drawing through either shows in both. SDL wants the pitch in bytes while Surface16 counts it in
// pixels, hence the factor 2. Null when SDL fails.
SDL_Surface* Wrap(plat::Surface16& s) {
    return SDL_CreateRGBSurfaceWithFormatFrom(s.Row(0), s.Width(), s.Height(), 16, s.Pitch() * 2,
                                              SDL_PIXELFORMAT_RGB565);
}

// Keeps the top left corner and takes the size from kSprite, not from r: a spot at (8, 50) becomes
// 8..76 by 50..118.
RECT Doubled(const RECT& r) { return RECT{r.left, r.top, r.left + 2 * kSprite, r.top + 2 * kSprite}; }

// 640 x 442, the size of the background, so the blit into it does not scale. It spans whole rows,
// which lets the memcpy case do it in one copy.
const RECT kRoomSpot{0, 38, 640, 480};
// An odd-sized part of the room, so the row-by-row path is measured.
const RECT kPartSource{17, 9, 318, 212};
// Must stay the size of kPartSource, 301 x 203, or the blit would stretch and no longer match the
// row copies.
const RECT kPartSpot{100, 120, 401, 323};

}  // namespace

struct GraphicsCases::Data {
    std::unique_ptr<plat::Surface16> screen, canvas, background, sprite;
    SDL_Surface* sdlScreen = nullptr;
    SDL_Surface* sdlKeyed = nullptr;  // colour key, RLE
    SDL_Surface* sdlPlain = nullptr;  // no key, no blending
    RECT spots[kSprites];
    RECT partSource = kPartSource, partSpot = kPartSpot;
    std::vector<uint16_t> frameFrom, frameTo;

    // Its temporary directory holds the PNG files of the composed frame until Data is destroyed.
    HeadlessEngine engine;
    int roomId = -1, ballId = -1, barId = -1;
    // Frames drawn by the moving case, kept here so that movement goes on from one run to the
    // next.
    unsigned moves = 0;

    // The body runs before the members are destroyed, so the SDL surfaces go while the pixels they
    // point at still exist. SDL_FreeSurface accepts null, which covers a setup that stopped early.
    ~Data() {
        SDL_FreeSurface(sdlScreen);
        SDL_FreeSurface(sdlKeyed);
        SDL_FreeSurface(sdlPlain);
    }
};

// Each failure leaves its reason in error, which makes Ok() false. The first two also return at
// once, since the later steps use what could not be made.
GraphicsCases::GraphicsCases() : data(std::make_unique<Data>()) {
    Data& d = *data;
    d.screen = plat::Surface16::Create(kFrameWidth, kFrameHeight);
    d.canvas = plat::Surface16::Create(kFrameWidth, kFrameHeight);
    d.background = plat::Surface16::Create(640, 442);
    d.sprite = plat::Surface16::Create(kSprite, kSprite);
    if (!d.screen || !d.canvas || !d.background || !d.sprite) {
        error = "no memory for the pictures";
        return;
    }
    // A fixed seed gives the same pictures in every run, so timings and pixel comparisons can be
    // repeated.
    uint32_t state = 12345;
    for (int y = 0; y < d.canvas->Height(); ++y)
        for (int x = 0; x < d.canvas->Width(); ++x) d.canvas->SetPixel(x, y, static_cast<uint16_t>(Noise(state)));
    for (int y = 0; y < d.background->Height(); ++y)
        for (int x = 0; x < d.background->Width(); ++x)
            d.background->SetPixel(x, y, static_cast<uint16_t>(Noise(state)));
    // A round sprite: the corners are key, about a fifth of it.
    for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) {
            // Distances from the centre in half pixels, because the centre of an even-sized sprite
            // lies between two pixels: x = 16 gives -1 and x = 17 gives 1. The corner has 33 * 33
            // + 33 * 33 = 2178, above 34 * 34 = 1156, and becomes key.
            const int dx = 2 * x - kSprite + 1, dy = 2 * y - kSprite + 1;
            const bool inside = dx * dx + dy * dy <= kSprite * kSprite;
            uint16_t v = static_cast<uint16_t>(Noise(state));
            // Noise that happens to hit the key would punch a hole in the disc, so its lowest bit
            // is flipped, giving 0xF81E.
            if (v == kKey) v ^= 1;
            d.sprite->SetPixel(x, y, inside ? v : kKey);
        }
    // Three rows of ten. The last spot starts at (566, 310), so even doubled to 68 pixels it ends
    // at (634, 378), inside the screen. Doubled neighbours overlap by 6 pixels, as the step is 62,
    // so the order of drawing affects the result.
    for (int i = 0; i < kSprites; ++i) {
        const int x = 8 + (i % 10) * 62, y = 50 + (i / 10) * 130;
        d.spots[i] = RECT{x, y, x + kSprite, y + kSprite};
    }
    d.screen->CopyFrom(*d.canvas);
    d.sdlScreen = Wrap(*d.screen);
    // Both surfaces share the sprite's pixels; they differ in the key and RLE settings made below.
    d.sdlKeyed = Wrap(*d.sprite);
    d.sdlPlain = Wrap(*d.sprite);
    if (!d.sdlScreen || !d.sdlKeyed || !d.sdlPlain) {
        error = std::string("SDL surfaces: ") + SDL_GetError();
        return;
    }
    SDL_SetSurfaceBlendMode(d.sdlKeyed, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceBlendMode(d.sdlPlain, SDL_BLENDMODE_NONE);
    // The key is a raw pixel value in the surface's own format, the same RGB565 number our keyed
    // blit is given, so both skip the same pixels.
    SDL_SetColorKey(d.sdlKeyed, SDL_TRUE, kKey);
    SDL_SetSurfaceRLE(d.sdlKeyed, 1);

    // Filling both buffers here also touches their memory, so the timed copy does not pay for
    // first use of the pages.
    d.frameFrom.assign(static_cast<size_t>(kFrameWidth) * kFrameHeight, 0x1234);
    d.frameTo.assign(d.frameFrom.size(), 0);

    // The composed frame: a room, 30 keyed sprites, the status bar and three
    // lines of text, presented on the headless display. As in the game, the
    // engine redraws only the room's rows that sprites or text covered, and
    // presents only the rows that changed; "composed frame, moving" shows a
    // frame in which things moved.
    CGraphicsEngine& g = d.engine.engine;
    // Replaces the fixed font that HeadlessEngine sets up.
    g.SetFont(plat::Font::CreateDefault());
    plat::Picture room(640, 442), ball(kSprite, kSprite, plat::Argb(255, 255, 255)), bar(640, 38, 0xFF303040u);
    uint32_t seed = 7;
    for (uint32_t& px : room.pixels) px = 0xFF000000u | Noise(seed);
    // The noise leaves a border of four pixels in white, the colour set as the ball's key below.
    for (int y = 4; y < kSprite - 4; ++y)
        for (int x = 4; x < kSprite - 4; ++x) ball.At(x, y) = 0xFF000000u | Noise(seed);
    // The path ends in '/', and it is the directory the engine was given as its cache, so the bare
    // file names below refer to the same files.
    const std::string& dir = d.engine.cache.Path();
    plat::SavePng(dir + "room.png", room);
    plat::SavePng(dir + "ball.png", ball);
    plat::SavePng(dir + "bar.png", bar);
    d.roomId = g.LoadImage("room.png");
    d.ballId = g.LoadImage("ball.png");
    d.barId = g.LoadImage("bar.png");
    if (d.roomId < 0 || d.ballId < 0 || d.barId < 0 || !g.SetColorKey(d.ballId, RGB(255, 255, 255)))
        error = "the composed frame's pictures did not load";
}

// Defined here because unique_ptr needs the complete Data to delete it, and the header just
// declares that type.
GraphicsCases::~GraphicsCases() = default;

// The names are the link to Goals() and CheckSameOutput(), which look cases up by exact text, so a
// renamed case must be renamed there too. Each closure repeats its work reps times and captures
// the Data pointer by value.
std::vector<Case> GraphicsCases::Cases() {
    Data* d = data.get();
    std::vector<Case> cases;
    cases.push_back({"opaque rows, ours", [d](int reps) {
                         for (int i = 0; i < reps; ++i) {
                             plat::Blt(*d->screen, &kRoomSpot, *d->background, nullptr);
                             Barrier();
                         }
                     }});
    // The anchors' sizes are read at run time, as the blit's are: a size
    // known to the compiler gets an inline copy instead of the library's.
    cases.push_back({"opaque rows, memcpy", [d](int reps) {
                         // One copy of 2 * 640 * 442 = 565760 bytes covers all the rows. This
                         // relies on both surfaces having a pitch equal to their width.
                         const size_t bytes = sizeof(uint16_t) * d->background->Width() * d->background->Height();
                         for (int i = 0; i < reps; ++i) {
                             std::memcpy(d->screen->Row(kRoomSpot.top), d->background->Row(0), bytes);
                             Barrier();
                         }
                     }});
    cases.push_back({"opaque part, ours", [d](int reps) {
                         for (int i = 0; i < reps; ++i) {
                             plat::Blt(*d->screen, &d->partSpot, *d->background, &d->partSource);
                             Barrier();
                         }
                     }});
    cases.push_back({"opaque part, memcpy", [d](int reps) {
                         const RECT& from = d->partSource;
                         const size_t bytes = sizeof(uint16_t) * (from.right - from.left);
                         for (int i = 0; i < reps; ++i) {
                             // Row() yields a uint16_t pointer, so the column offset and the pitch
                             // steps below count pixels, while bytes is 2 * 301 = 602 for each
                             // row.
                             uint16_t* out = d->screen->Row(d->partSpot.top) + d->partSpot.left;
                             const uint16_t* in = d->background->Row(from.top) + from.left;
                             for (int y = 0; y < from.bottom - from.top; ++y)
                                 std::memcpy(out + y * d->screen->Pitch(), in + y * d->background->Pitch(), bytes);
                             Barrier();
                         }
                     }});
    cases.push_back({"keyed, ours", [d](int reps) {
                         const uint16_t key = kKey;
                         for (int i = 0; i < reps; ++i) {
                             for (const RECT& spot : d->spots) plat::Blt(*d->screen, &spot, *d->sprite, nullptr, &key);
                             Barrier();
                         }
                     }});
    cases.push_back({"keyed, SDL RLE", [d](int reps) {
                         for (int i = 0; i < reps; ++i) {
                             for (const RECT& spot : d->spots) {
                                 // Made anew for each blit, because SDL writes the clipped
                                 // rectangle back into it.
                                 SDL_Rect to{spot.left, spot.top, kSprite, kSprite};
                                 SDL_BlitSurface(d->sdlKeyed, nullptr, d->sdlScreen, &to);
                             }
                             Barrier();
                         }
                     }});
    cases.push_back({"stretched, ours", [d](int reps) {
                         for (int i = 0; i < reps; ++i) {
                             for (const RECT& spot : d->spots) {
                                 const RECT to = Doubled(spot);
                                 plat::Blt(*d->screen, &to, *d->sprite, nullptr);
                             }
                             Barrier();
                         }
                     }});
    cases.push_back({"stretched, SDL", [d](int reps) {
                         for (int i = 0; i < reps; ++i) {
                             for (const RECT& spot : d->spots) {
                                 SDL_Rect to{spot.left, spot.top, 2 * kSprite, 2 * kSprite};
                                 // Uses the surface without a key, so the magenta corners are
                                 // copied too, as in our unkeyed stretch.
                                 SDL_BlitScaled(d->sdlPlain, nullptr, d->sdlScreen, &to);
                             }
                             Barrier();
                         }
                     }});
    // Has no SDL twin that draws the same pixels: Goals() sets it beside the unkeyed stretch for
    // reference, and CheckSameOutput() leaves it out.
    cases.push_back({"stretched keyed, ours", [d](int reps) {
                         const uint16_t key = kKey;
                         for (int i = 0; i < reps; ++i) {
                             for (const RECT& spot : d->spots) {
                                 const RECT to = Doubled(spot);
                                 plat::Blt(*d->screen, &to, *d->sprite, nullptr, &key);
                             }
                             Barrier();
                         }
                     }});
    cases.push_back({"composed frame", [d](int reps) {
                         CGraphicsEngine& g = d->engine.engine;
                         const RECT roomSpot{0, 38, 640, 480}, barSpot{0, 0, 640, 38};
                         for (int i = 0; i < reps; ++i) {
                             // The room goes first because it covers the area where the balls and
                             // the text are drawn afterwards.
                             g.DrawImage(d->roomId, nullptr, &roomSpot, 0);
                             for (const RECT& spot : d->spots) g.DrawImage(d->ballId, nullptr, &spot, 1);
                             g.DrawImage(d->barId, nullptr, &barSpot, 0);
                             g.DrawText("Mopsel", 20, 300);
                             g.DrawText("Energy 100", 20, 320);
                             g.DrawText("Press the action key to use the lever", 20, 340);
                             g.Present();
                             Barrier();
                         }
                     }});
    // The same with every sprite a pixel further each frame and the text
    // changing: what a frame costs where things move.
    cases.push_back({"composed frame, moving", [d](int reps) {
                         CGraphicsEngine& g = d->engine.engine;
                         const RECT roomSpot{0, 38, 640, 480}, barSpot{0, 0, 640, 38};
                         for (int i = 0; i < reps; ++i) {
                             // Runs through 0..19 and starts over. The counter lives in Data,
                             // since one local to the closure would begin at 0 in every call, and
                             // samples of a single repetition would all draw the same frame. At
                             // the largest shift the last ball ends at (619, 363), still on the
                             // screen.
                             const int shift = static_cast<int>(d->moves++ % 20);
                             g.DrawImage(d->roomId, nullptr, &roomSpot, 0);
                             for (const RECT& spot : d->spots) {
                                 const RECT moved{spot.left + shift, spot.top + shift, spot.right + shift,
                                                  spot.bottom + shift};
                                 g.DrawImage(d->ballId, nullptr, &moved, 1);
                             }
                             g.DrawImage(d->barId, nullptr, &barSpot, 0);
                             g.DrawText("Mopsel", 20, 300);
                             // The text changes with every frame, also across the wrap, as 19 is
                             // odd and the 0 after it is even.
                             g.DrawText(shift % 2 ? "Energy 100" : "Energy 99", 20, 320);
                             g.DrawText("Press the action key to use the lever", 20, 340);
                             g.Present();
                             Barrier();
                         }
                     }});
    cases.push_back({"frame memcpy", [d](int reps) {
                         for (int i = 0; i < reps; ++i) {
                             std::memcpy(d->frameTo.data(), d->frameFrom.data(), sizeof(uint16_t) * d->frameTo.size());
                             Barrier();
                         }
                     }});
    return cases;
}

// A goal is the highest ratio wanted: 1.05 lets our blit take 5% longer than memcpy, 0.8 asks for
// at most four fifths of SDL's time. RunRounds leaves out a ratio whose case name it does not
// know, so a misspelt name here makes the line vanish without an error.
std::vector<Ratio> GraphicsCases::Goals() {
    return {
        {"opaque blit, whole rows / memcpy", "opaque rows, ours", "opaque rows, memcpy", 1.05},
        {"opaque blit, part / memcpy of its rows", "opaque part, ours", "opaque part, memcpy", 1.05},
        {"keyed blit / SDL RLE blit", "keyed, ours", "keyed, SDL RLE", 0.8},
        {"stretched blit / SDL nearest stretch", "stretched, ours", "stretched, SDL", 0.8},
        {"stretched keyed blit / SDL nearest stretch", "stretched keyed, ours", "stretched, SDL", 0},
        {"composed frame / frame memcpy", "composed frame", "frame memcpy", 2.5},
        {"composed frame, moving / frame memcpy", "composed frame, moving", "frame memcpy", 0},
    };
}

// Draws into the shared screen, so it must not run while a case is being timed. When the setup
// failed it returns that error, as the pictures may not exist.
std::string GraphicsCases::CheckSameOutput() {
    if (!Ok()) return error;
    const std::vector<Case> cases = Cases();
    auto find = [&](const std::string& name) -> const Case* {
        for (const Case& c : cases)
            if (c.name == name) return &c;
        return nullptr;
    };
    std::string problems;
    // Just the pairs meant to produce identical pixels; the composed frames have no such
    // counterpart.
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"opaque rows, ours", "opaque rows, memcpy"},
        {"opaque part, ours", "opaque part, memcpy"},
        {"keyed, ours", "keyed, SDL RLE"},
        {"stretched, ours", "stretched, SDL"},
    };
    std::vector<uint16_t> ours(static_cast<size_t>(kFrameWidth) * kFrameHeight);
    for (const auto& [a, b] : pairs) {
        const Case* ca = find(a);
        const Case* cb = find(b);
        if (!ca || !cb) {
            problems += "no case " + a + " or " + b + "\n";
            continue;
        }
        // Both sides start from the same noise, so a pixel that one side fails to write, or writes
        // outside its area, shows as a difference instead of being hidden by the previous drawing.
        data->screen->CopyFrom(*data->canvas);
        ca->run(1);
        std::memcpy(ours.data(), data->screen->Row(0), ours.size() * sizeof(uint16_t));
        data->screen->CopyFrom(*data->canvas);
        cb->run(1);
        const uint16_t* theirs = data->screen->Row(0);
        size_t differing = 0, first = 0;
        // The count is raised only for differing pixels, and its old value is 0 just once, so
        // first keeps the earliest index. Index 76900 is reported as (100, 120), since 120 * 640 +
        // 100 = 76900.
        for (size_t i = 0; i < ours.size(); ++i)
            if (ours[i] != theirs[i] && differing++ == 0) first = i;
        if (differing > 0)
            problems += a + " and " + b + " differ in " + std::to_string(differing) + " pixels, first at (" +
                        std::to_string(first % kFrameWidth) + ", " + std::to_string(first / kFrameWidth) + ")\n";
    }
    // SDL encodes the surface at its first blit, so the flag can be tested only after the keyed
    // pair has run. Without the encoding, the anchor would time SDL's ordinary keyed blit.
    if ((data->sdlKeyed->flags & SDL_RLEACCEL) == 0) problems += "SDL did not RLE-encode the keyed sprite\n";
    // Puts the screen back to the state the constructor left it in.
    data->screen->CopyFrom(*data->canvas);
    return problems;
}

}  // namespace bench
