/*
 * Turns the frames a run holds into its recording, progress line and screenshot, and saves single
 * pictures and drawings on request. The order is open, then held for each frame, then finish once.
 * A failed write stays in recording_, which makes held stop the run and finish report that
 * failure.
 */
#include "app/run_outputs.h"

#include <utility>

#include "app/startup.h"
#include "base/message.h"
#include "encode/dxf_encoder.h"
#include "encode/svg_encoder.h"
#include "scene/linkage_drawing.h"

namespace vv {

std::string keptPictureName(std::int32_t Dist1, long frame) {
  return message("va_vazuv-dist1-", Dist1, "-frame-", frame, ".png");
}

std::string keptDrawingName(std::int32_t Dist1, int step) {
  return message("va_vazuv-dist1-", Dist1, "-step-", step < 10 ? "0" : "", step);
}

std::string keptLoopName(std::int32_t Dist1) {
  return message("va_vazuv-dist1-", Dist1, "-loop.gif");
}

// The recorder is opened before the object exists, so a caller never gets outputs whose recording
// could not be started.
Result<std::unique_ptr<RunOutputs>> RunOutputs::open(const RunPlan& plan, const FileOutputs& files,
                                                     const Messages& messages, bool errIsTerminal) {
  std::unique_ptr<FrameRecorder> recorder;
  if (plan.record) {
    auto opened = files.openRecorder(*plan.record, plan.desktop.width, plan.desktop.height);
    if (!opened) return opened.failure();
    recorder = std::move(*opened);
  }
  return std::unique_ptr<RunOutputs>(
      new RunOutputs(plan, std::move(recorder), files, messages, errIsTerminal));
}

RunOutputs::RunOutputs(const RunPlan& plan, std::unique_ptr<FrameRecorder> recorder,
                       const FileOutputs& files, const Messages& messages, bool errIsTerminal)
    : plan_(plan),
      recorder_(std::move(recorder)),
      files_(files),
      messages_(messages),
      progress_(messages.err, errIsTerminal && (plan_.headless || recorder_), plan_.frames) {}

bool RunOutputs::held(const Surface& surface, long frame) {
  // Noted before the recorder is tried, because finish compares it with the loop's last frame.
  held_ = frame;
  if (recorder_ && frame >= plan_.firstRecordedFrame) {
    // Recorded frames are renumbered from 1: with a first recorded frame of 47, frame 50 is added
    // as 4.
    recording_ = recorder_->addFrame(surface, frame - plan_.firstRecordedFrame + 1);
    if (!recording_) return false;
  }
  // The whole surface is copied at each hold, so only runs that want a screenshot pay for it.
  if (plan_.screenshot) lastHeld_ = surface;
  progress_.frameDone(frame);
  return true;
}

void RunOutputs::keepPicture(const Surface& picture, std::int32_t Dist1, long frame) const {
  const auto kept = files_.keepPicture(picture, keptPictureName(Dist1, frame));
  messages_.note(kept ? "saved the picture as " + *kept : kept.failure().message);
}

void RunOutputs::keepDrawing(const Model& model, int step) const {
  const CadDrawing drawing = linkageDrawing(model, step, kCompositionHeight);
  const std::string name = keptDrawingName(model.Dist1, step);
  const auto dxf = files_.keepFile(encodeDxf(drawing), name + ".dxf");
  // Without the DXF the SVG is not tried; if only the SVG fails, the DXF stays and the note names
  // both outcomes.
  if (!dxf) {
    messages_.note(dxf.failure().message);
    return;
  }
  const auto svg = files_.keepFile(encodeSvg(drawing), name + ".svg");
  messages_.note(svg ? "saved the drawing as " + *dxf + " and " + *svg
                     : "saved the drawing as " + *dxf + "; " + svg.failure().message);
}

Result<> RunOutputs::finish(const Surface& screen) {
  // Ends the progress line first, so that a failure message starts on a line of its own.
  progress_.finish();
  if (!recording_) return recording_;
  // A loop plan must have frames set by now. With a last frame of 92, leaving at frame 60 fails
  // here, before the recorder is completed.
  if (plan_.loop && held_ < *plan_.frames) {
    return Failure{ExitStatus::kFailed, message("the run ended before the loop was complete; ",
                                                plan_.record->string(), " not written")};
  }
  if (recorder_) {
    // A recording that cannot be completed returns here, and the screenshot is then not written.
    if (auto finished = recorder_->finish(); !finished) return finished;
  }
  if (plan_.screenshot) {
    return files_.writeScreenshot(lastHeld_.value_or(screen), *plan_.screenshot);
  }
  return {};
}

}  // namespace vv
