/*
 * Counts triggers, shows the count as a grid of lamps and reports the one trigger that reaches the
 * firing count. The count drives both Trigger's result and Update's drawing, and Serialize carries
 * it across a save.
 */
#include "objects/TriggerCounter.h"

#include "actors/RecordFile.h"
#include "graphics/GraphicsEngine.h"

namespace {

constexpr const char* kPicture = "l1_slight.png";
constexpr RECT kBoard{459, 208, 510, 243};
constexpr int kLampWidth = 17;
constexpr int kLampHeight = 18;
constexpr int kLampsPerRow = 3;
// Lamps keep being drawn past the firing count; a stored count is held to this.
constexpr int kMaxStoredCount = 0x7FFF;

}  // namespace

CTriggerCounter::CTriggerCounter() { type = TypeTriggerCounter; }

CTriggerCounter::~CTriggerCounter() = default;

int CTriggerCounter::Trigger(CActor*) {
    ++count;
    // Equality makes this fire once: the seventh trigger returns 0, and so does the next one on a
    // board restored with a count of 6.
    return count == kFiringCount ? 1 : 0;
}

int CTriggerCounter::Update(CGraphicsEngine& gfx, CSoundEngine&, CFrameTimer&) {
    if (imageId < 0) return 0;
    for (int k = 0; k < count; ++k) {
        const int c = k % kLampsPerRow;
        const int r = k / kLampsPerRow;
        // Lamps fill rows from the left: k = 4 gives column 1 of row 1, a rectangle from 476, 226
        // to 493, 244.
        const RECT lamp{kBoard.left + kLampWidth * c, kBoard.top + kLampHeight * r,
                        kBoard.left + kLampWidth * (c + 1), kBoard.top + kLampHeight * (r + 1)};
        if (!gfx.DrawImage(imageId, nullptr, &lamp, 1)) return 0;
    }
    return 1;
}

void CTriggerCounter::OnContact(CActor*, CFrameTimer*) {}

int CTriggerCounter::LoadPicture(CGraphicsEngine& gfx) {
    imageId = gfx.LoadImage(nullptr, kPicture);
    if (imageId == -1) return 0;
    return gfx.SetColorKey(imageId, ColorKeyTopLeftPixel) ? 1 : 0;
}

// For a new board only; a restored one gets its picture through Serialize.
int CTriggerCounter::Setup(CGraphicsEngine& gfx) {
    if (!AddLink(1, 12)) return 0;
    if (!LoadPicture(gfx)) return 0;
    SetRect(kBoard.left, kBoard.top, kBoard.right, kBoard.bottom);
    return 1;
}

int CTriggerCounter::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    // Capped at 32767 when written, so the range check on reading accepts every count saved here.
    if (write) return file.WriteU16(count < kMaxStoredCount ? count : kMaxStoredCount);
    uint16_t value = 0;
    if (!file.ReadU16(value) || value > kMaxStoredCount) return 0;
    count = value;
    // The picture goes by its fixed name, which the record does not hold.
    if (gfx != nullptr && imageId == -1 && !LoadPicture(*gfx)) return 0;
    return 1;
}
