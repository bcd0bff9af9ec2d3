#include "analysis/sine_fit_csv.h"

#include <cstdio>
#include <string>

namespace vv {
namespace {

// `value` with `decimals` decimals, a point whatever the locale says and no sign on a zero.
std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string digits(text);
  if (digits.front() == '-' && digits.find_first_not_of("-0.") == std::string::npos)
    digits.erase(0, 1);
  const std::size_t point = digits.find(',');  // a locale's decimal comma
  if (point != std::string::npos) digits[point] = '.';
  return digits;
}

}  // namespace

void writeSineFitCsv(std::ostream& out, const SineFit& fit) {
  out << "wave,harmonic,amplitude_px,phase_deg\n";
  for (const TracedWaveColumn& column : kTracedWaves) {
    const WaveFit& wave = fit[column.wave];
    for (int k = 1; k <= kHarmonicCount; ++k) {
      out << column.name << ',' << std::to_string(k) << ',' << fixed(wave.harmonics[k].amplitude, 4)
          << ',' << fixed(wave.harmonics[k].phaseDegrees, 3) << '\n';
    }
  }
  out << "\nwave,distortion_percent,largest_distance_px\n";
  for (const TracedWaveColumn& column : kTracedWaves) {
    const WaveFit& wave = fit[column.wave];
    out << column.name << ',' << fixed(wave.distortionPercent, 4) << ','
        << fixed(wave.largestDistance, 4) << '\n';
  }
}

void writeSweepCsv(std::ostream& out, const SineFitSweep& sweep) {
  out << "Dist1";
  for (const TracedWaveColumn& column : kTracedWaves) out << ",distortion_" << column.name;
  out << '\n';
  for (const SineFit& fit : sweep.fits) {
    out << std::to_string(fit.Dist1);
    for (const TracedWaveColumn& column : kTracedWaves)
      out << ',' << fixed(fit[column.wave].distortionPercent, 4);
    out << '\n';
  }
}

}  // namespace vv
