#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The software mixer behind every audio device: sounds held as 16-bit frames
// in the device's channel count, each with a play position, a playing and a
// looping flag and a volume in hundredths of a decibel (0 as recorded,
// -10,000 silent). Not locked: the device serialises the calls.
namespace plat {

constexpr int kVolumeMax = 0;
constexpr int kVolumeMin = -10000;

// 10^(volume / 2000): 1.0 at 0 and exactly 0.0 at -10,000.
float GainFromVolume(int volume);

class Mixer {
public:
    explicit Mixer(int channels);

    int Channels() const { return channels; }

    // A new sound of interleaved samples (frames x channels); its handle, or
    // -1 when it holds no whole frame. Handles of removed sounds are reused.
    int Add(std::vector<int16_t> samples);
    void Remove(int sound);
    bool Has(int sound) const { return Find(sound) != nullptr; }

    // Starts from the current position; on a playing sound only the looping
    // changes.
    bool Play(int sound, bool loop);
    // Stops where it is: the next Play goes on from there.
    bool Stop(int sound);
    // Back to the first frame, playing or not.
    bool Rewind(int sound);
    bool IsPlaying(int sound) const;
    bool IsLooping(int sound) const;
    // False, and nothing changes, for a volume outside -10,000..0.
    bool SetVolume(int sound, int volume);
    int Volume(int sound) const;
    // Frame position, 0 for an unknown sound.
    std::size_t Position(int sound) const;
    std::size_t Length(int sound) const;

    // Fills frames x channels samples with the saturated sum of the playing
    // sounds and moves them on. A one-shot that reaches its end stops and
    // goes back to its start; a looped one wraps.
    void Mix(int16_t* out, std::size_t frames);
    // Moves the playing sounds on exactly as Mix would, producing nothing.
    void Advance(std::size_t frames);

private:
    struct Sound {
        std::vector<int16_t> samples;
        std::size_t frames = 0;
        std::size_t position = 0;
        bool playing = false;
        bool looping = false;
        int volume = kVolumeMax;
        float gain = 1.0f;
    };

    Sound* Find(int sound);
    const Sound* Find(int sound) const;
    // Moves one playing sound on by frames, wrapping or ending it.
    static void Step(Sound& s, std::size_t frames);

    int channels;
    std::vector<std::unique_ptr<Sound>> sounds;  // index = handle, null = free
    std::vector<int32_t> sum;                    // Mix's accumulator
};

}  // namespace plat
