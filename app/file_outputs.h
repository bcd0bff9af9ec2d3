#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "raster/surface.h"

namespace vv {

// The files a run writes besides showing the screen: the coordinate tables and the
// screenshot (the recording is FrameRecorder's). A native build writes them through the
// PNG writer and the safe file writing; the browser page is built without either, and there
// each of these refuses with a message instead of writing.

// Whether an output file could be created at `path`; the reason when not.
std::optional<std::string> checkOutputTarget(const std::filesystem::path& path);

// Writes `text` to `path`, complete or not at all; an error message on failure.
std::optional<std::string> writeTextFile(const std::filesystem::path& path, std::string_view text);

// Writes the screen as an indexed PNG, complete or not at all; an error message on failure.
std::optional<std::string> writeScreenshot(const Surface& surface,
                                           const std::filesystem::path& path);

}  // namespace vv
