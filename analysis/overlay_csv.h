#pragma once

#include <ostream>

#include "analysis/overlay_comparison.h"

namespace vv {

// The overlay comparison of one Dist1 as CSV, in two blocks. First the header line
// step,left_px,right_px,moved_left_px,difference_px,left_unrounded_px,right_unrounded_px,moved_left_unrounded_px,difference_unrounded_px
// and one line per crank step: the left, the right and the moved left twine wave as offsets
// from the grid's centre line and the moved left wave's difference from the right one, in the
// pixels drawn and then unrounded (4 decimals). Then an empty line, the header line
// moved,onto,largest_distance_px,largest_distance_unrounded_px
// and a line for the left wave moved onto the right one (xLBig, xRBig) and one for the
// resultant moved onto itself (xResultant, xResultant). Every line ends in '\n'.
void writeOverlayCsv(std::ostream& out, const OverlayComparison& comparison);

}  // namespace vv
