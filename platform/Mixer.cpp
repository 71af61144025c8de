/*
 * Mixes any number of 16-bit sounds into one output buffer and tracks where each one stands. Add
 * turns samples into a handle, the control calls look that handle up through Find, and Mix or
 * Advance moves the playing sounds on through the shared Step. A stored sound has at least one
 * frame and its position stays below its length, which Step's modulo and Mix's inner loop both
 * depend on.
 */
#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plat {

float GainFromVolume(int volume) {
    if (volume <= kVolumeMin) return 0.0f;
    if (volume >= kVolumeMax) return 1.0f;
    // Volume -2000 gives 10^-1, a gain of 0.1. The formula alone would give a tiny non-zero gain
    // at -10,000, hence the early return above.
    return static_cast<float>(std::pow(10.0, static_cast<double>(volume) / 2000.0));
}

Mixer::Mixer(int channelCount) : channels(channelCount < 1 ? 1 : channelCount) {}

int Mixer::Add(std::vector<int16_t> samples) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    if (frames == 0) return -1;
    // Drops a trailing partial frame: 7 samples in stereo make 3 frames, so 6 samples stay.
    samples.resize(frames * static_cast<std::size_t>(channels));
    auto sound = std::make_unique<Sound>();
    sound->samples = std::move(samples);
    sound->frames = frames;
    // The lowest free slot is taken first, so an old handle kept after Remove can come to name a
    // different sound.
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (!sounds[i]) {
            sounds[i] = std::move(sound);
            return static_cast<int>(i);
        }
    }
    if (sounds.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max())) return -1;
    sounds.push_back(std::move(sound));
    return static_cast<int>(sounds.size() - 1);
}

void Mixer::Remove(int sound) {
    if (Find(sound) != nullptr) sounds[static_cast<std::size_t>(sound)].reset();
}

Mixer::Sound* Mixer::Find(int sound) {
    if (sound < 0 || static_cast<std::size_t>(sound) >= sounds.size()) return nullptr;
    return sounds[static_cast<std::size_t>(sound)].get();
}

const Mixer::Sound* Mixer::Find(int sound) const {
    if (sound < 0 || static_cast<std::size_t>(sound) >= sounds.size()) return nullptr;
    return sounds[static_cast<std::size_t>(sound)].get();
}

bool Mixer::Play(int sound, bool loop) {
    Sound* s = Find(sound);
    if (s == nullptr) return false;
    s->playing = true;
    s->looping = loop;
    return true;
}

bool Mixer::Stop(int sound) {
    Sound* s = Find(sound);
    if (s == nullptr) return false;
    s->playing = false;
    return true;
}

bool Mixer::Rewind(int sound) {
    Sound* s = Find(sound);
    if (s == nullptr) return false;
    s->position = 0;
    return true;
}

bool Mixer::IsPlaying(int sound) const {
    const Sound* s = Find(sound);
    return s != nullptr && s->playing;
}

bool Mixer::IsLooping(int sound) const {
    const Sound* s = Find(sound);
    return s != nullptr && s->looping;
}

bool Mixer::SetVolume(int sound, int volume) {
    Sound* s = Find(sound);
    if (s == nullptr || volume > kVolumeMax || volume < kVolumeMin) return false;
    s->volume = volume;
    s->gain = GainFromVolume(volume);
    return true;
}

int Mixer::Volume(int sound) const {
    const Sound* s = Find(sound);
    return s != nullptr ? s->volume : kVolumeMax;
}

std::size_t Mixer::Position(int sound) const {
    const Sound* s = Find(sound);
    return s != nullptr ? s->position : 0;
}

std::size_t Mixer::Length(int sound) const {
    const Sound* s = Find(sound);
    return s != nullptr ? s->frames : 0;
}

void Mixer::Step(Sound& s, std::size_t frames) {
    if (s.looping) {
        // Reducing frames first keeps the sum small. With length 100, position 90 and 250 frames
        // to go, (90 + 50) % 100 gives 40.
        s.position = (s.position + frames % s.frames) % s.frames;
    } else if (frames >= s.frames - s.position) {
        // Landing exactly on the end counts as finished, so position never equals the length.
        s.playing = false;
        s.position = 0;
    } else {
        s.position += frames;
    }
}

void Mixer::Advance(std::size_t frames) {
    for (auto& s : sounds)
        if (s && s->playing) Step(*s, frames);
}

void Mixer::Mix(int16_t* out, std::size_t frames) {
    const std::size_t ch = static_cast<std::size_t>(channels);
    // Sums stay in 32 bits and are clamped once at the end: 30000 + 10000 - 20000 gives 20000,
    // where clamping after each sound would give 12767.
    sum.assign(frames * ch, 0);
    for (auto& slot : sounds) {
        if (!slot || !slot->playing) continue;
        Sound& s = *slot;
        std::size_t done = 0;
        while (done < frames && s.playing) {
            // A run stops at the end of the sound or of the output, whichever is nearer. A
            // 100-frame loop at 90 fills 250 frames in runs of 10, 100, 100 and 40.
            const std::size_t run = std::min(frames - done, s.frames - s.position);
            const int16_t* in = s.samples.data() + s.position * ch;
            int32_t* acc = sum.data() + done * ch;
            const std::size_t n = run * ch;
            if (s.gain == 1.0f) {
                for (std::size_t i = 0; i < n; ++i) acc[i] += in[i];
            } else if (s.gain != 0.0f) {
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] += static_cast<int32_t>(std::lround(static_cast<float>(in[i]) * s.gain));
            }
            // Also reached at gain 0, so a silent sound keeps its place in time.
            Step(s, run);
            done += run;
        }
    }
    for (std::size_t i = 0; i < frames * ch; ++i)
        out[i] = static_cast<int16_t>(std::clamp<int32_t>(sum[i], INT16_MIN, INT16_MAX));
}

}  // namespace plat
