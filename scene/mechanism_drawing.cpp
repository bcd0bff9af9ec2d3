#include "scene/mechanism_drawing.h"

#include "raster/draw.h"
#include "scene/linkage_at_step.h"
#include "scene/linkage_elements.h"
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
  // their dotted projections and the step's trace marks.
  const std::int64_t yRow = yTraceOrigin + p.traceRow;
  drawPivotLeg(s, p, 4);
  drawRightFreeLeg(s, p, 4);
  drawCircle(s, pixelPoint(p.xRBig, p.yRBig), 5, 15, kDefaultAspect);
  drawLine(s, pixelPoint(p.xRBig, p.yTBig), pixelPoint(p.xRBig, yRow), 15, 0xF222);
  drawCircle(s, pixelPoint(p.xRBig, yRow), rDotRight, kRightMark, kDefaultAspect);
  floodFill(s, pixelPoint(p.xRBig, yRow), 15, kRightMark);
  drawLeftFreeLeg(s, p, 4);
  drawCircle(s, pixelPoint(p.xLBig, p.yLBig), 5, 15, kDefaultAspect);
  drawLine(s, pixelPoint(p.xLBig, p.yTBig), pixelPoint(p.xLBig, yRow), 15, 0xF222);
  drawCircle(s, pixelPoint(p.xLBig, yRow), rDotLeft, kLeftMark, kDefaultAspect);
  floodFill(s, pixelPoint(p.xLBig, yRow), 15, kLeftMark);
  drawCrankPinLeg(s, p, 4);

  // Unit-scale linkage on the left side, and its crank circle.
  drawUnitScaleLinkage(s, p, unitShift, 7);
  drawCircle(s, pixelPoint(xWaveAxis, p.yCrosshair2), CrankR, 7, ovalAspect);

  // Waveform bars on the current trace row.
  drawWaveformBars(s, p, 53, 64, 15);

  return unitShift;
}

}  // namespace vv
