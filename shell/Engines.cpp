// Starting and stopping the graphics, input and sound engines, with the cache
// directories the graphics and sound engines take their files out into.
#include <new>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/GraphicsEngine.h"
#include "input/InputEngine.h"
#include "platform/Files.h"
#include "platform/Surface16.h"
#include "platform/Window.h"
#include "shell/Game.h"
#include "shell/Shell.h"
#include "sound/SoundEngine.h"

namespace {

constexpr const char* kImageCache = "cache1";
constexpr const char* kSoundCache = "cache2";
constexpr const char* kImagePack = "g.pk";
constexpr const char* kSoundPack = "s.pk";
constexpr const char* kIcon = "icon.png";
constexpr COLORREF kWhite = 0xFFFFFF;

// The cache directory programDir + name + "/", made or reused. A directory
// left by an earlier run is reused with its contents. A symbolic link there
// is never followed: the preparation fails.
bool PrepareCacheDir(const std::string& programDir, const char* name, std::string* path) {
    const std::string dir = programDir + name;
    if (!plat::MakeDirectory(dir) && !plat::IsPlainDirectory(dir)) return false;
    *path = dir + "/";
    return true;
}

// Deletes the plain files of the cache directory, then the directory itself
// (which stays when anything else is left in it). A cache directory that is
// a symbolic link is left alone, and so are hidden entries, directories and
// everything that is not a regular file (links included).
void RemoveCacheDir(const std::string& programDir, const char* name) {
    const std::string dir = programDir + name;
    if (!plat::IsPlainDirectory(dir)) return;
    std::vector<plat::DirEntry> entries;
    if (plat::ScanDirectory(dir, &entries)) {
        constexpr uint32_t kKeep = plat::kAttrHidden | plat::kAttrSystem | plat::kAttrDirectory;
        for (const plat::DirEntry& entry : entries)
            if ((entry.attributes & kKeep) == 0) plat::RemoveFile(plat::JoinPath(dir, entry.name));
    }
    plat::RemoveDirectory(dir);
}

}  // namespace

int CGame::InitGraphics() {
    if (!windowBound) return 0;
    graphics = new (std::nothrow) CGraphicsEngine(*instance);
    if (graphics == nullptr) return 0;
    if (!graphics->Init(window, fullscreen, 640, 480, 16)) {
        ReportError(graphics->GetLastError().c_str());
        return 0;
    }
    graphics->SetTextColor(kWhite);
    std::string cacheDir;
    if (!PrepareCacheDir(programDir, kImageCache, &cacheDir)) {
        ReportError(("Can't make the directory " + programDir + kImageCache + ".").c_str());
        return 0;
    }
    graphics->SetProgramDir(programDir);
    graphics->SetCacheDir(cacheDir.c_str());
    const std::string pack = programDir + kImagePack;
    if (!graphics->OpenPack(pack.c_str())) {
        ReportError(("Can't open " + pack + ".").c_str());
        // Nothing can ever come into it; one an earlier run filled stays.
        plat::RemoveDirectory(programDir + kImageCache);
        return 0;
    }
    return 1;
}

int CGame::InitInput() {
    if (!windowBound) return 0;
    input = new (std::nothrow) CInputEngine(*instance);
    if (input == nullptr) return 0;
    if (!input->Init(window, instance)) return 0;
    // A device that cannot be made leaves the game without input, not ended.
    input->CreateDevice(DeviceKeyboard);
    input->CreateDevice(DeviceMouse);
    return 1;
}

int CGame::InitSound() {
    if (!windowBound) return -1;
    sound = new (std::nothrow) CSoundEngine(*instance);
    if (sound == nullptr) return -1;
    if (!sound->Init(window, 2, 2, 22050, 16)) {
        soundEnabled = 0;
        return 0;
    }
    // From here on a failure keeps the sound flag, so the set-up's first
    // sound fails and the program ends.
    std::string cacheDir;
    if (!PrepareCacheDir(programDir, kSoundCache, &cacheDir)) {
        ReportError(("Can't make the directory " + programDir + kSoundCache + ".").c_str());
        return 0;
    }
    sound->SetProgramDir(programDir);
    sound->SetCacheDir(cacheDir.c_str());
    const std::string pack = programDir + kSoundPack;
    if (!sound->OpenPack(pack.c_str())) {
        ReportError(("Can't open " + pack + ".").c_str());
        plat::RemoveDirectory(programDir + kSoundCache);
        return 0;
    }
    soundEnabled = 1;
    return 1;
}

void CGame::ShutdownGraphics() {
    if (graphics == nullptr) return;
    graphics->ClosePack();
    graphics->FreeAllImages();
    graphics->Shutdown();
    delete graphics;
    graphics = nullptr;
    RemoveCacheDir(programDir, kImageCache);
}

void CGame::ShutdownSound() {
    if (sound == nullptr) return;
    sound->ClosePack();
    sound->FreeAllSounds();
    sound->Shutdown();
    delete sound;
    sound = nullptr;
    RemoveCacheDir(programDir, kSoundCache);
}

void CGame::ShutdownInput() {
    if (input == nullptr) return;
    input->Shutdown();
    delete input;
    input = nullptr;
}

int CGame::ToggleFullscreen() {
    running = 0;
    if (graphics == nullptr) return 0;
    const int switched = graphics->ToggleFullscreen();
    fullscreen = graphics->IsFullscreen();
    // The images outlive the switch, so the game goes on where it was.
    if (switched) running = 1;
    return switched;
}

void CGame::SetWindowIcon() {
    if (graphics == nullptr || window == nullptr) return;
    const int id = graphics->LoadImage(nullptr, kIcon);
    if (id == CGraphicsEngine::InvalidId) return;
    const CImageSurface* record = graphics->FindImage(id);
    if (record != nullptr && record->GetSurface() != nullptr) {
        // Drawn on its key colour, which becomes transparent.
        const plat::Surface16& surface = *record->GetSurface();
        const uint16_t key = surface.Pixel(0, 0);
        plat::Picture icon(surface.Width(), surface.Height());
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x) {
                const uint16_t v = surface.Pixel(x, y);
                icon.At(x, y) = v == key ? 0 : plat::ArgbFromRgb565(v);
            }
        window->SetIcon(icon);
    }
    graphics->FreeImage(id);
}

void CGame::AcquireInput() {
    if (input != nullptr) input->Acquire();
}

void CGame::UnacquireInput() {
    if (input != nullptr) input->Unacquire();
}

void ShutdownEngines() {
    if (g_game == nullptr) return;
    g_game->ShutdownSound();
    g_game->ShutdownGraphics();
    g_game->ShutdownInput();
}
