#pragma once

#include <cstdint>
#include <vector>

#include "raster/palette.h"
#include "raster/surface.h"

namespace vv {

// `surface` as the bytes of an 8-bit indexed PNG file: its pixel values are the ColourIndex
// values and its palette holds all 256 colours of `palette`. The pixels go into the zlib
// stream uncompressed (deflate's stored blocks), which needs neither zlib nor libpng: the
// page is built with neither, and a picture it keeps is a download, where size matters little.
std::vector<std::uint8_t> encodeIndexedPng(const Surface& surface,
                                           const Palette& palette = defaultPalette());

}  // namespace vv
