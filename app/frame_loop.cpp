#include "app/frame_loop.h"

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

// The one key that ends the program: exactly the one-character text of Escape. No
// two-character (extended) key equals it.
constexpr std::string_view kEscapeText = "\x1b";

constexpr std::int32_t kTraceRowStep = 12;                         // rows between steps
constexpr std::int32_t kTraceRowEnd = kStepCount * kTraceRowStep;  // wraps to 0 here

// The hold: the observer sees the finished picture, then the backend shows it for
// holdRetraces retraces. Keys arriving meanwhile wait in the queue for the key poll.
void holdPicture(const Surface& surface, KeyQueue& keys, Backend& backend,
                 const HoldObserver& onHold, long frameNumber) {
  if (onHold) onHold(surface, frameNumber);
  for (int retrace = 0; retrace < holdRetraces; ++retrace) backend.waitVSync(surface, keys);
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
  eraseMechanism(screen, model, state.frame, unitShift, state.echo);
  drawNotesPanel(screen, model, state.frame);
  advanceFrame(state.frame);
  drawRunningLamp(screen, state.frame);
  drawRainbowCaptions(screen, model, state.frame);
  drawWaveformGrid(screen, model, state.frame);
  return pollKey(screen.surface, keys, backend) == kEscapeText;
}

void advanceFrame(FrameState& frame) {
  frame.waveTime += waveTimeStep;
  if (frame.stepIndex == kStepCount) {
    frame.stepIndex = 0;
    frame.waveTime = 0;
  }
  frame.cycleColour += 2;
  if (frame.cycleColour >= 14) frame.cycleColour = 1;
  frame.traceRow += kTraceRowStep;
  if (frame.traceRow == kTraceRowEnd) frame.traceRow = 0;
  frame.stepIndex += 1;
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
