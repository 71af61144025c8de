/*
 * Loads sounds by name and plays them by id. LoadSound finds the file in the cache directory,
 * extracting it from the pack if needed, has the device make a clip and puts it into the table
 * under a new id. The other calls look the id up there and pass the request to the clip. Init,
 * SetCacheDir and, for files not cached yet, OpenPack have to come before the first load.
 */
#include "sound/SoundEngine.h"

#include <new>

#include "core/FindFile.h"
#include "platform/Files.h"

CSoundEngine::CSoundEngine(plat::Platform& h) : host(h) {}

CSoundEngine::~CSoundEngine() {
    // Sounds go before the device they play on.
    sounds.RemoveAll();
}

int CSoundEngine::Init(plat::Window* mainWindow, int coopLevel, int channels, int samplesPerSecond,
                       int bitsPerSample) {
    window = mainWindow;
    device.reset(new (std::nothrow) CSoundDevice);
    if (!device) return 0;
    if (!device->Init(host, window, coopLevel, channels, samplesPerSecond, bitsPerSample)) {
        // A device that did not open is dropped, so that LoadSound's null test covers this case
        // too.
        device.reset();
        return 0;
    }
    return 1;
}

int CSoundEngine::Shutdown() {
    sounds.RemoveAll();
    device.reset();
    return 1;
}

// Scans the directory entry by entry, since a direct open would miss a file whose name differs
// only in case. The first match that is not hidden, system or a directory wins.
bool CSoundEngine::FindInCache(const std::string& name, std::string* realName) const {
    if (cacheDir.empty()) return false;
    constexpr uint32_t kSkip = plat::kAttrHidden | plat::kAttrSystem | plat::kAttrDirectory;
    CFindFile find;
    for (int more = find.FindFirst((cacheDir + "*.*").c_str()); more; more = find.FindNext()) {
        if ((find.entry.attrib & kSkip) != 0) continue;
        if (plat::EqualsNoCase(find.entry.name, name)) {
            if (realName != nullptr) *realName = find.entry.name;
            return true;
        }
    }
    return false;
}

int CSoundEngine::IsInCache(const std::string& name) const { return FindInCache(name, nullptr) ? 1 : 0; }

// An empty table gives -1 + 1 = 0, and ids 0 and 2 give 3. Once the highest id is freed, the next
// load gets it again, so an id must not be kept after FreeSound.
int CSoundEngine::NextId() const {
    int highest = InvalidId;
    for (const CSoundClip* clip : sounds)
        if (clip != nullptr && clip->GetId() > highest) highest = clip->GetId();
    return highest + 1;
}

int CSoundEngine::LoadSound(const std::string& name) {
    // A name that could leave the cache directory never reaches a path.
    if (!CPackFile::IsSafeName(name)) return InvalidId;
    std::string real;
    if (!FindInCache(name, &real)) {
        // Without a cache directory the file would land in the current one.
        if (cacheDir.empty()) return InvalidId;
        if (!soundPack.Extract(name.c_str(), cacheDir.c_str())) return InvalidId;
        // The second search learns the extracted file's name as the disk has it.
        if (!FindInCache(name, &real)) return InvalidId;
    }
    if (!device) return InvalidId;
    std::unique_ptr<CSoundClip> clip = device->CreateClip(cacheDir + real, name);
    if (!clip) return InvalidId;
    clip->SetName(name);
    const int id = NextId();
    clip->SetId(id);
    // If the table refuses the clip, the unique_ptr still owns it and deletes it on return.
    if (!sounds.Add(clip.get())) return InvalidId;
    clip.release();  // the table owns it now
    return id;
}

CSoundClip* CSoundEngine::FindSound(int id) const {
    for (CSoundClip* clip : sounds) {
        if (clip == nullptr) return nullptr;
        if (clip->GetId() == id) return clip;
    }
    return nullptr;
}

CSoundClip* CSoundEngine::FindSoundByName(const std::string& name) const {
    for (CSoundClip* clip : sounds) {
        if (clip == nullptr) return nullptr;
        if (plat::EqualsNoCase(clip->GetName(), name)) return clip;
    }
    return nullptr;
}

int CSoundEngine::Play(int id, int loop) {
    // A sound that failed to load has InvalidId, and playing it counts as success. An unknown id
    // of 0 or more answers 0.
    if (id < 0) return 1;
    CSoundClip* clip = FindSound(id);
    return clip != nullptr ? clip->Play(loop) : 0;
}

int CSoundEngine::Stop(int id) {
    CSoundClip* clip = FindSound(id);
    return clip != nullptr ? clip->Stop() : 0;
}

int CSoundEngine::Rewind(int id) {
    CSoundClip* clip = FindSound(id);
    return clip != nullptr ? clip->Reset() : 0;
}

int CSoundEngine::IsPlaying(int id) {
    CSoundClip* clip = FindSound(id);
    return clip != nullptr ? clip->IsPlaying() : 0;
}

int CSoundEngine::SetVolume(int id, int volume) {
    CSoundClip* clip = FindSound(id);
    return clip != nullptr ? clip->SetVolume(volume) : 0;
}

int CSoundEngine::FreeSound(int id) {
    // Counts along with the loop, because RemoveAt takes a position and not an id.
    int index = 0;
    for (CSoundClip* clip : sounds) {
        if (clip == nullptr) return 0;
        if (clip->GetId() == id) {
            if (clip->IsPlaying()) clip->Stop();
            clip->ReleaseBuffers();
            return sounds.RemoveAt(index);
        }
        ++index;
    }
    return 0;
}

// The device stays open, unlike after Shutdown, so new sounds can be loaded at once; their ids
// start at 0 again.
int CSoundEngine::FreeAllSounds() {
    for (CSoundClip* clip : sounds)
        if (clip != nullptr) clip->ReleaseBuffers();
    sounds.RemoveAll();
    return 1;
}
