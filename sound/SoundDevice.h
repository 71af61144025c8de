#pragma once

#include <memory>
#include <string>

namespace plat {
class AudioClip;
class AudioDevice;
class Platform;
class Window;
}  // namespace plat

// One loaded sound: the device's clip, with the id and the file name the
// engine gives it.
class CSoundClip {
public:
    static constexpr std::size_t kNameSize = 256;  // terminator included

    explicit CSoundClip(std::unique_ptr<plat::AudioClip> clip);
    virtual ~CSoundClip();
    CSoundClip(const CSoundClip&) = delete;
    CSoundClip& operator=(const CSoundClip&) = delete;

    void SetId(int value) { id = value; }
    int GetId() const { return id; }
    // Keeps at most kNameSize - 1 characters.
    void SetName(const std::string& value);
    const std::string& GetName() const { return name; }

    // Each 1 on success, 0 when the device refuses or the sound has no
    // samples any more (after ReleaseBuffers).
    int Play(int loop);
    int Stop();
    int Reset();
    int IsPlaying();
    int SetVolume(int volume);
    // Gives the samples back to the device; the object itself stays.
    void ReleaseBuffers();

private:
    std::unique_ptr<plat::AudioClip> clip;
    int id = -1;
    std::string name;
};

// The sound device: the platform's audio device, once opened.
class CSoundDevice {
public:
    CSoundDevice();
    virtual ~CSoundDevice();
    CSoundDevice(const CSoundDevice&) = delete;
    CSoundDevice& operator=(const CSoundDevice&) = delete;

    // 1 when the platform opened a device. The cooperative level and the
    // window mean nothing to our devices; the format is asked for, and a
    // device that differs converts.
    int Init(plat::Platform& host, plat::Window* window, int coopLevel, int channels, int samplesPerSecond,
             int bitsPerSample);
    // A sound from the WAVE file at path, named name; null without a device
    // or when the file cannot be used.
    std::unique_ptr<CSoundClip> CreateClip(const std::string& path, const std::string& name);
    bool IsOpen() const { return device != nullptr; }

private:
    std::unique_ptr<plat::AudioDevice> device;
};
