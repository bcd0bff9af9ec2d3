#include "scene/mechanism_erasing.h"

#include "raster/draw.h"
#include "scene/explanatory_texts.h"
#include "scene/linkage_at_step.h"
#include "scene/linkage_elements.h"
#include "scene/panels.h"
#include "scene/pixel_point.h"

namespace vv {

void eraseMechanism(Screen& screen, const Model& model, const FrameState& frame,
                    std::int32_t unitShift, EchoState& echo) {
  Surface& s = screen.surface;

  const LinkageAtStep p = linkageAtStep(model, frame);
  const int stepIndex = frame.stepIndex;
  const StepTables& t = model.tables;
  const std::int64_t yW = yWaveOrigin + p.waveTime;
  const auto cycleColour = static_cast<ColourIndex>(frame.cycleColour);
  const auto nextColour = static_cast<ColourIndex>(frame.cycleColour + 1);
  const float rTrailRight = static_cast<float>(model.rTrailRight);
  const float rTrailLeft = static_cast<float>(model.rTrailLeft);
  const float rResultant = static_cast<float>(model.rResultant);

  // Crosshair through the unit-scale pivot, leaving its centre open.
  drawLine(s, pixelPoint(p.xCenter1 - unitShift, p.yCrosshair1),
           pixelPoint(p.xCenter1 - unitShift, 865), 7, 0xFFFF);
  drawLine(s, pixelPoint(xWaveAxis - 5, p.yCrosshair1), pixelPoint(14, p.yCrosshair1), 11, 0xF010);
  drawLine(s, pixelPoint(xWaveAxis + 5, p.yCrosshair1), pixelPoint(600, p.yCrosshair1), 11, 0xF010);

  // Triple-scale lever, crank and leader line erased; each diagonal once, solid, covers both
  // its line and its dashes.
  drawLine(s, pixelPoint(p.xCenterBig, p.yPivotBig), pixelPoint(p.xLBig, p.yLBig), 7, 0xFFFF);
  drawLine(s, pixelPoint(p.xCenterBig, p.yPivotBig), pixelPoint(p.xRBig, p.yRBig), 7, 0xFFFF);
  drawCircle(s, pixelPoint(p.xCBig, p.yCBig), 5, 7, kDefaultAspect);
  drawLine(s, pixelPoint(p.xCBig, p.yCBig), pixelPoint(p.xLBig, p.yLBig), 7, 0xFFFF);
  drawLine(s, pixelPoint(p.xCBig, p.yCBig), pixelPoint(p.xRBig, p.yRBig), 7, 0xFFFF);
  drawLine(s, pixelPoint(p.xCBig, p.yCBig), pixelPoint(p.xCenterBig, p.yCrankBig), 7, 0xFFFF);
  drawLine(s, pointAt(p.xCenterBig, p.yMidBig), pixelPoint(p.xTBig, p.yTBig), 7, 0xF010);
  drawLine(s, pixelPoint(p.xLBig, p.yLBig), pixelPoint(p.xRBig, p.yRBig), 7, 0xFFFF);
  drawLine(s, pixelPoint(p.xCBig, p.yCBig), pixelPoint(p.xCenterBig, p.yPivotBig), 7, 0xFFFF);
  drawLeaderToTraceCentre(s, p, 7);

  // Construction legs and free-point rings erased.
  drawPivotLeg(s, p, 7);
  drawCrankPinLeg(s, p, 7);
  drawRightFreeLeg(s, p, 7);
  drawCircle(s, pixelPoint(p.xRBig, p.yRBig), 5, 7, kDefaultAspect);
  drawLeftFreeLeg(s, p, 7);
  drawCircle(s, pixelPoint(p.xLBig, p.yLBig), 5, 7, kDefaultAspect);

  // Projections erased; the free points' trails: a ring in each trace mark and a link to the
  // next step's mark one row lower (none from the last step back to the first).
  const std::int64_t yRow = yTraceOrigin + p.traceRow;
  const std::int64_t yNextRow = yRow + traceRowStep;
  drawLine(s, pixelPoint(p.xRBig, p.yTBig), pixelPoint(p.xRBig, yRow), 7, 0xF222);
  drawCircle(s, pixelPoint(p.xRBig, yRow), rTrailRight, 4, kDefaultAspect);
  if (stepIndex < kStepCount) {
    drawLine(s, pixelPoint(p.xRBig, yRow), pixelPoint(t.xRBig[stepIndex + 1], yNextRow), 0, 0xFFFF);
  }
  drawLine(s, pixelPoint(p.xLBig, p.yTBig), pixelPoint(p.xLBig, yRow), 7, 0xF222);
  drawCircle(s, pixelPoint(p.xLBig, yRow), rTrailLeft, 1, kDefaultAspect);
  if (stepIndex < kStepCount) {
    drawLine(s, pixelPoint(p.xLBig, yRow), pixelPoint(t.xLBig[stepIndex + 1], yNextRow), 0, 0xFFFF);
  }

  // Echo loop: the resultant wave of all steps, each link drawn before the mark it reaches so
  // that the mark's fill covers the link's end. It walks the trace rows like the frames do and
  // wraps after the last.
  for (int echoStep = 1; echoStep <= kStepCount; ++echoStep) {
    const std::int64_t yEcho = yTraceOrigin + echo.echoRow;
    drawCircle(s, pixelPoint(t.xResultant[echoStep], yEcho), rResultant, kResultantMark,
               kDefaultAspect);
    floodFill(s, pixelPoint(t.xResultant[echoStep], yEcho), 15, kResultantMark);
    if (echoStep < kStepCount) {
      drawLine(s, pixelPoint(t.xResultant[echoStep], yEcho),
               pixelPoint(t.xResultant[echoStep + 1], yEcho + traceRowStep), 1, 0xFFFF);
    }
    echo.echoRow += traceRowStep;
    if (echo.echoRow == traceRowEnd) echo.echoRow = 0;
  }

  // Waveform bars and point labels erased.
  drawWaveformBars(s, p, 7, 7, 7);
  drawPointLabels(s, p, 7);

  // Unit-scale linkage erased; its crank circle stays.
  drawUnitScaleLinkage(s, p, unitShift, 0);

  // Samples of the unit-scale twine waves: the free points' x against time running down from
  // the wave axis, their y against time running right, and the resultant of the two x.
  drawLine(s, pixelPoint(xWaveAxis, yW), pixelPoint(xWaveAxis - p.leftSpan, yW), cycleColour,
           0xFFFF);
  drawCircle(s, pixelPoint(xWaveAxis - p.leftSpan, yW), 2, 15, kDefaultAspect);
  floodFill(s, pixelPoint(xWaveAxis - p.leftSpan, yW), 12, 15);
  drawLine(s, pixelPoint(xWaveAxis, yW), pixelPoint(xWaveAxis + p.rightSpan, yW), nextColour,
           0xFFFF);
  drawCircle(s, pixelPoint(xWaveAxis + p.rightSpan, yW), 2, 15, kDefaultAspect);
  floodFill(s, pixelPoint(xWaveAxis + p.rightSpan, yW), 9, 15);
  drawLine(s, pixelPoint(xTimeRef - 370 + p.waveTime, p.yL),
           pixelPoint(xTimeRef - 370 + p.waveTime, p.yCrosshair1), cycleColour, 0xFFFF);
  drawCircle(s, pixelPoint(xTimeRef - 370 + p.waveTime, p.yL), 2, 15, kDefaultAspect);
  floodFill(s, pixelPoint(xTimeRef - 370 + p.waveTime, p.yL), 2, 15);
  drawLine(s, pixelPoint(xTimeRef + 70 + p.waveTime, p.yR),
           pixelPoint(xTimeRef + 70 + p.waveTime, p.yCrosshair1), nextColour, 0xFFFF);
  drawCircle(s, pixelPoint(xTimeRef + 70 + p.waveTime, p.yR), 2, 15, kDefaultAspect);
  floodFill(s, pixelPoint(xTimeRef + 70 + p.waveTime, p.yR), 2, 15);
  drawCircle(s, pixelPoint(xWaveAxis - p.leftSpan + p.rightSpan, yW), 1.2f, 15, kDefaultAspect);
}

}  // namespace vv
