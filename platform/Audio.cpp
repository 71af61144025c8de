/*
 * Decodes WAVE files into 16-bit samples and plays them as clips on a mixer. LoadWave reads the
 * file, DecodeWave checks it and converts it through SDL, and CreateClip adds the result to the
 * mixer. The device and its clips share one MixerCore, whose owner pointer tells a clip whether
 * the device is still there. Clip calls keep one order: Lock, BeforeCall, the mixer, Note for a
 * logged success, Unlock. The headless device uses BeforeCall to bring the mixer up to the clock
 * and Note to keep its log.
 */
#include "platform/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/LittleEndian.h"

namespace plat {

namespace {

// Bigger sound files are refused rather than read whole.
constexpr int64_t kMaxWaveFileBytes = 64ll << 20;
// Caps the conversion buffer: a file within the size limit can still grow many times over when
// resampled from a low rate.
constexpr std::size_t kMaxDecodedBytes = std::size_t{256} << 20;
// Sample rates a sound or a device may have. A file that claims 1 Hz would
// turn a kilobyte into minutes of resampled sound.
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;

// SDL sizes its sample buffer by the data chunk's stated length, so a file of
// a few bytes that claims 4 GiB would have it allocate that much. Only a RIFF
// WAVE file goes to SDL (it also takes other headers, which it then sizes the
// same way), and a chunk that runs past the end of the file means it is damaged.
bool ChunksFit(std::span<const uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::size_t length = Le32(bytes.data() + at + 4);
        // The loop condition keeps this subtraction from wrapping. A 16-byte chunk at 12 leads on
        // to 36, past its 8-byte header and its body.
        if (length > bytes.size() - at - 8) return false;
        if (std::memcmp(bytes.data() + at, "data", 4) == 0) return true;
        at += 8 + length + (length & 1);  // chunks keep to even offsets
    }
    // With no data chunk found, no stated length was out of bounds, and SDL is left to judge the
    // file.
    return true;
}

bool ConvertToDevice(const SDL_AudioSpec& wav, const uint8_t* data, uint32_t length, int channels,
                     int rate, std::vector<int16_t>* samples) {
    const uint32_t inFrame = SDL_AUDIO_BITSIZE(wav.format) / 8u * wav.channels;
    if (inFrame == 0) return false;
    // Drops a partial last frame: in 16-bit stereo a frame is 4 bytes, so 10 bytes become 8.
    length -= length % inFrame;
    if (length == 0) return false;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(channels), rate) < 0)
        return false;
    // SDL converts in place, so the buffer must hold the largest intermediate size, length times
    // len_mult. The cap also keeps length within the int that cvt.len takes.
    const std::size_t capacity = static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult);
    if (cvt.len_mult <= 0 || capacity > kMaxDecodedBytes) return false;
    std::vector<uint8_t> bytes(capacity);
    std::memcpy(bytes.data(), data, length);
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    // len_cvt holds a result only after SDL_ConvertAudio; when no conversion is needed the input
    // length stands.
    const std::size_t converted = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    const std::size_t frameBytes = sizeof(int16_t) * static_cast<std::size_t>(channels);
    const std::size_t frames = std::min(converted, capacity) / frameBytes;
    if (frames == 0) return false;
    samples->resize(frames * static_cast<std::size_t>(channels));
    std::memcpy(samples->data(), bytes.data(), frames * frameBytes);
    return true;
}

}  // namespace

bool DecodeWave(std::span<const uint8_t> bytes, int channels, int rate, std::vector<int16_t>* samples) {
    samples->clear();
    if (channels < 1 || channels > 8 || rate < kMinRate || rate > kMaxRate) return false;
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(kMaxWaveFileBytes)) return false;
    if (!ChunksFit(bytes)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return false;
    SDL_AudioSpec wav;
    std::memset(&wav, 0, sizeof wav);
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw, on failure too. On success data must go back through SDL_FreeWAV,
    // whether or not the conversion works.
    if (SDL_LoadWAV_RW(rw, 1, &wav, &data, &length) == nullptr) return false;
    const bool ok = length > 0 && wav.freq >= kMinRate && wav.freq <= kMaxRate &&
                    ConvertToDevice(wav, data, length, channels, rate, samples);
    SDL_FreeWAV(data);
    if (!ok) samples->clear();
    return ok;
}

bool LoadWave(const std::string& path, int channels, int rate, std::vector<int16_t>* samples) {
    samples->clear();
    File file;
    if (!file.OpenRead(path)) return false;
    const int64_t size = file.Size();
    if (size <= 0 || size > kMaxWaveFileBytes) return false;
    std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
    if (!file.Read(bytes.data(), bytes.size())) return false;
    return DecodeWave(bytes, channels, rate, samples);
}

// ---- clips on the mixer

namespace detail {
// Held by shared_ptr from the device and each clip, so a clip that outlives the device can still
// read owner and find it null.
struct MixerCore {
    explicit MixerCore(int channels) : mixer(channels) {}
    Mixer mixer;
    MixerDevice* owner = nullptr;  // null once the device is gone
};
}  // namespace detail

class MixerClip : public AudioClip {
public:
    MixerClip(std::shared_ptr<detail::MixerCore> c, int h, std::string n)
        : core(std::move(c)), handle(h), name(std::move(n)) {}

    ~MixerClip() override {
        MixerDevice* device = core->owner;
        // With the device gone there is nothing to remove or log; the mixer itself goes with the
        // last holder of core.
        if (device == nullptr) return;
        device->Lock();
        device->BeforeCall();
        core->mixer.Remove(handle);
        device->Note("free", name, 0);
        device->Unlock();
    }

    bool Play(bool loop) override {
        return Call(loop ? "loop" : "play", 0, [&](Mixer& m) { return m.Play(handle, loop); });
    }
    bool Stop() override {
        return Call("stop", 0, [&](Mixer& m) { return m.Stop(handle); });
    }
    bool Rewind() override {
        return Call("rewind", 0, [&](Mixer& m) { return m.Rewind(handle); });
    }
    bool IsPlaying() override {
        // The null name keeps this query out of the log.
        return Call(nullptr, 0, [&](Mixer& m) { return m.IsPlaying(handle); });
    }
    bool SetVolume(int volume) override {
        return Call("volume", volume, [&](Mixer& m) { return m.SetVolume(handle, volume); });
    }

private:
    // Runs op on the mixer under the device's lock and logs a call that
    // succeeded; without the device nothing plays and every call fails.
    template <class Op>
    bool Call(const char* call, int value, Op op) {
        MixerDevice* device = core->owner;
        if (device == nullptr) return false;
        device->Lock();
        device->BeforeCall();
        const bool ok = op(core->mixer);
        if (ok && call != nullptr) device->Note(call, name, value);
        device->Unlock();
        return ok;
    }

    std::shared_ptr<detail::MixerCore> core;
    int handle;
    std::string name;
};

MixerDevice::MixerDevice(int channelCount, int sampleRate)
    : channels(channelCount), rate(sampleRate), core(std::make_shared<detail::MixerCore>(channelCount)) {
    core->owner = this;
}

MixerDevice::~MixerDevice() { Detach(); }

void MixerDevice::Detach() { core->owner = nullptr; }

Mixer& MixerDevice::GetMixer() { return core->mixer; }
const Mixer& MixerDevice::GetMixer() const { return core->mixer; }

void MixerDevice::Note(const char*, const std::string&, int) {}

std::unique_ptr<AudioClip> MixerDevice::CreateClip(const std::string& path, const std::string& name) {
    if (core->owner == nullptr) return nullptr;
    std::vector<int16_t> samples;
    // Reading and decoding come before Lock, so a slow file does not hold the mixer's lock.
    if (!LoadWave(path, channels, rate, &samples)) return nullptr;
    Lock();
    BeforeCall();
    const int handle = core->mixer.Add(std::move(samples));
    if (handle >= 0) Note("load", name, 0);
    Unlock();
    if (handle < 0) return nullptr;
    return std::make_unique<MixerClip>(core, handle, name);
}

// ---- the headless device

HeadlessAudioDevice::HeadlessAudioDevice(Clock& c, int channels, int rate)
    : MixerDevice(channels, rate), clock(c), startCounter(c.Counter()) {}

// Detaches while this class's Sync and Note still exist; the base destructor detaches again, which
// changes nothing.
HeadlessAudioDevice::~HeadlessAudioDevice() { Detach(); }

void HeadlessAudioDevice::Sync() {
    const uint64_t now = clock.Counter();
    const uint64_t frequency = clock.Frequency();
    if (now <= startCounter || frequency == 0) return;
    // Elapsed ticks times the rate can outgrow 64 bits: with nanosecond ticks at 22,050 Hz that
    // takes under ten days.
    const unsigned __int128 elapsed = now - startCounter;
    const uint64_t target = static_cast<uint64_t>(elapsed * static_cast<unsigned>(SampleRate()) / frequency);
    if (target <= framesDone) return;
    // Counting from the start keeps rounding from piling up: at 22,050 Hz, 100 microseconds give 2
    // frames and 1,000 give 22, where ten separate steps of 2 would reach only 20.
    MixerDevice::GetMixer().Advance(static_cast<std::size_t>(target - framesDone));
    framesDone = target;
}

void HeadlessAudioDevice::Note(const char* call, const std::string& name, int value) {
    calls.push_back(AudioCall{call, name, value});
}

}  // namespace plat
