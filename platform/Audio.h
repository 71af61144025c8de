#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Mixer.h"

namespace plat {

class Clock;

// The device format of the game: 22,050 frames a second, 16 bit, stereo.
constexpr int kAudioRate = 22050;
constexpr int kAudioChannels = 2;
constexpr int kAudioBits = 16;

// A RIFF WAVE file (any format SDL2 reads) as interleaved 16-bit samples in
// the given channel count and rate. False, with samples empty, for a file
// that cannot be read, is not a WAVE, holds no samples or is too big.
bool LoadWave(const std::string& path, int channels, int rate, std::vector<int16_t>* samples);
bool DecodeWave(std::span<const uint8_t> bytes, int channels, int rate, std::vector<int16_t>* samples);

// One sound on a device. Volume in hundredths of a decibel, -10,000..0.
class AudioClip {
public:
    virtual ~AudioClip() = default;

    // From the current position; on a playing sound only the looping changes.
    virtual bool Play(bool loop) = 0;
    // Keeps the position.
    virtual bool Stop() = 0;
    virtual bool Rewind() = 0;
    virtual bool IsPlaying() = 0;
    virtual bool SetVolume(int volume) = 0;
};

// The sound device. Clips may outlive it; they then play nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual int Channels() const = 0;
    virtual int SampleRate() const = 0;
    // A sound from a WAVE file, converted to the device's format; null when
    // the file cannot be used. name is the sound's file name, for the logs.
    virtual std::unique_ptr<AudioClip> CreateClip(const std::string& path, const std::string& name) = 0;
};

namespace detail {
struct MixerCore;
}

// What both backends share: the mixer and the clips on it. A backend locks
// the mixer against its audio thread and may watch the calls.
class MixerDevice : public AudioDevice {
public:
    ~MixerDevice() override;

    int Channels() const override { return channels; }
    int SampleRate() const override { return rate; }
    std::unique_ptr<AudioClip> CreateClip(const std::string& path, const std::string& name) override;

protected:
    MixerDevice(int channels, int rate);

    // Every clip call runs between these two.
    virtual void Lock() {}
    virtual void Unlock() {}
    // Runs under the lock before each clip call.
    virtual void BeforeCall() {}
    // A clip call that changed something: "load", "play", "loop", "stop",
    // "rewind", "volume" (with the volume) or "free".
    virtual void Note(const char* call, const std::string& name, int value);

    Mixer& GetMixer();
    const Mixer& GetMixer() const;
    // Detaches the clips (they play nothing from now on); derived destructors
    // call it before they stop their audio thread's use of the mixer.
    void Detach();

private:
    friend class MixerClip;
    int channels;
    int rate;
    std::shared_ptr<detail::MixerCore> core;
};

// One clip call, as the headless device logs it.
struct AudioCall {
    std::string call;  // "load", "play", "loop", "stop", "rewind", "volume", "free"
    std::string name;  // the sound's file name
    int value = 0;     // the volume of a "volume" call
};

// The device of the tests: the same mixer, moved on by the clock (so a
// one-shot ends after its length in clock time), with a log of clip calls.
class HeadlessAudioDevice : public MixerDevice {
public:
    explicit HeadlessAudioDevice(Clock& clock, int channels = kAudioChannels, int rate = kAudioRate);
    ~HeadlessAudioDevice() override;

    const std::vector<AudioCall>& Calls() const { return calls; }
    void ClearCalls() { calls.clear(); }
    // Brings the mixer up to the clock (every clip call does so first).
    void Sync();
    const Mixer& GetMixer() const { return MixerDevice::GetMixer(); }

protected:
    void BeforeCall() override { Sync(); }
    void Note(const char* call, const std::string& name, int value) override;

private:
    Clock& clock;
    uint64_t startCounter;
    uint64_t framesDone = 0;
    std::vector<AudioCall> calls;
};

// The SDL2 device. Null when no device opens (the game then runs silent).
// Asks for channels, rate and 16 bits; SDL converts when the hardware
// differs, as a refused format does not fail the device.
std::unique_ptr<AudioDevice> OpenSdlAudio(int channels, int rate, int bitsPerSample);

}  // namespace plat
