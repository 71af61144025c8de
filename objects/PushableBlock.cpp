/*
 * Gives the block its type and a white colour key after a read; contact does nothing here.
 */
#include "objects/PushableBlock.h"

#include "actors/RecordFile.h"
#include "graphics/GraphicsEngine.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

}  // namespace

CPushableBlock::CPushableBlock() { type = TypePushableBlock; }

CPushableBlock::~CPushableBlock() = default;

void CPushableBlock::OnContact(CActor*, CFrameTimer*) {}

int CPushableBlock::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CActor::Serialize(file, write, gfx, snd)) return 0;
    // A read without graphics skips the key and still succeeds.
    if (!write && gfx != nullptr && !gfx->SetColorKey(imageId, kWhite)) return 0;
    return 1;
}
