#pragma once

#include <ostream>

#include "analysis/sine_fit.h"

namespace vv {

// The sine fit of one Dist1 as CSV, in two blocks. First the header line
// wave,harmonic,amplitude_px,phase_deg
// and one line per traced wave (xLBig, xRBig, xResultant, named as the tables' columns) and
// harmonic 1..12; then an empty line, the header line
// wave,distortion_percent,largest_distance_px
// and one line per traced wave. Amplitudes, distortions and distances have 4 decimals,
// phases 3; every line ends in '\n'.
void writeSineFitCsv(std::ostream& out, const SineFit& fit);

// The second block of writeSineFitCsv alone (without the empty line before it): each traced
// wave's distortion and largest distance, the figures the sine fit's panel shows.
void writeSineFitFigures(std::ostream& out, const SineFit& fit);

// The sweep as CSV: the header line
// Dist1,distortion_xLBig,distortion_xRBig,distortion_xResultant
// then one line per Dist1, ascending, with the three distortions in percent (4 decimals).
void writeSweepCsv(std::ostream& out, const SineFitSweep& sweep);

}  // namespace vv
