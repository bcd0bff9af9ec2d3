#include "animation/frame_loop.h"

#include <string_view>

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

// What a key does to the running animation. Escape ends the program: exactly the
// one-character text of Escape, which no two-character (extended) key equals.
enum class LoopKey { kNone, kQuit, kPauseOrResume, kStep };

LoopKey loopKeyOf(std::string_view keyText) {
  if (keyText == "\x1b") return LoopKey::kQuit;
  if (keyText == " ") return LoopKey::kPauseOrResume;
  if (keyText == vv::keyText(keys::kRight)) return LoopKey::kStep;
  return LoopKey::kNone;
}

// The hold: the observer sees the finished picture, then the backend shows it for
// holdRetraces retraces. Keys arriving meanwhile wait in the queue for the key poll.
void holdPicture(const Surface& surface, KeyQueue& keys, Backend& backend,
                 const HoldObserver& onHold, long frameNumber) {
  if (onHold) onHold(surface, frameNumber);
  for (int retrace = 0; retrace < holdRetraces; ++retrace) backend.waitVSync(surface, keys);
}

// The paused hold: the held picture stays shown while the backend answers the window, until
// a key lets the frame go on (Right keeps the pause for the next frame, Space ends it) or
// Escape ends the program (true). When no key can ever arrive the pause ends.
bool holdWhilePaused(const Surface& surface, KeyQueue& keys, Backend& backend, bool& paused) {
  for (;;) {
    const auto key = keys.pop();
    if (!key) {
      if (backend.waitForKeys(surface, keys, std::nullopt)) continue;
      paused = false;
      return false;
    }
    switch (loopKeyOf(keyText(*key))) {
      case LoopKey::kQuit:
        return true;
      case LoopKey::kPauseOrResume:
        paused = false;
        return false;
      case LoopKey::kStep:
        return false;
      case LoopKey::kNone:
        break;
    }
  }
}

// The key poll at the end of a running frame; true for Escape.
bool pollLoopKey(const Surface& surface, KeyQueue& keys, Backend& backend, bool& paused) {
  const LoopKey key = loopKeyOf(pollKey(surface, keys, backend));
  if (key == LoopKey::kPauseOrResume || key == LoopKey::kStep) paused = true;
  return key == LoopKey::kQuit;
}

}  // namespace

void prepareFirstFrame(Screen& screen, FrameLoopState& state) {
  state.frame.waveTime = 0;
  drawLine(screen.surface, pixelPoint(xWaveAxis, yWaveOrigin), pixelPoint(xWaveAxis, yWaveEnd), 15,
           0xFFFF);
  state.frame.cycleColour = 1;
  state.frame.stepIndex = 1;
}

bool runFrame(Screen& screen, KeyQueue& keys, Backend& backend, const Model& model,
              FrameLoopState& state, const HoldObserver& onHold) {
  ++state.frameNumber;
  drawPanels(screen, model, state.frame);
  drawExplanatoryTexts(screen, model, state.frame);
  const std::int32_t unitShift = drawMechanism(screen, model, state.frame);
  holdPicture(screen.surface, keys, backend, onHold, state.frameNumber);
  if (state.paused && holdWhilePaused(screen.surface, keys, backend, state.paused)) return true;
  eraseMechanism(screen, model, state.frame, unitShift, state.echo);
  drawNotesPanel(screen, model, state.frame);
  drawRunningLamp(screen, state.frame);
  advanceFrame(state.frame);
  drawRainbowCaptions(screen, model, state.frame);
  drawWaveformGrid(screen, model, state.frame);
  if (state.paused) return false;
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

int runFrameLoop(Screen& screen, KeyQueue& keys, Backend& backend, const Model& model,
                 const FrameLoopOptions& options) {
  FrameLoopState state;
  prepareFirstFrame(screen, state);
  while (!options.maxFrames || state.frameNumber < *options.maxFrames) {
    if (runFrame(screen, keys, backend, model, state, options.onHold)) return 0;
  }
  return 0;
}

}  // namespace vv
