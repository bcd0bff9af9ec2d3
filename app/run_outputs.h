#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/file_outputs.h"
#include "app/frame_recorder.h"
#include "app/messages.h"
#include "app/progress.h"
#include "app/run_plan.h"
#include "base/result.h"
#include "model/model.h"
#include "raster/surface.h"

namespace vv {

// The name a picture kept with the s key gets: va_vazuv-dist1-100-frame-46.png.
std::string keptPictureName(std::int32_t Dist1, long frame);

// The name a drawing kept with the d key gets, before its extension:
// va_vazuv-dist1-100-step-07.
std::string keptDrawingName(std::int32_t Dist1, int step);

// The name the seamless loop kept with the r key gets: va_vazuv-dist1-100-loop.gif.
std::string keptLoopName(std::int32_t Dist1);

// What a run makes of its frames besides showing them: the recording of the frames the
// plan records, the progress line, the last held picture for --screenshot and the pictures
// the s key keeps, all written through the build's `files`. The frame loop hands it each
// hold and each kept picture; finish() completes the files once the frame loop has ended.
class RunOutputs {
 public:
  // Opens the recording the plan names, for frames of the plan's desktop size; the
  // progress line goes to standard error when it is a terminal and the run is headless or
  // records.
  static Result<std::unique_ptr<RunOutputs>> open(const RunPlan& plan, const FileOutputs& files,
                                                  const Messages& messages, bool errIsTerminal);

  RunOutputs(const RunOutputs&) = delete;
  RunOutputs& operator=(const RunOutputs&) = delete;

  // The hold of frame `frame` (counted from 1 since the frame loop began): recorded when the plan
  // records it. False when the recording can no longer be written: the frame loop is to stop.
  bool held(const Surface& surface, long frame);

  // The s key: keeps `picture`, frame `frame` of the run with `Dist1`, and says where it went
  // or why it could not; the run goes on either way.
  void keepPicture(const Surface& picture, std::int32_t Dist1, long frame) const;

  // The d key: keeps the linkage of the run of `model` at crank step `step` as a DXF and an
  // SVG drawing, and says where they went or why they could not; the run goes on either way.
  void keepDrawing(const Model& model, int step) const;

  // After the frame loop: completes the recording and writes the screenshot (the last frame held,
  // or `screen` when no frame was). Fails when a recording failed, or when a --loop run ended
  // before the period's last frame.
  Result<> finish(const Surface& screen);

 private:
  RunOutputs(const RunPlan& plan, std::unique_ptr<FrameRecorder> recorder, const FileOutputs& files,
             const Messages& messages, bool errIsTerminal);

  const RunPlan plan_;
  std::unique_ptr<FrameRecorder> recorder_;
  const FileOutputs& files_;
  const Messages& messages_;
  Progress progress_;
  Result<> recording_;
  long held_ = 0;
  std::optional<Surface> lastHeld_;
};

}  // namespace vv
