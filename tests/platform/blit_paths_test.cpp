// The blit's fast paths (vector keying with its overlapping last step, the
// column map, repeated rows, whole-row copies) against a plain
// pixel-by-pixel blit, on pictures and placements chosen for their edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Blit.h"
#include "platform/Picture.h"
#include "platform/Surface16.h"
#include "support/TestNames.h"

namespace {

using plat::Surface16;

// Noise never returns this value, so key pixels stand only where a picture's keyAt puts them.
constexpr uint16_t kKey = 0xF81F;

// Every destination pixel by itself: nearest source pixel
// floor(offset * source size / destination size), keyed pixels skipped.
void PlainBlt(Surface16& dst, const RECT& d, const Surface16& src, const RECT& s, const uint16_t* key) {
    // 64-bit sizes carry over into the products below, so offset times size cannot overflow an
    // int.
    const int64_t sw = s.right - s.left, sh = s.bottom - s.top, dw = d.right - d.left, dh = d.bottom - d.top;
    // Clipping happens only in the loop bounds. The offsets are still taken from the unclipped
    // d.left and d.top, so a cut picture keeps its scale and position.
    for (int y = std::max(d.top, 0); y < std::min(d.bottom, dst.Height()); ++y)
        for (int x = std::max(d.left, 0); x < std::min(d.right, dst.Width()); ++x) {
            // Integer division rounds down: at double size, offset 5 of a 34 wide source gives 5 *
            // 34 / 68 = 2.
            const int sx = s.left + static_cast<int>((x - d.left) * sw / dw);
            const int sy = s.top + static_cast<int>((y - d.top) * sh / dh);
            const uint16_t v = src.Pixel(sx, sy);
            if (!key || v != *key) dst.SetPixel(x, y, v);
        }
}

// A linear congruential generator, so the same seed gives the same pixels on each run. The shift
// drops the low bits, which repeat soonest in such a generator. A value equal to the key is
// replaced, or it would make an unplanned hole.
uint16_t Noise(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    uint16_t v = static_cast<uint16_t>(state >> 13);
    return v == kKey ? 0x1234 : v;
}

struct Source {
    const char* name;
    int width, height;
    std::function<bool(int x, int y)> keyAt;  // where the picture is key
};

// The seed is fixed, so drawing the same source again gives the same picture.
std::unique_ptr<Surface16> Draw(const Source& s) {
    auto surface = Surface16::Create(s.width, s.height);
    uint32_t state = 99;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) surface->SetPixel(x, y, s.keyAt(x, y) ? kKey : Noise(state));
    return surface;
}

// Test cases refer to these by index. The first entry has to stay the 34 x 34 sprite, because
// FollowWritesToThePicture draws Sources()[0] and writes to fixed places in it.
const std::vector<Source>& Sources() {
    static const std::vector<Source> sources = {
        {"round sprite", 34, 34,
         [](int x, int y) {
             // Coordinates are doubled so that the centre, 16.5, stays a whole number. The corner
             // gives 33 * 33 + 33 * 33 = 2178, more than 34 * 34 = 1156, and is key.
             const int dx = 2 * x - 33, dy = 2 * y - 33;
             return dx * dx + dy * dy > 34 * 34;
         }},
        // Opaque pixels touching both row ends, key in between, and rows
        // that begin or end with key.
        {"runs at row ends", 37, 6, [](int x, int y) { return (y % 2 == 0) ? (x > 3 && x < 30) : (x < 5 || x > 33); }},
        // Row y has runs of every length from 1 to 70 pixels.
        {"runs of every length", 75, 70, [](int x, int y) { return x % (y + 2) == y + 1; }},
        // Exactly one and two vector steps.
        {"eight wide", 8, 3, [](int x, int y) { return x == y || x == 7 - y; }},
        {"sixteen wide", 16, 3, [](int x, int y) { return x % 5 == y; }},
        {"thirty-two wide", 32, 3, [](int x, int y) { return x < y || x > 30 - y; }},
        {"dithered", 23, 9, [](int x, int y) { return (x + y) % 2 == 0; }},
        {"no key colour", 29, 53, [](int, int) { return false; }},
        {"all key", 17, 5, [](int, int) { return true; }},
        {"one opaque pixel", 1, 1, [](int, int) { return false; }},
        {"one key pixel", 1, 1, [](int, int) { return true; }},
        {"one column", 1, 9, [](int, int y) { return y % 3 == 1; }},
        // As wide as the target: whole rows at the left edge.
        {"as wide as the target", 90, 7, [](int x, int y) { return (7 * x + y) % 11 == 0; }},
    };
    return sources;
}

struct Placement {
    const char* name;
    // From the source's size: the source rectangle and the destination one.
    std::function<RECT(int w, int h)> src;
    // May reach outside the 90 x 80 target, also to negative coordinates, but must never be empty,
    // since PlainBlt divides by its size.
    std::function<RECT(int w, int h)> dst;
};

// Rectangles are computed from each source's size, so one placement serves them all. The odd ratio
// turns 34 x 34 into 57 x 60. When shrinking, a width of 1 would give 17 / 29 = 0, which the max
// raises to 1.
const std::vector<Placement>& Placements() {
    static const std::vector<Placement> placements = {
        {"1:1", [](int w, int h) { return RECT{0, 0, w, h}; }, [](int w, int h) { return RECT{5, 3, 5 + w, 3 + h}; }},
        {"clipped left and top", [](int w, int h) { return RECT{0, 0, w, h}; },
         [](int w, int h) { return RECT{-w / 2, -h / 2, w - w / 2, h - h / 2}; }},
        {"clipped right and bottom", [](int w, int h) { return RECT{0, 0, w, h}; },
         [](int w, int h) { return RECT{90 - w / 2, 80 - h / 2, 90 - w / 2 + w, 80 - h / 2 + h}; }},
        {"part from mid-row", [](int w, int h) { return RECT{w / 3, h / 4, w, h}; },
         [](int w, int h) { return RECT{7, 7, 7 + w - w / 3, 7 + h - h / 4}; }},
        {"at the left edge", [](int w, int h) { return RECT{0, 0, w, h}; },
         [](int w, int h) { return RECT{0, 2, w, 2 + h}; }},
        {"enlarged 2x", [](int w, int h) { return RECT{0, 0, w, h}; },
         [](int w, int h) { return RECT{1, 1, 1 + 2 * w, 1 + 2 * h}; }},
        {"enlarged 3x and clipped", [](int w, int h) { return RECT{0, 0, w, h}; },
         [](int w, int h) { return RECT{-w, -h, 2 * w, 2 * h}; }},
        {"enlarged by an odd ratio", [](int w, int h) { return RECT{0, 0, w, h}; },
         [](int w, int h) { return RECT{3, 2, 3 + (5 * w + 2) / 3, 2 + (7 * h + 3) / 4}; }},
        {"shrunk like the hero's cells", [](int w, int h) { return RECT{0, 0, w, h}; },
         [](int w, int h) { return RECT{4, 4, 4 + std::max(1, w * 17 / 29), 4 + std::max(1, h * 30 / 53)}; }},
    };
    return placements;
}

// Holds indices into the two lists, which keeps the parameter cheap to copy and easy to print.
struct PathCase {
    size_t source, placement;
    bool keyed;
};

// GoogleTest finds this by the argument's type and prints the names in place of raw bytes when a
// case fails.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << Sources()[c.source].name << ", " << Placements()[c.placement].name << (c.keyed ? ", keyed" : "");
}

// Every source meets every placement, with and without the key: 13 x 9 x 2 = 234 cases.
std::vector<PathCase> AllCases() {
    std::vector<PathCase> cases;
    for (size_t s = 0; s < Sources().size(); ++s)
        for (size_t p = 0; p < Placements().size(); ++p)
            for (bool keyed : {false, true}) cases.push_back({s, p, keyed});
    return cases;
}

class BlitPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(BlitPaths, DrawWhatThePlainBlitDraws) {
    const PathCase& c = GetParam();
    auto src = Draw(Sources()[c.source]);
    const RECT s = Placements()[c.placement].src(src->Width(), src->Height());
    const RECT d = Placements()[c.placement].dst(src->Width(), src->Height());
    auto fast = Surface16::Create(90, 80);
    auto plain = Surface16::Create(90, 80);
    // Both targets start with the same noise. A pixel written outside the rectangle, or over a
    // spot that the key should leave alone, therefore shows up as a difference.
    uint32_t state = 5;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 90; ++x) fast->SetPixel(x, y, Noise(state));
    plain->CopyFrom(*fast);
    const uint16_t key = kKey;
    plat::Blt(*fast, &d, *src, &s, c.keyed ? &key : nullptr);
    PlainBlt(*plain, d, *src, s, c.keyed ? &key : nullptr);
    // Compares the whole target and not just the destination rectangle, so stray writes beside it
    // are caught.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 90; ++x) ASSERT_EQ(fast->Pixel(x, y), plain->Pixel(x, y)) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Table, BlitPaths, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<PathCase>& info) {
                             std::ostringstream text;
                             PrintTo(info.param, &text);
                             return harness::CaseName(text.str());
                         });

// A keyed picture is drawn into after it was blitted: the next keyed blit
// follows the new pixels, however they were written, also outside the
// opaque part found before.
// Each way of the keyed row copy the machine has (the blit itself takes only
// the fastest), on rows of every width up to three vector steps of the
// widest, with key at the ends, in runs and alone, and between rows of
// other pixels it must not touch.
TEST(KeyedRows, EveryWayCopiesWhatIsNotKeyAndNothingElse) {
    struct Way {
        plat::KeyedWay way;
        const char* name;
    };
    const Way ways[] = {{plat::KeyedWay::Avx512, "AVX-512"},
                        {plat::KeyedWay::Avx2, "AVX2"},
                        {plat::KeyedWay::Sse2, "SSE2"},
                        {plat::KeyedWay::Plain, "plain"}};
    constexpr int kPitch = 112, kRows = 5;
    int tried = 0;
    for (const Way& w : ways) {
        if (!plat::MachineHas(w.way)) continue;
        ++tried;
        for (int n = 1; n <= 100; ++n) {
            uint32_t state = static_cast<uint32_t>(n);
            std::vector<uint16_t> in(kPitch * kRows), out(kPitch * (kRows + 1)), expected;
            for (int y = 0; y < kRows; ++y)
                for (int x = 0; x < kPitch; ++x)
                    in[y * kPitch + x] = (x == 0 || x == n - 1 || (x + y) % 7 < y || x % 13 == 5) ? kKey : Noise(state);
            for (uint16_t& v : out) v = Noise(state);
            expected = out;
            for (int y = 0; y < kRows; ++y)
                for (int x = 0; x < n; ++x)
                    if (in[y * kPitch + x] != kKey) expected[(y + 1) * kPitch + 3 + x] = in[y * kPitch + x];
            plat::KeyedRowsBy(w.way, out.data() + kPitch + 3, kPitch, in.data(), kPitch, n, kRows, kKey);
            ASSERT_EQ(out, expected) << w.name << ", " << n << " pixels a row";
        }
    }
    EXPECT_GE(tried, 1);
}

// A keyed picture is drawn into after it was blitted: the next keyed blit
// follows the new pixels, however they were written, also outside the
// opaque part found before.
TEST(OpaqueBounds, FollowWritesToThePicture) {
    // One entry for each way of changing a surface. Each writes opaque pixels into a corner or
    // edge of the round sprite that was key before, so bounds remembered from the first blit would
    // cut them off.
    const std::vector<std::pair<const char*, std::function<void(Surface16&)>>> writes = {
        {"SetPixel", [](Surface16& p) {
             p.SetPixel(0, 0, 0x0123);  // a key corner turns opaque
             p.SetPixel(17, 17, kKey);
         }},
        {"Row", [](Surface16& p) { std::fill(p.Row(33), p.Row(33) + 34, 0x0456); }},
        {"Fill", [](Surface16& p) {
             const RECT r{0, 30, 10, 34};
             p.Fill(&r, 0x4321);
         }},
        {"Blt into it", [](Surface16& p) {
             auto patch = Surface16::Create(6, 6);
             patch->Fill(nullptr, 0x0999);
             const RECT r{28, 0, 34, 6};
             plat::Blt(p, &r, *patch, nullptr);
         }},
        {"DrawPicture", [](Surface16& p) {
             // The 4 x 4 picture at (30, 30) ends at 34 and just fills the bottom right corner.
             plat::Picture picture(4, 4, plat::Argb(10, 20, 30));
             p.DrawPicture(picture, RECT{0, 0, 4, 4}, 30, 30);
         }},
        {"CopyFrom", [](Surface16& p) {
             auto other = Surface16::Create(34, 34);
             other->Fill(nullptr, 0x0777);
             p.CopyFrom(*other);
         }},
    };
    for (const auto& [how, write] : writes) {
        SCOPED_TRACE(how);
        auto picture = Draw(Sources()[0]);
        auto fast = Surface16::Create(40, 40);
        auto plain = Surface16::Create(40, 40);
        const uint16_t key = kKey;
        const RECT d{2, 2, 36, 36};
        // This first blit makes the surface work out its opaque part. Without it the write would
        // have no earlier result to outdate.
        plat::Blt(*fast, &d, *picture, nullptr, &key);
        write(*picture);
        // Wipes out the first blit, so that both targets start equal again and old pixels cannot
        // hide a missing one.
        fast->Fill(nullptr, 0x0F0F);
        plain->Fill(nullptr, 0x0F0F);
        plat::Blt(*fast, &d, *picture, nullptr, &key);
        // PlainBlt needs a real rectangle, so the whole picture is given as its bounds where Blt
        // takes null.
        PlainBlt(*plain, d, *picture, picture->Bounds(), &key);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) ASSERT_EQ(fast->Pixel(x, y), plain->Pixel(x, y)) << x << "," << y;
    }
}

// RECT has no comparison of its own; an array of its sides can be compared and is printed on
// failure.
std::array<int, 4> Sides(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

TEST(OpaqueBounds, FollowTheKey) {
    // Key 1 at the ends, key 2 in the middle.
    auto picture = Surface16::Create(5, 3);
    picture->Fill(nullptr, 1);
    picture->SetPixel(2, 1, 2);
    // With key 1 only pixel (2, 1) is opaque. Right and bottom are exclusive, hence 3 and 2.
    EXPECT_EQ(Sides(picture->OpaqueBounds(1)), (std::array<int, 4>{2, 1, 3, 2}));
    // The same unchanged picture under the other key: all but the middle pixel is opaque, so the
    // bounds are the full 5 x 3. A result kept for key 1 must not be used here.
    EXPECT_EQ(Sides(picture->OpaqueBounds(2)), (std::array<int, 4>{0, 0, 5, 3}));
    picture->Fill(nullptr, 2);
    // A picture that is all key has empty bounds at the origin.
    EXPECT_EQ(Sides(picture->OpaqueBounds(2)), (std::array<int, 4>{0, 0, 0, 0}));
    auto dst = Surface16::Create(5, 3);
    dst->Fill(nullptr, 9);
    const uint16_t two = 2;
    EXPECT_TRUE(plat::Blt(*dst, nullptr, *picture, nullptr, &two));  // all key: nothing to copy, but nothing wrong
    // The middle row keeps its 9s, so the successful blit wrote nothing there.
    for (int x = 0; x < 5; ++x) EXPECT_EQ(dst->Pixel(x, 1), 9);
}

}  // namespace
