#pragma once

#include <memory>
#include <string>

#include "core/LinkedList.h"
#include "core/PackFile.h"
#include "sound/SoundDevice.h"

namespace plat {
class Platform;
class Window;
}  // namespace plat

// The game's sounds by id: RIFF WAVE files taken by name from the sound
// cache (out of the sound pack on first use), played once or looped,
// stopped, rewound, queried and set to a volume in hundredths of a decibel
// (0 as recorded, -10,000 silent).
class CSoundEngine {
public:
    static constexpr int InvalidId = -1;

    explicit CSoundEngine(plat::Platform& host);
    virtual ~CSoundEngine();
    CSoundEngine(const CSoundEngine&) = delete;
    CSoundEngine& operator=(const CSoundEngine&) = delete;

    // 1 when the sound device opened, else 0 (the game then runs silent).
    int Init(plat::Window* window, int coopLevel, int channels, int samplesPerSecond, int bitsPerSample);
    // Empties the table and closes the device; 1.
    int Shutdown();

    // A new id, or -1 when the file is neither in the cache nor in the pack,
    // cannot be played, or no device is open. The same file twice gives two
    // sounds.
    int LoadSound(const std::string& name);
    // Negative ids succeed at once and play nothing.
    int Play(int id, int loop);
    // Keeps the play position.
    int Stop(int id);
    int Rewind(int id);
    int IsPlaying(int id);
    int SetVolume(int id, int volume);
    int FreeSound(int id);
    int FreeAllSounds();
    CSoundClip* FindSound(int id) const;
    // The first sound loaded from that file name (without regard to case).
    CSoundClip* FindSoundByName(const std::string& name) const;

    // 1 when the cache directory holds a plain file of that name, compared
    // without regard to case.
    int IsInCache(const std::string& name) const;
    int OpenPack(const std::string& path) { return soundPack.Open(path.c_str()); }
    int ClosePack() { return soundPack.Close(); }
    void SetCacheDir(const std::string& path) { cacheDir = path; }
    void SetProgramDir(const std::string& path) { programDir = path; }
    const std::string& GetCacheDir() const { return cacheDir; }

private:
    // The cached file's real name: Linux names tell case apart.
    bool FindInCache(const std::string& name, std::string* realName) const;
    int NextId() const;

    plat::Platform& host;
    plat::Window* window = nullptr;
    std::unique_ptr<CSoundDevice> device;
    CLinkedList<CSoundClip> sounds;  // in order of creation
    std::string cacheDir;            // ends in '/'
    std::string programDir;
    CPackFile soundPack;
};
