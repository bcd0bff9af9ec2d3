#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/frame_recorder.h"
#include "base/result.h"

namespace vv {

// Whether `path` ends in the extension `wanted` (".png", lower case), in any case.
bool hasExtension(const std::filesystem::path& path, std::string_view wanted);

// What --record writes, by the name it is given.
enum class RecordFormat {
  kGif,          // FILE.gif (any case): one animated GIF
  kPngFrames,    // a directory: an existing one, a name ending in '/', or one without extension
  kUnsupported,  // any other extension, or "-"
};
RecordFormat recordFormat(const std::filesystem::path& record);

// The file name of frame number `frame` (from 1) in a directory recording:
// frame-0001.png, frame-0002.png, ...
std::string frameFileName(long frame);

// Whether a directory recording may give `name` to one of its frames.
bool isFrameFileName(std::string_view name);

// Records the frames of a run into an animated GIF, or as DIR/frame-0001.png,
// DIR/frame-0002.png, ..., as recordFormat(target) says, for frames of width x height (a
// directory is created when missing); fails when the target is unusable.
Result<std::unique_ptr<FrameRecorder>> openFrameRecorder(const std::filesystem::path& target,
                                                         int width, int height);

}  // namespace vv
