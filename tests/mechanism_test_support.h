#pragma once

#include <cstdint>
#include <vector>

#include "console/screen.h"
#include "model/build_model.h"
#include "model/model.h"
#include "raster/draw.h"
#include "scene/frame_state.h"
#include "scene/pixel_point.h"
#include "tests/frame_at.h"

namespace vv::mechanism_test {

// A 1280 x 1024 window: the composition fits, and its default aspect above 1 narrows the
// circles instead of flattening them.
inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 1024;
inline constexpr double kOvalAspect = 0.9963768115942029;

// A colour the composition never uses, for telling which pixels a pass touches.
inline constexpr ColourIndex kUntouched = 250;

// The window before the first frame: black, with the grey right-hand panel.
inline Screen startScreen() {
  Screen screen(kWidth, kHeight);
  fillBox(screen.surface, {628, 3}, {1276, 874}, 7);
  return screen;
}

inline Screen untouchedScreen() {
  Screen screen(kWidth, kHeight);
  fillBox(screen.surface, {0, 0}, {kWidth - 1, kHeight - 1}, kUntouched);
  return screen;
}

// The trace marks of the step, which stay on the waveform grid: discs of radius 4 on the
// current trace row at the free points' x, drawn in `colour`.
inline void drawKeptMarks(Surface& s, const Model& m, const FrameState& f, ColourIndex colour) {
  const int i = f.stepIndex;
  for (const std::int64_t x : {std::int64_t{m.tables.xRBig[i]}, std::int64_t{m.tables.xLBig[i]}}) {
    drawCircle(s, pixelPoint(x, f.traceRow + 568), 4, colour, 0);
    floodFill(s, pixelPoint(x, f.traceRow + 568), colour, colour);
  }
}

// What the mechanism drawing draws that moves with the crank step, as the composition defines
// it: the triple-scale lever, crank, legs, rings, projections and waveform bars (in `right`),
// then the unit-scale lever, crank pin, arm and projections (in `left`). The dashed diagonals
// need no entry of their own: the solid ones beneath cover them.
inline void drawMovingElements(Surface& s, const Model& m, const FrameState& f, ColourIndex right,
                               ColourIndex left) {
  const StepTables& t = m.tables;
  const int i = f.stepIndex;
  const std::int64_t xCB = m.xCenterBig, yPB = m.yPivotBig, yKB = m.yCrankBig;
  const std::int64_t xC = t.xCBig[i], yC = t.yCBig[i], xL = t.xLBig[i], yL = t.yLBig[i];
  const std::int64_t xR = t.xRBig[i], yR = t.yRBig[i], xT = t.xTBig[i], yT = t.yTBig[i];
  const std::int64_t row = f.traceRow + 568;
  drawLine(s, pixelPoint(xCB, yPB), pixelPoint(xL, yL), right, 0xFFFF);
  drawLine(s, pixelPoint(xCB, yPB), pixelPoint(xR, yR), right, 0xFFFF);
  drawCircle(s, pixelPoint(xC, yC), 5, right, 0);
  drawLine(s, pixelPoint(xC, yC), pixelPoint(xL, yL), right, 0xFFFF);
  drawLine(s, pixelPoint(xC, yC), pixelPoint(xR, yR), right, 0xFFFF);
  drawLine(s, pixelPoint(xC, yC), pixelPoint(xCB, yKB), right, 0xFFFF);
  drawLine(s, {static_cast<float>(xCB), m.yMidBig}, pixelPoint(xT, yT), right, 0xF010);
  drawLine(s, pixelPoint(xL, yL), pixelPoint(xR, yR), right, 0xFFFF);
  drawLine(s, pixelPoint(xC, yC), pixelPoint(xCB, yPB), right, 0xFFFF);
  fillBox(s, pixelPoint(xT, yPB), pixelPoint(xT + 2, yT), right);
  fillBox(s, pixelPoint(xT, yPB), pixelPoint(xCB, yPB + 2), right);
  fillBox(s, pixelPoint(xR, yT), pixelPoint(xR - 2, yR), right);
  fillBox(s, pixelPoint(xR, yT + 2), pixelPoint(xT, yT), right);
  drawCircle(s, pixelPoint(xR, yR), 5, right, 0);
  drawLine(s, pixelPoint(xR, yT), pixelPoint(xR, row), right, 0xF222);
  fillBox(s, pixelPoint(xL, yT), pixelPoint(xL + 2, yL), right);
  fillBox(s, pixelPoint(xL, yT + 2), pixelPoint(xT, yT), right);
  drawCircle(s, pixelPoint(xL, yL), 5, right, 0);
  drawLine(s, pixelPoint(xL, yT), pixelPoint(xL, row), right, 0xF222);
  fillBox(s, pixelPoint(xT, yC), pixelPoint(xT + 2, yT), right);
  fillBox(s, pixelPoint(xT, yC), pixelPoint(xC, yC - 2), right);
  fillBox(s, pixelPoint(xL, row), pixelPoint(xCB, row + 1), right);
  fillBox(s, pixelPoint(xR, row), pixelPoint(xCB, row + 1), right);
  fillBox(s, pixelPoint(xCB, row + 2), pixelPoint(t.xResultant[i], row + 4), right);
  fillBox(s, pixelPoint(xCB, row - 2), pixelPoint(t.xResultant[i], row - 4), right);

  const std::int64_t shift = m.xCenter1 - 300;
  const std::int64_t xc = t.xC[i] - shift, yc = t.yC[i];
  const std::int64_t xl = t.xL[i] - shift, yl = t.yL[i], xr = t.xR[i] - shift, yr = t.yR[i];
  const std::int64_t yW = 410 + f.waveTime;
  drawLine(s, pixelPoint(300, m.yCrosshair1), pixelPoint(xl, yl), left, 0xFFFF);
  drawLine(s, pixelPoint(300, m.yCrosshair1), pixelPoint(xr, yr), left, 0xFFFF);
  drawCircle(s, pixelPoint(xc, yc), 5, left, 0);
  drawLine(s, pixelPoint(xc, yc), pixelPoint(xl, yl), left, 0xFFFF);
  drawLine(s, pixelPoint(xc, yc), pixelPoint(xr, yr), left, 0xFFFF);
  drawLine(s, pixelPoint(xc, yc), pixelPoint(300, m.yCrosshair2), left, 0xFFFF);
  drawLine(s, pixelPoint(xl, yl), pixelPoint(300 - t.leftSpan[i], yW), left, 0xF222);
  drawLine(s, pixelPoint(xr, yr), pixelPoint(300 + t.rightSpan[i], yW), left, 0xF222);
  drawLine(s, pixelPoint(xl, yl), pixelPoint(30 + f.waveTime, yl), left, 0xF222);
  drawLine(s, pixelPoint(xr, yr), pixelPoint(450 + f.waveTime, yr), left, 0xF222);
}

// The leader line and the three point labels, drawn by the panels and texts of the frame,
// which follow the triple-scale linkage too.
inline void drawFollowingLabels(Surface& s, const Model& m, const FrameState& f,
                                ColourIndex colour) {
  const StepTables& t = m.tables;
  const int i = f.stepIndex;
  const std::int64_t xL = t.xLBig[i], yL = t.yLBig[i], xR = t.xRBig[i], yR = t.yRBig[i];
  const std::int64_t xT = t.xTBig[i], yT = t.yTBig[i];
  drawLine(s, {850, 155}, pixelPoint(xT, yT), colour, 0xFF00);
  drawText(s, pixelPoint(xT + 5, yT + 5), "Calc. Point", colour);
  drawText(s, pixelPoint(xL - 50, yL + 15), "L.FREE", colour);
  drawText(s, pixelPoint(xR + 5, yR + 15), "R.FREE", colour);
}

// Owner of each pixel for one step: kMovingRight / kMovingLeft where a moving element of that
// side is drawn (erased later in 7 / 0), kKept for the rest of the trace marks, 0 elsewhere.
inline constexpr ColourIndex kMovingRight = 1, kMovingLeft = 2, kKept = 3;

inline Surface ownersAt(const Model& model, const FrameState& frame) {
  Surface owner(kWidth, kHeight);
  drawKeptMarks(owner, model, frame, kKept);
  drawMovingElements(owner, model, frame, kMovingRight, kMovingLeft);
  return owner;
}

}  // namespace vv::mechanism_test
