/*
 * Checks the picture encoders and decoders against each other and against damaged input. Small
 * pictures built in memory are encoded, decoded again and compared pixel by pixel, exactly for PNG
 * and BMP and within a tolerance for JPEG. Damaged files are mostly valid ones that were cut or
 * patched. The last test decodes in forked children, because it measures peak memory, which
 * belongs to a whole process and does not fall again.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/PictureDecode.h"
#include "platform/PictureEncode.h"

namespace {

using plat::Argb;
using plat::Picture;

// A small picture with distinct, awkward colours and odd dimensions.
Picture Sample(int w = 5, int h = 3, bool alpha = false) {
    // The casts wrap on larger sizes: at 7 wide, column 6 gets red 303, stored as 47. With alpha
    // on, column 0 below the first row has alpha 0 but keeps its colours, so an exact comparison
    // also covers fully transparent pixels.
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.At(x, y) = Argb(static_cast<uint8_t>(x * 50 + 3), static_cast<uint8_t>(y * 90 + 1),
                              static_cast<uint8_t>(255 - x * 20 - y), alpha ? static_cast<uint8_t>(x * 60) : 0xFF);
    p.At(0, 0) = Argb(255, 0, 255);
    return p;
}

// Smooth enough for JPEG to keep close.
Picture Gradient(int w, int h) {
    // Steps of 8 a pixel fit a byte up to 32 pixels a side (31 * 8 = 248); beyond that the cast
    // would wrap and put a hard edge into the picture.
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.At(x, y) = Argb(static_cast<uint8_t>(x * 8), static_cast<uint8_t>(y * 8), 128);
    return p;
}

// The CRC that PNG stores after each chunk, worked out bit by bit from the low end. 0u - (c & 1)
// is all ones when the low bit is set and 0 otherwise, so the polynomial goes in without a branch.
uint32_t Crc32(const uint8_t* data, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

// Overwrites four bytes, highest first, as PNG stores its numbers. The vector does not grow, so
// all four must already exist. 5000 becomes 00 00 13 88.
void PutBe32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    v[at] = static_cast<uint8_t>(x >> 24);
    v[at + 1] = static_cast<uint8_t>(x >> 16);
    v[at + 2] = static_cast<uint8_t>(x >> 8);
    v[at + 3] = static_cast<uint8_t>(x);
}

bool Decode(const std::vector<uint8_t>& bytes, Picture& out) { return plat::DecodePicture(bytes.data(), bytes.size(), out); }

// A failed ASSERT leaves only this helper; the calling test carries on with its next line.
void ExpectSame(const Picture& a, const Picture& b, bool compareAlpha) {
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    const uint32_t mask = compareAlpha ? 0xFFFFFFFFu : 0x00FFFFFFu;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            ASSERT_EQ(a.At(x, y) & mask, b.At(x, y) & mask) << "at " << x << "," << y;
}

TEST(PictureCodec, PngRoundTripIsExactWithAndWithoutAlpha) {
    for (bool alpha : {false, true}) {
        const Picture in = Sample(5, 3, alpha);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(plat::EncodePng(in, bytes, alpha));
        EXPECT_EQ(plat::SniffPicture(bytes.data(), bytes.size()), plat::PictureFormat::Png);
        Picture out;
        ASSERT_TRUE(Decode(bytes, out));
        ExpectSame(in, out, alpha);
        if (!alpha) {
            EXPECT_EQ(plat::ArgbA(out.At(1, 1)), 0xFF);
        }
    }
}

TEST(PictureCodec, BmpRoundTripIsExactWithRowPadding) {
    // Widths 1..5 cover every amount of padding of a 24-bit row.
    for (int w = 1; w <= 5; ++w) {
        const Picture in = Sample(w, 3);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(plat::EncodeBmp(in, bytes));
        EXPECT_EQ(plat::SniffPicture(bytes.data(), bytes.size()), plat::PictureFormat::Bmp);
        Picture out;
        ASSERT_TRUE(Decode(bytes, out)) << w;
        ExpectSame(in, out, false);
        EXPECT_EQ(plat::ArgbA(out.At(0, 0)), 0xFF);
    }
}

TEST(PictureCodec, JpegRoundTripIsClose) {
    const Picture in = Gradient(16, 16);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(plat::EncodeJpeg(in, bytes, 95));
    EXPECT_EQ(plat::SniffPicture(bytes.data(), bytes.size()), plat::PictureFormat::Jpeg);
    Picture out;
    ASSERT_TRUE(Decode(bytes, out));
    ASSERT_EQ(out.width, 16);
    ASSERT_EQ(out.height, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint32_t a = in.At(x, y), b = out.At(x, y);
            // JPEG is lossy, so each colour may be off by up to 12 of 255. The file carries no
            // alpha, and the decoded pixel must be opaque.
            EXPECT_NEAR(plat::ArgbR(a), plat::ArgbR(b), 12);
            EXPECT_NEAR(plat::ArgbG(a), plat::ArgbG(b), 12);
            EXPECT_NEAR(plat::ArgbB(a), plat::ArgbB(b), 12);
            EXPECT_EQ(plat::ArgbA(b), 0xFF);
        }
}

TEST(PictureCodec, EncodingIsDeterministic) {
    const Picture in = Sample(7, 4);
    std::vector<uint8_t> a, b;
    ASSERT_TRUE(plat::EncodePng(in, a));
    ASSERT_TRUE(plat::EncodePng(in, b));
    EXPECT_EQ(a, b);
    ASSERT_TRUE(plat::EncodeJpeg(in, a));
    ASSERT_TRUE(plat::EncodeJpeg(in, b));
    EXPECT_EQ(a, b);
}

TEST(PictureCodec, EncodersRefuseEmptyAndOversizedPictures) {
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(plat::EncodePng(Picture(), bytes));
    EXPECT_FALSE(plat::EncodeBmp(Picture(), bytes));
    // One row of 4097 pixels is a small area, so this refusal rests on the length of a side.
    EXPECT_FALSE(plat::EncodeJpeg(Picture(4097, 1), bytes));
}

TEST(PictureCodec, FormatIsChosenByContentNotByName) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("mopsel_pic_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    const Picture in = Sample();
    const std::string misnamed = (dir / "actually_png.jpg").string();
    ASSERT_TRUE(plat::SavePng(misnamed, in));
    Picture out;
    ASSERT_TRUE(plat::LoadPicture(misnamed, out));
    ExpectSame(in, out, false);
    const std::string bmpAsPng = (dir / "actually_bmp.png").string();
    ASSERT_TRUE(plat::SaveBmp(bmpAsPng, in));
    ASSERT_TRUE(plat::LoadPicture(bmpAsPng, out));
    ExpectSame(in, out, false);
    // out still holds the BMP from the load before, so this also checks that a failed load empties
    // it.
    EXPECT_FALSE(plat::LoadPicture((dir / "missing.png").string(), out));
    EXPECT_TRUE(out.Empty());
    std::filesystem::remove_all(dir);
}

struct Broken {
    const char* what;
    std::vector<uint8_t> bytes;
};

std::vector<Broken> BrokenFiles() {
    const Picture in = Gradient(24, 24);
    std::vector<uint8_t> png, jpeg, bmp;
    plat::EncodePng(in, png);
    plat::EncodeJpeg(in, jpeg);
    plat::EncodeBmp(in, bmp);
    std::vector<Broken> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"png truncated", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2)});
    cases.push_back({"png header only", std::vector<uint8_t>(png.begin(), png.begin() + 8)});
    cases.push_back({"jpeg truncated", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)});
    cases.push_back({"bmp truncated", std::vector<uint8_t>(bmp.begin(), bmp.begin() + bmp.size() / 2)});
    // Ends 6 bytes into the info header, which follows the 14-byte file header, so only half of
    // the width at offset 18 is there.
    cases.push_back({"bmp header only", std::vector<uint8_t>(bmp.begin(), bmp.begin() + 20)});
    auto wrong = png;
    wrong[1] = 'Q';
    cases.push_back({"wrong magic", wrong});
    cases.push_back({"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}});

    // IHDR width at offset 16, its CRC over type and data at 29.
    auto hugePng = png;
    PutBe32(hugePng, 16, 5000);
    // With a stale CRC the file could be refused for its checksum and the width never be looked
    // at. The 17 bytes are 4 of type and 13 of data, offsets 12 to 28.
    PutBe32(hugePng, 29, Crc32(hugePng.data() + 12, 17));
    cases.push_back({"png 5000 wide", hugePng});

    auto hugeJpeg = jpeg;
    // Starts after the two-byte start marker; the bound keeps the patched bytes inside the vector.
    // Counted from the 0xFF, the height lies at 5 and 6, high byte first: 0x1388 is 5000.
    for (size_t i = 2; i + 9 < hugeJpeg.size(); ++i)
        if (hugeJpeg[i] == 0xFF && hugeJpeg[i + 1] == 0xC0) {  // SOF0: length, precision, height, width
            hugeJpeg[i + 5] = 0x13;
            hugeJpeg[i + 6] = 0x88;
            break;
        }
    cases.push_back({"jpeg 5000 high", hugeJpeg});

    auto hugeBmp = bmp;
    hugeBmp[18] = 0x88;
    hugeBmp[19] = 0x13;  // width 5000
    cases.push_back({"bmp 5000 wide", hugeBmp});
    auto negativeBmp = bmp;
    negativeBmp[18] = negativeBmp[19] = negativeBmp[20] = negativeBmp[21] = 0xFF;  // width -1
    cases.push_back({"bmp negative width", negativeBmp});
    return cases;
}

TEST(PictureCodec, BrokenFilesFailCleanly) {
    for (const Broken& b : BrokenFiles()) {
        // Starts with a size and pixels, so a decoder that returned false but left them in place
        // would be noticed.
        Picture out(2, 2);
        EXPECT_FALSE(Decode(b.bytes, out)) << b.what;
        EXPECT_TRUE(out.Empty()) << b.what;
        EXPECT_TRUE(out.pixels.empty()) << b.what;
    }
}

TEST(PictureCodec, DecodedBytesAreBgraInEveryFormat) {
    Picture red(2, 1);
    red.At(0, 0) = Argb(255, 0, 0);
    red.At(1, 0) = Argb(0, 0, 255);
    std::vector<uint8_t> png, bmp;
    ASSERT_TRUE(plat::EncodePng(red, png));
    ASSERT_TRUE(plat::EncodeBmp(red, bmp));
    for (const auto* bytes : {&png, &bmp}) {
        Picture out;
        ASSERT_TRUE(Decode(*bytes, out));
        const auto* raw = reinterpret_cast<const uint8_t*>(out.pixels.data());
        EXPECT_EQ(raw[0], 0);     // B
        EXPECT_EQ(raw[2], 255);   // R
        EXPECT_EQ(raw[3], 0xFF);  // A
        EXPECT_EQ(raw[4], 255);   // B of the blue pixel
        EXPECT_EQ(raw[6], 0);
    }
}

}  // namespace

namespace {

// A 44-byte PNG: the signature, a 1 x 1 header, then an ancillary chunk that
// claims almost 2 GiB and holds three bytes.
std::vector<uint8_t> PngWithHugeChunk(const char* type) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Length, type, 13 data bytes and CRC. The zeros left at 18 to 20 are the compression, filter
    // and interlace methods; the CRC goes to 4 + 4 + 13 = 21.
    std::vector<uint8_t> ihdr(4 + 4 + 13 + 4, 0);
    PutBe32(ihdr, 0, 13);
    std::memcpy(ihdr.data() + 4, "IHDR", 4);
    PutBe32(ihdr, 8, 1);
    PutBe32(ihdr, 12, 1);
    ihdr[16] = 8;  // depth
    ihdr[17] = 6;  // RGBA
    PutBe32(ihdr, 21, Crc32(ihdr.data() + 4, 17));
    png.insert(png.end(), ihdr.begin(), ihdr.end());
    std::vector<uint8_t> chunk(8, 0);
    // This is below PNG's limit of 2^31 - 1, so the length is a legal number and only the end of
    // the file proves it false.
    PutBe32(chunk, 0, 0x7FFFFFF0u);
    std::memcpy(chunk.data() + 4, type, 4);
    chunk.insert(chunk.end(), {'a', 0, 'b'});
    png.insert(png.end(), chunk.begin(), chunk.end());
    return png;
}

// Reads the highest resident size this process has reached. The result is -1 when the file cannot
// be opened or has no such line, since sscanf leaves kb alone unless the line matches.
long PeakKilobytes() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f) != nullptr)
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
    std::fclose(f);
    return kb;
}

}  // namespace

// The answer is "refused" either way; what a refusal may cost is the point:
// a forked child decodes the file and reports whether its peak memory grew by
// more than a few megabytes.
TEST(PictureCodec, AChunkLongerThanTheFileIsRefusedWithoutAllocatingIt) {
    // The lower-case first letter marks each type as ancillary. Each gets its own child, so one
    // peak cannot hide the next.
    for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT", "pCAL", "sCAL", "iCCP", "abCd"}) {
        const std::vector<uint8_t> png = PngWithHugeChunk(type);
        ASSERT_EQ(png.size(), 44u);
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const long before = PeakKilobytes();
            Picture out;
            const bool ok = Decode(png, out);
            const long grown = PeakKilobytes() - before;
            // _exit skips exit handlers and stdio flushing, so the child cannot go on as a second
            // test run. The conditions are tried in order: 3 if memory could not be read, 2 if the
            // file was accepted, 1 if the peak grew by more than 16 * 1024 kB, else 0.
            _exit(before < 0 ? 3 : ok ? 2 : grown > 16 * 1024 ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << type << ": the child died, status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << type << ": 1 = peak memory grew by more than 16 MiB, 2 = accepted";
    }
}
