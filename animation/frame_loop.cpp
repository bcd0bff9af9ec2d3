#include "animation/frame_loop.h"

#include <utility>

#include "animation/fresh_start.h"
#include "animation/loop_keys.h"
#include "raster/draw.h"
#include "scene/explanatory_texts.h"
#include "scene/mechanism_drawing.h"
#include "scene/notes_panel.h"
#include "scene/panels.h"
#include "scene/pixel_point.h"
#include "scene/rainbow_captions.h"
#include "scene/running_lamp.h"
#include "scene/waveform_grid.h"

namespace vv {
namespace {

// The hold: the observer sees the finished picture, then the backend shows it for the
// pace's retraces. Keys arriving meanwhile wait in the queue for the key poll. A picture
// the s key asked for while running is this one.
bool holdPicture(const Surface& surface, KeyQueue& keys, Backend& backend, FrameLoopState& state,
                 const HoldObserver& onHold, const PictureRequest& onKeepPicture) {
  if (onHold && !onHold(surface, state.frameNumber)) return false;
  if (state.keepNextPicture && onKeepPicture)
    onKeepPicture(surface, state.Dist1, state.frameNumber);
  state.keepNextPicture = false;
  for (int retrace = 0; retrace < state.holdRetraces; ++retrace) backend.waitVSync(surface, keys);
  return true;
}

}  // namespace

RunStatus runStatusOf(const FrameLoopState& state) {
  return RunStatus{state.Dist1, state.paused, state.holdRetraces, state.loopStatus};
}

void prepareFirstFrame(Screen& screen, FrameLoopState& state) {
  state.frame.waveTime = 0;
  drawLine(screen.surface, pixelPoint(xWaveAxis, yWaveOrigin), pixelPoint(xWaveAxis, yWaveEnd), 15,
           0xFFFF);
  state.frame.cycleColour = kFirstCycleColour;
  state.frame.stepIndex = 1;
}

LoopEnd runFrame(Screen& screen, KeyQueue& keys, Backend& backend, const Model& model,
                 FrameLoopState& state, const HoldObserver& onHold, const KeepRequests& keep) {
  ++state.frameNumber;
  drawPanels(screen, model, state.frame);
  drawExplanatoryTexts(screen, model, state.frame);
  const std::int32_t unitShift = drawMechanism(screen, model, state.frame);
  if (!holdPicture(screen.surface, keys, backend, state, onHold, keep.picture))
    return LoopEnd::kStopped;
  if (state.paused) {
    // A restart throws the rest of this frame away with the picture.
    const LoopEnd held = holdWhilePaused(screen.surface, model, keys, backend, state, keep);
    if (held != LoopEnd::kGoOn) return held;
  }
  eraseMechanism(screen, model, state.frame, unitShift, state.echo);
  drawNotesPanel(screen, model, state.frame);
  drawRunningLamp(screen, state.frame);
  advanceFrame(state.frame);
  drawRainbowCaptions(screen, model, state.frame);
  drawWaveformGrid(screen, model, state.frame);
  if (state.paused) return LoopEnd::kGoOn;
  return pollLoopKeys(screen.surface, model, keys, backend, state, keep);
}

void advanceFrame(FrameState& frame) {
  frame.waveTime += waveTimeStep;
  if (frame.stepIndex == kStepCount) {
    frame.stepIndex = 0;
    frame.waveTime = 0;
  }
  frame.cycleColour += kCycleColourStep;
  if (frame.cycleColour >= kCycleColourEnd) frame.cycleColour = kFirstCycleColour;
  frame.traceRow += traceRowStep;
  if (frame.traceRow == traceRowEnd) frame.traceRow = 0;
  frame.stepIndex += 1;
  frame.lampPos = nextLampPos(frame.lampPos);
}

LoopEnd runFrameLoop(Screen& screen, KeyQueue& keys, Backend& backend, const Model& model,
                     const FrameLoopOptions& options) {
  Model run = model;
  SineFitView sineFit(screen.surface.width(), screen.surface.height());
  FrameLoopState state;
  state.Dist1 = run.Dist1;
  state.sineFit = &sineFit;
  prepareFirstFrame(screen, state);
  backend.showRunStatus(runStatusOf(state));
  const KeepRequests keep{options.onKeepPicture, options.loopMaker};
  long held = 0;  // frames held since the loop began, restarts included
  const HoldObserver countHolds = [&](const Surface& surface, long /*frameOfRun*/) {
    ++held;
    return !options.onHold || options.onHold(surface, held);
  };
  while (!options.maxFrames || held < *options.maxFrames) {
    const LoopEnd end = runFrame(screen, keys, backend, run, state, countHolds, keep);
    if (end == LoopEnd::kRestart) {
      auto fresh = startAgain(screen, keys, backend, state.restart, run.ovalAspect);
      if (!fresh) return LoopEnd::kQuit;
      run = std::move(*fresh);
      FrameLoopState next;
      next.Dist1 = run.Dist1;
      next.paused = state.paused;
      next.holdRetraces = state.holdRetraces;
      next.keysShown = state.keysShown;
      // The sine fit follows the run to its new Dist1.
      next.sineFit = state.sineFit;
      next.sineFitShown = state.sineFitShown && sineFit.show(backend, run);
      next.loopStatus = state.loopStatus;  // a loop being made goes on through a restart
      state = next;
      prepareFirstFrame(screen, state);
      backend.showRunStatus(runStatusOf(state));
      continue;
    }
    if (end != LoopEnd::kGoOn) return end;
  }
  return LoopEnd::kLastFrame;
}

}  // namespace vv
