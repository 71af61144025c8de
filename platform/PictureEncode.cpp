/*
 * Writes a Picture as PNG, JPEG or BMP bytes in memory, and from there to a file. The Encode
 * functions clear the output, refuse a picture that fails Encodable, and repack the 0xAARRGGBB
 * pixels into the byte order of the format. PNG and JPEG go through their libraries, with errors
 * coming back by longjmp, while BMP is laid out by hand. The Save functions encode completely
 * before SaveBytes opens the file, so a failed encode does not touch the disk.
 */
#include "platform/PictureEncode.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

#include "platform/Files.h"

namespace plat {

namespace {

bool Encodable(const Picture& p) {
    // The fields are public and can be changed apart from each other, so the pixel count is
    // compared too; the encoders read width x height pixels without further checks.
    return p.width > 0 && p.height > 0 && p.width <= kMaxPictureSide && p.height <= kMaxPictureSide &&
           p.pixels.size() == static_cast<size_t>(p.width) * static_cast<size_t>(p.height);
}

// ---- PNG ----

struct PngSink {
    std::vector<uint8_t>* out;
};

void PngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    // libpng delivers the file in pieces of varying length, and appending them in order builds it
    // up in the caller's vector.
    sink->out->insert(sink->out->end(), data, data + length);
}
void PngFlush(png_structp) {}
[[noreturn]] void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarning(png_structp, png_const_charp) {}

// Runs the libpng calls; kept free of C++ objects with destructors because
// an error leaves it through longjmp.
bool PngEncodeRows(png_structp png, png_infop info, const Picture& p, bool withAlpha, png_bytep* rows) {
    // Errors in the calls below return here. EncodePng owns the structs, the pixel data and the
    // row table, and releases them afterwards.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The highest zlib level: it costs time and makes a smaller file, with the same pixels after
    // decoding.
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// ---- JPEG ----

struct JpegError {
    // First member, so that the cinfo->err pointer can be cast back to the whole struct.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// Replaces libjpeg's default handler, which would end the process.
[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    std::longjmp(err->jump, 1);
}
void JpegSilent(j_common_ptr, int) {}

bool JpegEncodeRows(jpeg_compress_struct* cinfo, JpegError* err, const Picture& p, int quality,
                    unsigned char** buffer, unsigned long* size, unsigned char* row) {
    if (setjmp(err->jump)) return false;
    jpeg_mem_dest(cinfo, buffer, size);
    cinfo->image_width = static_cast<JDIMENSION>(p.width);
    cinfo->image_height = static_cast<JDIMENSION>(p.height);
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, quality, TRUE);
    cinfo->dct_method = JDCT_ISLOW;
    jpeg_start_compress(cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, which moves the loop on. One row buffer serves
    // the whole picture, and alpha is dropped because JPEG has none.
    while (cinfo->next_scanline < cinfo->image_height) {
        const uint32_t* src = p.Row(static_cast<int>(cinfo->next_scanline));
        for (int x = 0; x < p.width; ++x) {
            row[3 * x] = ArgbR(src[x]);
            row[3 * x + 1] = ArgbG(src[x]);
            row[3 * x + 2] = ArgbB(src[x]);
        }
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(cinfo, rows, 1);
    }
    // Flushes the remaining bytes and sets the final buffer and size, which EncodeJpeg copies
    // from.
    jpeg_finish_compress(cinfo);
    return true;
}

// Shifting makes the byte order independent of the machine: 0x1234 is stored as 34 12.
void PutLe16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void PutLe32(std::vector<uint8_t>& v, uint32_t x) {
    PutLe16(v, x & 0xFFFF);
    PutLe16(v, x >> 16);
}

}  // namespace

bool EncodePng(const Picture& p, std::vector<uint8_t>& out, bool withAlpha) {
    out.clear();
    if (!Encodable(p)) return false;
    const int channels = withAlpha ? 4 : 3;
    // Rows are packed without padding. The row table points into this vector, so it must not be
    // resized before the encoding is over.
    std::vector<uint8_t> data(static_cast<size_t>(p.width) * p.height * channels);
    std::vector<png_bytep> rows(static_cast<size_t>(p.height));
    for (int y = 0; y < p.height; ++y) {
        uint8_t* dst = data.data() + static_cast<size_t>(y) * p.width * channels;
        rows[static_cast<size_t>(y)] = dst;
        const uint32_t* src = p.Row(y);
        for (int x = 0; x < p.width; ++x) {
            *dst++ = ArgbR(src[x]);
            *dst++ = ArgbG(src[x]);
            *dst++ = ArgbB(src[x]);
            if (withAlpha) *dst++ = ArgbA(src[x]);
        }
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    PngSink sink{&out};
    png_set_write_fn(png, &sink, PngWrite, PngFlush);
    const bool ok = PngEncodeRows(png, info, p, withAlpha, rows.data());
    png_destroy_write_struct(&png, &info);
    // An error can come after some bytes have been appended, so the partial file is dropped.
    if (!ok) out.clear();
    return ok;
}

bool EncodeJpeg(const Picture& p, std::vector<uint8_t>& out, int quality) {
    out.clear();
    if (!Encodable(p) || quality < 1 || quality > 100) return false;
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegSilent;
    std::vector<unsigned char> row(static_cast<size_t>(p.width) * 3);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(err.jump)) return false;  // jpeg_create_compress only fails on a version mismatch
    jpeg_create_compress(&cinfo);
    const bool ok = JpegEncodeRows(&cinfo, &err, p, quality, &buffer, &size, row.data());
    jpeg_destroy_compress(&cinfo);
    if (ok && buffer != nullptr) out.assign(buffer, buffer + size);
    std::free(buffer);
    return ok && !out.empty();
}

bool EncodeBmp(const Picture& p, std::vector<uint8_t>& out) {
    out.clear();
    if (!Encodable(p)) return false;
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15, and (15 + 3) & ~3 gives 16.
    // At the largest size allowed by Encodable the total is about 50 million bytes, well within 32
    // bits.
    const uint32_t rowBytes = (static_cast<uint32_t>(p.width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(p.height);
    out.reserve(54 + imageBytes);
    out.push_back('B');
    out.push_back('M');
    // The whole file size: 14 bytes of file header, 40 of info header, then the pixels.
    PutLe32(out, 54 + imageBytes);
    PutLe32(out, 0);
    // Offset of the pixel data, which follows the two headers directly as there is no palette.
    PutLe32(out, 54);
    PutLe32(out, 40);  // BITMAPINFOHEADER
    PutLe32(out, static_cast<uint32_t>(p.width));
    PutLe32(out, static_cast<uint32_t>(p.height));  // positive: bottom-up
    // One plane, then 24 bits per pixel.
    PutLe16(out, 1);
    PutLe16(out, 24);
    PutLe32(out, 0);  // BI_RGB
    PutLe32(out, imageBytes);
    // The field counts pixels per metre: 72 / 0.0254 is about 2835.
    PutLe32(out, 2835);  // 72 dpi
    PutLe32(out, 2835);
    PutLe32(out, 0);
    PutLe32(out, 0);
    // The positive height promises the bottom row first, so the picture is walked upwards.
    for (int y = p.height - 1; y >= 0; --y) {
        const uint32_t* src = p.Row(y);
        for (int x = 0; x < p.width; ++x) {
            out.push_back(ArgbB(src[x]));
            out.push_back(ArgbG(src[x]));
            out.push_back(ArgbR(src[x]));
        }
        // Continues from the unpadded row length, adding 0 to 3 zero bytes to reach rowBytes.
        for (uint32_t pad = static_cast<uint32_t>(p.width) * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return true;
}

// A failed write abandons the file; otherwise the result is that of Commit, so success is not
// reported before it. An empty vector skips the write and still commits.
bool SaveBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (path.empty()) return false;
    AtomicFile file;
    if (!file.Open(path)) return false;
    if (!bytes.empty() && !file.Write(bytes.data(), bytes.size())) {
        file.Abandon();
        return false;
    }
    return file.Commit();
}

bool SavePng(const std::string& path, const Picture& picture, bool withAlpha) {
    std::vector<uint8_t> bytes;
    return EncodePng(picture, bytes, withAlpha) && SaveBytes(path, bytes);
}

bool SaveJpeg(const std::string& path, const Picture& picture, int quality) {
    std::vector<uint8_t> bytes;
    return EncodeJpeg(picture, bytes, quality) && SaveBytes(path, bytes);
}

bool SaveBmp(const std::string& path, const Picture& picture) {
    std::vector<uint8_t> bytes;
    return EncodeBmp(picture, bytes) && SaveBytes(path, bytes);
}

}  // namespace plat
