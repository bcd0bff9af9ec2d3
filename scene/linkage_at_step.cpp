/*
 * Copies the model's constants, one step's table entries and the frame's two running counters into
 * a flat record, so drawing code needs no table lookups.
 */
#include "scene/linkage_at_step.h"

#include <cassert>

namespace vv {

LinkageAtStep linkageAtStep(const Model& model, const FrameState& frame) {
  const int i = frame.stepIndex;
  // The tables are indexed from 1, so stepIndex is used unshifted; it must be checked before the
  // lookups below.
  assert(i >= 1 && i <= kStepCount);
  const StepTables& t = model.tables;
  // Designated initialisers must follow the struct's declaration order, and a member left out here
  // would silently become zero.
  return LinkageAtStep{
      .xCenterBig = model.xCenterBig,
      .yPivotBig = model.yPivotBig,
      .yCrankBig = model.yCrankBig,
      .yMidBig = model.yMidBig,
      .xCBig = t.xCBig[i],
      .yCBig = t.yCBig[i],
      .xLBig = t.xLBig[i],
      .yLBig = t.yLBig[i],
      .xRBig = t.xRBig[i],
      .yRBig = t.yRBig[i],
      .xTBig = t.xTBig[i],
      .yTBig = t.yTBig[i],
      .xResultant = t.xResultant[i],
      .xCenter1 = model.xCenter1,
      .yCrosshair1 = model.yCrosshair1,
      .yCrosshair2 = model.yCrosshair2,
      .xC = t.xC[i],
      .yC = t.yC[i],
      .xL = t.xL[i],
      .yL = t.yL[i],
      .xR = t.xR[i],
      .yR = t.yR[i],
      .leftSpan = t.leftSpan[i],
      .rightSpan = t.rightSpan[i],
      .traceRow = frame.traceRow,
      .waveTime = frame.waveTime,
  };
}

}  // namespace vv
