#include "scene/mechanism_drawing.h"

#include <cassert>

#include "display/draw.h"
#include "scene/pixel_point.h"

namespace vv {
namespace {

constexpr float kDefaultAspect = 0.0f;  // drawCircle's default aspect of the surface

// A point whose x the composition computed in integers and whose y is a real handed over
// unrounded (the mid point between pivot and crank centre lies on a half row for odd Dist1).
PointF pointAt(std::int64_t x, float y) {
  return PointF{static_cast<float>(x), y};
}

}  // namespace

std::int32_t drawMechanism(Screen& screen, const Model& model, const FrameState& frame) {
  Surface& s = screen.surface;
  const int i = frame.stepIndex;
  assert(i >= 1 && i <= kStepCount);
  const StepTables& t = model.tables;

  // The unit-scale linkage stands on the twine-wave axis instead of x = xCenter1.
  const std::int32_t unitShift = model.xCenter1 - xWaveAxis;

  // Constants and the current step's entries, widened so that no sum below can overflow.
  const std::int64_t xCenterBig = model.xCenterBig;
  const std::int64_t yPivotBig = model.yPivotBig;
  const std::int64_t yCrankBig = model.yCrankBig;
  const float yMidBig = model.yMidBig;
  const std::int64_t yCrosshair1 = model.yCrosshair1;
  const std::int64_t yCrosshair2 = model.yCrosshair2;
  const std::int64_t xCBig = t.xCBig[i], yCBig = t.yCBig[i];
  const std::int64_t xLBig = t.xLBig[i], yLBig = t.yLBig[i];
  const std::int64_t xRBig = t.xRBig[i], yRBig = t.yRBig[i];
  const std::int64_t xTBig = t.xTBig[i], yTBig = t.yTBig[i];
  const std::int64_t xResultant = t.xResultant[i];
  const std::int64_t xC = t.xC[i], yC = t.yC[i];
  const std::int64_t xL = t.xL[i], yL = t.yL[i];
  const std::int64_t xR = t.xR[i], yR = t.yR[i];
  const std::int64_t leftSpan = t.leftSpan[i], rightSpan = t.rightSpan[i];
  const std::int64_t traceRow = frame.traceRow;
  const std::int64_t waveTime = frame.waveTime;
  const float ovalAspect = static_cast<float>(model.ovalAspect);
  const float CrankRBig = static_cast<float>(model.CrankRBig);
  const float CrankR = static_cast<float>(model.CrankR);
  const float rDotRight = static_cast<float>(model.rDotRight);
  const float rDotLeft = static_cast<float>(model.rDotLeft);

  // Pivot mount: a triangle with its apex on the pivot, filled.
  drawLine(s, pixelPoint(xCenterBig, yPivotBig), pixelPoint(xCenterBig + 20, yPivotBig + 30), 8,
           0xFFFF);
  drawLine(s, pixelPoint(xCenterBig + 20, yPivotBig + 30),
           pixelPoint(xCenterBig - 20, yPivotBig + 30), 8, 0xFFFF);
  drawLine(s, pixelPoint(xCenterBig, yPivotBig), pixelPoint(xCenterBig - 20, yPivotBig + 30), 8,
           0xFFFF);
  floodFill(s, pixelPoint(xCenterBig + 2, yPivotBig + 10), 131, 8);

  // Fixed guides: crank circle, guide lines, the centre line (solid over the waveform grid)
  // and the crank hub.
  drawCircle(s, pixelPoint(xCenterBig, yCrankBig), CrankRBig, 15, ovalAspect);
  drawLine(s, pixelPoint(xCenterBig, yPivotBig), pixelPoint(xCenterBig + 300, yPivotBig), 15,
           0xF010);
  drawLine(s, pixelPoint(xCenterBig - 240, yPivotBig), pixelPoint(xCenterBig, yPivotBig), 15,
           0xF010);
  drawLine(s, pixelPoint(xCenterBig - 232, yCrankBig), pixelPoint(xCenterBig, yCrankBig), 15,
           0xFF00);
  drawLine(s, pointAt(xCenterBig - 90, yMidBig), pointAt(xCenterBig, yMidBig), 15, 0xFF00);
  drawLine(s, pixelPoint(xCenterBig, yPivotBig - 20), pixelPoint(xCenterBig, yPivotBig + 724), 15,
           0xF010);
  drawLine(s, pixelPoint(xCenterBig, 568), pixelPoint(xCenterBig, yPivotBig + 724), 15, 0xFFFF);
  drawCircle(s, pixelPoint(xCenterBig, yCrankBig), 8, 1, kDefaultAspect);
  floodFill(s, pixelPoint(xCenterBig, yCrankBig), 2, 1);
  drawCircle(s, pixelPoint(xCenterBig, yCrankBig), 2, 3, kDefaultAspect);

  // Lever and crank at the current step; the diagonals show as dashes of 0 over 11.
  drawLine(s, pixelPoint(xCenterBig, yPivotBig), pixelPoint(xLBig, yLBig), 11, 0xFFFF);
  drawLine(s, pixelPoint(xCenterBig, yPivotBig), pixelPoint(xRBig, yRBig), 11, 0xFFFF);
  drawCircle(s, pixelPoint(xCBig, yCBig), 5, 15, kDefaultAspect);
  drawLine(s, pixelPoint(xCBig, yCBig), pixelPoint(xLBig, yLBig), 11, 0xFFFF);
  drawLine(s, pixelPoint(xCBig, yCBig), pixelPoint(xRBig, yRBig), 11, 0xFFFF);
  drawLine(s, pixelPoint(xCBig, yCBig), pixelPoint(xCenterBig, yCrankBig), 14, 0xFFFF);
  drawCircle(s, pointAt(xCenterBig, yMidBig), CrankRBig / 2.0f, 15, ovalAspect);
  drawLine(s, pointAt(xCenterBig, yMidBig), pixelPoint(xTBig, yTBig), 14, 0xF010);
  drawLine(s, pixelPoint(xLBig, yLBig), pixelPoint(xRBig, yRBig), 11, 0xFFFF);
  drawLine(s, pixelPoint(xLBig, yLBig), pixelPoint(xRBig, yRBig), 0, 0xFF00);
  drawLine(s, pixelPoint(xCBig, yCBig), pixelPoint(xCenterBig, yPivotBig), 11, 0xFFFF);
  drawLine(s, pixelPoint(xCBig, yCBig), pixelPoint(xCenterBig, yPivotBig), 0, 0xFF00);

  // Construction legs from the trace-circle centre to the corners, the free points' rings,
  // their dotted projections and the step's trace marks. (The composition hands the legs and
  // the bars below style masks, 0xF120 and 0xFFFF; a filled box has no pattern, so fillBox
  // takes none and neither mask changes a pixel.)
  fillBox(s, pixelPoint(xTBig, yPivotBig), pixelPoint(xTBig + 2, yTBig), 4);
  fillBox(s, pixelPoint(xTBig, yPivotBig), pixelPoint(xCenterBig, yPivotBig + 2), 4);
  fillBox(s, pixelPoint(xRBig, yTBig), pixelPoint(xRBig - 2, yRBig), 4);
  fillBox(s, pixelPoint(xRBig, yTBig + 2), pixelPoint(xTBig, yTBig), 4);
  drawCircle(s, pixelPoint(xRBig, yRBig), 5, 15, kDefaultAspect);
  drawLine(s, pixelPoint(xRBig, yTBig), pixelPoint(xRBig, traceRow + 568), 15, 0xF222);
  drawCircle(s, pixelPoint(xRBig, traceRow + 568), rDotRight, 4, kDefaultAspect);
  floodFill(s, pixelPoint(xRBig, traceRow + 568), 15, 4);
  fillBox(s, pixelPoint(xLBig, yTBig), pixelPoint(xLBig + 2, yLBig), 4);
  fillBox(s, pixelPoint(xLBig, yTBig + 2), pixelPoint(xTBig, yTBig), 4);
  drawCircle(s, pixelPoint(xLBig, yLBig), 5, 15, kDefaultAspect);
  drawLine(s, pixelPoint(xLBig, yTBig), pixelPoint(xLBig, traceRow + 568), 15, 0xF222);
  drawCircle(s, pixelPoint(xLBig, traceRow + 568), rDotLeft, 1, kDefaultAspect);
  floodFill(s, pixelPoint(xLBig, traceRow + 568), 15, 1);
  fillBox(s, pixelPoint(xTBig, yCBig), pixelPoint(xTBig + 2, yTBig), 4);
  fillBox(s, pixelPoint(xTBig, yCBig), pixelPoint(xCBig, yCBig - 2), 4);

  // Unit-scale linkage on the left side, with the projections of its free points to where the
  // erase pass samples their twine waves.
  drawLine(s, pixelPoint(xWaveAxis, yCrosshair1), pixelPoint(xL - unitShift, yL), 7, 0xFFFF);
  drawLine(s, pixelPoint(xWaveAxis, yCrosshair1), pixelPoint(xR - unitShift, yR), 7, 0xFFFF);
  drawCircle(s, pixelPoint(xC - unitShift, yC), 5, 7, kDefaultAspect);
  drawLine(s, pixelPoint(xC - unitShift, yC), pixelPoint(xL - unitShift, yL), 7, 0xFFFF);
  drawLine(s, pixelPoint(xC - unitShift, yC), pixelPoint(xR - unitShift, yR), 7, 0xFFFF);
  drawLine(s, pixelPoint(xC - unitShift, yC), pixelPoint(xWaveAxis, yCrosshair2), 7, 0xFFFF);
  drawLine(s, pixelPoint(xL - unitShift, yL),
           pixelPoint(xWaveAxis - leftSpan, yWaveOrigin + waveTime), 7, 0xF222);
  drawLine(s, pixelPoint(xR - unitShift, yR),
           pixelPoint(xWaveAxis + rightSpan, yWaveOrigin + waveTime), 7, 0xF222);
  drawLine(s, pixelPoint(xL - unitShift, yL), pixelPoint(xTimeRef - 370 + waveTime, yL), 7, 0xF222);
  drawLine(s, pixelPoint(xR - unitShift, yR), pixelPoint(xTimeRef + 50 + waveTime, yR), 7, 0xF222);
  drawCircle(s, pixelPoint(xWaveAxis, yCrosshair2), CrankR, 7, ovalAspect);

  // Waveform bars on the current trace row: the two free points' x and, above and below them,
  // the resultant's.
  fillBox(s, pixelPoint(xLBig, traceRow + 568), pixelPoint(xCenterBig, traceRow + 569), 53);
  fillBox(s, pixelPoint(xRBig, traceRow + 568), pixelPoint(xCenterBig, traceRow + 569), 64);
  fillBox(s, pixelPoint(xCenterBig, traceRow + 570), pixelPoint(xResultant, traceRow + 572), 15);
  fillBox(s, pixelPoint(xCenterBig, traceRow + 566), pixelPoint(xResultant, traceRow + 564), 15);

  return unitShift;
}

}  // namespace vv
