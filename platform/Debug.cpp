/*
 * Writes trace text to stderr by length and flushes it.
 */
#include "platform/Debug.h"

#include <cstdio>

namespace plat {

void DebugOutput(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

}  // namespace plat
