/*
 * Gives the graphics tests short names for the bench's temporary directory and headless engine,
 * plus a builder for one-colour pictures.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/HeadlessEngine.h"
#include "graphics/GraphicsEngine.h"
#include "platform/Display.h"
#include "platform/Font.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Picture.h"
#include "platform/PictureEncode.h"
#include "platform/Window.h"

namespace gfxtest {

using bench::TempDir;
using Engine = bench::HeadlessEngine;

// Solid picture of one colour with a different top-left pixel.
inline plat::Picture Solid(int w, int h, uint32_t colour, uint32_t topLeft) {
    plat::Picture p(w, h, colour);
    // Written after the fill, so w and h must both be at least 1.
    p.At(0, 0) = topLeft;
    return p;
}

}  // namespace gfxtest
