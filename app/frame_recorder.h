#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"
#include "raster/surface.h"

namespace vv {

// The file name of frame number `frame` (from 1) in a directory recording:
// frame-0001.png, frame-0002.png, ...
std::string frameFileName(long frame);

// Whether a directory recording may give `name` to one of its frames.
bool isFrameFileName(std::string_view name);

// Records the frames of a run as they stand during each hold: into an animated GIF, or
// as DIR/frame-0001.png, DIR/frame-0002.png, ... Every file appears complete or not at
// all. Every failure here ends the run with ExitStatus::kFailed.
class FrameRecorder {
 public:
  virtual ~FrameRecorder() = default;

  // Opens the recorder for `target` (a .gif file or a directory, created when missing)
  // for frames of width x height; fails when the target is unusable.
  static Result<std::unique_ptr<FrameRecorder>> open(const std::filesystem::path& target, int width,
                                                     int height);

  // Adds frame number `frame` (counted from 1).
  virtual Result<> addFrame(const Surface& surface, long frame) = 0;

  // Completes the recording; nothing of it is visible before.
  virtual Result<> finish() = 0;
};

}  // namespace vv
