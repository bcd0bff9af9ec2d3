#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "base/result.h"

namespace vv {

// What --record writes, by the name it is given.
enum class RecordFormat {
  kGif,          // FILE.gif (any case): one animated GIF
  kPngFrames,    // a directory: an existing one, a name ending in '/', or one without extension
  kUnsupported,  // any other extension, or "-"
};
RecordFormat recordFormat(const std::filesystem::path& record);

// Checks the outputs the options name before anything is drawn, created or written: a
// format the program can write (--screenshot only .png), a target it can write to, no
// output named twice (compared after resolving links and "..", a frame of --record
// included) and a GIF of at least one frame. Fails as a bad usage with one line naming the
// option and what is wrong.
Result<> checkOutputs(const Options& options);

}  // namespace vv
