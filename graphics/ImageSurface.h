#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Surface16.h"
#include "platform/Types.h"

namespace plat {
class Platform;
}

// A colour key of -1: the colour of the image's own top-left pixel.
constexpr COLORREF ColorKeyTopLeftPixel = static_cast<COLORREF>(-1);

// One image of the graphics engine: an off-screen 16-bit surface holding a
// picture, with the name it was loaded under, its id and size.
class CImageSurface {
public:
    CImageSurface() = default;
    virtual ~CImageSurface() = default;
    CImageSurface(const CImageSurface&) = delete;
    CImageSurface& operator=(const CImageSurface&) = delete;

    // A black surface of that size; width and height are set either way.
    int Create(int width, int height);
    // Decodes the picture at path into a surface of its size; the hero's
    // sheet ("mopsel.png" in any case) is folded into two bands of 580 x 53.
    // host shows the "Surface too big?" box (may be null).
    int LoadFile(const std::string& path, plat::Platform* host);
    // As LoadFile, turned by quarter turns (no fold).
    virtual int LoadFileRotated(const std::string& path, int angle);

    // Keys the surface with colour (or ColorKeyTopLeftPixel); 0 without a surface.
    int SetColorKey(COLORREF colour);
    // Keys every pixel whose red, green and blue each lie between those of
    // low and high (either order, ends included); 0 without a surface. A
    // later SetColorKey keys one colour again.
    int SetColorKeyRange(COLORREF low, COLORREF high);
    // Stretches the whole bitmap over the whole surface, nearest pixel; 0
    // without a surface or with an empty bitmap.
    int DrawBitmap(const plat::Picture& bitmap);
    // What a keyed draw copies from, and the one key value that marks what it
    // leaves out there: the surface and its key, or, for a range, a copy made
    // now in which every keyed pixel holds the key.
    const plat::Surface16* KeyedSource(uint16_t* key);
    // from of source (this image's surface or its KeyedSource) stretched to
    // width x height as a blit stretches it, kept while source's pixels
    // stay: a picture drawn at another size every frame is stretched once.
    // Null when that size is not kept (too large) or cannot be had.
    const plat::Surface16* Stretched(const plat::Surface16& source, const RECT& from, int width, int height);
    // The pixel value colour gets on this surface; for -1 the top-left pixel's value.
    uint32_t ConvertColor(COLORREF colour) const;

    plat::Surface16* GetSurface() const { return surface.get(); }
    int GetId() const { return id; }
    const std::string& GetName() const { return name; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    int IsKeyed() const { return keyed; }
    uint16_t GetColorKey() const { return colorKey; }
    void SetId(int newId) { id = newId; }
    void SetName(const std::string& newName) { name = newName; }

    static constexpr int kSheetWidth = 1131;
    static constexpr int kFoldWidth = 580;
    static constexpr int kFoldHeight = 106;

private:
    std::unique_ptr<plat::Surface16> surface;
    std::string name;
    int keyed = 0;
    int id = -1;
    int width = 0;
    int height = 0;
    uint16_t colorKey = 0;
    bool keyRange = false;
    uint16_t keyHigh = 0;  // with colorKey as the low end, for a range
    std::unique_ptr<plat::Surface16> keyedCopy;
    struct StretchedCopy {
        uint64_t serial = 0;  // of the source, and its writes then
        uint64_t writes = 0;
        RECT from{};
        std::unique_ptr<plat::Surface16> pixels;
    };
    std::vector<StretchedCopy> stretched;  // the oldest first
};
