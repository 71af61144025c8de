// Damaged and hostile pictures: the decoder and the graphics engine's load
// through the pack either refuse them or hand back a picture of a sane size.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Mutate.h"
#include "graphics/GraphicsEngine.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Picture.h"
#include "platform/PictureDecode.h"
#include "platform/PictureEncode.h"
#include "platform/Window.h"
#include "support/ScratchDir.h"
#include "tools/writers/PackWriter.h"

namespace robust {
namespace {

// The colours change from pixel to pixel, so the encoders get varied data instead of one flat
// area. At 37 by 23 the first two values stay within a byte (36 * 7 = 252, 22 * 11 = 242); the
// casts wrap larger ones modulo 256, as in the 1,500-row sheet further down.
plat::Picture Pattern(int w, int h) {
    plat::Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.At(x, y) = plat::Argb(static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11),
                                    static_cast<uint8_t>((x ^ y) * 5), static_cast<uint8_t>(128 + x));
    return p;
}

// The three encoders' helpers return a value, so they check with EXPECT: gtest's ASSERT macros
// need a function that returns void.
Bytes Png(bool alpha = false) {
    Bytes out;
    EXPECT_TRUE(plat::EncodePng(Pattern(37, 23), out, alpha));
    return out;
}
Bytes Jpeg() {
    Bytes out;
    EXPECT_TRUE(plat::EncodeJpeg(Pattern(37, 23), out, 80));
    return out;
}
Bytes Bmp() {
    Bytes out;
    EXPECT_TRUE(plat::EncodeBmp(Pattern(37, 23), out));
    return out;
}

// The checksum PNG puts after each chunk, worked out bit by bit without a table.
uint32_t Crc32(const uint8_t* data, std::size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1u) is all ones when the bit about to be shifted out is 1 and zero
        // otherwise, so the polynomial is mixed in only for a 1 bit.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The PNG's header chunk rewritten, with its checksum made right again so the
// decoder gets as far as the values.
Bytes PngHeader(uint32_t w, uint32_t h, int depth = -1, int colour = -1, int interlace = -1) {
    Bytes b = Png();
    // Offsets follow from the 8-byte signature, then the chunk's 4-byte length and 4-byte type:
    // the data starts at 16, with the width first. PNG numbers are big-endian. A depth, colour or
    // interlace of -1 keeps the encoder's value.
    PutBe32(b, 16, w);
    PutBe32(b, 20, h);
    if (depth >= 0) b[24] = static_cast<uint8_t>(depth);
    if (colour >= 0) b[25] = static_cast<uint8_t>(colour);
    if (interlace >= 0) b[28] = static_cast<uint8_t>(interlace);
    // This must come after all the writes above. The checksum covers the type and the 13 data
    // bytes, 17 bytes from offset 12, but not the length in front of them.
    PutBe32(b, 29, Crc32(b.data() + 12, 17));
    return b;
}

std::vector<Mutant> HostilePngs() {
    std::vector<Mutant> out;
    const uint32_t kSides[] = {0, 1, 4096, 4097, 65535, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    for (uint32_t s : kSides) {
        out.push_back({"png width " + std::to_string(s), PngHeader(s, 23)});
        out.push_back({"png height " + std::to_string(s), PngHeader(37, s)});
    }
    for (int depth : {0, 1, 3, 16, 255}) out.push_back({"png depth " + std::to_string(depth), PngHeader(37, 23, depth)});
    for (int colour : {0, 3, 4, 5, 7, 255})
        out.push_back({"png colour " + std::to_string(colour), PngHeader(37, 23, -1, colour)});
    // Method 1 is Adam7, the one interlacing PNG defines; 2 is no method at all.
    out.push_back({"png interlace", PngHeader(37, 23, -1, -1, 1)});
    out.push_back({"png interlace 2", PngHeader(37, 23, -1, -1, 2)});
    Bytes b = Png();
    PutBe32(b, 8, 0xFFFFFFFF);  // the header chunk's length
    out.push_back({"png chunk length", b});
    return out;
}

// Each mutant changes one field of a valid JPEG. The field offsets are found by scanning, since
// they depend on the segments the encoder wrote.
std::vector<Mutant> HostileJpegs() {
    std::vector<Mutant> out;
    const Bytes valid = Jpeg();
    std::vector<std::size_t> lengths;  // every marker's length field
    std::size_t sof = 0;
    // Starts behind the two-byte start marker. The bound i + 3 keeps both bytes of a recorded
    // length field inside the file.
    for (std::size_t i = 2; i + 3 < valid.size(); ++i) {
        if (valid[i] != 0xFF) continue;
        const uint8_t marker = valid[i + 1];
        if (marker == 0xC0) sof = i;
        // Start, end and restart markers (D8, D9, D0 to D7) carry no length, and a second FF is
        // only fill. The scan header DA is recorded here before the break below ends the walk.
        if (marker >= 0xC0 && marker != 0xD8 && marker != 0xD9 && marker != 0xFF && (marker < 0xD0 || marker > 0xD7))
            lengths.push_back(i + 2);
        if (marker == 0xDA) break;  // entropy-coded data follows
    }
    EXPECT_NE(sof, 0u);
    for (std::size_t at : lengths)
        for (uint16_t v : {0, 1, 2, 0xFFFF, 0x8000}) {
            // JPEG stores numbers high byte first, so PutLe16 does not fit. A length counts its
            // own two bytes: 0 and 1 are impossible and 2 means an empty segment.
            Bytes b = valid;
            b[at] = static_cast<uint8_t>(v >> 8);
            b[at + 1] = static_cast<uint8_t>(v);
            out.push_back({"jpeg length at " + std::to_string(at) + " = " + std::to_string(v), b});
        }
    for (uint16_t v : {0, 1, 4096, 4097, 0xFFFF}) {
        // From the frame marker: length at +2, precision at +4, height at +5, width at +7,
        // component count at +9. 4097 is 0x1001, so 0x10 goes to the first byte and 0x01 to the
        // second.
        Bytes h = valid, w = valid;
        h[sof + 5] = static_cast<uint8_t>(v >> 8);
        h[sof + 6] = static_cast<uint8_t>(v);
        w[sof + 7] = static_cast<uint8_t>(v >> 8);
        w[sof + 8] = static_cast<uint8_t>(v);
        out.push_back({"jpeg height " + std::to_string(v), h});
        out.push_back({"jpeg width " + std::to_string(v), w});
    }
    for (uint8_t components : {0, 2, 4, 255}) {
        Bytes b = valid;
        // The segment's length stays as it was, so a changed count no longer agrees with it: a
        // frame header takes 8 + 3 * n bytes, 773 for 255 components.
        b[sof + 9] = components;
        out.push_back({"jpeg components " + std::to_string(components), b});
    }
    // Sampling factors and table numbers of the first component.
    for (uint8_t v : {0x00, 0x11, 0x44, 0xFF}) {
        Bytes b = valid;
        // The high half is the horizontal factor and the low half the vertical one, each 1 to 4 in
        // a valid file: 0x44 is the largest legal pair, while 0x00 and 0xFF lie outside.
        b[sof + 11] = v;
        out.push_back({"jpeg sampling " + std::to_string(v), b});
        // Starts again from the valid bytes, so that the sampling change does not carry over into
        // the table case.
        b = valid;
        b[sof + 12] = v;
        out.push_back({"jpeg quant table " + std::to_string(v), b});
    }
    return out;
}

std::vector<Mutant> HostileBmps() {
    std::vector<Mutant> out;
    const Bytes valid = Bmp();
    struct Field {
        std::size_t at;
        std::vector<uint32_t> values;
        const char* name;
    };
    // Heights are signed, and a negative one means rows stored top-down: 0xFFFFFFFF is -1 and
    // 0xFFFFF000 is -4096. The entry at 26 sets two 16-bit fields in one write: 0x00200002 gives 2
    // planes and a depth of 32.
    const Field kFields[] = {
        {2, {0, 0xFFFFFFFF}, "file size"},
        {10, {0, 14, 53, 0xFFFF, 0x7FFFFFFF, 0xFFFFFFFF}, "pixel offset"},
        {14, {0, 12, 16, 64, 108, 124, 0xFFFF, 0xFFFFFFFF}, "header size"},
        {18, {0, 1, 4096, 4097, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF}, "width"},
        {22, {0, 1, 4097, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFF000}, "height"},
        {26, {0x00000000, 0x00200002, 0xFFFFFFFF}, "planes and depth"},
        {28, {0, 1, 2, 4, 8, 15, 16, 32, 0xFFFF}, "depth"},
        {30, {1, 2, 3, 4, 5, 6, 0xFFFFFFFF}, "compression"},
        {34, {0, 1, 0xFFFFFFFF}, "image size"},
        {46, {1, 256, 257, 0x7FFFFFFF, 0xFFFFFFFF}, "colours used"},
    };
    for (const Field& f : kFields)
        for (uint32_t v : f.values) {
            Bytes b = valid;
            // The depth is 16 bits wide; a 32-bit write would also overwrite the low half of the
            // compression field at 30.
            if (f.at == 28)
                PutLe16(b, f.at, static_cast<uint16_t>(v));
            else
                PutLe32(b, f.at, v);
            out.push_back({std::string("bmp ") + f.name + " " + std::to_string(v), b});
        }
    // A palette picture whose palette count points past the end.
    Bytes pal = valid;
    PutLe16(pal, 28, 8);
    // 65,536 colours of four bytes would take 262,144 bytes, far more than the file of a 37 by 23
    // picture.
    PutLe32(pal, 46, 0x10000);
    out.push_back({"bmp palette past the end", pal});
    // Run-length data with runs that go past the rows.
    Bytes rle = valid;
    PutLe16(rle, 28, 8);
    PutLe32(rle, 30, 1);
    PutLe32(rle, 46, 2);
    // 62 is 14 bytes of file header, 40 of info header and two colours of four bytes. Each pair FF
    // 01 asks for 255 pixels of colour 1 in rows of 37.
    for (std::size_t i = 62; i + 1 < rle.size(); i += 2) {
        rle[i] = 0xFF;
        rle[i + 1] = 0x01;
    }
    out.push_back({"bmp rle overrun", rle});
    return out;
}

// Everything a format's readers are fed: the cuts, the flips and the hostile fields.
std::vector<Mutant> AllMutants(const Bytes& valid, uint64_t seed, std::size_t cuts, std::size_t flips,
                               std::size_t keepMagic) {
    // The second set of flips uses another seed and spares the first keepMagic bytes, so its
    // damage lies behind the signature. The hostile fields are not included; the tests decode
    // those lists separately.
    std::vector<Mutant> out = Cuts(valid, cuts);
    Append(out, Flips(valid, seed, flips));
    Append(out, Flips(valid, seed + 1, flips, keepMagic));
    return out;
}

// A refusal must also leave the picture empty, so no half-decoded pixels reach a caller. The sides
// are widened before they are multiplied, which keeps the product out of int range trouble.
void ExpectSane(const Mutant& m, bool ok, const plat::Picture& p) {
    if (ok) {
        EXPECT_GE(p.width, 1) << m.what;
        EXPECT_GE(p.height, 1) << m.what;
        EXPECT_LE(p.width, plat::kMaxPictureSide) << m.what;
        EXPECT_LE(p.height, plat::kMaxPictureSide) << m.what;
        EXPECT_EQ(p.pixels.size(), static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height)) << m.what;
    } else {
        EXPECT_TRUE(p.Empty()) << m.what;
    }
}

void DecodeAll(const std::vector<Mutant>& mutants) {
    for (const Mutant& m : mutants) {
        // A new picture for each mutant, so that the check for emptiness cannot see pixels of an
        // earlier one. The cut to 0 passes size 0, and its data pointer may be null.
        plat::Picture p;
        const bool ok = plat::DecodePicture(m.bytes.data(), m.bytes.size(), p);
        ExpectSane(m, ok, p);
    }
}

TEST(PictureRobustness, ValidPicturesDecode) {
    for (const Bytes& b : {Png(), Png(true), Jpeg(), Bmp()}) {
        plat::Picture p;
        ASSERT_TRUE(plat::DecodePicture(b.data(), b.size(), p));
        EXPECT_EQ(p.width, 37);
        EXPECT_EQ(p.height, 23);
    }
}

TEST(PictureRobustness, DamagedPngsAreRefusedOrSane) {
    // The last argument is the length of the signature to spare: 8 bytes for PNG, 3 for JPEG (FF
    // D8 FF) and 2 for BMP ("BM").
    DecodeAll(AllMutants(Png(), 21, 600, 300, 8));
    DecodeAll(AllMutants(Png(true), 22, 200, 200, 8));
    DecodeAll(HostilePngs());
}

TEST(PictureRobustness, DamagedJpegsAreRefusedOrSane) {
    DecodeAll(AllMutants(Jpeg(), 31, 600, 400, 3));
    DecodeAll(HostileJpegs());
}

TEST(PictureRobustness, DamagedBmpsAreRefusedOrSane) {
    DecodeAll(AllMutants(Bmp(), 41, 400, 400, 2));
    DecodeAll(HostileBmps());
}

TEST(PictureRobustness, CutPicturesAreRefused) {
    // A file that ends early is damaged, never padded out.
    for (const Bytes& valid : {Png(), Jpeg(), Bmp()}) {
        // Stricter than DecodeAll, which accepts any sane picture: here even a file short of its
        // last byte must fail.
        for (const Mutant& m : Cuts(valid, 200)) {
            plat::Picture p;
            EXPECT_FALSE(plat::DecodePicture(m.bytes.data(), m.bytes.size(), p)) << m.what;
        }
    }
}

// The engine's load through its pack and cache, as a level loads a picture.
TEST(PictureRobustness, TheEngineRefusesDamagedPicturesFromThePack) {
    // Declared before the engine and so destroyed after it: the directory outlives the engine that
    // has the pack open.
    ScratchDir scratch;
    ASSERT_FALSE(scratch.path().empty());
    const std::string cache = scratch / "cache/";
    ASSERT_TRUE(plat::MakeDirectory(cache));

    std::vector<Mutant> mutants;
    const Bytes kinds[] = {Png(), Jpeg(), Bmp()};
    uint64_t seed = 51;
    for (const Bytes& valid : kinds) {
        // A limit of 8 still gives 129 cuts for a file of more than 128 bytes: lengths 0 to 63,
        // one in the middle and the last 64.
        Append(mutants, Cuts(valid, 8));
        Append(mutants, Flips(valid, seed++, 12));
    }
    // Every other hostile case: the decoder's own test takes them all.
    for (const std::vector<Mutant>& hostile : {HostilePngs(), HostileJpegs(), HostileBmps()})
        for (std::size_t i = 0; i < hostile.size(); i += 2) mutants.push_back(hostile[i]);

    std::vector<pack::Entry> entries;
    // The index makes each name unique, so no mutant can be answered from another's cache file.
    // JPEG and BMP bytes get a .png name too.
    for (std::size_t i = 0; i < mutants.size(); ++i)
        entries.push_back({"p" + std::to_string(i) + ".png", mutants[i].bytes});
    // The hero's sheet is folded on load: a damaged one must not be read past its edges.
    Bytes sheet;
    ASSERT_TRUE(plat::EncodePng(Pattern(9, 1500), sheet));
    entries.push_back({"mopsel.png", sheet});
    ASSERT_TRUE(pack::WritePackFile(scratch / "g.pk", entries));

    plat::HeadlessPlatform platform;
    plat::HeadlessWindow window;
    CGraphicsEngine engine(platform);
    ASSERT_EQ(engine.Init(&window, 1, 640, 480, 16), 1);
    engine.SetCacheDir(cache);
    ASSERT_EQ(engine.OpenPack(scratch / "g.pk"), 1);

    for (const pack::Entry& e : entries) {
        SCOPED_TRACE(e.name);
        for (int pass = 0; pass < 2; ++pass) {  // the second finds it in the cache
            const int id = engine.LoadImage(e.name);
            // Refusal is a valid result in either pass; only a picture that loads must have sane
            // sides, draw and be freed once.
            if (id == CGraphicsEngine::InvalidId) continue;
            EXPECT_GE(engine.GetImageWidth(id), 1);
            EXPECT_LE(engine.GetImageWidth(id), 2 * plat::kMaxPictureSide);
            EXPECT_GE(engine.GetImageHeight(id), 1);
            RECT dst{0, 0, 640, 480};
            engine.DrawImage(id, nullptr, &dst, 1);
            EXPECT_EQ(engine.FreeImage(id), 1);
        }
        const int rotated = engine.LoadImageRotated(nullptr, e.name, 45);
        if (rotated != CGraphicsEngine::InvalidId) {
            EXPECT_EQ(engine.FreeImage(rotated), 1);
        }
        // A small cache keeps its scans quick.
        std::string real;
        // Removed only after both passes and the rotated load, since the second pass relies on the
        // cached file. The name comes from the lookup, and cache already ends in a slash.
        if (engine.FindInCache(e.name, &real)) plat::RemoveFile(cache + real);
    }
    // Each successful load was freed above, so a count other than 0 would mean that a refused load
    // had left an image behind.
    EXPECT_EQ(engine.GetImageCount(), 0);
}

}  // namespace
}  // namespace robust
