#pragma once

#include "base/result.h"
#include "raster/surface.h"

namespace vv {

// Records the frames of a run as they stand during each hold (FileOutputs::openRecorder
// opens one). Every file appears complete or not at all. Every failure here ends the run
// with ExitStatus::kFailed.
class FrameRecorder {
 public:
  virtual ~FrameRecorder() = default;

  // Adds frame number `frame` (counted from 1).
  virtual Result<> addFrame(const Surface& surface, long frame) = 0;

  // Completes the recording; nothing of it is visible before.
  virtual Result<> finish() = 0;
};

}  // namespace vv
