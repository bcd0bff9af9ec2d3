#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "raster/surface.h"

namespace vv {

// The files a run writes besides showing the screen: the coordinate tables and the
// screenshot (the recording is FrameRecorder's, the checks of the named outputs
// checkOutputs'). A native build writes them through the export library's output files;
// the browser page is built without it, and there each of these refuses with a message
// instead of writing.

// Whether the recording no option named could be created at `path`; the reason when not.
std::optional<std::string> checkFallbackOutput(const std::filesystem::path& path);

// Writes `text` to `path`, complete or not at all; an error message on failure.
std::optional<std::string> writeTextFile(const std::filesystem::path& path, std::string_view text);

// Writes the screen as an indexed PNG, complete or not at all; an error message on failure.
std::optional<std::string> writeScreenshot(const Surface& surface,
                                           const std::filesystem::path& path);

// Writes out what standard output holds; says why when a write to it failed.
std::optional<std::string> flushStandardOutput(std::ostream& out);

}  // namespace vv
