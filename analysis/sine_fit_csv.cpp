/*
 * Writes sine fits as CSV, for one Dist1 or for a whole sweep. The writers all walk kTracedWaves,
 * taking both a wave's name and its place in the fit from the same entry, so names and figures
 * cannot drift apart.
 */
#include "analysis/sine_fit_csv.h"

#include <string>

#include "base/fixed_decimals.h"

namespace vv {

void writeSineFitCsv(std::ostream& out, const SineFit& fit) {
  out << "wave,harmonic,amplitude_px,phase_deg\n";
  for (const TracedWaveColumn& column : kTracedWaves) {
    const WaveFit& wave = fit[column.wave];
    // Starts at 1 because harmonics[0] is unused; the mean it might suggest is not written.
    for (int k = 1; k <= kHarmonicCount; ++k) {
      out << column.name << ',' << std::to_string(k) << ','
          << fixedDecimals(wave.harmonics[k].amplitude, 4) << ','
          << fixedDecimals(wave.harmonics[k].phaseDegrees, 3) << '\n';
    }
  }
  out << '\n';
  writeSineFitFigures(out, fit);
}

void writeSineFitFigures(std::ostream& out, const SineFit& fit) {
  out << "wave,distortion_percent,largest_distance_px\n";
  for (const TracedWaveColumn& column : kTracedWaves) {
    const WaveFit& wave = fit[column.wave];
    out << column.name << ',' << fixedDecimals(wave.distortionPercent, 4) << ','
        << fixedDecimals(wave.largestDistance, 4) << '\n';
  }
}

void writeSweepCsv(std::ostream& out, const SineFitSweep& sweep) {
  out << "Dist1";
  // The heading loops over the same array as the rows below, which keeps each distortion under its
  // own wave's name.
  for (const TracedWaveColumn& column : kTracedWaves) out << ",distortion_" << column.name;
  out << '\n';
  for (const SineFit& fit : sweep.fits) {
    out << std::to_string(fit.Dist1);
    for (const TracedWaveColumn& column : kTracedWaves)
      out << ',' << fixedDecimals(fit[column.wave].distortionPercent, 4);
    out << '\n';
  }
}

}  // namespace vv
