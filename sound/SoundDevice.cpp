/*
 * Puts the platform's audio device and its clips behind calls that answer 1 or 0. CSoundDevice
 * opens the device in Init and then makes clips from files; each CSoundClip owns one platform clip
 * and passes its calls on to it. Until Init succeeds CreateClip answers null.
 */
#include "sound/SoundDevice.h"

#include "platform/Audio.h"
#include "platform/Platform.h"

CSoundClip::CSoundClip(std::unique_ptr<plat::AudioClip> c) : clip(std::move(c)) {}

CSoundClip::~CSoundClip() = default;

void CSoundClip::SetName(const std::string& value) { name = value.substr(0, kNameSize - 1); }

// The clip pointer is tested first, so a call after ReleaseBuffers answers 0 and does not reach a
// null clip.
int CSoundClip::Play(int loop) { return clip && clip->Play(loop != 0) ? 1 : 0; }
int CSoundClip::Stop() { return clip && clip->Stop() ? 1 : 0; }
int CSoundClip::Reset() { return clip && clip->Rewind() ? 1 : 0; }
int CSoundClip::IsPlaying() { return clip && clip->IsPlaying() ? 1 : 0; }
int CSoundClip::SetVolume(int volume) { return clip && clip->SetVolume(volume) ? 1 : 0; }
void CSoundClip::ReleaseBuffers() { clip.reset(); }

CSoundDevice::CSoundDevice() = default;
CSoundDevice::~CSoundDevice() = default;

int CSoundDevice::Init(plat::Platform& host, plat::Window*, int, int channels, int samplesPerSecond,
                       int bitsPerSample) {
    // A failed open leaves device null, which IsOpen and CreateClip test.
    device = host.OpenAudio(channels, samplesPerSecond, bitsPerSample);
    return device ? 1 : 0;
}

std::unique_ptr<CSoundClip> CSoundDevice::CreateClip(const std::string& path, const std::string& name) {
    if (!device) return nullptr;
    std::unique_ptr<plat::AudioClip> clip = device->CreateClip(path, name);
    if (!clip) return nullptr;
    return std::make_unique<CSoundClip>(std::move(clip));
}
