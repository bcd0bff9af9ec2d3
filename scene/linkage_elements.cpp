/*
 * Turns one step's precomputed positions into boxes, lines and a circle on the surface. Nothing is
 * stored between calls and the old pixels are not saved, so a shape can be taken away only by
 * repeating its call with the same positions and shift. The four leg functions share the corner at
 * (xTBig, yTBig), where their boxes overlap, so erasing one leg also cuts into the others there.
 */
#include "scene/linkage_elements.h"

#include "scene/frame_state.h"
#include "scene/pixel_point.h"

namespace vv {

// The composition hands the legs and the bars style masks, 0xF120 and 0xFFFF; a filled box
// has no pattern, so fillBox takes none and neither mask changes a pixel.

void drawPivotLeg(Surface& s, const LinkageAtStep& p, ColourIndex colour) {
  fillBox(s, pixelPoint(p.xTBig, p.yPivotBig), pixelPoint(p.xTBig + 2, p.yTBig), colour);
  fillBox(s, pixelPoint(p.xTBig, p.yPivotBig), pixelPoint(p.xCenterBig, p.yPivotBig + 2), colour);
}

void drawRightFreeLeg(Surface& s, const LinkageAtStep& p, ColourIndex colour) {
  // The box grows leftward from xRBig, while the left leg's upright grows rightward from xLBig.
  fillBox(s, pixelPoint(p.xRBig, p.yTBig), pixelPoint(p.xRBig - 2, p.yRBig), colour);
  fillBox(s, pixelPoint(p.xRBig, p.yTBig + 2), pixelPoint(p.xTBig, p.yTBig), colour);
}

void drawLeftFreeLeg(Surface& s, const LinkageAtStep& p, ColourIndex colour) {
  fillBox(s, pixelPoint(p.xLBig, p.yTBig), pixelPoint(p.xLBig + 2, p.yLBig), colour);
  fillBox(s, pixelPoint(p.xLBig, p.yTBig + 2), pixelPoint(p.xTBig, p.yTBig), colour);
}

void drawCrankPinLeg(Surface& s, const LinkageAtStep& p, ColourIndex colour) {
  fillBox(s, pixelPoint(p.xTBig, p.yCBig), pixelPoint(p.xTBig + 2, p.yTBig), colour);
  fillBox(s, pixelPoint(p.xTBig, p.yCBig), pixelPoint(p.xCBig, p.yCBig - 2), colour);
}

void drawWaveformBars(Surface& s, const LinkageAtStep& p, ColourIndex leftBar, ColourIndex rightBar,
                      ColourIndex resultantBars) {
  // With yRow 500, the free points' bars fill rows 500 and 501, the resultant's fill 502 to 504
  // and 496 to 498, and row 499 stays untouched.
  const std::int64_t yRow = yTraceOrigin + p.traceRow;
  fillBox(s, pixelPoint(p.xLBig, yRow), pixelPoint(p.xCenterBig, yRow + 1), leftBar);
  fillBox(s, pixelPoint(p.xRBig, yRow), pixelPoint(p.xCenterBig, yRow + 1), rightBar);
  fillBox(s, pixelPoint(p.xCenterBig, yRow + 2), pixelPoint(p.xResultant, yRow + 4), resultantBars);
  fillBox(s, pixelPoint(p.xCenterBig, yRow - 2), pixelPoint(p.xResultant, yRow - 4), resultantBars);
}

void drawUnitScaleLinkage(Surface& s, const LinkageAtStep& p, std::int64_t unitShift,
                          ColourIndex colour) {
  // Only these table positions need the shift; leftSpan and rightSpan are already distances from
  // xWaveAxis.
  const std::int64_t xC = p.xC - unitShift, xL = p.xL - unitShift, xR = p.xR - unitShift;
  drawLine(s, pixelPoint(xWaveAxis, p.yCrosshair1), pixelPoint(xL, p.yL), colour, 0xFFFF);
  drawLine(s, pixelPoint(xWaveAxis, p.yCrosshair1), pixelPoint(xR, p.yR), colour, 0xFFFF);
  drawCircle(s, pixelPoint(xC, p.yC), 5, colour, kDefaultAspect);
  drawLine(s, pixelPoint(xC, p.yC), pixelPoint(xL, p.yL), colour, 0xFFFF);
  drawLine(s, pixelPoint(xC, p.yC), pixelPoint(xR, p.yR), colour, 0xFFFF);
  drawLine(s, pixelPoint(xC, p.yC), pixelPoint(xWaveAxis, p.yCrosshair2), colour, 0xFFFF);
  // This ends where the erase pass plots its sample, which it does after erasing this line so that
  // the sample survives.
  drawLine(s, pixelPoint(xL, p.yL), pixelPoint(xWaveAxis - p.leftSpan, yWaveOrigin + p.waveTime),
           colour, 0xF222);
  drawLine(s, pixelPoint(xR, p.yR), pixelPoint(xWaveAxis + p.rightSpan, yWaveOrigin + p.waveTime),
           colour, 0xF222);
  drawLine(s, pixelPoint(xL, p.yL), pixelPoint(xTimeRef - 370 + p.waveTime, p.yL), colour, 0xF222);
  drawLine(s, pixelPoint(xR, p.yR), pixelPoint(xTimeRef + 50 + p.waveTime, p.yR), colour, 0xF222);
}

}  // namespace vv
