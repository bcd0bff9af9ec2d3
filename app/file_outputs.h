#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

#include "base/result.h"
#include "raster/surface.h"

namespace vv {

// The files a run writes besides showing the screen: the coordinate tables and the
// screenshot (the recording is FrameRecorder's, the checks of the named outputs
// checkOutputs'). A native build writes them through the export library's output files;
// the browser page is built without it, and there each of these fails with a message
// instead of writing. Every failure here ends the run with ExitStatus::kFailed.

// Whether the recording no option named could be created at `path`.
Result<> checkFallbackOutput(const std::filesystem::path& path);

// Writes `text` to `path`, complete or not at all.
Result<> writeTextFile(const std::filesystem::path& path, std::string_view text);

// Writes the screen as an indexed PNG, complete or not at all.
Result<> writeScreenshot(const Surface& surface, const std::filesystem::path& path);

// Saves `picture` as an indexed PNG named `fileName` in the user's pictures folder
// (XDG_PICTURES_DIR, else ~/Pictures when it exists, else the current directory), never
// over an existing file: "-2", "-3", ... go before the extension where the name is taken.
// Returns the path written.
Result<std::string> keepPictureInPicturesFolder(const Surface& picture, std::string_view fileName);

// Writes out what standard output holds; says why when a write to it failed.
Result<> flushStandardOutput(std::ostream& out);

}  // namespace vv
