// The pack reader: open, extract every entry, extract by name. Judged against
// a reading of the same bytes done here: a pack writes exactly its entries,
// whole, under plain names, into the directory it is given, and nothing else.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/PackFile.h"
#include "platform/Files.h"
#include "support/ScratchDir.h"

namespace {

struct Dirs {
    ScratchDir scratch;
    std::string pack = scratch / "g.pk";
    std::string all = scratch / "all/";
    std::string cache = scratch / "cache/";
};

void Fresh(const std::string& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    FUZZ_CHECK(plat::MakeDirectory(dir));
}

struct Entry {
    std::string name;
    bool whole = false;  // the name and all the data are there
    std::string data;
};

// The entries as far as their headers can be read.
struct Reading {
    bool opens = false;
    uint32_t count = 0;
    std::vector<Entry> entries;
};

uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

Reading Read(const uint8_t* data, std::size_t size) {
    Reading r;
    if (size < 6 || data[0] != 'P' || data[1] != 'K') return r;
    r.count = Le32(data + 2);
    if (r.count > 0x7FFFFFFFu) return r;
    r.opens = true;
    std::size_t at = 6;
    for (uint32_t i = 0; i < r.count; ++i) {
        if (size - at < 4) break;
        const uint32_t nameLength = Le32(data + at);
        at += 4;
        if (nameLength > CPackFile::kMaxNameLength || nameLength > size - at) break;
        Entry e;
        e.name.assign(reinterpret_cast<const char*>(data + at), nameLength);
        at += nameLength;
        if (size - at < 4) break;
        const uint32_t dataLength = Le32(data + at);
        at += 4;
        if (dataLength > size - at) break;
        e.whole = true;
        e.data.assign(reinterpret_cast<const char*>(data + at), dataLength);
        at += dataLength;
        r.entries.push_back(std::move(e));
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Dirs d;
    Fresh(d.all);
    Fresh(d.cache);
    FUZZ_CHECK(fuzz::WriteInput(d.pack, data, size));
    const Reading expected = Read(data, size);

    CPackFile pack;
    const int opened = pack.Open(d.pack.c_str());
    FUZZ_CHECK(opened == (expected.opens ? 1 : 0));
    FUZZ_CHECK(pack.IsOpen() == expected.opens);
    if (!opened) {
        FUZZ_CHECK(pack.GetEntryCount() == 0);
        return 0;
    }
    FUZZ_CHECK(static_cast<uint32_t>(pack.GetEntryCount()) == expected.count);

    // Extract-all: the entries in order up to the first that is cut short or
    // badly named; a later entry of the same name replaces an earlier file.
    std::map<std::string, std::string> files;
    bool allOk = true;
    for (std::size_t i = 0; i < expected.count; ++i) {
        if (i >= expected.entries.size() || !CPackFile::IsSafeName(expected.entries[i].name)) {
            allOk = false;
            break;
        }
        files[expected.entries[i].name] = expected.entries[i].data;
    }
    FUZZ_CHECK(pack.ExtractAll(d.all.c_str()) == (allOk ? 1 : 0));
    std::map<std::string, std::string> written;
    for (const std::string& name : fuzz::Tree(d.all)) {
        FUZZ_CHECK(std::filesystem::is_regular_file(std::filesystem::symlink_status(d.all + name)));
        written[name] = fuzz::ReadWhole(d.all + name);
    }
    FUZZ_CHECK(written == files);
    FUZZ_CHECK(fuzz::Listing(d.scratch.path()) == (std::set<std::string>{"g.pk", "all", "cache"}));

    // By name: the first entry that matches without regard to case, under the
    // name asked for; any damage before it, or an unsafe stored name, fails.
    std::vector<std::string> asked;
    // Names go in as C strings: a stored name with a NUL byte asks for its
    // first part.
    for (const Entry& e : expected.entries)
        if (asked.size() < 32) asked.push_back(e.name.c_str());
    asked.push_back("missing.png");
    for (const std::string& name : asked) {
        Fresh(d.cache);
        int want = 0;
        if (CPackFile::IsSafeName(name)) {
            std::size_t i = 0;
            for (; i < expected.entries.size(); ++i)
                if (plat::EqualsNoCase(name, expected.entries[i].name)) break;
            want = i < expected.entries.size() && CPackFile::IsSafeName(expected.entries[i].name) ? 1 : 0;
            if (want) {
                FUZZ_CHECK(pack.Extract(name.c_str(), d.cache.c_str()) == 1);
                FUZZ_CHECK(fuzz::Tree(d.cache) == std::set<std::string>{name});
                FUZZ_CHECK(fuzz::ReadWhole(d.cache + name) == expected.entries[i].data);
                continue;
            }
        }
        FUZZ_CHECK(pack.Extract(name.c_str(), d.cache.c_str()) == 0);
        FUZZ_CHECK(fuzz::Tree(d.cache).empty());
    }
    FUZZ_CHECK(pack.Close() == 1);
    return 0;
}
