#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "raster/palette.h"
#include "raster/surface.h"

namespace vv {

// Writes `surface` as an 8-bit indexed PNG whose pixel values are the ColourIndex values
// and whose palette is `palette`, to the output `path` (an OutputFile: a file appears
// complete or not at all). On failure returns "cannot write <path>: <reason>", the
// system's reason for a failed write. Throws std::bad_alloc when libpng runs out of
// memory.
std::optional<std::string> writePng(const Surface& surface, const std::filesystem::path& path,
                                    const Palette& palette = defaultPalette());

}  // namespace vv
