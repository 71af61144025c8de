// The SDL2 audio device: its callback runs the mixer on SDL's audio thread.
#include <SDL.h>

#include <cstdio>

#include "platform/Audio.h"

namespace plat {

namespace {

class SdlAudioDevice : public MixerDevice {
public:
    SdlAudioDevice(int channels, int rate) : MixerDevice(channels, rate) {}

    ~SdlAudioDevice() override {
        if (id != 0) SDL_CloseAudioDevice(id);
        Detach();
        if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "No sound device: %s\n", SDL_GetError());
            return false;
        }
        subsystem = true;
        SDL_AudioSpec want;
        SDL_zero(want);
        want.freq = SampleRate();
        want.format = AUDIO_S16SYS;
        want.channels = static_cast<Uint8>(Channels());
        want.samples = 1024;
        want.callback = &SdlAudioDevice::Callback;
        want.userdata = this;
        // No changes allowed: SDL converts to whatever the hardware takes.
        id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (id == 0) {
            std::fprintf(stderr, "No sound device: %s\n", SDL_GetError());
            return false;
        }
        SDL_PauseAudioDevice(id, 0);
        return true;
    }

protected:
    void Lock() override { SDL_LockAudioDevice(id); }
    void Unlock() override { SDL_UnlockAudioDevice(id); }

private:
    static void SDLCALL Callback(void* user, Uint8* stream, int length) {
        auto* self = static_cast<SdlAudioDevice*>(user);
        const std::size_t frames =
            static_cast<std::size_t>(length) / sizeof(int16_t) / static_cast<std::size_t>(self->Channels());
        self->GetMixer().Mix(reinterpret_cast<int16_t*>(stream), frames);
    }

    SDL_AudioDeviceID id = 0;
    bool subsystem = false;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudio(int channels, int rate, int /*bitsPerSample*/) {
    // A format the hardware refuses does not fail the device; one the mixer
    // cannot hold falls back to the game's own.
    if (channels < 1 || channels > 2) channels = kAudioChannels;
    if (rate < 8000 || rate > 96000) rate = kAudioRate;
    auto device = std::make_unique<SdlAudioDevice>(channels, rate);
    if (!device->Open()) return nullptr;
    return device;
}

}  // namespace plat
