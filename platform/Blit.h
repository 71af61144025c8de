#pragma once

#include <cstdint>

#include "platform/Surface16.h"
#include "platform/Types.h"

namespace plat {

// Copies srcRect of src (null = all of src) into dstRect of dst (null = all
// of dst). When the sizes differ the picture is stretched, nearest pixel.
// The destination is clipped to dst; a clipped stretch shows exactly the part
// of the whole stretched picture that falls inside dst. With a key, source
// pixels equal to *key are not copied.
//
// A source rectangle that is empty, inverted or not inside src, or an empty
// or inverted destination, draws nothing; answers whether anything could be
// drawn (false also when clipping left nothing). With clip, only the part of
// dst inside it is drawn on, as if the rest lay off dst.
bool Blt(Surface16& dst, const RECT* dstRect, const Surface16& src, const RECT* srcRect,
         const uint16_t* key = nullptr, const RECT* clip = nullptr);
// The part of dst that Blt with these rectangles (and no clip) draws on;
// false when it draws nothing.
bool BltTarget(const Surface16& dst, const RECT* dstRect, const Surface16& src, const RECT* srcRect, RECT* visible);

// The ways of the keyed copy of rows, fastest first: a blit takes the first
// the machine has. MachineHas and KeyedRowsBy let the tests try each.
enum class KeyedWay { Avx512, Avx2, Sse2, Plain };
bool MachineHas(KeyedWay way);
// rows rows of n pixels (pitches in pixels); pixels equal to key are not
// copied. Does nothing where the machine lacks the way.
void KeyedRowsBy(KeyedWay way, uint16_t* out, int outPitch, const uint16_t* in, int inPitch, int n, int rows,
                 uint16_t key);

}  // namespace plat
