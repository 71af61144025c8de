/*
 * Drives a solid whose base stays fixed while one edge of its bounds travels, using its own Move
 * and Update in place of the inherited ones. The edge's exact position lives in edge, and the
 * bounds receive its whole part, so both must agree before the first move; a record read sees to
 * that through TakeEdgeFromBounds. Update draws first, then waits or moves, then handles the
 * sounds that the movement requested. edgeMode must suit moveAxis, or the bounds stay still.
 */
#include "objects/Piston.h"

#include <cstdint>

#include "actors/RecordFile.h"
#include "core/FrameTimer.h"
#include "graphics/GraphicsEngine.h"
#include "platform/Files.h"
#include "sound/SoundEngine.h"

namespace {

// Takes the rectangles by value so that callers can pass braced lists, although DrawImage wants
// addresses. The member Draw hides this name, hence the :: in its calls.
int Draw(CGraphicsEngine& gfx, int id, RECT src, RECT dst) { return gfx.DrawImage(id, &src, &dst, 1); }

}  // namespace

CPiston::CPiston() { type = TypePiston; }

CPiston::~CPiston() = default;

void CPiston::OnContact(CActor* other, CFrameTimer* timer) { HurtHero(other, timer, 100.0f); }

// An edgeMode outside the four leaves edge as it was.
void CPiston::TakeEdgeFromBounds() {
    switch (edgeMode) {
    case EdgeBottom: edge = static_cast<float>(bounds.bottom); break;
    case EdgeLeft: edge = static_cast<float>(bounds.left); break;
    case EdgeTop: edge = static_cast<float>(bounds.top); break;
    case EdgeRight: edge = static_cast<float>(bounds.right); break;
    default: break;
    }
}

int CPiston::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    if (!CMovingHazard::Serialize(file, write, gfx, snd)) return 0;
    if (write) {
        return file.WriteU16(baseRect.left) && file.WriteU16(baseRect.right) && file.WriteU16(baseRect.top) &&
                       file.WriteU16(baseRect.bottom) && file.WriteU16(edgeMode)
                   ? 1
                   : 0;
    }
    uint16_t left = 0, right = 0, top = 0, bottom = 0;
    if (!file.ReadU16(left) || !file.ReadU16(right) || !file.ReadU16(top) || !file.ReadU16(bottom) ||
        !file.ReadS16(edgeMode))
        return 0;
    // The record holds left, right, top, bottom, but RECT is filled as left, top, right, bottom.
    baseRect = {left, top, right, bottom};
    TakeEdgeFromBounds();
    return 1;
}

// Draws end pieces at fixed height and stretches one strip between them, so the picture follows
// the moving edge. For the axe, with base bottom 300 and bounds.top 220, the pieces cover 296 to
// 300, 237 to 296 and 220 to 237. The first failed piece ends the drawing.
int CPiston::Draw(CGraphicsEngine& gfx) const {
    const RECT& b = baseRect;
    if (plat::EqualsNoCase(imageName, "axeup.png")) {
        return ::Draw(gfx, imageId, {0, 27, 10, 31}, {b.left, b.bottom - 4, b.right, b.bottom}) &&
               ::Draw(gfx, imageId, {0, 18, 10, 26}, {b.left, bounds.top + 17, b.right, b.bottom - 4}) &&
               ::Draw(gfx, imageId, {0, 0, 10, 17}, {b.left, bounds.top, b.right, bounds.top + 17});
    }
    return ::Draw(gfx, imageId, {0, 0, 25, 15}, {b.left, b.top, b.right, b.top + 15}) &&
           ::Draw(gfx, imageId, {0, 15, 25, 85}, {b.left, bounds.top + 15, b.right, bounds.bottom});
}

void CPiston::Move(float frameTime) {
    playSound = 1;
    const int w = baseRect.right - baseRect.left;
    const int h = baseRect.bottom - baseRect.top;
    const bool forward = direction == 1;
    // The fraction is kept here because slow travel would otherwise be lost: speed 40 at 0.016
    // seconds is 0.64 pixels a frame.
    edge += forward ? frameTime * speed : -frameTime * speed;

    // The stop for this axis, direction and moving edge; none when the edge
    // does not belong to the axis.
    int stop = 0;
    int32_t* side = nullptr;
    bool vertical = false;
    if (moveAxis == AxisHorizontal) {
        // Stops leave room for the base's size. With moveMin 100, moveMax 200 and a base 20 wide,
        // a right edge travels between 120 and 200, a left edge between 100 and 180.
        if (edgeMode == EdgeRight) {
            stop = forward ? moveMax : moveMin + w;
            side = &bounds.right;
        } else if (edgeMode == EdgeLeft) {
            stop = forward ? moveMax - w : moveMin;
            side = &bounds.left;
        }
    } else {
        vertical = true;
        if (edgeMode == EdgeBottom) {
            stop = forward ? moveMax : moveMin + h;
            side = &bounds.bottom;
        } else if (edgeMode == EdgeTop) {
            stop = forward ? moveMax - h : moveMin;
            side = &bounds.top;
        }
    }
    if (side == nullptr) return;

    const float end = static_cast<float>(stop);
    // Overshoot is cut to the stop before the edge is copied into the bounds, so they never pass
    // the range end.
    if (forward ? edge >= end : edge <= end) {
        edge = end;
        direction = forward ? 0 : 1;
        if (pauseAtEnds) {
            paused = 1;
            playSound2 = 1;
            pauseTimer = 0.0f;
        }
    }
    *side = static_cast<int32_t>(edge);
    if (vertical) posY = edge;
}

int CPiston::Update(CGraphicsEngine& gfx, CSoundEngine& snd, CFrameTimer& timer) {
    if (imageId == -1) return 0;
    // Drawn from the previous frame's bounds.
    if (!Draw(gfx)) return 0;

    const float frameTime = timer.GetFrameTime();
    if (paused) {
        pauseTimer += frameTime;
        // The timer is not reset here; Move does that when the next pause begins.
        if (pauseTimer > pauseLength) {
            paused = 0;
            playSound = 1;
        }
    } else {
        Move(frameTime);
    }

    // Must come before the stop sound: on the frame that reaches a stop with a pause both requests
    // are set, and in the other order the loop would be started again after it was ended.
    PlayRequest(snd, playSound, soundId, SoundLooped);
    // The loop falls silent with a stop sound and starts again from its
    // beginning after the pause.
    if (PlayRequest(snd, playSound2, sound2Id, SoundOnce)) EndLoop(snd, soundId, true);
    return 1;
}
