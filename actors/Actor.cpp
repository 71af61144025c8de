/*
 * Keeps an actor's rectangle, float position, movement settings and engine ids, and supplies the
 * drawing, overlap, sound and record code that derived classes build on. Serialize fills the
 * rectangle and names and, when engines are passed, loads the ids that Update and the sound
 * helpers use. A sound goes from a request flag through PlayRequest to StartSound, which can take
 * its volume from the distance to the listener point. Drawing, overlap tests and distance read the
 * rectangle, so changing the float position alone affects none of them. soundEnabled has to be set
 * before Serialize reads, or the sounds get names but no ids.
 */
#include "actors/Actor.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "actors/RecordFile.h"
#include "graphics/GraphicsEngine.h"
#include "platform/Debug.h"
#include "sound/SoundEngine.h"

namespace {

// The distance volume at and beyond earshot.
constexpr int kSilentVolume = -10000;

bool PointIn(const RECT& r, int32_t x, int32_t y) { return CGraphicsEngine::IsPointInRect(r, x, y) != 0; }

// Cuts names to the length the record reader accepts; a longer one could be written but would make
// the later read fail.
std::string Truncated(const std::string& s, std::size_t limit) {
    return s.size() <= limit ? s : s.substr(0, limit);
}

}  // namespace

CActor::~CActor() = default;

void CActor::ReleaseExtraSounds(CSoundEngine&) {}
void CActor::TakeDamage(float, CActor*) {}

void CActor::ReleaseImages(CGraphicsEngine&) {}

void CActor::StopSounds(CSoundEngine& snd) {
    if (!soundEnabled) return;
    if (snd.IsPlaying(soundId)) snd.Stop(soundId);
    if (snd.IsPlaying(sound2Id)) snd.Stop(sound2Id);
}

int CActor::Trigger(CActor*) { return 0; }

void CActor::StartSound(CSoundEngine& snd, int id, SoundStart start, SoundLevel level) const {
    // A sound out of earshot is stopped if playing and otherwise not started. PlayRequest still
    // clears its request, so the sound does not start late when the listener comes nearer.
    if (level == SoundAtDistance) {
        const int volume = GetDistanceVolume();
        if (volume <= kSilentVolume) {
            if (snd.IsPlaying(id)) snd.Stop(id);
            return;
        }
        snd.SetVolume(id, volume);
    }
    // SoundOnce calls Play even while the sound is playing; the other modes leave a playing sound
    // alone, so a request repeated each frame does not restart it.
    if (start == SoundOnce) {
        snd.Play(id, 0);
    } else if (!snd.IsPlaying(id)) {
        if (start == SoundOnceRewound) snd.Rewind(id);
        snd.Play(id, start == SoundLooped ? 1 : 0);
    }
}

bool CActor::PlayRequest(CSoundEngine& snd, int& request, int id, SoundStart start, SoundLevel level) {
    if (!soundEnabled || !request) return false;
    StartSound(snd, id, start, level);
    request = 0;
    return true;
}

// Rewinds only a sound that was playing; one already silent keeps its position.
void CActor::EndLoop(CSoundEngine& snd, int id, bool rewind) {
    if (!snd.IsPlaying(id)) return;
    snd.Stop(id);
    if (rewind) snd.Rewind(id);
}

// The move request is handled before the stop request. If both are set in one frame, the loop
// starts and is ended at once; in the reverse order it would go on looping after the stop sound.
void CActor::PlayMoveAndStopSounds(CSoundEngine& snd) {
    PlayRequest(snd, playSound, soundId, SoundLooped, SoundFullVolume);
    if (PlayRequest(snd, playSound2, sound2Id, SoundOnce, SoundFullVolume)) EndLoop(snd, soundId, true);
}

int CActor::Update(CGraphicsEngine& gfx, CSoundEngine&, CFrameTimer&) {
    // An actor without a picture counts as drawn, so 0 is left to mean that drawing failed.
    if (imageId < 0) return 1;
    return gfx.DrawImage(imageId, nullptr, &bounds, 1) ? 1 : 0;
}

int CActor::GetType() const { return type; }
int CActor::IsHazard() const { return hazard; }
int CActor::IsHidden() const { return hidden; }
void CActor::SetHidden(int value) { hidden = value; }

// Direction toggles between 0 and 1, and any value other than 1 becomes 1. An actor with no axis
// keeps its direction.
void CActor::ReverseDirection() {
    if (moveAxis == AxisNone) return;
    direction = direction == 1 ? 0 : 1;
}

void CActor::SetMoveAxis(int16_t axis) { moveAxis = axis; }
int16_t CActor::GetMoveAxis() const { return moveAxis; }
void CActor::SetDirection(int16_t value) { direction = value; }
int16_t CActor::GetDirection() const { return direction; }

void CActor::SetMoveRange(int16_t min, int16_t max) {
    moveMin = min;
    moveMax = max;
}

int16_t CActor::GetMoveMin() const { return moveMin; }
int16_t CActor::GetMoveMax() const { return moveMax; }

// Leaves bounds untouched; a caller that wants the rectangle to follow calls SetRect as well.
void CActor::SetPosition(float x, float y) {
    posX = x;
    posY = y;
}

float CActor::GetX() const { return posX; }
float CActor::GetY() const { return posY; }

// The order of the tests decides the result and is kept as it is.
int CActor::IntersectsRect(RECT r) const {
    // Corners are tested both ways because a small rectangle wholly inside a larger one covers
    // none of the larger one's corners.
    const RECT& b = bounds;
    if (PointIn(b, r.left, r.top) || PointIn(b, r.right, r.top) || PointIn(b, r.left, r.bottom) ||
        PointIn(b, r.right, r.bottom))
        return 1;
    if (PointIn(r, b.left, b.top) || PointIn(r, b.right, b.top) || PointIn(r, b.left, b.bottom) ||
        PointIn(r, b.right, b.bottom))
        return 1;
    // Two bars crossing like a plus sign: no corner of either lies in the other.
    if (r.left > b.left && r.right < b.right && r.top < b.top && r.bottom > b.bottom) return 1;
    if (b.left > r.left && b.right < r.right && b.top < r.top && b.bottom > r.bottom) return 1;
    return 0;
}

// Names the side of this actor that r covers. Pairs of corners are tested before single ones,
// since a covered pair also satisfies the single tests. With bounds (0,0,10,10) and r
// (-5,-5,20,5), both top corners are covered and the answer is SideTop. When all four are covered,
// the first pair wins, again SideTop.
int CActor::GetContactSide(RECT r) const {
    const RECT& b = bounds;
    const bool a = PointIn(r, b.left, b.top);
    const bool bb = PointIn(r, b.right, b.top);
    const bool c = PointIn(r, b.left, b.bottom);
    const bool d = PointIn(r, b.right, b.bottom);
    if (a && bb) return SideTop;
    if (bb && d) return SideRight;
    if (c && d) return SideBottom;
    if (a && c) return SideLeft;
    if (a) return SideTopLeft;
    if (bb) return SideTopRight;
    if (d) return SideBottomRight;
    if (c) return SideBottomLeft;

    // None of our corners is covered: look at the other rectangle's corners.
    const bool a2 = PointIn(b, r.left, r.top);
    const bool b2 = PointIn(b, r.right, r.top);
    const bool c2 = PointIn(b, r.left, r.bottom);
    const bool d2 = PointIn(b, r.right, r.bottom);
    if (a2 && b2) return SideBottom;
    if (b2 && d2) return SideLeft;
    if (c2 && d2) return SideTop;
    if (a2 && c2) return SideRight;
    return SideNone;
}

// Works on the corners that lie outside r, so three must be tested before two: a triple contains
// two adjacent pairs and would otherwise be reported as a plain side. The triple top-left,
// top-right and bottom-right yields SideTopRight, the corner between the other two. One corner
// outside alone gives SideNone.
int CActor::GetOutsideSide(RECT r) const {
    const RECT& b = bounds;
    const bool a = !PointIn(r, b.left, b.top);
    const bool bb = !PointIn(r, b.right, b.top);
    const bool c = !PointIn(r, b.left, b.bottom);
    const bool d = !PointIn(r, b.right, b.bottom);
    if (a && bb && c && d) return SideAllOutside;
    if (a && bb && d) return SideTopRight;
    if (bb && d && c) return SideBottomRight;
    if (d && c && a) return SideBottomLeft;
    if (c && a && bb) return SideTopLeft;
    if (a && bb) return SideTop;
    if (bb && d) return SideRight;
    if (c && d) return SideBottom;
    if (a && c) return SideLeft;
    return SideNone;
}

void CActor::SetImageId(int id) { imageId = id; }
int CActor::GetImageId() const { return imageId; }
const std::string& CActor::GetImageName() const { return imageName; }
void CActor::SetImageName(const std::string& name) { imageName = Truncated(name, kMaxNameLength); }
void CActor::SetSoundId(int id) { soundId = id; }
int CActor::GetSoundId() const { return soundId; }
void CActor::SetSound2Id(int id) { sound2Id = id; }
int CActor::GetSound2Id() const { return sound2Id; }
const std::string& CActor::GetSoundName() const { return soundName; }
void CActor::SetSoundName(const std::string& name) { soundName = Truncated(name, kMaxNameLength); }
const std::string& CActor::GetSound2Name() const { return sound2Name; }
void CActor::SetSound2Name(const std::string& name) { sound2Name = Truncated(name, kMaxNameLength); }

// Sets the rectangle only; posX and posY keep their values.
const RECT& CActor::SetRect(int left, int top, int right, int bottom) {
    bounds.left = left;
    bounds.top = top;
    bounds.right = right;
    bounds.bottom = bottom;
    return bounds;
}

RECT CActor::GetRect() const { return bounds; }

int CActor::DistanceToListener() const {
    // In floating point: the squares of far-apart coordinates overflow any integer.
    const double dx = std::fabs(static_cast<double>(bounds.right) - listenerX);
    const double dy = std::fabs(static_cast<double>(bounds.bottom) - listenerY);
    const double distance = std::sqrt(dx * dx + dy * dy);
    // Capped before the cast, because converting a double beyond the int range is undefined.
    return distance >= 2147483647.0 ? 2147483647 : static_cast<int>(distance);
}

// Falls in whole steps of 100 between 60 and 400. At distance 230, p is 170 * 100 / 340 = 50 and
// the volume is -5000; at 61, p is 99 and the volume -100. Integer division already gives p = 0
// from 397 on, so the volume reaches kSilentVolume slightly before the 400 limit.
int CActor::GetDistanceVolume() const {
    const int d = DistanceToListener();
    if (d <= 60) return 0;
    if (d > 400) return kSilentVolume;
    const int p = (400 - d) * 100 / 340;
    return p * 100 - 10000;
}

void CActor::TraceError(const char* message) {
    char prefix[512];
    std::snprintf(prefix, sizeof prefix, "%s(%ld): ", __FILE__, static_cast<long>(__LINE__));
    plat::DebugOutput(prefix);
    plat::DebugOutput(message);
    plat::DebugOutput("\n");
}

// Field order is the record format, so the write and read halves must change together: left,
// right, top, bottom, image name, axis, hidden, then the two sound names. A failed read may leave
// the earlier fields already replaced.
int CActor::Serialize(CRecordFile& file, int write, CGraphicsEngine* gfx, CSoundEngine* snd) {
    static const char* const kWriteError = "Write error.";
    static const char* const kReadError = "Read error.";
    if (write) {
        if (!file.WriteU16(type) || !file.WriteU16(bounds.left)) return 0;
        if (!file.WriteU16(bounds.right) || !file.WriteU16(bounds.top) || !file.WriteU16(bounds.bottom) ||
            !file.WriteString(imageName) || !file.WriteU16(moveAxis)) {
            TraceError(kWriteError);
            return 0;
        }
        if (!file.WriteU16(hidden) || !file.WriteString(soundName) || !file.WriteString(sound2Name)) return 0;
        return 1;
    }

    int16_t left = 0, right = 0, top = 0, bottom = 0;
    if (!file.ReadS16(left) || !file.ReadS16(right) || !file.ReadS16(top) || !file.ReadS16(bottom)) {
        TraceError(kReadError);
        return 0;
    }
    bounds.left = left;
    bounds.right = right;
    bounds.top = top;
    bounds.bottom = bottom;
    // The position is not stored; it restarts from the rectangle's left top corner.
    SetPosition(static_cast<float>(left), static_cast<float>(top));

    std::string name;
    if (!file.ReadPictureName(name, kMaxNameLength)) {
        TraceError(kReadError);
        return 0;
    }
    // An empty name is valid and keeps the current imageName and imageId.
    if (!name.empty()) {
        imageName = name;
        if (gfx != nullptr) {
            imageId = gfx->LoadImage(nullptr, imageName);
            if (imageId == -1) return 0;
            if (type == TypeRope && !gfx->SetColorKey(imageId, ColorKeyTopLeftPixel)) return 0;
        }
    }

    if (!file.ReadS16(moveAxis)) {
        TraceError(kReadError);
        return 0;
    }
    uint16_t hiddenValue = 0;
    if (!file.ReadU16(hiddenValue)) return 0;
    hidden = hiddenValue;

    struct {
        std::string* name;
        int* id;
    } const sounds[] = {{&soundName, &soundId}, {&sound2Name, &sound2Id}};
    for (const auto& s : sounds) {
        // ReadName leaves its target alone for a zero length, so without the clear an empty sound
        // field would take over the picture's name or the first sound's.
        name.clear();
        if (!file.ReadName(name, kMaxNameLength)) return 0;
        if (name.empty()) continue;
        *s.name = name;
        if (snd != nullptr && soundEnabled) {
            *s.id = snd->LoadSound(*s.name);
            if (*s.id == -1) return 0;
        }
    }
    return 1;
}
