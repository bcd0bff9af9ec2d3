#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "raster/palette.h"
#include "raster/surface.h"

namespace vv {

// Writes `surface` as an 8-bit indexed PNG whose pixel values are the ColourIndex values
// and whose palette is `palette`, to the output `path` (an OutputFile: a file appears
// complete or not at all). On failure returns "cannot write <path>: <reason>", the
// system's reason for a failed write ("not enough memory to encode the picture" when libpng
// runs out of memory).
Result<> writePng(const Surface& surface, const std::filesystem::path& path,
                  const Palette& palette = defaultPalette());

// Writes `surface` the same way as a new file named `fileName` (e.g. "frame.png") in
// `folder`, never over anything there: as "frame-2.png", "frame-3.png", ... when the name
// is taken, even by a file that appears while this one is written (OutputFile::openNew).
// Returns the path written, or why nothing was: "cannot save frame.png in FOLDER: REASON".
Result<std::filesystem::path> savePngAsNewFile(const Surface& surface,
                                               const std::filesystem::path& folder,
                                               std::string_view fileName,
                                               const Palette& palette = defaultPalette());

}  // namespace vv
