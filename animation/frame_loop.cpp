#include "animation/frame_loop.h"

#include <utility>

#include "animation/frame_loop_keys.h"
#include "animation/fresh_start.h"
#include "animation/run_history.h"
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

// The run started again with `Dist1`: its part of the state afresh, the frame count and the
// settings as they were.
void startRunAgain(FrameLoopState& state, std::int32_t Dist1) {
  FrameLoopState next;
  next.frameNumber = state.frameNumber;
  next.runBegan = state.frameNumber;
  next.Dist1 = Dist1;
  next.settings = std::move(state.settings);
  state = std::move(next);
}

// The hold: the observer sees the finished picture, then the backend shows it for the
// pace's retraces. Keys arriving meanwhile wait in the queue for the key poll. A picture
// the s key asked for while running is this one.
bool holdPicture(const Surface& surface, KeyQueue& keys, Backend& backend, FrameLoopState& state,
                 const HoldObserver& onHold, const PictureRequest& onKeepPicture) {
  if (onHold && !onHold(surface, state.frameNumber)) return false;
  if (state.keepNextPicture && onKeepPicture)
    onKeepPicture(surface, state.Dist1, state.frameOfRun());
  state.keepNextPicture = false;
  // A frame a seek shows is held by the pause, which shows it at once.
  const int retraces = state.shownAtOnce ? 0 : state.settings.holdRetraces;
  state.shownAtOnce = false;
  RunLayers* layers = state.settings.layers;
  for (int retrace = 0; retrace < retraces; ++retrace) {
    // The overlay comparison's marks move a retrace at a time, whatever the pace.
    if (layers != nullptr) layers->advance(backend);
    backend.waitVSync(surface, keys);
  }
  return true;
}

}  // namespace

RunStatus runStatusOf(const FrameLoopState& state) {
  const AnimationSettings& settings = state.settings;
  return RunStatus{state.Dist1, settings.paused, settings.holdRetraces, settings.loopStatus};
}

void prepareFirstFrame(Screen& screen, FrameLoopState& state) {
  state.frame.waveTime = 0;
  drawLine(screen.surface, pixelPoint(xWaveAxis, yWaveOrigin), pixelPoint(xWaveAxis, yWaveEnd), 15,
           0xFFFF);
  state.frame.cycleColour = kFirstCycleColour;
  state.frame.stepIndex = 1;
}

FrameLoopEnd runFrame(Screen& screen, KeyQueue& keys, Backend& backend, const Model& model,
                      FrameLoopState& state, const HoldObserver& onHold, const KeepRequests& keep) {
  ++state.frameNumber;
  drawPanels(screen, model, state.frame);
  drawExplanatoryTexts(screen, model, state.frame);
  const std::int32_t unitShift = drawMechanism(screen, model, state.frame);
  backend.showCrankStep(state.frame.stepIndex);
  if (!holdPicture(screen.surface, keys, backend, state, onHold, keep.picture))
    return FrameLoopEnd::kStopped;
  if (state.settings.paused) {
    // A restart throws the rest of this frame away with the picture.
    const FrameLoopEnd held = holdWhilePaused(screen.surface, model, keys, backend, state, keep);
    if (held != FrameLoopEnd::kGoOn) return held;
  }
  eraseMechanism(screen, model, state.frame, unitShift, state.echo);
  drawNotesPanel(screen, model, state.frame);
  drawRunningLamp(screen, state.frame);
  advanceFrame(state.frame);
  drawRainbowCaptions(screen, model, state.frame);
  drawWaveformGrid(screen, model, state.frame);
  if (state.settings.paused) return FrameLoopEnd::kGoOn;
  return pollFrameLoopKeys(screen.surface, model, keys, backend, state, keep);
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

FrameLoopEnd runFrameLoop(Screen& screen, KeyQueue& keys, Backend& backend, const Model& model,
                          const FrameLoopOptions& options) {
  Model run = model;
  RunLayers layers(screen.surface.width(), screen.surface.height());
  FrameLoopState state;
  state.Dist1 = run.Dist1;
  state.settings.layers = &layers;
  prepareFirstFrame(screen, state);
  backend.showRunStatus(runStatusOf(state));
  RunHistory history;
  while (!options.maxFrames || state.frameNumber < *options.maxFrames) {
    history.keep(screen, state);
    const FrameLoopEnd end =
        runFrame(screen, keys, backend, run, state, options.onHold, options.keep);
    if (end == FrameLoopEnd::kSeek) {
      history.restore(screen, state, run, *state.seek);
      state.seek.reset();
      state.shownAtOnce = true;
      continue;
    }
    if (end == FrameLoopEnd::kRestart) {
      history = RunHistory{};
      auto fresh = startAgain(screen, keys, backend, state.restart, run.ovalAspect);
      if (!fresh) return FrameLoopEnd::kQuit;
      run = std::move(*fresh);
      startRunAgain(state, run.Dist1);
      // The sine fit and the overlay comparison follow the run to its new Dist1.
      if (state.settings.layersShown.any())
        state.settings.layersShown = layers.show(backend, run, state.settings.layersShown, false);
      prepareFirstFrame(screen, state);
      backend.showRunStatus(runStatusOf(state));
      continue;
    }
    if (end != FrameLoopEnd::kGoOn) return end;
  }
  return FrameLoopEnd::kLastFrame;
}

}  // namespace vv
