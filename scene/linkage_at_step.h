#pragma once

#include <cstdint>

#include "model/model.h"
#include "scene/frame_state.h"

namespace vv {

// The figure at the current crank step as the mechanism is drawn and erased: the model's
// constants and the step's table entries, widened to 64 bits so that no offset sum of the
// composition can overflow, whatever the tables hold.
struct LinkageAtStep {
  // Triple scale.
  std::int64_t xCenterBig, yPivotBig, yCrankBig;
  float yMidBig;  // a multiple of 0.5, handed over unrounded
  std::int64_t xCBig, yCBig, xLBig, yLBig, xRBig, yRBig, xTBig, yTBig, xResultant;
  // Unit scale.
  std::int64_t xCenter1, yCrosshair1, yCrosshair2;
  std::int64_t xC, yC, xL, yL, xR, yR, leftSpan, rightSpan;
  // The current trace row and sample time.
  std::int64_t traceRow, waveTime;
};

LinkageAtStep linkageAtStep(const Model& model, const FrameState& frame);

}  // namespace vv
