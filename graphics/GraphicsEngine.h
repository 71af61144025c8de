#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/LinkedList.h"
#include "core/PackFile.h"
#include "graphics/BackBufferRows.h"
#include "graphics/ImageSurface.h"
#include "platform/Types.h"

namespace plat {
class Display;
class Font;
class Platform;
class Surface16;
class Window;
}  // namespace plat

// The display, the image table and everything drawn: images are off-screen
// surfaces addressed by small integer ids, drawn into the back buffer, which
// Present shows.
class CGraphicsEngine {
public:
    static constexpr int InvalidId = -1;

    // Without a platform the engine can only answer IsPointInRect.
    CGraphicsEngine();
    explicit CGraphicsEngine(plat::Platform& host);
    virtual ~CGraphicsEngine();
    CGraphicsEngine(const CGraphicsEngine&) = delete;
    CGraphicsEngine& operator=(const CGraphicsEngine&) = delete;

    // ---- display ----
    // 1, or 0 when there is no platform or window, or the display or back
    // buffer cannot be made. fullscreen 0 makes the windowed variant: the
    // window becomes an ordinary 640 x 480 one.
    int Init(plat::Window* window, int fullscreen, int width, int height, int bitsPerPixel);
    // 0 when all went well, else the number of the step that failed. A back
    // buffer made before is kept with its picture.
    int CreateDisplaySurfaces();
    // Between the full-screen window and a 640 x 480 window: the display is
    // made again in the other mode; every image and the back buffer stay.
    // 1, or 0 when the display cannot be made again (the game then has none).
    int ToggleFullscreen();
    int IsFullscreen() const { return fullscreen; }
    int Present();
    // For a frame that presents nothing: waits as long as a present would.
    int PaceFrame();
    int ClearBackBuffer(uint32_t value);
    int ClearScreen();
    int Shutdown();
    void SetCacheDir(const std::string& path) { cacheDir = path; }
    void SetProgramDir(const std::string& path) { programDir = path; }
    const std::string& GetCacheDir() const { return cacheDir; }
    // What went wrong last ("" when nothing has since construction).
    const std::string& GetLastError() const { return lastError; }

    // ---- images ----
    // directory null: the picture comes through the image cache.
    int LoadImage(const char* directory, const std::string& name);
    int LoadImage(const std::string& name) { return LoadImage(nullptr, name); }
    virtual int LoadImageRotated(const char* directory, const std::string& name, int angle);
    int CreateBlankImage(int width, int height);
    CImageSurface* FindImage(int id) const;
    CImageSurface* FindImageByName(const std::string& name) const;
    int FreeImage(int id);
    int FreeAllImages();
    int GetImageWidth(int id) const;
    int GetImageHeight(int id) const;
    int SetColorKey(int id, COLORREF colour);
    // Keys every pixel whose channels lie between low's and high's.
    int SetColorKeyRange(int id, COLORREF low, COLORREF high);
    // Frees the first image of that name (without regard to case); 0 when
    // there is none.
    int RemoveImageByName(const std::string& name);
    // Fills rect of the image (null: all of it), clipped, with a colour.
    int FillImage(int id, COLORREF colour, const RECT* rect = nullptr);
    int GetImageCount() const { return images.GetCount(); }

    // ---- drawing ----
    // src null: the whole image; dst null: the whole back buffer.
    int DrawImage(int id, const RECT* src, const RECT* dst, int keyed);
    int DrawText(std::string_view text, int x, int y, int target = InvalidId);
    // Copies src of one image into dst of another as DrawImage does into the
    // back buffer; 0 when either id names no image (also the same image twice).
    int DrawImageToImage(int srcId, const RECT* src, int dstId, const RECT* dst, int keyed);
    // DrawText in font, which stays selected only for this text.
    int DrawTextWithFont(std::string_view text, int x, int y, const plat::Font& font, int target = InvalidId);
    // DrawText and GetTextExtent use font from now on (the caller keeps it
    // alive); answers the font in use before.
    const plat::Font* SelectFont(const plat::Font* font);
    // Back to the engine's own font.
    void RestoreFont() { selectedFont = nullptr; }
    void SetTextColor(COLORREF colour) { textColor = colour; }
    COLORREF GetTextColor() const { return textColor; }
    SIZE& GetTextExtent(SIZE& size, std::string_view text) const;
    // Every edge belongs to the rectangle.
    static int IsPointInRect(RECT rect, int x, int y);

    // ---- cache and pack ----
    int IsInCache(const std::string& name) const;
    // The cached file's real name (Linux names tell case apart); false when
    // the cache holds none that matches without regard to case.
    bool FindInCache(const std::string& name, std::string* realName) const;
    int OpenPack(const std::string& path) { return imagePack.Open(path.c_str()); }
    int ClosePack() { return imagePack.Close(); }

    // ---- for the screens and the tests ----
    plat::Surface16* GetBackBuffer() const { return backBuffer.get(); }
    plat::Display* GetDisplay() const { return display.get(); }
    // The font text is drawn in now.
    const plat::Font* GetFont() const { return selectedFont != nullptr ? selectedFont : font.get(); }
    void SetFont(std::unique_ptr<plat::Font> newFont);

private:
    // Appends record to the table under the next id and answers the id;
    // InvalidId (the record freed) when the table cannot grow.
    int AddRecord(std::unique_ptr<CImageSurface> record);
    void RemoveAllRecords();
    void ShowError(const char* text) const;
    // Loads name into record through the cache; false leaves no trace in the table.
    bool LoadThroughCache(CImageSurface& record, const std::string& name, int angle, bool rotated);
    bool Decode(CImageSurface& record, const std::string& path, int angle, bool rotated);
    // A keyed or plain copy of record into target (only its part inside
    // clip, when given).
    static void BlitImage(plat::Surface16& target, const RECT* dst, CImageSurface& record, const RECT* src, int keyed,
                          const RECT* clip = nullptr);
    // BlitImage into the back buffer, skipping rows that already hold an
    // opaque copy's pixels.
    void DrawOnBackBuffer(CImageSurface& record, const RECT* src, const RECT* dst, int keyed);
    void FillBackBuffer(uint16_t value);
    int DrawTextOn(std::string_view text, int x, int y, int target, const plat::Font* with);

    CPackFile imagePack;
    plat::Platform* host = nullptr;
    std::unique_ptr<plat::Display> display;     // stands where the primary surface stood
    std::unique_ptr<plat::Surface16> backBuffer;
    CBackBufferRows rows;  // what the back buffer's rows hold
    plat::Window* window = nullptr;
    int fullscreen = 0;
    int bitsPerPixel = 0;
    int width = 0;
    int height = 0;
    RECT windowRect{};
    RECT presentRect{};
    RECT backBufferRect{};
    CLinkedList<CImageSurface> images;
    // The same records by id, for lookups that do not walk the table: null
    // where no record has the id, never null at the end, so its size is the
    // next id.
    std::vector<CImageSurface*> byId;
    std::string cacheDir;
    std::string programDir;
    COLORREF textColor = 0;
    std::unique_ptr<plat::Font> font;
    const plat::Font* selectedFont = nullptr;
    std::string lastError;
};
