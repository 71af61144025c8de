/*
 * Keeps one keyed 64-bit hash for each row of the frame given last and turns the rows whose hash
 * differs into a short list of bands. Update rebuilds the keys and hash slots when the size
 * changes, then picks the rows to look at: all of them, or only the hinted ones when the hint is
 * about the same surface. Look hashes those rows, stores the new hashes and grows the bands from
 * top to bottom. The result is a reference to a member that the next Update clears, so callers
 * must be done with it by then.
 */
#include "platform/FrameDamage.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MOPSEL_HASH_AVX2 1
#endif

namespace plat {

namespace {

// Sixteen pixels, 32 bytes, make a block: four 64-bit lanes, each added up
// as (lane ^ key) low half times high half, plus the lane with its halves
// swapped, the key differing for every lane of every block.
constexpr int kBlockPixels = 16;

// The state moves on by a fixed step before it is mixed, so one seed gives the same series of keys
// each time.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The product alone would lose data: when one half of d ^ key is zero the product is zero whatever
// the other half holds. Adding the swapped d keeps both halves in the sum.
inline uint64_t Lane(uint64_t d, uint64_t key) {
    const uint64_t k = d ^ key;
    return (k & 0xFFFFFFFFull) * (k >> 32) + ((d << 32) | (d >> 32));
}

void BlocksPlain(const uint16_t* row, int blocks, const uint64_t* keys, uint64_t acc[4]) {
    for (int b = 0; b < blocks; ++b) {
        uint64_t d[4];
        // Copied because a row of 16-bit pixels need not be aligned for 64-bit reads.
        std::memcpy(d, row + b * kBlockPixels, sizeof d);
        for (int l = 0; l < 4; ++l) acc[l] += Lane(d[l], keys[b * 4 + l]);
    }
}

#if defined(MOPSEL_HASH_AVX2)
// Must add up exactly what BlocksPlain does. The attribute lets this one function use AVX2, so it
// may run only after the check in PickBlocks.
__attribute__((target("avx2"))) void BlocksAvx2(const uint16_t* row, int blocks, const uint64_t* keys,
                                                uint64_t acc[4]) {
    __m256i sum = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(acc));
    for (int b = 0; b < blocks; ++b) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + b * kBlockPixels));
        const __m256i k = _mm256_xor_si256(d, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(keys + b * 4)));
        // The multiply reads only the low 32 bits of each 64-bit lane, hence the shift that brings
        // the high half down.
        const __m256i product = _mm256_mul_epu32(k, _mm256_srli_epi64(k, 32));
        const __m256i swapped = _mm256_shuffle_epi32(d, _MM_SHUFFLE(2, 3, 0, 1));
        sum = _mm256_add_epi64(sum, _mm256_add_epi64(product, swapped));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(acc), sum);
}
#endif

using Blocks = void (*)(const uint16_t*, int, const uint64_t*, uint64_t*);

Blocks PickBlocks() {
#if defined(MOPSEL_HASH_AVX2)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return BlocksAvx2;
#endif
    return BlocksPlain;
}

}  // namespace

// Rounds up to whole blocks, four keys each, plus one key for the final mixing. For n = 20: 35 /
// 16 = 2 blocks, so 9 keys.
int FrameDamage::RowHashKeys(int n) { return (n + kBlockPixels - 1) / kBlockPixels * 4 + 1; }

uint64_t FrameDamage::RowHash(const uint16_t* row, int n, const uint64_t* keys) {
    static const Blocks blocks = PickBlocks();
    const int whole = n / kBlockPixels;
    uint64_t acc[4] = {0, 0, 0, 0};
    blocks(row, whole, keys, acc);
    // The last pixels, fewer than a block, padded with zeros.
    if (const int rest = n - whole * kBlockPixels; rest > 0) {
        uint16_t tail[kBlockPixels] = {};
        std::memcpy(tail, row + whole * kBlockPixels, static_cast<size_t>(rest) * sizeof(uint16_t));
        // The tail takes the four keys after those of the whole blocks. For n = 20 the first block
        // uses keys 0 to 3, the tail 4 to 7 and the final mixing key 8.
        BlocksPlain(tail, 1, keys + whole * 4, acc);
    }
    // The lanes folded together, each through a multiply, then mixed.
    uint64_t h = keys[RowHashKeys(n) - 1] ^ static_cast<uint64_t>(n);
    for (uint64_t lane : acc) h = (h ^ lane) * 0x9FB21C651E98DF25ull, h ^= h >> 29;
    h = (h ^ (h >> 32)) * 0xD6E8FEB86659FD93ull;
    return h ^ (h >> 32);
}

const std::vector<RowBand>& FrameDamage::Update(const Surface16& frame) { return Update(frame, nullptr); }

const std::vector<RowBand>& FrameDamage::Update(const Surface16& frame, const std::vector<RowBand>& maybe) {
    return Update(frame, &maybe);
}

const std::vector<RowBand>& FrameDamage::Update(const Surface16& frame, const std::vector<RowBand>* maybe) {
    bands.clear();
    const int w = frame.Width(), h = frame.Height();
    if (w != width || h != height) {
        width = w;
        height = h;
        hashes.assign(static_cast<size_t>(h), 0);
        keys.resize(static_cast<size_t>(RowHashKeys(w)));
        uint64_t state = 0x6D6F7073656Cull;
        for (uint64_t& key : keys) key = SplitMix(state);
        known = false;
    }
    // The hashes are of what the screen shows, whichever surface showed it;
    // only the hint is about one surface.
    if (maybe != nullptr && known && frame.Serial() == serial) {
        // Clamping keeps a band that reaches outside the frame from indexing past hashes; one
        // wholly outside becomes an empty range.
        for (const RowBand& band : *maybe) Look(frame, std::max(band.top, 0), std::min(band.bottom, h));
    } else {
        Look(frame, 0, h);
    }
    known = true;
    serial = frame.Serial();
    if (static_cast<int>(bands.size()) > kMaxBands) bands = {RowBand{bands.front().top, bands.back().bottom}};
    return bands;
}

void FrameDamage::Look(const Surface16& frame, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        const uint64_t hash = RowHash(frame.Row(y), width, keys.data());
        // Without the test of known, the zeros put in by a size change, or hashes from before
        // Forget, would count as rows on the screen.
        if (known && hashes[static_cast<size_t>(y)] == hash) continue;
        hashes[static_cast<size_t>(y)] = hash;
        // bottom is exclusive, so the difference is the number of rows between. After a band
        // ending at bottom 11, row 18 (gap 7) joins it and takes the rows between along; row 19
        // (gap 8) starts a new band.
        if (!bands.empty() && y - bands.back().bottom < kJoinGap) {
            bands.back().bottom = y + 1;
        } else {
            bands.push_back(RowBand{y, y + 1});
        }
    }
}

}  // namespace plat
