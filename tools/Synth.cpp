/*
 * Builds sound buffers from waveforms and seeded noise, reshapes and combines them, and converts
 * the result to 16-bit integers. Durations become sample counts through SampleCount, so
 * generators, fades and mix offsets round alike. Sweep and Noise fade their own edges, while
 * AmbientLoop leaves them alone because a fade would be heard at the loop point. Mixing and
 * scaling don't limit the level; sums may pass 1.0 until ToPcm clips them, so convert last.
 */
#include "tools/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double WaveAt(Wave wave, double phase) {  // phase in cycles
    // Subtracting the floor wraps negative phases too: -0.25 becomes 0.75.
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Square:
            return p < 0.5 ? 0.8 : -0.8;
        case Wave::Triangle:
            // Rises from -1 at p = 0 to 1 at p = 0.5, then falls back; both halves give 1 at the
            // middle, so there is no step.
            return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
        case Wave::Saw:
            return 2.0 * p - 1.0;
    }
    return 0.0;
}

// Small linear congruential generator; the sounds must not change between runs.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    double Next() {  // -1..1
        // Relies on unsigned arithmetic wrapping at 32 bits.
        state_ = state_ * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones in such a generator. The remaining 24 bits
        // divided by 2^23 give 0 to just under 2, hence -1 to just under 1.
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    uint32_t state_;
};

}  // namespace

// Rounds to the nearest sample, so 0.004 s is 88; negative durations give 0.
int SampleCount(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kRate))); }

Samples Silence(double seconds) { return Samples(static_cast<size_t>(SampleCount(seconds)), 0.0f); }

Samples Tone(double frequency, double seconds, double amplitude, Wave wave) {
    return Sweep(frequency, frequency, seconds, amplitude, wave);
}

Samples Sweep(double f0, double f1, double seconds, double amplitude, Wave wave) {
    const int n = SampleCount(seconds);
    Samples s(static_cast<size_t>(n));
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        // A single sample would otherwise divide by zero.
        const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
        // Equal times give equal pitch ratios: 200 to 800 Hz passes 400 halfway. f0 must not be
        // zero, and both ends need the same sign.
        const double f = f0 * std::pow(f1 / f0, t);
        s[static_cast<size_t>(i)] = static_cast<float>(amplitude * WaveAt(wave, phase));
        // Adding up phase step by step keeps the wave continuous while the frequency changes;
        // computing it as f times time would bend the glide.
        phase += f / kRate;
    }
    FadeEdges(s, 0.004, 0.01);
    return s;
}

Samples Noise(double seconds, double amplitude, double smoothing, uint32_t seed) {
    const int n = SampleCount(seconds);
    Samples s(static_cast<size_t>(n));
    Lcg rng(seed);
    double y = 0.0;
    // A duller noise is quieter; make up for it so amplitude means loudness.
    const double makeUp = 1.0 / std::sqrt(std::max(1.0 - smoothing, 0.02));
    for (int i = 0; i < n; ++i) {
        y = smoothing * y + (1.0 - smoothing) * rng.Next();
        s[static_cast<size_t>(i)] = static_cast<float>(std::clamp(amplitude * y * makeUp, -1.0, 1.0));
    }
    FadeEdges(s, 0.002, 0.01);
    return s;
}

void DecayExp(Samples& s, double perSecond) {
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<float>(s[i] * std::exp(-perSecond * static_cast<double>(i) / kRate));
    }
}

void FadeEdges(Samples& s, double fadeInSeconds, double fadeOutSeconds) {
    // Fades longer than the sound are cut to its length. Where the two overlap, both gains
    // multiply.
    const size_t in = std::min(s.size(), static_cast<size_t>(SampleCount(fadeInSeconds)));
    const size_t out = std::min(s.size(), static_cast<size_t>(SampleCount(fadeOutSeconds)));
    for (size_t i = 0; i < in; ++i) {
        s[i] = static_cast<float>(s[i] * static_cast<double>(i) / static_cast<double>(in));
    }
    for (size_t i = 0; i < out; ++i) {
        s[s.size() - 1 - i] = static_cast<float>(s[s.size() - 1 - i] * static_cast<double>(i) /
                                                 static_cast<double>(out));
    }
}

void Tremolo(Samples& s, double frequency, double depth) {
    for (size_t i = 0; i < s.size(); ++i) {
        // Starts at full level and dips to 1 - depth: with depth 0.4 the gain swings between 1.0
        // and 0.6.
        const double m = 1.0 - depth * 0.5 * (1.0 - std::cos(kTwoPi * frequency * static_cast<double>(i) / kRate));
        s[i] = static_cast<float>(s[i] * m);
    }
}

Samples Concat(const std::vector<Samples>& parts) {
    Samples out;
    for (const Samples& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

void MixInto(Samples& dst, const Samples& src, double atSeconds, double gain) {
    const size_t at = static_cast<size_t>(SampleCount(atSeconds));
    if (dst.size() < at + src.size()) {
        dst.resize(at + src.size(), 0.0f);
    }
    for (size_t i = 0; i < src.size(); ++i) {
        dst[at + i] += static_cast<float>(src[i] * gain);
    }
}

Samples Scaled(Samples s, double gain) {
    for (float& v : s) {
        v = static_cast<float>(v * gain);
    }
    return s;
}

Samples AmbientLoop(double seconds, const std::vector<LoopPartial>& partials, double noiseAmplitude,
                    double noiseSmoothing, uint32_t seed) {
    const int n = SampleCount(seconds);
    Samples s(static_cast<size_t>(n), 0.0f);
    // Taken from the rounded sample count, so the cycles fit the real buffer length.
    const double loopSeconds = static_cast<double>(n) / kRate;
    for (const LoopPartial& p : partials) {
        // At 100.3 Hz over 2 s, 200.6 cycles become 201, which sounds at 100.5 Hz.
        const double cycles = std::max(1.0, std::round(p.frequency * loopSeconds));
        for (int i = 0; i < n; ++i) {
            // Divides by n, not n - 1: sample n would equal sample 0, so the repeat doesn't play
            // it twice.
            const double u = static_cast<double>(i) / n;  // 0..1 over the loop
            const double am = 1.0 - p.wobble * 0.5 * (1.0 - std::cos(kTwoPi * p.wobbleCycles * u));
            s[static_cast<size_t>(i)] += static_cast<float>(p.amplitude * am * std::sin(kTwoPi * cycles * u));
        }
    }
    if (noiseAmplitude > 0.0 && n > 0) {
        Lcg rng(seed);
        // Stored because both laps must filter the same values.
        Samples white(static_cast<size_t>(n));
        for (float& v : white) {
            v = static_cast<float>(rng.Next());
        }
        // Run the filter round the loop twice; the second lap starts from the
        // state the first one ended in, so the result wraps seamlessly.
        const double makeUp = 1.0 / std::sqrt(std::max(1.0 - noiseSmoothing, 0.02));
        double y = 0.0;
        for (int lap = 0; lap < 2; ++lap) {
            for (int i = 0; i < n; ++i) {
                y = noiseSmoothing * y + (1.0 - noiseSmoothing) * white[static_cast<size_t>(i)];
                if (lap == 1) {
                    s[static_cast<size_t>(i)] += static_cast<float>(noiseAmplitude * y * makeUp);
                }
            }
        }
    }
    return s;
}

std::vector<int16_t> ToPcm(const Samples& s) {
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // Clamping first keeps the scaled value within int16_t; full level maps to 32000.
        const double v = std::clamp(static_cast<double>(s[i]), -1.0, 1.0);
        out[i] = static_cast<int16_t>(std::lround(v * 32000.0));
    }
    return out;
}

}  // namespace gen
