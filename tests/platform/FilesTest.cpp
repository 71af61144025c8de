/*
 * Checks the plat file layer against a real directory on the disk: exact reads and writes,
 * replacement by commit, clean-up of temporaries, directory scans and rules for names. Most
 * fixture tests write through one side and look through the other, ScratchDir's helpers or a
 * second plat call, so an error in one call isn't hidden by the same call. Listings of the whole
 * scratch directory serve as proof that nothing was left behind. The tests of pure string
 * functions need no directory and stand outside the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "platform/Files.h"
#include "support/ScratchDir.h"

namespace {

// GoogleTest builds a new fixture object for each test, so files made by one test never show up in
// another's directory listing.
class FilesTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test builds its names on an
    // empty path.
    void SetUp() override { ASSERT_FALSE(dir.path().empty()); }
    ScratchDir dir;
};

TEST_F(FilesTest, ExactReadsAndLittleEndianIntegers) {
    const std::string path = dir / "data.bin";
    {
        plat::File out;
        ASSERT_TRUE(out.OpenWrite(path));
        EXPECT_TRUE(out.WriteU16(0x1234));
        EXPECT_TRUE(out.WriteU32(0xA1B2C3D4u));
        EXPECT_TRUE(out.Write("xyz", 3));
        EXPECT_TRUE(out.Close());
    }
    // Low byte first: 0x1234 is stored as 34 12. The escape \xA1 ends before the x, which is no
    // hex digit.
    EXPECT_EQ(ScratchDir::ReadAll(path), std::string("\x34\x12\xD4\xC3\xB2\xA1xyz", 9));

    plat::File in;
    ASSERT_TRUE(in.OpenRead(path));
    EXPECT_EQ(in.Size(), 9);
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    EXPECT_TRUE(in.ReadU16(&u16));
    EXPECT_TRUE(in.ReadU32(&u32));
    EXPECT_EQ(u16, 0x1234);
    EXPECT_EQ(u32, 0xA1B2C3D4u);
    // Two bytes for the first integer and four for the second.
    EXPECT_EQ(in.Tell(), 6);
    char rest[4];
    EXPECT_FALSE(in.Read(rest, 4));  // only 3 left: a short read fails
    // The failed read may have moved the position, so it is set again before the last three bytes
    // are read.
    ASSERT_TRUE(in.Seek(6));
    EXPECT_TRUE(in.Read(rest, 3));
    EXPECT_FALSE(in.ReadU16(&u16));
}

TEST_F(FilesTest, SeeksBeyondFourGigabytes) {
    plat::File in;
    ASSERT_TRUE(ScratchDir::WriteAll(dir / "small", "ab"));
    ASSERT_TRUE(in.OpenRead(dir / "small"));
    // The shift is done in 64 bits, since a 32-bit int can't be shifted by 32. An offset cut to 32
    // bits would come back from Tell as 5.
    const int64_t far = (int64_t{1} << 32) + 5;
    // Seeking past the end of a two-byte file succeeds; it is the read there that fails.
    ASSERT_TRUE(in.Seek(far));
    EXPECT_EQ(in.Tell(), far);
    char c;
    EXPECT_FALSE(in.Read(&c, 1));
    EXPECT_FALSE(in.Seek(-1));
}

TEST_F(FilesTest, ClosedOrMissingFilesRefuseEverything) {
    plat::File f;
    char c;
    EXPECT_FALSE(f.OpenRead(dir / "missing"));
    EXPECT_FALSE(f.Read(&c, 1));
    EXPECT_FALSE(f.Write(&c, 1));
    EXPECT_EQ(f.Tell(), -1);
    EXPECT_EQ(f.Size(), -1);
    // With nothing open there is nothing to lose, so Close counts as a success, unlike the calls
    // above.
    EXPECT_TRUE(f.Close());
}

TEST_F(FilesTest, CloseReportsAWriteThatNeverReachedTheDisk) {
    // On Linux every write to this device fails for lack of space, which gives a full disk without
    // filling one.
    if (!plat::Exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    plat::File f;
    ASSERT_TRUE(f.OpenWrite("/dev/full"));
    EXPECT_TRUE(f.Write("buffered", 8));  // still in the buffer
    // The buffer is flushed here, so the result of Close, not that of Write, tells whether the
    // data got out.
    EXPECT_FALSE(f.Close());
}

TEST_F(FilesTest, AtomicFileReplacesOnlyOnCommit) {
    const std::string target = dir / "save1.sav";
    ASSERT_TRUE(ScratchDir::WriteAll(target, "previous"));
    {
        plat::AtomicFile out;
        ASSERT_TRUE(out.Open(target));
        EXPECT_TRUE(out.Write("half", 4));
        EXPECT_EQ(ScratchDir::ReadAll(target), "previous");
        // Destroyed without a commit.
    }
    EXPECT_EQ(ScratchDir::ReadAll(target), "previous");
    // The listing covers the whole directory, so an abandoned temporary would show up beside the
    // target.
    EXPECT_EQ(plat::ListRegularFiles(dir.path()), std::vector<std::string>{"save1.sav"});

    {
        plat::AtomicFile out;
        ASSERT_TRUE(out.Open(target));
        EXPECT_TRUE(out.Out().WriteU32(7));
        EXPECT_TRUE(out.Commit());
        // The first commit used up the open file; a second has nothing to put in place and fails.
        EXPECT_FALSE(out.Commit());
    }
    // The length is given because the literal holds zero bytes; without it the string would end
    // after the 7.
    EXPECT_EQ(ScratchDir::ReadAll(target), std::string("\x07\0\0\0", 4));
    EXPECT_EQ(plat::ListRegularFiles(dir.path()), std::vector<std::string>{"save1.sav"});
}

TEST_F(FilesTest, AtomicFileFailuresLeaveNoTemporary) {
    plat::AtomicFile out;
    EXPECT_FALSE(out.Open(dir / "nodir/file"));
    EXPECT_FALSE(out.Open(""));
    // A target that is a non-empty directory cannot be replaced.
    ASSERT_TRUE(plat::MakeDirectory(dir / "busy"));
    ASSERT_TRUE(ScratchDir::WriteAll(dir / "busy/inside", "x"));
    ASSERT_TRUE(out.Open(dir / "busy"));
    EXPECT_TRUE(out.Write("data", 4));
    EXPECT_FALSE(out.Commit());
    // The listing doesn't descend into busy, so empty means that the failed commit removed its own
    // temporary.
    EXPECT_TRUE(plat::ListRegularFiles(dir.path()).empty());
    EXPECT_TRUE(plat::IsRegularFile(dir / "busy/inside"));
}

// A durable commit puts the contents on the disk before the rename and the
// directory after it; a cached one (the caches) asks for neither.
TEST_F(FilesTest, ADurableCommitSyncsTheFileBeforeTheRenameAndTheDirectoryAfter) {
    const std::string target = dir / "s1.sav";
    std::string folder = dir.path();
    // The path ends in a slash, but the trace names the directory without one.
    folder.pop_back();
    std::vector<std::string> log;
    plat::TraceSyncs(&log);
    for (plat::Durability durability : {plat::Durability::OnDisk, plat::Durability::Cached}) {
        plat::AtomicFile out;
        ASSERT_TRUE(out.Open(target));
        EXPECT_TRUE(out.Write("game", 4));
        EXPECT_TRUE(out.Commit(durability));
    }
    // The trace holds a pointer to the local log, so it is switched off before the log goes out of
    // scope.
    plat::TraceSyncs(nullptr);
    // All three entries come from the OnDisk pass; the Cached commit adds none, not even its
    // rename.
    EXPECT_EQ(log, (std::vector<std::string>{"sync " + target, "rename " + target, "sync " + folder}));
    EXPECT_EQ(ScratchDir::ReadAll(target), "game");
}

// Only what a cut-short commit leaves goes: the prefix and six characters,
// a regular file; links, directories and look-alikes stay.
TEST_F(FilesTest, StaleTemporariesAreRemovedAndNothingElse) {
    for (const char* name : {".tmp-a1B2c3", ".tmp-XXXXXX"}) ASSERT_TRUE(ScratchDir::WriteAll(dir / name, "cut"));
    // Five characters, seven characters, a prefix not at the start, and an ordinary save. They
    // stand in byte order because the listing below is compared as a whole.
    const std::vector<std::string> kept = {".tmp-12345", ".tmp-1234567", "a.tmp-123456", "s0.sav"};
    for (const std::string& name : kept) ASSERT_TRUE(ScratchDir::WriteAll(dir / name, "kept"));
    // This name and the link's fit the pattern exactly, so only their file type spares them.
    ASSERT_TRUE(plat::MakeDirectory(dir / ".tmp-dir123"));
    ASSERT_EQ(::symlink((dir / "s0.sav").c_str(), (dir / ".tmp-lnk123").c_str()), 0);

    EXPECT_EQ(plat::RemoveStaleTemporaries(dir.path()), 2);
    EXPECT_EQ(plat::ListRegularFiles(dir.path()), kept);
    EXPECT_TRUE(plat::IsPlainDirectory(dir / ".tmp-dir123"));
    EXPECT_TRUE(plat::IsSymlink(dir / ".tmp-lnk123"));
}

TEST_F(FilesTest, ProgramDirectoryEndsInASlash) {
    const std::string module = plat::ModulePath();
    const std::string programDir = plat::ProgramDir();
    ASSERT_FALSE(programDir.empty());
    EXPECT_EQ(programDir.back(), '/');
    // The module's path must begin with the program directory, slash included.
    EXPECT_EQ(module.compare(0, programDir.size(), programDir), 0);
    EXPECT_TRUE(plat::IsRegularFile(module));
    EXPECT_TRUE(plat::IsPlainDirectory(programDir));
}

TEST_F(FilesTest, DirectoriesAndLinksByLstat) {
    const std::string sub = dir / "sub";
    ASSERT_TRUE(plat::MakeDirectory(sub));
    EXPECT_FALSE(plat::MakeDirectory(sub));  // already there
    ASSERT_EQ(::symlink(sub.c_str(), (dir / "sublink").c_str()), 0);
    ASSERT_TRUE(ScratchDir::WriteAll(dir / "file", "x"));
    // A link counts as existing even though its target doesn't, because the link itself is
    // examined.
    ASSERT_EQ(::symlink("missing-target", (dir / "dangling").c_str()), 0);

    struct Case {
        const char* name;
        bool exists, directory, regular, symlink;
    };
    const Case cases[] = {
        {"sub", true, true, false, false},      {"sublink", true, false, false, true},
        {"file", true, false, true, false},     {"dangling", true, false, false, true},
        {"missing", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plat::Exists(dir / c.name), c.exists);
        EXPECT_EQ(plat::IsPlainDirectory(dir / c.name), c.directory);
        EXPECT_EQ(plat::IsRegularFile(dir / c.name), c.regular);
        EXPECT_EQ(plat::IsSymlink(dir / c.name), c.symlink);
    }

    // A link to a directory is never removed as one, nor is its target.
    EXPECT_FALSE(plat::RemoveDirectory(dir / "sublink"));
    EXPECT_TRUE(plat::IsPlainDirectory(sub));
    EXPECT_FALSE(plat::RemoveFile(sub));
    EXPECT_TRUE(plat::RemoveFile(dir / "sublink"));  // the link itself
    EXPECT_TRUE(plat::IsPlainDirectory(sub));
    EXPECT_TRUE(plat::RemoveDirectory(sub));
    EXPECT_FALSE(plat::Exists(sub));
    EXPECT_TRUE(plat::RenameFile(dir / "file", dir / "moved"));
    EXPECT_TRUE(plat::IsRegularFile(dir / "moved"));
}

TEST_F(FilesTest, ScanGivesAttributesAndListsOnlyRegularFiles) {
    ASSERT_TRUE(ScratchDir::WriteAll(dir / "b.png", "12345"));
    ASSERT_TRUE(ScratchDir::WriteAll(dir / "A", ""));
    ASSERT_TRUE(ScratchDir::WriteAll(dir / ".hidden", "h"));
    ASSERT_TRUE(plat::MakeDirectory(dir / "sub"));
    ASSERT_EQ(::symlink("b.png", (dir / "link").c_str()), 0);

    std::vector<plat::DirEntry> entries;
    ASSERT_TRUE(plat::ScanDirectory(dir.path(), &entries));
    std::vector<std::pair<std::string, uint32_t>> got;
    for (const auto& e : entries) got.emplace_back(e.name, e.attributes);
    // Sorted by byte value, so the capital A comes before b.png. A link is marked as a system
    // entry and not followed.
    const std::vector<std::pair<std::string, uint32_t>> expected = {
        {".", plat::kAttrDirectory}, {"..", plat::kAttrDirectory}, {".hidden", plat::kAttrHidden},
        {"A", 0}, {"b.png", 0}, {"link", plat::kAttrSystem}, {"sub", plat::kAttrDirectory},
    };
    EXPECT_EQ(got, expected);
    // Index 4 is b.png, written with five bytes.
    EXPECT_EQ(entries[4].size, 5u);

    EXPECT_EQ(plat::ListRegularFiles(dir.path()), (std::vector<std::string>{".hidden", "A", "b.png"}));
    EXPECT_FALSE(plat::ScanDirectory(dir / "missing", &entries));
    // A failed scan also empties the vector, which still held the seven entries of the scan
    // before.
    EXPECT_TRUE(entries.empty());
    EXPECT_TRUE(plat::ListRegularFiles(dir / "missing").empty());
}

TEST(JoinPath, AddsOneSlash) {
    EXPECT_EQ(plat::JoinPath("a", "b"), "a/b");
    EXPECT_EQ(plat::JoinPath("a/", "b"), "a/b");
    // An empty directory adds no slash, which would have turned a relative name into an absolute
    // one.
    EXPECT_EQ(plat::JoinPath("", "b"), "b");
}

}  // namespace

namespace {

TEST(FileNames, PlainNamesAndCaseFreeComparison) {
    struct Case {
        std::string name;
        bool plain;
    };
    // The limit is 255 bytes: 255 pass and 256 don't. Two dots in a row are refused even inside a
    // name, as are both kinds of slash and control characters such as tab and 0x7F.
    const Case cases[] = {
        {"hand.png", true},       {".hidden", true},     {std::string(255, 'a'), true},
        {std::string(256, 'a'), false}, {"", false},     {".", false},
        {"..", false},            {"a..b", false},       {"a/b", false},
        {"/a", false},            {"a\\b", false},       {std::string("a\tb"), false},
        {std::string("a\x7f"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(plat::IsPlainFileName(c.name), c.plain) << c.name;

    EXPECT_TRUE(plat::EqualsNoCase("Hand.PNG", "hand.png"));
    EXPECT_FALSE(plat::EqualsNoCase("hand.png", "hand.pn"));
    // The characters [ and { differ by 0x20, just as A and a do, so folding by that bit alone
    // would wrongly match them.
    EXPECT_FALSE(plat::EqualsNoCase("a[", "A{"));  // only letters fold
}

}  // namespace
