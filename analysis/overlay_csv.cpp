/*
 * Turns an overlay comparison into CSV text: the twine pair step by step, then the summary, which
 * writeOverlayCsv leaves to writeOverlayFigures. The resultant appears in the summary alone.
 */
#include "analysis/overlay_csv.h"

#include <string>

#include "base/fixed_decimals.h"

namespace vv {

void writeOverlayCsv(std::ostream& out, const OverlayComparison& c) {
  const std::int32_t xCentreLine = c.xCentreLine;
  out << "step,left_px,right_px,moved_left_px,difference_px,left_unrounded_px,right_unrounded_px,"
         "moved_left_unrounded_px,difference_unrounded_px\n";
  const WaveOverlay<std::int32_t>& drawn = c.twine.drawn;
  const WaveOverlay<double>& unrounded = c.twine.unrounded;
  // Takes a position to its offset from the centre line. The differences bypass it: the centre has
  // already cancelled out in moved - target, and subtracting it again would shift them.
  const auto offset = [&](double x) { return fixedDecimals(x - xCentreLine, 4); };
  for (int i = 0; i < kStepCount; ++i) {
    // std::to_string keeps the digit grouping of the stream's locale out of the numbers, where a
    // comma would split a field.
    out << std::to_string(i + 1) << ',' << std::to_string(drawn.source[i] - xCentreLine) << ','
        << std::to_string(drawn.target[i] - xCentreLine) << ','
        << std::to_string(drawn.moved[i] - xCentreLine) << ','
        << std::to_string(drawn.difference[i]) << ',' << offset(unrounded.source[i]) << ','
        << offset(unrounded.target[i]) << ',' << offset(unrounded.moved[i]) << ','
        << fixedDecimals(unrounded.difference[i], 4) << '\n';
  }
  out << '\n';
  writeOverlayFigures(out, c);
}

void writeOverlayFigures(std::ostream& out, const OverlayComparison& c) {
  out << "moved,onto,largest_distance_px,largest_distance_unrounded_px\n";
  out << "xLBig,xRBig," << std::to_string(c.twine.drawn.largestDistance) << ','
      << fixedDecimals(c.twine.unrounded.largestDistance, 4) << '\n';
  out << "xResultant,xResultant," << std::to_string(c.resultant.drawn.largestDistance) << ','
      << fixedDecimals(c.resultant.unrounded.largestDistance, 4) << '\n';
}

}  // namespace vv
