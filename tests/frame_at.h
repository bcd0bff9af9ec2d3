#pragma once

#include <cstdint>

#include "scene/frame_state.h"

namespace vv {

// The frame state while frame `stepIndex` of the first crank turn is drawn.
inline FrameState frameAt(std::int32_t stepIndex) {
  FrameState frame;
  frame.stepIndex = stepIndex;
  frame.traceRow = 12 * (stepIndex - 1);
  frame.waveTime = 5 * (stepIndex - 1);
  frame.cycleColour = 1 + 2 * ((stepIndex - 1) % 7);
  return frame;
}

}  // namespace vv
