// Damaged and hostile packs: every open, extract and extract-all either fails
// or writes whole entries, never a file outside its directory or a half one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Mutate.h"
#include "core/PackFile.h"
#include "platform/Files.h"
#include "support/ScratchDir.h"
#include "tools/writers/PackWriter.h"

namespace robust {
namespace {

namespace fs = std::filesystem;

std::vector<pack::Entry> SampleEntries() {
    Bytes big(3000);
    Rng rng(7);
    for (uint8_t& b : big) b = static_cast<uint8_t>(rng.Next());
    return {{"first.png", Bytes{'o', 'n', 'e'}}, {"Second.WAV", big}, {"empty.bin", {}}, {"last.jpg", Bytes(40, 0x5A)}};
}

std::set<std::string> Names(const std::string& dir) {
    std::set<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) out.insert(e.path().filename().string());
    return out;
}

// One pack on disk, a cache directory and an extract-all directory beside it.
class PackRobustness : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch.path().empty());
        cache = scratch / "cache/";
        all = scratch / "all/";
        ASSERT_TRUE(plat::MakeDirectory(cache));
        ASSERT_TRUE(plat::MakeDirectory(all));
        entries = SampleEntries();
        valid = pack::EncodePack(entries);
    }

    // Runs every reader on bytes and checks what they left behind.
    void Check(const Mutant& m) {
        SCOPED_TRACE(m.what);
        std::error_code ec;
        for (const std::string& dir : {cache, all}) {
            fs::remove_all(dir, ec);
            ASSERT_TRUE(plat::MakeDirectory(dir));
        }
        const std::string path = scratch / "g.pk";
        ASSERT_TRUE(pack::WriteBytes(path, m.bytes));
        const auto size = static_cast<std::uintmax_t>(m.bytes.size());

        CPackFile pk;
        const int opened = pk.Open(path.c_str());
        if (!opened) {
            EXPECT_EQ(pk.GetEntryCount(), 0);
            EXPECT_FALSE(pk.IsOpen());
        }
        std::set<std::string> written;
        for (const pack::Entry& e : entries) {
            if (pk.Extract(e.name.c_str(), cache.c_str())) written.insert(e.name);
        }
        // Names asked for that could leave the directory are refused outright.
        for (const char* bad : {"../first.png", "/first.png", "a/first.png", ".."})
            EXPECT_EQ(pk.Extract(bad, cache.c_str()), 0) << bad;
        EXPECT_EQ(Names(cache), written) << "an extract left a file it did not report";
        for (const std::string& name : written) EXPECT_LE(fs::file_size(cache + name, ec), size);

        if (opened) {
            ASSERT_EQ(pk.Close(), 1);
            ASSERT_EQ(pk.Open(path.c_str()), 1);
            const int whole = pk.ExtractAll(all.c_str());
            for (const std::string& name : Names(all)) {
                EXPECT_TRUE(plat::IsPlainFileName(name)) << name;
                EXPECT_NE(name.rfind(".tmp-", 0), 0u) << "temporary left: " << name;
                EXPECT_LE(fs::file_size(all + name, ec), size);
            }
            if (whole) {
                EXPECT_LE(Names(all).size(), static_cast<std::size_t>(pk.GetEntryCount()));
            }
        }
        // Nothing lands beside the pack or above the scratch directory.
        EXPECT_EQ(Names(scratch.path()), (std::set<std::string>{"all", "cache", "g.pk"}));
        EXPECT_FALSE(fs::exists(fs::path(scratch.path()).parent_path().parent_path() / "first.png"));
    }

    ScratchDir scratch;
    std::string cache;
    std::string all;
    std::vector<pack::Entry> entries;
    Bytes valid;
};

TEST_F(PackRobustness, TheValidPackExtractsEveryEntryWhole) {
    Check({"valid", valid});
    for (const pack::Entry& e : entries) {
        const std::string got = ScratchDir::ReadAll(all + e.name);
        EXPECT_EQ(got, std::string(e.data.begin(), e.data.end())) << e.name;
    }
}

TEST_F(PackRobustness, EveryCutFailsOrExtractsOnlyWholeEntries) {
    for (const Mutant& m : Cuts(valid, 100)) Check(m);
    // A cut leaves every entry that ends before it whole, and no other.
    const std::vector<pack::EntryLayout> layout = pack::LayoutPack(entries);
    Bytes cut(valid.begin(), valid.begin() + static_cast<long>(layout[1].data + 10));
    Check({"cut inside the second entry", cut});
    EXPECT_EQ(Names(cache), std::set<std::string>{"first.png"});
}

TEST_F(PackRobustness, FlippedBytesNeverEscapeOrOverrun) {
    for (const Mutant& m : Flips(valid, 11, 80)) Check(m);
}

TEST_F(PackRobustness, HostileCountsAndLengthsFailCleanly) {
    const std::vector<pack::EntryLayout> layout = pack::LayoutPack(entries);
    std::vector<std::size_t> fields = {2};  // the entry count
    for (const pack::EntryLayout& e : layout) {
        fields.push_back(e.nameLength);
        fields.push_back(e.dataLength);
    }
    for (const Mutant& m : HostileFields(valid, fields, true)) Check(m);
}

TEST_F(PackRobustness, StoredNamesThatLeaveTheDirectoryAreRefused) {
    const char* const kBad[] = {"../first.png", "/tmp/first.png", "sub/first.png", "..", ".", "a\\first.png",
                                "first\n.png", "first.png\x7f", "..first.png"};
    for (const char* bad : kBad) {
        std::vector<pack::Entry> e = {{bad, Bytes{1, 2, 3}}, {"last.jpg", Bytes(40, 0x5A)}};
        Check({std::string("stored name ") + bad, pack::EncodePack(e)});
        if (std::string(bad) != "." && std::string(bad) != "..") {
            EXPECT_FALSE(fs::exists(all + bad)) << bad;
        }
    }
    // A name of 256 bytes is beyond the limit; one of 255 is a plain name.
    for (std::size_t n : {255u, 256u, 4096u}) {
        std::vector<pack::Entry> e = {{std::string(n, 'x'), Bytes{1}}};
        Check({"name of " + std::to_string(n), pack::EncodePack(e)});
    }
}

TEST_F(PackRobustness, ManyEmptyEntriesEndAtTheEndOfTheFile) {
    // A count far beyond what the file holds: the scan stops at the end.
    Bytes b = {'P', 'K', 0, 0, 0, 0};
    PutLe32(b, 2, 0x7FFFFFFF);
    for (int i = 0; i < 2000; ++i) {
        for (int k = 0; k < 8; ++k) b.push_back(0);
    }
    Check({"empty entries", b});
}

}  // namespace
}  // namespace robust
