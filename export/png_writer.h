#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "raster/palette.h"
#include "raster/surface.h"

namespace vv {

// Writes `surface` as an 8-bit indexed PNG whose pixel values are the ColourIndex values
// and whose palette is `palette`. The file appears complete or not at all: it is written
// to a temporary file beside `path` (mode 0644 less the umask) and renamed on success. On failure
// ("cannot write <path>: <reason>") neither the file nor the temporary one is left.
std::optional<std::string> writePng(const Surface& surface, const std::filesystem::path& path,
                                    const Palette& palette = defaultPalette());

}  // namespace vv
