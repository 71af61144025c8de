/*
 * Turns PNG, JPEG and BMP files into a Picture of 0xAARRGGBB pixels. LoadPicture reads the file
 * under a size cap, and DecodePicture picks the decoder from the leading bytes and empties the
 * picture on failure. Each decoder checks the stated dimensions before it allocates the pixels.
 * The PNG and JPEG halves are split in two: an outer function owns the library objects and frees
 * them, and an inner one holds the setjmp that library errors jump back to, so cleanup runs on
 * success and failure alike.
 */
#include "platform/PictureDecode.h"

#include <csetjmp>
#include <cstring>
#include <vector>

#include <SDL.h>
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include "platform/Files.h"
#include "platform/LittleEndian.h"

namespace plat {

namespace {

// 64 MiB, checked by LoadPicture before it allocates the buffer for the file.
constexpr size_t kMaxPictureFile = 64u << 20;
constexpr png_alloc_size_t kMaxPngChunkAlloc = 8u << 20;

// ---- PNG (classic API) ----

struct PngSource {
    // Borrowed from DecodePng's caller, not copied. pos never passes size, so size - pos cannot
    // wrap.
    const uint8_t* data;
    size_t size;
    size_t pos;
};

void PngRead(png_structp png, png_bytep out, png_size_t length) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    // Compares with what is left instead of adding to pos, which could overflow. png_error does
    // not return, so the copy below runs only when all the bytes are there.
    if (length > src->size - src->pos) png_error(png, "truncated");
    std::memcpy(out, src->data + src->pos, length);
    src->pos += length;
}
// The message is dropped; control goes back to the setjmp in PngDecode, which then returns false.
// libpng requires that an error handler does not return.
[[noreturn]] void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarning(png_structp, png_const_charp) {}

// Only plain data lives here: an error leaves through longjmp.
bool PngDecode(png_structp png, png_infop info, Picture* out, std::vector<png_bytep>* rows) {
    // An error in any libpng call below comes back here. The jump runs no destructors, which is
    // why the row vector belongs to DecodePng and is passed in by pointer.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    // Bounds what a compressed text chunk may inflate to.
    png_set_chunk_malloc_max(png, kMaxPngChunkAlloc);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
    if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide) return false;
    // From here to the update, each colour type is brought to four bytes a pixel in the order B,
    // G, R, A. A 1-bit grey row of 100 pixels, for example, becomes 8-bit grey, then RGB, then
    // gains a filler byte: 400 bytes.
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Fills in opaque alpha for pictures that have none; pixels that already carry alpha, from the
    // file or from tRNS, keep it.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    if (interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
    // Applies the transformations set above to the info, so the row size checked next is that of
    // the output, not of the file.
    png_read_update_info(png, info);
    // libpng writes this many bytes through each row pointer, so any other size would not match
    // the rows of the Picture.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) return false;
    if (!out->Reset(static_cast<int>(w), static_cast<int>(h))) return false;
    rows->resize(h);
    // The pointers lead straight into the picture's own pixels, so it must not be resized until
    // the read is done.
    for (png_uint_32 y = 0; y < h; ++y)
        (*rows)[y] = reinterpret_cast<png_bytep>(out->Row(static_cast<int>(y)));
    png_read_image(png, rows->data());
    png_read_end(png, nullptr);
    return true;
}

uint32_t Be32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

// libpng allocates (and zeroes) a text chunk's stated length before it reads
// it, and calls a chunk it cannot hold a benign error: a file of a few bytes
// would cost gigabytes to refuse. A chunk longer than the bytes left means a
// damaged file.
bool PngChunksFit(const uint8_t* data, size_t size) {
    // Starts after the 8-byte signature. size must be at least 8 or size - at would wrap;
    // SniffPicture has made sure of that before DecodePng is called.
    size_t at = 8;
    // 12 bytes are the least a chunk takes: length, type and checksum, four each.
    while (size - at >= 12) {
        const uint32_t length = Be32(data + at);
        if (length > size - at - 12) return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
        // An IHDR of 13 data bytes at offset 8 leads on to offset 33. The length test above keeps
        // at from passing size.
        at += 12 + length;
    }
    return false;
}

bool DecodePng(const uint8_t* data, size_t size, Picture& out) {
    if (!PngChunksFit(data, size)) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    PngSource src{data, size, 0};
    png_set_read_fn(png, &src, PngRead);
    std::vector<png_bytep> rows;
    const bool ok = PngDecode(png, info, &out, &rows);
    // Reached after an error too, since the jump ends inside PngDecode and that returns normally.
    png_destroy_read_struct(&png, &info, nullptr);
    return ok;
}

// ---- JPEG ----

struct JpegError {
    // Must stay the first member: libjpeg hands back a pointer to mgr, and the handlers cast it to
    // JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool truncated;
};

// libjpeg's own handler would end the process, and this one must not return either, so it jumps to
// the setjmp in JpegDecode.
[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}
// Negative levels are warnings. Only the early end of data is noted; other warnings are dropped
// and decoding goes on.
void JpegMessage(j_common_ptr cinfo, int level) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    // A file that ends early would be padded with grey: we call it damaged.
    if (level < 0 && err->mgr.msg_code == JWRN_JPEG_EOF) err->truncated = true;
}

bool JpegDecode(jpeg_decompress_struct* cinfo, JpegError* err, const uint8_t* data, size_t size, Picture* out) {
    // Set before jpeg_create_decompress, because that call can already report an error.
    if (setjmp(err->jump)) return false;
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) return false;
    if (cinfo->image_width == 0 || cinfo->image_height == 0 || cinfo->image_width > kMaxPictureSide ||
        cinfo->image_height > kMaxPictureSide)
        return false;
    // A libjpeg-turbo colour space that gives the Picture's byte order directly, with alpha filled
    // in as opaque.
    cinfo->out_color_space = JCS_EXT_BGRA;
    cinfo->dct_method = JDCT_ISLOW;
    jpeg_start_decompress(cinfo);
    if (cinfo->output_components != 4) return false;
    if (!out->Reset(static_cast<int>(cinfo->output_width), static_cast<int>(cinfo->output_height))) return false;
    // jpeg_read_scanlines moves output_scanline on, so the loop needs no counter of its own.
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(out->Row(static_cast<int>(cinfo->output_scanline)));
        if (jpeg_read_scanlines(cinfo, &row, 1) != 1) return false;
        if (err->truncated) return false;
    }
    jpeg_finish_decompress(cinfo);
    // Asked once more because finishing reads on to the end marker and may only then run out of
    // data.
    return !err->truncated;
}

bool DecodeJpeg(const uint8_t* data, size_t size, Picture& out) {
    jpeg_decompress_struct cinfo;
    // Zeroed so that jpeg_destroy_decompress finds no memory manager to free if creation itself
    // fails.
    std::memset(&cinfo, 0, sizeof cinfo);
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    // The overrides have to follow jpeg_std_error, which fills in every handler with its default.
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegMessage;
    err.truncated = false;
    const bool ok = JpegDecode(&cinfo, &err, data, size, &out);
    jpeg_destroy_decompress(&cinfo);
    return ok;
}

// ---- BMP (through SDL2) ----

bool DecodeBmp(const uint8_t* data, size_t size, Picture& out) {
    // Check the size ourselves before SDL allocates anything for it.
    if (size < 26 || size > static_cast<size_t>(INT32_MAX)) return false;
    const uint32_t headerSize = Le32(data + 14);
    int64_t w = 0, h = 0;
    // The 12-byte header stores width and height as 16-bit values; the longer ones use signed
    // 32-bit values.
    if (headerSize == 12) {
        w = Le16(data + 18);
        h = Le16(data + 20);
    } else {
        w = static_cast<int32_t>(Le32(data + 18));
        h = static_cast<int32_t>(Le32(data + 22));
        // A negative height marks rows stored from the top down. In 64 bits even the lowest 32-bit
        // value can be negated.
        if (h < 0) h = -h;
    }
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide) return false;

    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (rw == nullptr) return false;
    // The 1 makes SDL close rw, on failure as well, so it is not freed here.
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (loaded == nullptr) return false;
    // ARGB8888 is 0xAARRGGBB per pixel: B, G, R, A in memory.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) return false;
    // The surface must have the size checked above, so the limit holds for what SDL really
    // decoded.
    bool ok = argb->w == w && argb->h == h && out.Reset(argb->w, argb->h);
    if (ok && SDL_LockSurface(argb) == 0) {
        // Copied row by row because the surface's pitch may be larger than four bytes times its
        // width.
        for (int y = 0; y < argb->h; ++y)
            std::memcpy(out.Row(y), static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                        static_cast<size_t>(argb->w) * 4);
        SDL_UnlockSurface(argb);
    } else {
        ok = false;
    }
    SDL_FreeSurface(argb);
    return ok;
}

}  // namespace

// Each test checks the size before it reads the bytes, so short or empty input gives Unknown.
PictureFormat SniffPicture(const uint8_t* data, size_t size) {
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (data == nullptr) return PictureFormat::Unknown;
    if (size >= 8 && std::memcmp(data, kPng, 8) == 0) return PictureFormat::Png;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return PictureFormat::Jpeg;
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return PictureFormat::Bmp;
    return PictureFormat::Unknown;
}

bool DecodePicture(const uint8_t* data, size_t size, Picture& out) {
    bool ok = false;
    switch (SniffPicture(data, size)) {
        case PictureFormat::Png: ok = DecodePng(data, size, out); break;
        case PictureFormat::Jpeg: ok = DecodeJpeg(data, size, out); break;
        case PictureFormat::Bmp: ok = DecodeBmp(data, size, out); break;
        case PictureFormat::Unknown: break;
    }
    // A decoder can fail after it has sized or partly filled the picture; this leaves callers an
    // empty one.
    if (!ok) out.Reset(0, 0);
    return ok;
}

bool LoadPicture(const std::string& path, Picture& out) {
    // Cleared first, so the early returns below leave no older picture behind.
    out.Reset(0, 0);
    File file;
    if (!file.OpenRead(path)) return false;
    const int64_t size = file.Size();
    if (size <= 0 || static_cast<uint64_t>(size) > kMaxPictureFile) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!file.Read(bytes.data(), bytes.size())) return false;
    return DecodePicture(bytes.data(), bytes.size(), out);
}

}  // namespace plat
