#include "scene/mechanism_erasing.h"

#include <cassert>

#include "display/draw.h"
#include "scene/explanatory_texts.h"
#include "scene/panels.h"
#include "scene/pixel_point.h"

namespace vv {
namespace {

constexpr float kDefaultAspect = 0.0f;  // drawCircle's default aspect of the surface

// A point whose x the composition computed in integers and whose y is a real handed over
// unrounded (the mid point between pivot and crank centre lies on a half row for odd Dist1).
PointF pointAt(std::int64_t x, float y) {
  return PointF{static_cast<float>(x), y};
}

// The echo loop walks the rows of all steps, 12 pixels apart, and wraps after the last.
constexpr std::int32_t kEchoRowStep = 12;
constexpr std::int32_t kEchoRowEnd = kStepCount * kEchoRowStep;

}  // namespace

void eraseMechanism(Screen& screen, const Model& model, const FrameState& frame,
                    std::int32_t unitShift, EchoState& echo) {
  Surface& s = screen.surface;
  const int i = frame.stepIndex;
  assert(i >= 1 && i <= kStepCount);
  const StepTables& t = model.tables;

  // Constants and the current step's entries, widened so that no sum below can overflow.
  const std::int64_t xCenterBig = model.xCenterBig;
  const std::int64_t yPivotBig = model.yPivotBig;
  const std::int64_t yCrankBig = model.yCrankBig;
  const float yMidBig = model.yMidBig;
  const std::int64_t xCenter1 = model.xCenter1;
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
  const std::int64_t yW = yWaveOrigin + waveTime;
  const auto cycleColour = static_cast<ColourIndex>(frame.cycleColour);
  const auto nextColour = static_cast<ColourIndex>(frame.cycleColour + 1);
  const float rTrailRight = static_cast<float>(model.rTrailRight);
  const float rTrailLeft = static_cast<float>(model.rTrailLeft);
  const float rResultant = static_cast<float>(model.rResultant);

  // Crosshair through the unit-scale pivot, leaving its centre open.
  drawLine(s, pixelPoint(xCenter1 - unitShift, yCrosshair1), pixelPoint(xCenter1 - unitShift, 865),
           7, 0xFFFF);
  drawLine(s, pixelPoint(xWaveAxis - 5, yCrosshair1), pixelPoint(14, yCrosshair1), 11, 0xF010);
  drawLine(s, pixelPoint(xWaveAxis + 5, yCrosshair1), pixelPoint(600, yCrosshair1), 11, 0xF010);

  // Triple-scale lever, crank and leader line erased; each diagonal once, solid, covers both
  // its line and its dashes.
  drawLine(s, pixelPoint(xCenterBig, yPivotBig), pixelPoint(xLBig, yLBig), 7, 0xFFFF);
  drawLine(s, pixelPoint(xCenterBig, yPivotBig), pixelPoint(xRBig, yRBig), 7, 0xFFFF);
  drawCircle(s, pixelPoint(xCBig, yCBig), 5, 7, kDefaultAspect);
  drawLine(s, pixelPoint(xCBig, yCBig), pixelPoint(xLBig, yLBig), 7, 0xFFFF);
  drawLine(s, pixelPoint(xCBig, yCBig), pixelPoint(xRBig, yRBig), 7, 0xFFFF);
  drawLine(s, pixelPoint(xCBig, yCBig), pixelPoint(xCenterBig, yCrankBig), 7, 0xFFFF);
  drawLine(s, pointAt(xCenterBig, yMidBig), pixelPoint(xTBig, yTBig), 7, 0xF010);
  drawLine(s, pixelPoint(xLBig, yLBig), pixelPoint(xRBig, yRBig), 7, 0xFFFF);
  drawLine(s, pixelPoint(xCBig, yCBig), pixelPoint(xCenterBig, yPivotBig), 7, 0xFFFF);
  drawLine(s, kLeaderCorner, pixelPoint(xTBig, yTBig), 7, 0xFF00);

  // Construction legs and free-point rings erased.
  fillBox(s, pixelPoint(xTBig, yPivotBig), pixelPoint(xTBig + 2, yTBig), 7);
  fillBox(s, pixelPoint(xTBig, yPivotBig), pixelPoint(xCenterBig, yPivotBig + 2), 7);
  fillBox(s, pixelPoint(xTBig, yCBig), pixelPoint(xTBig + 2, yTBig), 7);
  fillBox(s, pixelPoint(xTBig, yCBig), pixelPoint(xCBig, yCBig - 2), 7);
  fillBox(s, pixelPoint(xRBig, yTBig), pixelPoint(xRBig - 2, yRBig), 7);
  fillBox(s, pixelPoint(xRBig, yTBig + 2), pixelPoint(xTBig, yTBig), 7);
  drawCircle(s, pixelPoint(xRBig, yRBig), 5, 7, kDefaultAspect);
  fillBox(s, pixelPoint(xLBig, yTBig), pixelPoint(xLBig + 2, yLBig), 7);
  fillBox(s, pixelPoint(xLBig, yTBig + 2), pixelPoint(xTBig, yTBig), 7);
  drawCircle(s, pixelPoint(xLBig, yLBig), 5, 7, kDefaultAspect);

  // Projections erased; the free points' trails: a ring in each trace mark and a link to the
  // next step's mark one row lower (none from the last step back to the first).
  drawLine(s, pixelPoint(xRBig, yTBig), pixelPoint(xRBig, traceRow + 568), 7, 0xF222);
  drawCircle(s, pixelPoint(xRBig, traceRow + 568), rTrailRight, 4, kDefaultAspect);
  if (i < kStepCount) {
    drawLine(s, pixelPoint(xRBig, traceRow + 568), pixelPoint(t.xRBig[i + 1], traceRow + 580), 0,
             0xFFFF);
  }
  drawLine(s, pixelPoint(xLBig, yTBig), pixelPoint(xLBig, traceRow + 568), 7, 0xF222);
  drawCircle(s, pixelPoint(xLBig, traceRow + 568), rTrailLeft, 1, kDefaultAspect);
  if (i < kStepCount) {
    drawLine(s, pixelPoint(xLBig, traceRow + 568), pixelPoint(t.xLBig[i + 1], traceRow + 580), 0,
             0xFFFF);
  }

  // Echo loop: the resultant wave of all steps, each link drawn before the mark it reaches so
  // that the mark's fill covers the link's end.
  for (int echoStep = 1; echoStep <= kStepCount; ++echoStep) {
    const std::int64_t r = echo.echoRow;
    drawCircle(s, pixelPoint(t.xResultant[echoStep], r + 568), rResultant, 5, kDefaultAspect);
    floodFill(s, pixelPoint(t.xResultant[echoStep], r + 568), 15, 5);
    if (echoStep < kStepCount) {
      drawLine(s, pixelPoint(t.xResultant[echoStep], r + 568),
               pixelPoint(t.xResultant[echoStep + 1], r + 580), 1, 0xFFFF);
    }
    echo.echoRow += kEchoRowStep;
    if (echo.echoRow == kEchoRowEnd) echo.echoRow = 0;
  }

  // Waveform bars and point labels erased.
  fillBox(s, pixelPoint(xLBig, traceRow + 568), pixelPoint(xCenterBig, traceRow + 569), 7);
  fillBox(s, pixelPoint(xRBig, traceRow + 568), pixelPoint(xCenterBig, traceRow + 569), 7);
  fillBox(s, pixelPoint(xCenterBig, traceRow + 570), pixelPoint(xResultant, traceRow + 572), 7);
  fillBox(s, pixelPoint(xCenterBig, traceRow + 566), pixelPoint(xResultant, traceRow + 564), 7);
  drawText(s, pixelPoint(xTBig + 5, yTBig + 5), kCalcPointLabel, 7);
  drawText(s, pixelPoint(xLBig - 50, yLBig + 15), kLeftFreeLabel, 7);
  drawText(s, pixelPoint(xRBig + 5, yRBig + 15), kRightFreeLabel, 7);

  // Unit-scale linkage erased; its crank circle stays.
  drawLine(s, pixelPoint(xWaveAxis, yCrosshair1), pixelPoint(xL - unitShift, yL), 0, 0xFFFF);
  drawLine(s, pixelPoint(xWaveAxis, yCrosshair1), pixelPoint(xR - unitShift, yR), 0, 0xFFFF);
  drawCircle(s, pixelPoint(xC - unitShift, yC), 5, 0, kDefaultAspect);
  drawLine(s, pixelPoint(xC - unitShift, yC), pixelPoint(xL - unitShift, yL), 0, 0xFFFF);
  drawLine(s, pixelPoint(xC - unitShift, yC), pixelPoint(xR - unitShift, yR), 0, 0xFFFF);
  drawLine(s, pixelPoint(xC - unitShift, yC), pixelPoint(xWaveAxis, yCrosshair2), 0, 0xFFFF);
  drawLine(s, pixelPoint(xL - unitShift, yL),
           pixelPoint(xWaveAxis - leftSpan, yWaveOrigin + waveTime), 0, 0xF222);
  drawLine(s, pixelPoint(xR - unitShift, yR),
           pixelPoint(xWaveAxis + rightSpan, yWaveOrigin + waveTime), 0, 0xF222);
  drawLine(s, pixelPoint(xL - unitShift, yL), pixelPoint(xTimeRef - 370 + waveTime, yL), 0, 0xF222);
  drawLine(s, pixelPoint(xR - unitShift, yR), pixelPoint(xTimeRef + 50 + waveTime, yR), 0, 0xF222);

  // Samples of the unit-scale twine waves: the free points' x against time running down from
  // the wave axis, their y against time running right, and the resultant of the two x.
  drawLine(s, pixelPoint(xWaveAxis, yW), pixelPoint(xWaveAxis - leftSpan, yW), cycleColour, 0xFFFF);
  drawCircle(s, pixelPoint(xWaveAxis - leftSpan, yW), 2, 15, kDefaultAspect);
  floodFill(s, pixelPoint(xWaveAxis - leftSpan, yW), 12, 15);
  drawLine(s, pixelPoint(xWaveAxis, yW), pixelPoint(xWaveAxis + rightSpan, yW), nextColour, 0xFFFF);
  drawCircle(s, pixelPoint(xWaveAxis + rightSpan, yW), 2, 15, kDefaultAspect);
  floodFill(s, pixelPoint(xWaveAxis + rightSpan, yW), 9, 15);
  drawLine(s, pixelPoint(xTimeRef - 370 + waveTime, yL),
           pixelPoint(xTimeRef - 370 + waveTime, yCrosshair1), cycleColour, 0xFFFF);
  drawCircle(s, pixelPoint(xTimeRef - 370 + waveTime, yL), 2, 15, kDefaultAspect);
  floodFill(s, pixelPoint(xTimeRef - 370 + waveTime, yL), 2, 15);
  drawLine(s, pixelPoint(xTimeRef + 70 + waveTime, yR),
           pixelPoint(xTimeRef + 70 + waveTime, yCrosshair1), nextColour, 0xFFFF);
  drawCircle(s, pixelPoint(xTimeRef + 70 + waveTime, yR), 2, 15, kDefaultAspect);
  floodFill(s, pixelPoint(xTimeRef + 70 + waveTime, yR), 2, 15);
  drawCircle(s, pixelPoint(xWaveAxis - leftSpan + rightSpan, yW), 1.2f, 15, kDefaultAspect);
}

}  // namespace vv
