/*
 * Checks how the engine finds a picture by name: first in its cache directory, without regard to
 * letter case, and otherwise in the open pack, from which the file is extracted into the cache.
 * Packed sets up both places in one scratch directory, and the tests then look at the ids returned
 * and at the files left on disk. They also cover refused names, links and damaged files, where a
 * failed load must answer -1 and add no image.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GraphicsSupport.h"
#include "platform/PictureDecode.h"
#include "platform/PictureEncode.h"
#include "tools/writers/PackWriter.h"

namespace {

namespace fs = std::filesystem;
using plat::Argb;

std::vector<uint8_t> Png(int w, int h, uint32_t colour) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(plat::EncodePng(plat::Picture(w, h, colour), bytes));
    return bytes;
}

// An engine whose cache lies in a program directory beside its pack.
struct Packed : gfxtest::Engine {
    // Writes the pack and opens it at once, so a test must call this before any load that relies
    // on the pack.
    void WritePack(const std::vector<pack::Entry>& entries) {
        const std::string path = cache.Path() + "g.pk";
        ASSERT_TRUE(pack::WritePackFile(path, entries));
        ASSERT_EQ(engine.OpenPack(path), 1);
    }
    // The cache is a subdirectory of the scratch directory, so the pack sits beside it
    // and parallel tests never share one.
    Packed() {
        // The base constructor had made the scratch directory itself the cache; the engine is
        // moved to the subdirectory before any test loads a picture.
        sub = cache.Path() + "cache1/";
        fs::create_directories(sub);
        engine.SetCacheDir(sub);
    }
    // Ends in a slash, so tests append file names to it directly.
    std::string sub;
};

TEST(ImageCache, ExtractsOnFirstUseAndThenReadsTheCache) {
    Packed p;
    p.WritePack({{"hand.png", Png(3, 2, Argb(255, 0, 0))}, {"other.png", Png(1, 1, 0)}});
    const std::string cwd = fs::current_path().string();
    const int id = p.engine.LoadImage("hand.png");
    ASSERT_NE(id, -1);
    EXPECT_EQ(p.engine.GetImageWidth(id), 3);
    EXPECT_TRUE(fs::is_regular_file(p.sub + "hand.png"));
    EXPECT_EQ(fs::current_path().string(), cwd);  // nothing enters the cache directory

    // Later loads come from the cache, under any letter case, pack or no pack.
    ASSERT_EQ(p.engine.FreeImage(id), 1);
    // With the image freed and the pack closed, neither a shared record nor a new extraction can
    // answer the next load; only the cached file can.
    ASSERT_EQ(p.engine.ClosePack(), 1);
    EXPECT_EQ(p.engine.IsInCache("HAND.PNG"), 1);
    EXPECT_NE(p.engine.LoadImage("HAND.png"), -1);
    EXPECT_FALSE(fs::exists(p.sub + "HAND.png"));
}

TEST(ImageCache, ACaseInsensitiveMatchReadsTheRealFileName) {
    Packed p;
    ASSERT_TRUE(plat::SavePng(p.sub + "Hand.PNG", plat::Picture(4, 4, Argb(0, 0, 255))));
    std::string real;
    ASSERT_TRUE(p.engine.FindInCache("hand.png", &real));
    EXPECT_EQ(real, "Hand.PNG");
    const int id = p.engine.LoadImage("hand.png");  // no pack is open
    ASSERT_NE(id, -1);
    EXPECT_EQ(p.engine.GetImageWidth(id), 4);
    // The record keeps the name that was asked for, not the spelling found on disk.
    EXPECT_EQ(p.engine.FindImage(id)->GetName(), "hand.png");
}

TEST(ImageCache, NamesThatWouldLeaveTheCacheAreRefused) {
    Packed p;
    p.WritePack({{"x.png", Png(1, 1, 0)}});
    // A valid picture really lies at this path, so "../outside.png" fails because of its name and
    // not because the file is missing.
    ASSERT_TRUE(plat::SavePng(p.cache.Path() + "outside.png", plat::Picture(2, 2, 0)));
    const char* names[] = {"../outside.png", "../x.png", "sub/x.png", "/tmp/x.png", "a\x01.png", "", ".."};
    for (const char* name : names) {
        EXPECT_EQ(p.engine.LoadImage(name), -1) << name;
        EXPECT_EQ(p.engine.LoadImageRotated(nullptr, name, 90), -1) << name;
    }
    EXPECT_EQ(p.engine.GetImageCount(), 0);
    // x.png is in the pack, so following "../x.png" could have extracted it here, beside the
    // cache.
    EXPECT_FALSE(fs::exists(p.cache.Path() + "x.png"));
}

TEST(ImageCache, LinksInTheCacheAreNotFollowed) {
    Packed p;
    // The target is a good picture, so the load below can fail only because of the link.
    ASSERT_TRUE(plat::SavePng(p.cache.Path() + "target.png", plat::Picture(2, 2, 0)));
    fs::create_symlink(p.cache.Path() + "target.png", p.sub + "link.png");
    EXPECT_EQ(p.engine.IsInCache("link.png"), 0);
    EXPECT_EQ(p.engine.LoadImage("link.png"), -1);
}

TEST(ImageCache, ADamagedCachedPictureIsTakenOutOfThePackOnceMore) {
    Packed p;
    p.WritePack({{"bad.png", Png(5, 3, Argb(0, 255, 0))}});
    {
        std::vector<uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
        // The damaged file differs from the pack's name in case. It has to be removed under its
        // real name, or it would remain beside the fresh bad.png as a second match.
        ASSERT_TRUE(plat::SaveBytes(p.sub + "BAD.png", junk));
    }
    const int id = p.engine.LoadImage("bad.png");
    ASSERT_NE(id, -1);
    EXPECT_EQ(p.engine.GetImageWidth(id), 5);
    EXPECT_FALSE(fs::exists(p.sub + "BAD.png"));
    plat::Picture check;
    EXPECT_TRUE(plat::LoadPicture(p.sub + "bad.png", check));
}

TEST(ImageCache, FailedLoadsLeaveTheTableAsItWas) {
    Packed p;
    std::vector<uint8_t> broken = Png(4, 4, 0);
    // Half a PNG cannot be decoded, and the pack holds the same bytes, so extracting it again does
    // not help.
    broken.resize(broken.size() / 2);
    p.WritePack({{"broken.png", broken}, {"good.png", Png(1, 1, 0)}});
    ASSERT_EQ(p.engine.CreateBlankImage(1, 1), 0);
    EXPECT_EQ(p.engine.LoadImage("missing.png"), -1);  // neither in the cache nor in the pack
    EXPECT_EQ(p.engine.LoadImage("broken.png"), -1);
    ASSERT_TRUE(plat::SaveBytes(p.sub + "junk.png", {'j', 'u', 'n', 'k'}));
    EXPECT_EQ(p.engine.LoadImage("junk.png"), -1);  // damaged and not in the pack
    EXPECT_EQ(p.engine.GetImageCount(), 1);
    // Id 1 follows directly on the blank image's 0, so the three failed loads used up no id.
    EXPECT_EQ(p.engine.LoadImage("good.png"), 1);
    EXPECT_TRUE(p.platform.MessageBoxes().empty());
}

TEST(ImageCache, WithoutACacheDirectoryNothingLoads) {
    gfxtest::Engine e;
    e.engine.SetCacheDir("");
    EXPECT_EQ(e.engine.LoadImage("hand.png"), -1);
    EXPECT_EQ(e.engine.IsInCache("hand.png"), 0);
}

}  // namespace
