/*
 * Holds the common part of the full-screen close-ups: background and buttons, hot spots, drag
 * points, reward name and record. LoadCloseUpImages has to run before DrawCloseUp, because the
 * image ids start at -1. BuildHotSpots and DrawCloseUp share one numbering, so the hover index
 * that picks a highlight is also the place of that button's rectangle in the list. Reading a
 * record with both engines ends in the derived puzzle's LoadResources.
 */
#include "objects/CloseUpPuzzle.h"

#include <new>

#include "actors/ActionMenu.h"
#include "actors/RecordFile.h"
#include "graphics/GraphicsEngine.h"
#include "platform/Clock.h"
#include "sound/SoundEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr RECT kFullScreen{0, 0, 640, 480};
// Where the highlights of the two standard buttons go.
constexpr RECT kGoBackHighlight{38, 401, 86, 417};
constexpr RECT kOkHighlight{49, 327, 74, 340};

// The 5 x 5 pieces of the selection picture, in drawing order.
constexpr RECT kCornerSources[4] = {
    {5, 0, 10, 5},   // top-right
    {0, 0, 5, 5},    // top-left
    {5, 5, 10, 10},  // bottom-right
    {0, 5, 5, 10},   // bottom-left
};

}  // namespace

CCloseUpPuzzle::CCloseUpPuzzle() { type = TypeCloseUpPuzzle; }

CCloseUpPuzzle::~CCloseUpPuzzle() = default;

void CCloseUpPuzzle::OnContact(CActor*, CFrameTimer*) {}

int CCloseUpPuzzle::Activate() {
    return menu != nullptr && menu->GetSelection() == 0 ? ActionOpenCloseUp : ActionNone;
}

int CCloseUpPuzzle::IsDragging() const { return dragging; }

// The last two points are kept so that a caller can work out the step: begun at (10, 10) and moved
// to (14, 12), previous is (10, 10) and current is (14, 12).
void CCloseUpPuzzle::DragTo(int x, int y) {
    if (!dragging) return;
    dragPrevious = dragCurrent;
    dragCurrent = {x, y};
}

void CCloseUpPuzzle::BeginDrag(int x, int y, CGraphicsEngine&, CSoundEngine&) {
    dragging = 1;
    dragStart = dragCurrent = dragPrevious = {x, y};
}

// The points stay readable after the drag; the cleared flag makes a late DragTo or a second
// EndDrag change nothing.
void CCloseUpPuzzle::EndDrag(int x, int y) {
    if (!dragging) return;
    dragging = 0;
    dragPrevious = dragCurrent;
    dragCurrent = {x, y};
}

const std::string& CCloseUpPuzzle::GetRewardItemName() const { return rewardItemName; }

// Cut to the length Serialize accepts on reading; a longer name would be written and then make the
// read fail.
void CCloseUpPuzzle::SetRewardItemName(const std::string& name) {
    rewardItemName = name.size() <= kMaxRewardNameLength ? name : name.substr(0, kMaxRewardNameLength);
}

HotSpotClickResult CCloseUpPuzzle::OnHotSpotClick(int, CSoundEngine&) { return ClickLeave; }

int CCloseUpPuzzle::DrawCloseUp(CGraphicsEngine& gfx) {
    if (!gfx.DrawImage(backgroundImage, nullptr, &kFullScreen, 0)) return 0;
    int highlight = -1;
    const RECT* where = nullptr;
    if (hoverIndex == kGoBackIndex) {
        highlight = goBackImage;
        where = &kGoBackHighlight;
    } else if (hoverIndex == kOkIndex) {
        highlight = okImage;
        where = &kOkHighlight;
    }
    // -1 covers both no button being hovered and a button picture that was not loaded; neither
    // counts as an error.
    if (highlight != -1 && !gfx.DrawImage(highlight, nullptr, where, 1)) return 0;
    return 1;
}

int CCloseUpPuzzle::AddHotSpot(CLinkedList<RECT>& list, int left, int right, int top, int bottom) {
    RECT* spot = new (std::nothrow) RECT{left, top, right, bottom};
    if (spot == nullptr) return 0;
    // Until Add succeeds the rectangle still belongs to this method, so a refused one is deleted
    // here.
    if (!list.Add(spot)) {
        delete spot;
        return 0;
    }
    return 1;
}

int CCloseUpPuzzle::BuildHotSpots(CLinkedList<RECT>& spots) {
    spots.RemoveAll();
    // && stops at the first failure, so on 0 the list may be empty or hold go back alone.
    return AddHotSpot(spots, kGoBackSpot.left, kGoBackSpot.right, kGoBackSpot.top, kGoBackSpot.bottom) &&
                   AddHotSpot(spots, kOkSpot.left, kOkSpot.right, kOkSpot.top, kOkSpot.bottom)
               ? 1
               : 0;
}

// The four pictures are the game's own interface images too, shared by name;
// a puzzle never frees them.
int CCloseUpPuzzle::LoadCloseUpImages(CGraphicsEngine& gfx, CSoundEngine&) {
    backgroundImage = gfx.LoadImage(nullptr, "genassemble.jpg");
    if (backgroundImage == -1) return 0;
    struct {
        int* id;
        const char* name;
    } const keyed[] = {{&okImage, "ok.png"}, {&goBackImage, "goback.png"}, {&selectImage, "select.png"}};
    for (const auto& image : keyed) {
        *image.id = gfx.LoadImage(nullptr, image.name);
        if (*image.id == -1) return 0;
        gfx.SetColorKey(*image.id, kWhite);
    }
    return 1;
}

int CCloseUpPuzzle::DrawCorners(CGraphicsEngine& gfx, const RECT (&destinations)[4]) const {
    for (int i = 0; i < 4; ++i)
        if (!gfx.DrawImage(selectImage, &kCornerSources[i], &destinations[i], 1)) return 0;
    return 1;
}

int CCloseUpPuzzle::DrawCornersInside(CGraphicsEngine& gfx, const RECT& r) const {
    // Listed in the order of kCornerSources, since DrawCorners pairs the two arrays by index. For
    // r {100, 50, 140, 90} the top-right piece goes to {135, 50, 140, 55}.
    const RECT at[4] = {
        {r.right - 5, r.top, r.right, r.top + 5},
        {r.left, r.top, r.left + 5, r.top + 5},
        {r.right - 5, r.bottom - 5, r.right, r.bottom},
        {r.left, r.bottom - 5, r.left + 5, r.bottom},
    };
    return DrawCorners(gfx, at);
}

void CCloseUpPuzzle::PlayClick(CSoundEngine& snd) const {
    if (soundEnabled) StartSound(snd, clickSound, SoundOnceIfSilent, SoundFullVolume);
}

void CCloseUpPuzzle::Pause(int milliseconds) const {
    if (pauseClock != nullptr) pauseClock->Sleep(static_cast<uint32_t>(milliseconds));
}

int CCloseUpPuzzle::TakeFixedPlace(const RECT& place, int menu, const std::vector<std::string>& items) {
    // Items go first, so a refused one leaves menu, rectangle and position as they were; items
    // added before it stay.
    for (const std::string& item : items)
        if (!AddRequiredItem(item)) return 0;
    SetMenuIndex(static_cast<int16_t>(menu));
    SetRect(place.left, place.top, place.right, place.bottom);
    SetPosition(static_cast<float>(place.left), static_cast<float>(place.top));
    return 1;
}

int CCloseUpPuzzle::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    if (write) return file.WriteString(rewardItemName);
    // A stored name longer than the field is refused, not cut.
    std::string name;
    // Read into a local, so a failed read leaves the present reward name alone.
    if (!file.ReadString(name, kMaxRewardNameLength)) return 0;
    rewardItemName = name;
    if (gfx == nullptr || snd == nullptr) return 1;
    return LoadResources(*gfx, *snd, 1);
}
