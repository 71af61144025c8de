/*
 * Allocates and fills a picture's pixels, setting width and height only once that has worked, so
 * failure leaves it empty.
 */
#include "platform/Picture.h"

namespace plat {

bool Picture::Reset(int w, int h, uint32_t fill) {
    width = 0;
    height = 0;
    pixels.clear();
    if (w <= 0 || h <= 0) return false;
    try {
        pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), fill);
    } catch (...) {
        pixels.clear();
        return false;
    }
    width = w;
    height = h;
    return true;
}

}  // namespace plat
