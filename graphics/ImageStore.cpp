// The image table: loading through the image cache and pack, sharing by
// name, ids, release, sizes and colour keys.
#include <memory>
#include <new>
#include <utility>

#include "graphics/GraphicsEngine.h"
#include "platform/Files.h"

namespace {

// Folds only A to Z, whatever the locale: "Hero.BMP" equals "hero.bmp", while bytes outside ASCII
// must match exactly.
bool EqualsNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

// Enters the record in both tables or in neither. Until release the unique_ptr owns it, so either
// early return frees it.
int CGraphicsEngine::AddRecord(std::unique_ptr<CImageSurface> record) {
    // One more than the highest id in the table: byId ends at that id.
    const int id = static_cast<int>(byId.size());
    try {
        byId.push_back(record.get());
    } catch (const std::bad_alloc&) {
        return InvalidId;
    }
    // The slot in byId is taken back on failure, or it would point to a freed record.
    if (!images.Add(record.get())) {
        byId.pop_back();
        return InvalidId;
    }
    record.release()->SetId(id);
    return id;
}

// Both tables are emptied together, since byId only borrows the list's records. Ids start again at
// 0.
void CGraphicsEngine::RemoveAllRecords() {
    images.RemoveAll();
    byId.clear();
}

CImageSurface* CGraphicsEngine::FindImage(int id) const {
    // The sign is tested before the cast, which would turn -1 into a huge index. An id freed in
    // the middle of the table passes this check and yields the null in its slot.
    if (id < 0 || static_cast<size_t>(id) >= byId.size()) return nullptr;
    return byId[static_cast<size_t>(id)];
}

CImageSurface* CGraphicsEngine::FindImageByName(const std::string& name) const {
    if (name.empty()) return nullptr;  // blank images have no name to find
    for (CImageSurface* record : images) {
        if (record == nullptr) return nullptr;
        if (EqualsNoCase(record->GetName(), name)) return record;
    }
    return nullptr;
}

// The first match in listing order wins. realName may be null, as IsInCache passes it, and is left
// alone when nothing matches.
bool CGraphicsEngine::FindInCache(const std::string& name, std::string* realName) const {
    if (cacheDir.empty()) return false;
    for (const std::string& entry : plat::ListRegularFiles(cacheDir)) {
        if (!entry.empty() && entry[0] == '.') continue;  // hidden
        if (EqualsNoCase(entry, name)) {
            if (realName) *realName = entry;
            return true;
        }
    }
    return false;
}

int CGraphicsEngine::IsInCache(const std::string& name) const { return FindInCache(name, nullptr) ? 1 : 0; }

bool CGraphicsEngine::Decode(CImageSurface& record, const std::string& path, int angle, bool rotated) {
    return rotated ? record.LoadFileRotated(path, angle) != 0 : record.LoadFile(path, host) != 0;
}

// Tries the cached file first, then the pack. A file that was already cached but does not decode
// is removed, extracted and decoded once more; a file extracted just now gets no second try.
bool CGraphicsEngine::LoadThroughCache(CImageSurface& record, const std::string& name, int angle, bool rotated) {
    // The name is checked before it becomes part of any path.
    if (!CPackFile::IsSafeName(name) || cacheDir.empty()) return false;
    std::string real;
    const bool wasCached = FindInCache(name, &real);
    if (!wasCached) {
        if (!imagePack.Extract(name.c_str(), cacheDir.c_str())) return false;
        if (!FindInCache(name, &real)) return false;
    }
    // The parts are joined without a separator, so cacheDir has to end with one.
    if (Decode(record, cacheDir + real, angle, rotated)) return true;
    if (!wasCached) return false;
    // A damaged leftover of an earlier run: take the picture out once more.
    plat::RemoveFile(cacheDir + real);
    if (!imagePack.Extract(name.c_str(), cacheDir.c_str())) return false;
    // The old file had to go before this search: where names tell case apart, a damaged HERO.BMP
    // could lie beside the new hero.bmp and be found again.
    if (!FindInCache(name, &real)) return false;
    return Decode(record, cacheDir + real, angle, rotated);
}

int CGraphicsEngine::LoadImage(const char* directory, const std::string& name) {
    // The name alone decides, not the directory. Nothing counts the users of a shared id, so one
    // FreeImage ends it for all of them.
    if (CImageSurface* existing = FindImageByName(name)) return existing->GetId();
    // With nothrow, running out of memory here gives InvalidId like any other failure to load.
    std::unique_ptr<CImageSurface> record(new (std::nothrow) CImageSurface);
    if (!record) return InvalidId;
    record->SetName(name);  // the fold of the hero's sheet goes by it
    const bool loaded = directory != nullptr
                            ? CPackFile::IsSafeName(name) && record->LoadFile(std::string(directory) + name, host)
                            : LoadThroughCache(*record, name, 0, false);
    if (!loaded) {
        lastError = "Can't load " + name + ".";
        return InvalidId;
    }
    return AddRecord(std::move(record));
}

// Unlike LoadImage it does not look for the name first: every successful call adds a record, so
// one picture can be held at several angles under different ids.
int CGraphicsEngine::LoadImageRotated(const char* directory, const std::string& name, int angle) {
    std::unique_ptr<CImageSurface> record(new (std::nothrow) CImageSurface);
    if (!record) return InvalidId;
    const bool loaded = directory != nullptr
                            ? CPackFile::IsSafeName(name) && record->LoadFileRotated(std::string(directory) + name, angle)
                            : LoadThroughCache(*record, name, angle, true);
    if (!loaded) {
        lastError = "Can't load " + name + ".";
        return InvalidId;
    }
    record->SetName(name);
    return AddRecord(std::move(record));
}

int CGraphicsEngine::CreateBlankImage(int w, int h) {
    std::unique_ptr<CImageSurface> record(new (std::nothrow) CImageSurface);
    // A record whose surface cannot be made is freed on return and never gets an id.
    if (!record || !record->Create(w, h)) return InvalidId;
    return AddRecord(std::move(record));
}

int CGraphicsEngine::FreeImage(int id) {
    const CImageSurface* target = FindImage(id);
    if (target == nullptr) return 0;
    // The list removes by position, so the record's place is counted out first.
    int index = 0;
    for (const CImageSurface* record : images) {
        if (record == target) break;
        ++index;
    }
    if (!images.RemoveAt(index)) return 0;
    // Clears the slot so that the id finds nothing, then trims empty slots off the end. With ids
    // 0, 1 and 2, freeing 1 leaves a gap and the next id is 3; freeing 2 as well drops both slots,
    // and the next id is 1.
    byId[static_cast<size_t>(id)] = nullptr;
    while (!byId.empty() && byId.back() == nullptr) byId.pop_back();
    return 1;
}

int CGraphicsEngine::FreeAllImages() {
    RemoveAllRecords();
    return 1;
}

// An unknown id gives -1, which cannot be mistaken for an empty picture's 0.
int CGraphicsEngine::GetImageWidth(int id) const {
    const CImageSurface* record = FindImage(id);
    return record ? record->GetWidth() : -1;
}

int CGraphicsEngine::GetImageHeight(int id) const {
    const CImageSurface* record = FindImage(id);
    return record ? record->GetHeight() : -1;
}

int CGraphicsEngine::SetColorKey(int id, COLORREF colour) {
    CImageSurface* record = FindImage(id);
    if (record == nullptr) return 0;
    return record->SetColorKey(colour);
}
