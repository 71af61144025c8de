#pragma once

#include <cstdint>
#include <vector>

// Sound synthesis for the sound pack: mono float samples at 22,050 Hz in
// -1..1, turned into 16-bit PCM at the end. Everything is deterministic:
// noise comes from a seeded generator of its own.
namespace gen {

constexpr int kRate = 22050;

using Samples = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Saw };

int SampleCount(double seconds);

Samples Silence(double seconds);
// A tone with a short attack and release so it starts and ends without a click.
Samples Tone(double frequency, double seconds, double amplitude, Wave wave = Wave::Sine);
// Frequency glides from f0 to f1 (exponentially) over the sound.
Samples Sweep(double f0, double f1, double seconds, double amplitude, Wave wave = Wave::Sine);
// White noise smoothed by a one-pole low-pass (smoothing 0 = raw, toward 1 = duller).
Samples Noise(double seconds, double amplitude, double smoothing, uint32_t seed);

// Envelopes, in place.
void DecayExp(Samples& s, double perSecond);          // amplitude e^(-k t)
void FadeEdges(Samples& s, double fadeInSeconds, double fadeOutSeconds);
void Tremolo(Samples& s, double frequency, double depth);

Samples Concat(const std::vector<Samples>& parts);
// Adds src into dst from sample offset on, growing dst when needed.
void MixInto(Samples& dst, const Samples& src, double atSeconds, double gain = 1.0);
Samples Scaled(Samples s, double gain);

// A seamless loop: every partial completes a whole number of cycles over the
// loop, and the noise bed is low-passed circularly, so the last sample leads
// into the first without a step.
struct LoopPartial {
    double frequency;   // rounded to whole cycles per loop
    double amplitude;
    double wobble;      // amplitude modulation depth 0..1
    int wobbleCycles;   // whole modulation cycles per loop
};
Samples AmbientLoop(double seconds, const std::vector<LoopPartial>& partials, double noiseAmplitude,
                    double noiseSmoothing, uint32_t seed);

// 16-bit PCM, clipped.
std::vector<int16_t> ToPcm(const Samples& s);

}  // namespace gen
