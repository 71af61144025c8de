/*
 * Builds packs with the test writer and reads them back through CPackFile, checking both the
 * return values and the files that land in a cache directory. The usual path is EncodePack,
 * optional damage to the bytes, Write to disk, Open, then Extract by name. A pack starts with two
 * magic bytes and a count, followed by entries that carry a length for the name and one for the
 * data. Open rejects a bad header, while damage inside an entry shows only when extraction reaches
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PackFile.h"
#include "platform/Files.h"
#include "support/ScratchDir.h"
#include "tools/writers/PackWriter.h"

namespace {

// Takes the characters alone, without a terminating zero.
std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// The middle entry is the usual target for damage, with an intact neighbour on each side. Its
// mixed case tells the stored name apart from a requested "hand.png".
std::vector<pack::Entry> ThreeEntries() {
    return {{"first.png", Bytes("ONE-DATA")}, {"Hand.PNG", Bytes("hand bytes")}, {"last.wav", Bytes("RIFF....")}};
}

// A pack on disk and a cache directory beside it.
class PackFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch.path().empty());
        // The trailing slash matters: tests append file names straight to this string.
        cache = scratch / "cache/";
        ASSERT_TRUE(plat::MakeDirectory(cache));
    }
    // Each call writes the same g.pk, so a test should not go on using a reader that was opened
    // before a second call.
    std::string Write(const std::vector<uint8_t>& bytes) {
        const std::string path = scratch / "g.pk";
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(pack::WriteBytes(path, bytes));
        return path;
    }
    std::string Write(const std::vector<pack::Entry>& entries) { return Write(pack::EncodePack(entries)); }
    // Names in the cache directory, "." and ".." left out.
    std::vector<std::string> CacheNames() const { return plat::ListRegularFiles(cache); }

    ScratchDir scratch;
    std::string cache;
    CPackFile pk;
};

TEST_F(PackFileTest, CaseInsensitiveMatchIsWrittenUnderTheRequestedName) {
    ASSERT_EQ(pk.Open(Write(ThreeEntries()).c_str()), 1);
    EXPECT_EQ(pk.GetEntryCount(), 3);
    ASSERT_EQ(pk.Extract("hand.png", cache.c_str()), 1);
    EXPECT_EQ(CacheNames(), std::vector<std::string>{"hand.png"});
    EXPECT_EQ(ScratchDir::ReadAll(cache + "hand.png"), "hand bytes");
}

TEST_F(PackFileTest, FirstOfDuplicateNamesCounts) {
    // The two names differ only in case and the request equals neither of them exactly, so only
    // their position in the pack can decide.
    ASSERT_EQ(pk.Open(Write({{"a.png", Bytes("first")}, {"A.png", Bytes("second")}}).c_str()), 1);
    ASSERT_EQ(pk.Extract("a.PNG", cache.c_str()), 1);
    EXPECT_EQ(ScratchDir::ReadAll(cache + "a.PNG"), "first");
}

TEST_F(PackFileTest, MissingNameFailsAfterEveryHeaderAndWritesNothing) {
    ASSERT_EQ(pk.Open(Write(ThreeEntries()).c_str()), 1);
    EXPECT_EQ(pk.Extract("nothere.png", cache.c_str()), 0);
    // A prefix of a stored name is not that name.
    EXPECT_EQ(pk.Extract("first", cache.c_str()), 0);
    EXPECT_TRUE(CacheNames().empty());
    // The failed scans left the pack usable.
    EXPECT_EQ(pk.Extract("last.wav", cache.c_str()), 1);
}

// Asks for the last entry first, so the next call can succeed only if the scan goes back to the
// start. The repeated extraction replaces its own file, which keeps the count at 2.
TEST_F(PackFileTest, TwoExtractsInARowBothScanFromTheStart) {
    ASSERT_EQ(pk.Open(Write(ThreeEntries()).c_str()), 1);
    EXPECT_EQ(pk.Extract("last.wav", cache.c_str()), 1);
    EXPECT_EQ(pk.Extract("first.png", cache.c_str()), 1);
    EXPECT_EQ(pk.Extract("first.png", cache.c_str()), 1);
    EXPECT_EQ(ScratchDir::ReadAll(cache + "first.png"), "ONE-DATA");
    EXPECT_EQ(ScratchDir::ReadAll(cache + "last.wav"), "RIFF....");
    EXPECT_EQ(CacheNames().size(), 2u);
}

TEST_F(PackFileTest, EmptyDataGivesAnEmptyFile) {
    // Zero bytes of data must still create a file, and the scan must still find the entry behind
    // it.
    ASSERT_EQ(pk.Open(Write({{"empty.png", {}}, {"b.png", Bytes("b")}}).c_str()), 1);
    ASSERT_EQ(pk.Extract("empty.png", cache.c_str()), 1);
    EXPECT_TRUE(plat::IsRegularFile(cache + "empty.png"));
    EXPECT_EQ(ScratchDir::ReadAll(cache + "empty.png"), "");
    EXPECT_EQ(pk.Extract("b.png", cache.c_str()), 1);
}

TEST_F(PackFileTest, BadHeadersDoNotOpen) {
    const std::vector<std::vector<uint8_t>> cases = {
        {},                                      // empty file
        {'P'},                                   // short magic
        {'P', 'K', 1, 0},                        // short count
        {'K', 'P', 0, 0, 0, 0},                  // wrong magic
        {'p', 'k', 0, 0, 0, 0},                  // magic is exact
        {'P', 'K', 0xFF, 0xFF, 0xFF, 0xFF},      // count beyond an int
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // A new reader for each case, so no state carries over from the one before.
        CPackFile p;
        EXPECT_EQ(p.Open(Write(cases[i]).c_str()), 0);
        EXPECT_FALSE(p.IsOpen());
        EXPECT_EQ(p.GetEntryCount(), 0);
        EXPECT_EQ(p.Extract("a.png", cache.c_str()), 0);
    }
    EXPECT_EQ(pk.Open((scratch / "missing.pk").c_str()), 0);
}

TEST_F(PackFileTest, FailedReopenClosesThePreviousPack) {
    const std::string good = Write(ThreeEntries());
    ASSERT_EQ(pk.Open(good.c_str()), 1);
    ASSERT_EQ(pk.Open((scratch / "missing.pk").c_str()), 0);
    EXPECT_FALSE(pk.IsOpen());
    EXPECT_EQ(pk.GetEntryCount(), 0);
    EXPECT_EQ(pk.Extract("first.png", cache.c_str()), 0);
    // Closing with no pack open still reports success.
    EXPECT_EQ(pk.Close(), 1);
}

TEST_F(PackFileTest, TruncatedInsideAnEntryKeepsEarlierEntries) {
    const auto entries = ThreeEntries();
    const auto layout = pack::LayoutPack(entries);
    auto bytes = pack::EncodePack(entries);
    // Three cut points in the second entry: its name length, its name, its data.
    for (std::size_t cut : {layout[1].nameLength + 2, layout[1].name + 3, layout[1].data + 4}) {
        SCOPED_TRACE(cut);
        auto cutBytes = bytes;
        cutBytes.resize(cut);
        CPackFile p;
        ASSERT_EQ(p.Open(Write(cutBytes).c_str()), 1);
        EXPECT_EQ(p.Extract("first.png", cache.c_str()), 1);
        EXPECT_EQ(p.Extract("hand.png", cache.c_str()), 0);
        // This entry is cut off as well, so the scan must fail here and not read past the end.
        EXPECT_EQ(p.Extract("last.wav", cache.c_str()), 0);
        EXPECT_EQ(CacheNames(), std::vector<std::string>{"first.png"});
        EXPECT_EQ(p.Extract("first.png", cache.c_str()), 1);
    }
}

TEST_F(PackFileTest, FailedExtractionLeavesThePreviousFileWhole) {
    const auto entries = ThreeEntries();
    auto bytes = pack::EncodePack(entries);
    // Leaves 3 of the 10 data bytes. The name matches, so the failure comes only once the data is
    // wanted, when an old file of that name is already in place.
    bytes.resize(pack::LayoutPack(entries)[1].data + 3);  // "Hand.PNG" data cut short
    ASSERT_TRUE(ScratchDir::WriteAll(cache + "hand.png", "previous"));
    ASSERT_EQ(pk.Open(Write(bytes).c_str()), 1);
    EXPECT_EQ(pk.Extract("hand.png", cache.c_str()), 0);
    EXPECT_EQ(ScratchDir::ReadAll(cache + "hand.png"), "previous");
    EXPECT_EQ(CacheNames(), std::vector<std::string>{"hand.png"});  // no temporary left
}

// Describes one damaged length field. A nonzero delta makes the value depend on the file size;
// otherwise fixed is written as it stands.
struct LengthPatch {
    const char* what;
    int entry;      // entry whose field is patched
    bool dataField; // the data length, else the name length
    int64_t delta;  // added to the bytes left in the file after the field
    uint32_t fixed; // used instead when delta is 0
};

class PackFileLengths : public PackFileTest, public ::testing::WithParamInterface<LengthPatch> {};

TEST_P(PackFileLengths, OversizedLengthFailsTheCall) {
    const LengthPatch& c = GetParam();
    const auto entries = ThreeEntries();
    const auto layout = pack::LayoutPack(entries);
    auto bytes = pack::EncodePack(entries);
    const std::size_t field = c.dataField ? layout[c.entry].dataLength : layout[c.entry].nameLength;
    // Counts the bytes behind the four-byte field. A delta of 1 gives the smallest length that
    // cannot fit: with 8 bytes left, the field would say 9.
    const int64_t left = static_cast<int64_t>(bytes.size()) - static_cast<int64_t>(field + 4);
    const uint32_t value = c.delta != 0 ? static_cast<uint32_t>(left + c.delta) : c.fixed;
    // The bytes are patched before they are written, so the reader meets the damage on disk.
    pack::PutU32(bytes, field, value);
    ASSERT_EQ(pk.Open(Write(bytes).c_str()), 1);
    // Entries before the damage still come out; the damaged one and those
    // behind it fail, without a stray file.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(entries[i].name);
        // With entry 1 damaged, the calls return 1, 0, 0.
        const int expected = i < c.entry ? 1 : 0;
        EXPECT_EQ(pk.Extract(entries[i].name.c_str(), cache.c_str()), expected);
    }
    // The index of the damaged entry equals the number of entries before it, and so the number of
    // files expected.
    EXPECT_EQ(static_cast<int>(CacheNames().size()), c.entry);
}

INSTANTIATE_TEST_SUITE_P(Cases, PackFileLengths,
                         ::testing::Values(LengthPatch{"name length max", 1, false, 0, 0xFFFFFFFFu},
                                           LengthPatch{"name past the end", 2, false, 1, 0},
                                           LengthPatch{"data past the end", 1, true, 1, 0},
                                           LengthPatch{"data length max", 1, true, 0, 0xFFFFFFFFu},
                                           LengthPatch{"last data past the end", 2, true, 1, 0}),
                         [](const auto& info) {
                             // Test names may not contain spaces, so "name length max" becomes
                             // "name_length_max".
                             std::string n = info.param.what;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(PackFileTest, NamesLongerThan255BytesAreDamage) {
    // 255 is the longest name accepted. Finding b.png behind it shows that the scan steps over
    // such a name correctly.
    const std::string longest(255, 'n');
    ASSERT_EQ(pk.Open(Write({{longest, Bytes("ok")}, {"b.png", Bytes("b")}}).c_str()), 1);
    EXPECT_EQ(pk.Extract("b.png", cache.c_str()), 1);
    EXPECT_EQ(pk.Extract(longest.c_str(), cache.c_str()), 1);

    // A well-formed 256-byte name with plenty of file behind it.
    const std::string tooLong(256, 'n');
    CPackFile p;
    // The 1000 data bytes keep the 256-byte name well inside the file, so the length limit alone
    // must stop it and not the end of the file.
    ASSERT_EQ(p.Open(Write({{"a.png", Bytes("a")}, {tooLong, Bytes(std::string(1000, 'd'))}, {"c.png", Bytes("c")}})
                         .c_str()),
              1);
    EXPECT_EQ(p.Extract("a.png", cache.c_str()), 1);
    // An intact entry behind the overlong name is out of reach too, because the scan stops at the
    // damage.
    EXPECT_EQ(p.Extract("c.png", cache.c_str()), 0);
    EXPECT_EQ(p.Extract(tooLong.c_str(), cache.c_str()), 0);
}

TEST_F(PackFileTest, DataLengthReachingExactlyTheEndIsFine) {
    // The last entry's data ends on the last byte of the file, so the length check must accept a
    // length equal to the bytes left. The patched cases above cover one byte more.
    ASSERT_EQ(pk.Open(Write(ThreeEntries()).c_str()), 1);
    EXPECT_EQ(pk.Extract("last.wav", cache.c_str()), 1);
}

TEST_F(PackFileTest, EscapingRequestedNamesAreRefused) {
    ASSERT_EQ(pk.Open(Write({{"x.png", Bytes("x")}}).c_str()), 1);
    // Covers parent steps, both kinds of slash, an absolute path, the dot names, an empty name and
    // control characters.
    const std::vector<std::string> names = {
        "../x.png", "a/x.png", "a\\x.png", "/x.png", "..", ".", "", "x.png\n", std::string("x\x01.png"),
        "x.png\x7f",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(pk.Extract(name.c_str(), cache.c_str()), 0);
    }
    EXPECT_TRUE(CacheNames().empty());
    // The directory above the cache is checked as well, since "../x.png" would land there.
    EXPECT_TRUE(plat::ListRegularFiles(scratch.path()) == std::vector<std::string>{"g.pk"});
}

TEST_F(PackFileTest, ExtractAllWritesStoredNamesAndRefusesEscapingOnes) {
    ASSERT_EQ(pk.Open(Write(ThreeEntries()).c_str()), 1);
    EXPECT_EQ(pk.ExtractAll(cache.c_str()), 1);
    // Without a requested name the stored spelling is used, so the file is "Hand.PNG" here. The
    // expected list is in byte order, which puts capitals first.
    EXPECT_EQ(CacheNames(), (std::vector<std::string>{"Hand.PNG", "first.png", "last.wav"}));
    EXPECT_EQ(ScratchDir::ReadAll(cache + "Hand.PNG"), "hand bytes");

    for (const std::string& bad : {std::string("../evil.png"), std::string("sub/evil.png"),
                                   std::string("/tmp/evil.png"), std::string("ev\x1bil.png")}) {
        SCOPED_TRACE(bad);
        // A new directory for each name, so ok.png cannot be left over from an earlier round.
        ScratchDir out;
        CPackFile p;
        ASSERT_EQ(p.Open(Write({{"ok.png", Bytes("ok")}, {bad, Bytes("evil")}}).c_str()), 1);
        // The good entry comes first and is written before the bad one is met. The call then
        // reports 0, but the file already written stays.
        EXPECT_EQ(p.ExtractAll(out.path().c_str()), 0);
        EXPECT_EQ(plat::ListRegularFiles(out.path()), std::vector<std::string>{"ok.png"});
        EXPECT_FALSE(plat::Exists(scratch / "evil.png"));
    }
}

}  // namespace
