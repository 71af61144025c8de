#pragma once

// Damaged copies of a valid file, made deterministically: cuts, single-byte
// flips and hostile values written over fields. A fixed-seed generator keeps
// every run identical, and the sample sizes keep the suite fast.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/LittleEndian.h"

namespace robust {

using Bytes = std::vector<uint8_t>;

// A small linear congruential generator: the same cases on every run.
class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed * 2862933555777941757ull + 3037000493ull) {}
    uint32_t Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
    // 0 .. n-1; n must not be 0.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next()) % n; }

private:
    uint64_t state;
};

struct Mutant {
    std::string what;  // for failure messages
    Bytes bytes;
};

// A field the caller knows lies inside the bytes.
inline uint16_t GetLe16(const Bytes& b, std::size_t at) { return plat::Le16(b.data() + at); }
inline uint32_t GetLe32(const Bytes& b, std::size_t at) { return plat::Le32(b.data() + at); }

inline void PutLe16(Bytes& b, std::size_t at, uint16_t v) {
    if (at + 2 > b.size()) return;
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

inline void PutLe32(Bytes& b, std::size_t at, uint32_t v) {
    if (at + 4 > b.size()) return;
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

inline void PutBe32(Bytes& b, std::size_t at, uint32_t v) {
    if (at + 4 > b.size()) return;
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * (3 - i)));
}

// Every length below the file's when it has at most maxCuts bytes; else the
// first and last 64 lengths and an even spread in between.
inline std::vector<std::size_t> CutLengths(std::size_t size, std::size_t maxCuts) {
    std::vector<std::size_t> out;
    if (size <= maxCuts) {
        for (std::size_t n = 0; n < size; ++n) out.push_back(n);
        return out;
    }
    for (std::size_t n = 0; n < 64; ++n) out.push_back(n);
    const std::size_t middle = maxCuts > 128 ? maxCuts - 128 : 1;
    for (std::size_t i = 1; i <= middle; ++i) out.push_back(64 + (size - 128) * i / (middle + 1));
    for (std::size_t n = size - 64; n < size; ++n) out.push_back(n);
    return out;
}

inline std::vector<Mutant> Cuts(const Bytes& valid, std::size_t maxCuts) {
    std::vector<Mutant> out;
    for (std::size_t n : CutLengths(valid.size(), maxCuts))
        out.push_back({"cut to " + std::to_string(n), Bytes(valid.begin(), valid.begin() + static_cast<long>(n))});
    return out;
}

// count single-byte changes at positions drawn from the generator: an XOR
// with a random non-zero value, or the byte set to 0x00, 0x7F, 0x80 or 0xFF.
// firstPosition keeps a format's magic whole where the test wants to go deeper.
inline std::vector<Mutant> Flips(const Bytes& valid, uint64_t seed, std::size_t count, std::size_t firstPosition = 0) {
    std::vector<Mutant> out;
    if (valid.size() <= firstPosition) return out;
    Rng rng(seed);
    static const uint8_t kValues[] = {0x00, 0x7F, 0x80, 0xFF};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = firstPosition + rng.Below(valid.size() - firstPosition);
        Bytes b = valid;
        const std::size_t kind = rng.Below(5);
        if (kind == 4)
            b[at] ^= static_cast<uint8_t>(1 + rng.Below(255));
        else
            b[at] = kValues[kind];
        out.push_back({"byte " + std::to_string(at) + " = " + std::to_string(b[at]), std::move(b)});
    }
    return out;
}

// Hostile 16- and 32-bit little-endian values written at the given offsets.
inline std::vector<Mutant> HostileFields(const Bytes& valid, const std::vector<std::size_t>& offsets, bool wide) {
    static const uint16_t k16[] = {0xFFFF, 0x8000, 0x7FFF, 0xFFFE, 0x0005, 0x0100};
    static const uint32_t k32[] = {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 0x00010000u, 0x0000FFFFu};
    std::vector<Mutant> out;
    for (std::size_t at : offsets) {
        for (uint16_t v : k16) {
            if (at + 2 > valid.size()) break;
            Bytes b = valid;
            PutLe16(b, at, v);
            out.push_back({"u16 at " + std::to_string(at) + " = " + std::to_string(v), std::move(b)});
        }
        if (!wide) continue;
        for (uint32_t v : k32) {
            if (at + 4 > valid.size()) break;
            Bytes b = valid;
            PutLe32(b, at, v);
            out.push_back({"u32 at " + std::to_string(at) + " = " + std::to_string(v), std::move(b)});
        }
    }
    return out;
}

// Offsets drawn from the generator, sorted, within [0, size).
inline std::vector<std::size_t> SampleOffsets(std::size_t size, uint64_t seed, std::size_t count) {
    std::vector<std::size_t> out;
    if (size == 0) return out;
    if (size <= count) {
        for (std::size_t i = 0; i < size; ++i) out.push_back(i);
        return out;
    }
    Rng rng(seed);
    for (std::size_t i = 0; i < count; ++i) out.push_back(rng.Below(size));
    return out;
}

inline void Append(std::vector<Mutant>& to, std::vector<Mutant> more) {
    for (Mutant& m : more) to.push_back(std::move(m));
}

}  // namespace robust
