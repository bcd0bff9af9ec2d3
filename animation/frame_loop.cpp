#include "animation/frame_loop.h"

#include <optional>

#include "console/key_bindings.h"
#include "console/read_integer.h"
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

KeyAction actionOf(std::optional<Key> key) {
  return key ? actionOfKey(KeyChord{*key}) : KeyAction::kNone;
}

// The hold: the observer sees the finished picture, then the backend shows it for
// holdRetraces retraces. Keys arriving meanwhile wait in the queue for the key poll.
bool holdPicture(const Surface& surface, KeyQueue& keys, Backend& backend,
                 const HoldObserver& onHold, long frameNumber) {
  if (onHold && !onHold(surface, frameNumber)) return false;
  for (int retrace = 0; retrace < holdRetraces; ++retrace) backend.waitVSync(surface, keys);
  return true;
}

// The paused hold: the held picture stays shown while the backend answers the window, until
// a key lets the frame go on (Right keeps the pause for the next frame, Space ends it) or
// Escape ends the program. When no key can ever arrive the pause ends.
LoopEnd holdWhilePaused(const Surface& surface, KeyQueue& keys, Backend& backend, bool& paused) {
  for (;;) {
    const auto key = keys.pop();
    if (!key) {
      if (backend.waitForKeys(surface, keys, std::nullopt)) continue;
      paused = false;
      return LoopEnd::kGoOn;
    }
    switch (actionOf(key)) {
      case KeyAction::kQuit:
        return LoopEnd::kQuit;
      case KeyAction::kPauseOrResume:
        paused = false;
        return LoopEnd::kGoOn;
      case KeyAction::kStep:
        return LoopEnd::kGoOn;
      case KeyAction::kToggleFullscreen:  // the window has switched already
      case KeyAction::kNone:
        break;
    }
  }
}

// The key poll at the end of a running frame.
LoopEnd pollLoopKey(const Surface& surface, KeyQueue& keys, Backend& backend, bool& paused) {
  switch (actionOf(pollKeyPress(surface, keys, backend))) {
    case KeyAction::kQuit:
      return LoopEnd::kQuit;
    case KeyAction::kPauseOrResume:
    case KeyAction::kStep:
      paused = true;
      break;
    case KeyAction::kToggleFullscreen:
    case KeyAction::kNone:
      break;
  }
  return LoopEnd::kGoOn;
}

}  // namespace

void prepareFirstFrame(Screen& screen, FrameLoopState& state) {
  state.frame.waveTime = 0;
  drawLine(screen.surface, pixelPoint(xWaveAxis, yWaveOrigin), pixelPoint(xWaveAxis, yWaveEnd), 15,
           0xFFFF);
  state.frame.cycleColour = 1;
  state.frame.stepIndex = 1;
}

LoopEnd runFrame(Screen& screen, KeyQueue& keys, Backend& backend, const Model& model,
                 FrameLoopState& state, const HoldObserver& onHold) {
  ++state.frameNumber;
  drawPanels(screen, model, state.frame);
  drawExplanatoryTexts(screen, model, state.frame);
  const std::int32_t unitShift = drawMechanism(screen, model, state.frame);
  if (!holdPicture(screen.surface, keys, backend, onHold, state.frameNumber))
    return LoopEnd::kStopped;
  if (state.paused &&
      holdWhilePaused(screen.surface, keys, backend, state.paused) == LoopEnd::kQuit)
    return LoopEnd::kQuit;
  eraseMechanism(screen, model, state.frame, unitShift, state.echo);
  drawNotesPanel(screen, model, state.frame);
  drawRunningLamp(screen, state.frame);
  advanceFrame(state.frame);
  drawRainbowCaptions(screen, model, state.frame);
  drawWaveformGrid(screen, model, state.frame);
  if (state.paused) return LoopEnd::kGoOn;
  return pollLoopKey(screen.surface, keys, backend, state.paused);
}

void advanceFrame(FrameState& frame) {
  frame.waveTime += waveTimeStep;
  if (frame.stepIndex == kStepCount) {
    frame.stepIndex = 0;
    frame.waveTime = 0;
  }
  frame.cycleColour += 2;
  if (frame.cycleColour >= 14) frame.cycleColour = 1;
  frame.traceRow += traceRowStep;
  if (frame.traceRow == traceRowEnd) frame.traceRow = 0;
  frame.stepIndex += 1;
  frame.lampPos = nextLampPos(frame.lampPos);
}

LoopEnd runFrameLoop(Screen& screen, KeyQueue& keys, Backend& backend, const Model& model,
                     const FrameLoopOptions& options) {
  FrameLoopState state;
  prepareFirstFrame(screen, state);
  while (!options.maxFrames || state.frameNumber < *options.maxFrames) {
    const LoopEnd end = runFrame(screen, keys, backend, model, state, options.onHold);
    if (end != LoopEnd::kGoOn) return end;
  }
  return LoopEnd::kLastFrame;
}

}  // namespace vv
