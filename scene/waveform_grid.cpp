#include "scene/waveform_grid.h"

#include <string>

#include "raster/draw.h"
#include "scene/decimal_text.h"
#include "scene/pixel_point.h"

namespace vv {
namespace {

// The two-digit step number of a table row: "01" .. "24".
std::string stepLabel(std::int32_t step) {
  return {static_cast<char>('0' + step / 10), static_cast<char>('0' + step % 10)};
}

}  // namespace

void drawWaveformGrid(Screen& screen, const Model& model, const FrameState& frame) {
  Surface& s = screen.surface;
  const std::int64_t xCenterBig = model.xCenterBig;

  // 1. The grid: 24 passes, one per trace row, beginning with the current one and wrapping
  // after the last; the walk uses its own copy of traceRow. Each pass draws that row's
  // horizontal line and the verticals that lie as far right and left of the centre strip.
  std::int64_t traceRow = frame.traceRow;
  for (int pass = 0; pass < kStepCount; ++pass) {
    const std::int64_t r = traceRow;
    drawLine(s, pixelPoint(xCenterBig - 300, r + yTraceOrigin),
             pixelPoint(xCenterBig + 300, r + yTraceOrigin), 81, 0xFFFF);
    drawLine(s, pixelPoint(xCenterBig + r + 24, yTraceOrigin), pixelPoint(xCenterBig + r + 24, 844),
             81, 0xFFFF);
    drawLine(s, pixelPoint(xCenterBig - r - 24, yTraceOrigin), pixelPoint(xCenterBig - r - 24, 844),
             81, 0xFFFF);
    traceRow += traceRowStep;
    if (traceRow >= traceRowEnd) traceRow = 0;  // ">=": a row off the 12-grid cannot run away
  }

  // 2. The coordinate table: per crank step, its number at alternate ends of its grid line and
  // the offsets of the left and right free points from the centre line.
  const StepTables& t = model.tables;
  for (std::int32_t k = 1; k <= kStepCount; ++k) {
    const std::int64_t y = yTraceOrigin + traceRowStep * (k - 1);
    const std::int64_t xLabel = k % 2 == 1 ? xCenterBig + 285 : xCenterBig - 297;
    drawText(s, pixelPoint(xLabel, y), stepLabel(k), 15);
    drawText(s, pixelPoint(xCenterBig - 35, y), decimalText(t.xLBig[k] - xCenterBig), 0);
    drawText(s, pixelPoint(xCenterBig + 10, y), decimalText(t.xRBig[k] - xCenterBig), 0);
  }

  // 3. Captions and notes.
  for (const GridCaption& caption : kGridCaptions) {
    drawText(s, pixelPoint(xCenterBig + caption.dx, caption.y), caption.text, 15);
  }
}

}  // namespace vv
