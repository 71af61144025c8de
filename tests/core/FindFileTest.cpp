/*
 * Runs CFindFile against real files in a scratch directory, and its wildcard matcher on plain
 * strings. Scan drives the loop: FindFirst starts it, FindNext advances it, and both return 1
 * while entry holds a result and 0 when there is none. Results go into a map, so the tests don't
 * depend on the order in which the directory lists its names. One finder serves all scans of a
 * test, so state left over from an earlier scan would show.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unistd.h>

#include "core/FindFile.h"
#include "platform/Files.h"
#include "support/ScratchDir.h"

namespace {

// Every (name, attributes) a scan of pattern yields.
std::map<std::string, uint32_t> Scan(CFindFile& find, const std::string& pattern) {
    // A name yielded twice would collapse into one key, so this helper does not reveal duplicates.
    std::map<std::string, uint32_t> found;
    for (int more = find.FindFirst(pattern.c_str()); more == 1; more = find.FindNext())
        found[find.entry.name] = find.entry.attrib;
    return found;
}

class FindFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.path().empty()); }
    void Touch(const std::string& name, const std::string& bytes = "x") {
        // A fatal assertion in a helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(ScratchDir::WriteAll(dir / name, bytes));
    }
    // Declared before find, so the finder is destroyed first, while the directory object still
    // exists.
    ScratchDir dir;
    CFindFile find;
};

TEST_F(FindFileTest, EmptyDirectoryHoldsOnlyItsDotEntries) {
    const auto found = Scan(find, dir / "*.*");
    EXPECT_EQ(found, (std::map<std::string, uint32_t>{{".", plat::kAttrDirectory}, {"..", plat::kAttrDirectory}}));
    EXPECT_EQ(Scan(find, dir / "*.png"), (std::map<std::string, uint32_t>{}));
    // A missing directory gives the same 0 as a mask that matches nothing.
    EXPECT_EQ(find.FindFirst((dir / "missing/*.*").c_str()), 0);
}

TEST_F(FindFileTest, StarDotStarMatchesEveryNameWithAttributes) {
    Touch("hand.png", "12345");
    Touch("README");
    Touch(".hidden");
    ASSERT_TRUE(plat::MakeDirectory(dir / "sub"));
    // The target is relative to the link's own directory. The scan must report the link itself, as
    // kAttrSystem, and not the attributes of hand.png.
    ASSERT_EQ(::symlink("hand.png", (dir / "link.png").c_str()), 0);
    const auto found = Scan(find, dir / "*.*");
    const std::map<std::string, uint32_t> expected = {
        {".", plat::kAttrDirectory}, {"..", plat::kAttrDirectory}, {".hidden", plat::kAttrHidden},
        {"README", 0},               {"hand.png", 0},              {"link.png", plat::kAttrSystem},
        {"sub", plat::kAttrDirectory},
    };
    EXPECT_EQ(found, expected);
}

TEST_F(FindFileTest, EntryCarriesTheSize) {
    Touch("hand.png", "12345");
    ASSERT_EQ(find.FindFirst((dir / "hand.png").c_str()), 1);
    EXPECT_EQ(find.entry.name, "hand.png");
    EXPECT_EQ(find.entry.size, 5u);
    EXPECT_EQ(find.FindNext(), 0);
}

TEST(FindFileMatch, Wildcards) {
    struct Case {
        const char* mask;
        const char* name;
        bool match;
    };
    // "?" takes exactly one character, so "a?c" accepts "abc" but not "ac". "*a*b" needs a "b"
    // somewhere after an "a": "xxbxxa" has both letters, but in the wrong order.
    const Case cases[] = {
        {"*.*", "README", true},  {"*.*", "a.png", true},   {"*", "", true},         {"*.png", "A.PNG", true},
        {"*.png", "a.jpg", false}, {"a?c", "abc", true},    {"a?c", "ac", false},    {"hand.png", "HAND.png", true},
        {"hand.png", "hand.pngx", false}, {"*a*b", "xxaxxb", true}, {"*a*b", "xxbxxa", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CFindFile::Matches(c.mask, c.name), c.match) << c.mask << " " << c.name;
}

TEST_F(FindFileTest, FindNextWithoutScanAndAfterTheEnd) {
    EXPECT_EQ(find.FindNext(), 0);
    Touch("a.png");
    ASSERT_EQ(find.FindFirst((dir / "*.png").c_str()), 1);
    EXPECT_EQ(find.FindNext(), 0);
    EXPECT_EQ(find.FindNext(), 0);
    // Running off the end leaves the last result in entry.
    EXPECT_EQ(find.entry.name, "a.png");
}

TEST_F(FindFileTest, FindFirstTwiceRestartsTheScan) {
    Touch("a.png");
    Touch("b.png");
    const auto first = Scan(find, dir / "*.png");
    ASSERT_EQ(find.FindFirst((dir / "*.png").c_str()), 1);
    // Which file comes first is up to the directory, so the restart is compared with the head seen
    // here and not with a fixed name.
    const std::string head = find.entry.name;
    ASSERT_EQ(find.FindFirst((dir / "*.png").c_str()), 1);
    EXPECT_EQ(find.entry.name, head);
    EXPECT_EQ(Scan(find, dir / "*.png"), first);
    EXPECT_EQ(first.size(), 2u);
}

TEST_F(FindFileTest, ScanNeverChangesTheCurrentDirectory) {
    char before[4096];
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);
    Scan(find, dir / "*.*");
    char after[4096];
    ASSERT_NE(::getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);
}

}  // namespace
