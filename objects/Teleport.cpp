#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "objects/TeleportDestination.h"
#include "objects/Teleporter.h"

namespace {

// Chooses the frame's cell of a sheet of square cells and draws it keyed,
// scaled into bounds; 0 without a picture.
int DrawCell(CGraphicsEngine& gfx, int imageId, float frame, int size, int perRow, const RECT& bounds,
             RECT& source) {
    const int n = static_cast<int>(frame);
    const int x = size * (n % perRow);
    const int y = size * (n / perRow);
    source = RECT{x, y, x + size, y + size};
    if (imageId < 0) return 0;
    return gfx.DrawImage(imageId, &source, &bounds, 1) ? 1 : 0;
}

}  // namespace

CTeleporter::CTeleporter() { type = TypeTeleporter; }
CTeleporter::~CTeleporter() = default;
void CTeleporter::OnContact(CActor*, CFrameTimer*) {}

int CTeleporter::Update(CGraphicsEngine& gfx, CSoundEngine&, CFrameTimer& timer) {
    const float ft = timer.GetFrameTime();
    // 0 .. 14 .. 0 at 10 cells a second; the turn lands on 13 or 1, so even
    // a one-second frame keeps the cell in range.
    if (reversing) {
        frame -= 10.0f * ft;
        if (frame < 0.0f) {
            frame = 1.0f;
            reversing = 0;
        }
    } else {
        frame += 10.0f * ft;
        if (frame > 14.0f) {
            frame = 13.0f;
            reversing = 1;
        }
    }
    return DrawCell(gfx, imageId, frame, kCellSize, kCellsPerRow, bounds, sourceRect);
}

int CTeleporter::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CUsableActor::Serialize(file, write, gfx, snd)) return 0;
    if (!write && gfx != nullptr) return gfx->SetColorKey(imageId, ColorKeyTopLeftPixel) ? 1 : 0;
    return 1;
}

CTeleportDestination::CTeleportDestination() { type = TypeTeleportDestination; }
CTeleportDestination::~CTeleportDestination() = default;
void CTeleportDestination::OnContact(CActor*, CFrameTimer*) {}

void CTeleportDestination::Start(int runBackward) {
    backward = runBackward;
    frame = runBackward ? 29.0f : 0.0f;
}

int CTeleportDestination::Update(CGraphicsEngine& gfx, CSoundEngine&, CFrameTimer& timer) {
    const float ft = timer.GetFrameTime();
    // After its end the effect runs on and keeps the finished flag; the
    // teleport looks at the flag at the start of the next frame.
    if (backward) {
        frame -= 10.0f * ft;
        if (frame < 0.0f) {
            frame = 1.0f;
            finished = 1;
        }
    } else {
        frame += 10.0f * ft;
        if (frame > 29.0f) {
            frame = 0.0f;
            finished = 1;
        }
    }
    return DrawCell(gfx, imageId, frame, kCellSize, kCellsPerRow, bounds, sourceRect);
}

int CTeleportDestination::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CActor::Serialize(file, write, gfx, snd)) return 0;
    if (!write && gfx != nullptr) gfx->SetColorKey(imageId, ColorKeyTopLeftPixel);  // a refused key is not fatal
    return 1;
}
