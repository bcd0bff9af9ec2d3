#include "scene/mechanism_drawing.h"

#include "raster/draw.h"
#include "scene/linkage_at_step.h"
#include "scene/pixel_point.h"

namespace vv {

std::int32_t drawMechanism(Screen& screen, const Model& model, const FrameState& frame) {
  Surface& s = screen.surface;

  // The unit-scale linkage stands on the twine-wave axis instead of x = xCenter1.
  const std::int32_t unitShift = model.xCenter1 - xWaveAxis;

  const LinkageAtStep p = linkageAtStep(model, frame);
  const float ovalAspect = static_cast<float>(model.ovalAspect);
  const float CrankRBig = static_cast<float>(model.CrankRBig);
  const float CrankR = static_cast<float>(model.CrankR);
  const float rDotRight = static_cast<float>(model.rDotRight);
  const float rDotLeft = static_cast<float>(model.rDotLeft);

  // Pivot mount: a triangle with its apex on the pivot, filled.
  drawLine(s, pixelPoint(p.xCenterBig, p.yPivotBig),
           pixelPoint(p.xCenterBig + 20, p.yPivotBig + 30), 8, 0xFFFF);
  drawLine(s, pixelPoint(p.xCenterBig + 20, p.yPivotBig + 30),
           pixelPoint(p.xCenterBig - 20, p.yPivotBig + 30), 8, 0xFFFF);
  drawLine(s, pixelPoint(p.xCenterBig, p.yPivotBig),
           pixelPoint(p.xCenterBig - 20, p.yPivotBig + 30), 8, 0xFFFF);
  floodFill(s, pixelPoint(p.xCenterBig + 2, p.yPivotBig + 10), 131, 8);

  // Fixed guides: crank circle, guide lines, the centre line (solid over the waveform grid)
  // and the crank hub.
  drawCircle(s, pixelPoint(p.xCenterBig, p.yCrankBig), CrankRBig, 15, ovalAspect);
  drawLine(s, pixelPoint(p.xCenterBig, p.yPivotBig), pixelPoint(p.xCenterBig + 300, p.yPivotBig),
           15, 0xF010);
  drawLine(s, pixelPoint(p.xCenterBig - 240, p.yPivotBig), pixelPoint(p.xCenterBig, p.yPivotBig),
           15, 0xF010);
  drawLine(s, pixelPoint(p.xCenterBig - 232, p.yCrankBig), pixelPoint(p.xCenterBig, p.yCrankBig),
           15, 0xFF00);
  drawLine(s, pointAt(p.xCenterBig - 90, p.yMidBig), pointAt(p.xCenterBig, p.yMidBig), 15, 0xFF00);
  drawLine(s, pixelPoint(p.xCenterBig, p.yPivotBig - 20),
           pixelPoint(p.xCenterBig, p.yPivotBig + 724), 15, 0xF010);
  drawLine(s, pixelPoint(p.xCenterBig, yTraceOrigin), pixelPoint(p.xCenterBig, p.yPivotBig + 724),
           15, 0xFFFF);
  drawCircle(s, pixelPoint(p.xCenterBig, p.yCrankBig), 8, 1, kDefaultAspect);
  floodFill(s, pixelPoint(p.xCenterBig, p.yCrankBig), 2, 1);
  drawCircle(s, pixelPoint(p.xCenterBig, p.yCrankBig), 2, 3, kDefaultAspect);

  // Lever and crank at the current step; the diagonals show as dashes of 0 over 11.
  drawLine(s, pixelPoint(p.xCenterBig, p.yPivotBig), pixelPoint(p.xLBig, p.yLBig), 11, 0xFFFF);
  drawLine(s, pixelPoint(p.xCenterBig, p.yPivotBig), pixelPoint(p.xRBig, p.yRBig), 11, 0xFFFF);
  drawCircle(s, pixelPoint(p.xCBig, p.yCBig), 5, 15, kDefaultAspect);
  drawLine(s, pixelPoint(p.xCBig, p.yCBig), pixelPoint(p.xLBig, p.yLBig), 11, 0xFFFF);
  drawLine(s, pixelPoint(p.xCBig, p.yCBig), pixelPoint(p.xRBig, p.yRBig), 11, 0xFFFF);
  drawLine(s, pixelPoint(p.xCBig, p.yCBig), pixelPoint(p.xCenterBig, p.yCrankBig), 14, 0xFFFF);
  drawCircle(s, pointAt(p.xCenterBig, p.yMidBig), CrankRBig / 2.0f, 15, ovalAspect);
  drawLine(s, pointAt(p.xCenterBig, p.yMidBig), pixelPoint(p.xTBig, p.yTBig), 14, 0xF010);
  drawLine(s, pixelPoint(p.xLBig, p.yLBig), pixelPoint(p.xRBig, p.yRBig), 11, 0xFFFF);
  drawLine(s, pixelPoint(p.xLBig, p.yLBig), pixelPoint(p.xRBig, p.yRBig), 0, 0xFF00);
  drawLine(s, pixelPoint(p.xCBig, p.yCBig), pixelPoint(p.xCenterBig, p.yPivotBig), 11, 0xFFFF);
  drawLine(s, pixelPoint(p.xCBig, p.yCBig), pixelPoint(p.xCenterBig, p.yPivotBig), 0, 0xFF00);

  // Construction legs from the trace-circle centre to the corners, the free points' rings,
  // their dotted projections and the step's trace marks. (The composition hands the legs and
  // the bars below style masks, 0xF120 and 0xFFFF; a filled box has no pattern, so fillBox
  // takes none and neither mask changes a pixel.)
  fillBox(s, pixelPoint(p.xTBig, p.yPivotBig), pixelPoint(p.xTBig + 2, p.yTBig), 4);
  fillBox(s, pixelPoint(p.xTBig, p.yPivotBig), pixelPoint(p.xCenterBig, p.yPivotBig + 2), 4);
  fillBox(s, pixelPoint(p.xRBig, p.yTBig), pixelPoint(p.xRBig - 2, p.yRBig), 4);
  fillBox(s, pixelPoint(p.xRBig, p.yTBig + 2), pixelPoint(p.xTBig, p.yTBig), 4);
  drawCircle(s, pixelPoint(p.xRBig, p.yRBig), 5, 15, kDefaultAspect);
  drawLine(s, pixelPoint(p.xRBig, p.yTBig), pixelPoint(p.xRBig, p.traceRow + yTraceOrigin), 15,
           0xF222);
  drawCircle(s, pixelPoint(p.xRBig, p.traceRow + yTraceOrigin), rDotRight, 4, kDefaultAspect);
  floodFill(s, pixelPoint(p.xRBig, p.traceRow + yTraceOrigin), 15, 4);
  fillBox(s, pixelPoint(p.xLBig, p.yTBig), pixelPoint(p.xLBig + 2, p.yLBig), 4);
  fillBox(s, pixelPoint(p.xLBig, p.yTBig + 2), pixelPoint(p.xTBig, p.yTBig), 4);
  drawCircle(s, pixelPoint(p.xLBig, p.yLBig), 5, 15, kDefaultAspect);
  drawLine(s, pixelPoint(p.xLBig, p.yTBig), pixelPoint(p.xLBig, p.traceRow + yTraceOrigin), 15,
           0xF222);
  drawCircle(s, pixelPoint(p.xLBig, p.traceRow + yTraceOrigin), rDotLeft, 1, kDefaultAspect);
  floodFill(s, pixelPoint(p.xLBig, p.traceRow + yTraceOrigin), 15, 1);
  fillBox(s, pixelPoint(p.xTBig, p.yCBig), pixelPoint(p.xTBig + 2, p.yTBig), 4);
  fillBox(s, pixelPoint(p.xTBig, p.yCBig), pixelPoint(p.xCBig, p.yCBig - 2), 4);

  // Unit-scale linkage on the left side, with the projections of its free points to where the
  // erase pass samples their twine waves.
  drawLine(s, pixelPoint(xWaveAxis, p.yCrosshair1), pixelPoint(p.xL - unitShift, p.yL), 7, 0xFFFF);
  drawLine(s, pixelPoint(xWaveAxis, p.yCrosshair1), pixelPoint(p.xR - unitShift, p.yR), 7, 0xFFFF);
  drawCircle(s, pixelPoint(p.xC - unitShift, p.yC), 5, 7, kDefaultAspect);
  drawLine(s, pixelPoint(p.xC - unitShift, p.yC), pixelPoint(p.xL - unitShift, p.yL), 7, 0xFFFF);
  drawLine(s, pixelPoint(p.xC - unitShift, p.yC), pixelPoint(p.xR - unitShift, p.yR), 7, 0xFFFF);
  drawLine(s, pixelPoint(p.xC - unitShift, p.yC), pixelPoint(xWaveAxis, p.yCrosshair2), 7, 0xFFFF);
  drawLine(s, pixelPoint(p.xL - unitShift, p.yL),
           pixelPoint(xWaveAxis - p.leftSpan, yWaveOrigin + p.waveTime), 7, 0xF222);
  drawLine(s, pixelPoint(p.xR - unitShift, p.yR),
           pixelPoint(xWaveAxis + p.rightSpan, yWaveOrigin + p.waveTime), 7, 0xF222);
  drawLine(s, pixelPoint(p.xL - unitShift, p.yL), pixelPoint(xTimeRef - 370 + p.waveTime, p.yL), 7,
           0xF222);
  drawLine(s, pixelPoint(p.xR - unitShift, p.yR), pixelPoint(xTimeRef + 50 + p.waveTime, p.yR), 7,
           0xF222);
  drawCircle(s, pixelPoint(xWaveAxis, p.yCrosshair2), CrankR, 7, ovalAspect);

  // Waveform bars on the current trace row: the two free points' x and, above and below them,
  // the resultant's.
  fillBox(s, pixelPoint(p.xLBig, p.traceRow + yTraceOrigin),
          pixelPoint(p.xCenterBig, p.traceRow + yTraceOrigin + 1), 53);
  fillBox(s, pixelPoint(p.xRBig, p.traceRow + yTraceOrigin),
          pixelPoint(p.xCenterBig, p.traceRow + yTraceOrigin + 1), 64);
  fillBox(s, pixelPoint(p.xCenterBig, p.traceRow + yTraceOrigin + 2),
          pixelPoint(p.xResultant, p.traceRow + yTraceOrigin + 4), 15);
  fillBox(s, pixelPoint(p.xCenterBig, p.traceRow + yTraceOrigin - 2),
          pixelPoint(p.xResultant, p.traceRow + yTraceOrigin - 4), 15);

  return unitShift;
}

}  // namespace vv
