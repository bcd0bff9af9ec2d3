#include "analysis/sine_fit.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "model/build_model.h"

namespace vv {
namespace {

// The crank angle of step `step` (1 at 0), in radians, times harmonic `k`.
double angleAt(int k, double step) {
  return 2.0 * std::numbers::pi * k * (step - 1.0) / kStepCount;
}

// Amplitudes below a billionth of a pixel are what rounding leaves of none.
constexpr double kNoAmplitude = 1e-9;

double degrees(double radians) {
  return radians * 180.0 / std::numbers::pi;
}

// Two distortions that differ by rounding only, as those of mirrored Dist1 values do.
bool sameDistortion(double a, double b) {
  return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
}

double twineDistortion(const SineFit& fit) {
  return fit[TracedWave::kLeft].distortionPercent + fit[TracedWave::kRight].distortionPercent;
}

// The purer of two resultants: the less distorted; of equally distorted ones (the pixels of
// several Dist1 values round to the same resultant), the one whose twine waves are less
// distorted, then the one nearer 0, then the positive one.
bool purerThan(const SineFit& a, const SineFit& b) {
  const double da = a[TracedWave::kResultant].distortionPercent;
  const double db = b[TracedWave::kResultant].distortionPercent;
  if (!sameDistortion(da, db)) return da < db;
  if (!sameDistortion(twineDistortion(a), twineDistortion(b)))
    return twineDistortion(a) < twineDistortion(b);
  if (std::abs(a.Dist1) != std::abs(b.Dist1)) return std::abs(a.Dist1) < std::abs(b.Dist1);
  return a.Dist1 > b.Dist1;
}

}  // namespace

WaveSamples samplesOf(const StepTable& table) {
  WaveSamples samples{};
  for (int i = 1; i <= kStepCount; ++i) samples[i - 1] = table[i];
  return samples;
}

WaveFit fitWave(const WaveSamples& wave) {
  WaveFit fit;
  double sum = 0.0;
  for (const double x : wave) sum += x;
  fit.mean = sum / kStepCount;

  // The discrete Fourier transform of the 24 samples, one harmonic at a time: a cosine of
  // amplitude A and phase p contributes (24 / 2) A e^(i p) to its coefficient, the real
  // cosine at the limit 24 A.
  // The angles k (i - 1) 15 degrees repeat every turn: 24 cosines and sines serve them all.
  std::array<double, kStepCount> cosine{};
  std::array<double, kStepCount> sine{};
  for (int m = 0; m < kStepCount; ++m) {
    cosine[m] = std::cos(angleAt(1, m + 1));
    sine[m] = std::sin(angleAt(1, m + 1));
  }
  double harmonicPower = 0.0;
  for (int k = 1; k <= kHarmonicCount; ++k) {
    double re = 0.0;
    double im = 0.0;
    for (int i = 1; i <= kStepCount; ++i) {
      const double x = wave[i - 1] - fit.mean;
      const int m = (k * (i - 1)) % kStepCount;
      re += x * cosine[m];
      im += x * sine[m];
    }
    // At the limit the sines all vanish: what remains is the real cosine.
    if (k == kHarmonicCount) im = 0.0;
    const double scale = k == kHarmonicCount ? 1.0 / kStepCount : 2.0 / kStepCount;
    Harmonic& h = fit.harmonics[k];
    h.amplitude = std::hypot(re, im) * scale;
    // The coefficient is sum x e^(-i angle): its imaginary part is -im.
    if (h.amplitude < kNoAmplitude) {
      h.phaseDegrees = 0.0;
    } else {
      h.phaseDegrees = degrees(std::atan2(-im, re)) + 0.0;  // + 0.0: never -0
      if (h.phaseDegrees <= -180.0) h.phaseDegrees += 360.0;
    }
    if (k >= 2) harmonicPower += h.amplitude * h.amplitude;
  }

  const double fundamental = fit.harmonics[1].amplitude;
  fit.distortionPercent = fundamental < kNoAmplitude
                              ? std::numeric_limits<double>::infinity()
                              : 100.0 * std::sqrt(harmonicPower) / fundamental;
  for (int i = 1; i <= kStepCount; ++i) {
    fit.largestDistance =
        std::max(fit.largestDistance, std::abs(wave[i - 1] - fittedSineAt(fit, i)));
  }
  return fit;
}

double fittedSineAt(const WaveFit& fit, double step) {
  const Harmonic& fundamental = fit.harmonics[1];
  return fit.mean +
         fundamental.amplitude *
             std::cos(angleAt(1, step) + fundamental.phaseDegrees * std::numbers::pi / 180.0);
}

SineFit fitTracedWaves(const Model& model) {
  SineFit fit;
  fit.Dist1 = model.Dist1;
  for (const TracedWaveColumn& column : kTracedWaves)
    fit.waves[static_cast<int>(column.wave)] = fitWave(samplesOf(model.tables.*column.table));
  return fit;
}

const SineFit& SineFitSweep::at(std::int32_t Dist1) const {
  assert(!fits.empty() && Dist1 >= fits.front().Dist1 && Dist1 <= fits.back().Dist1);
  return fits[static_cast<std::size_t>(Dist1 - fits.front().Dist1)];
}

SineFitSweep sweepSineFit(std::int32_t firstDist1, std::int32_t lastDist1) {
  assert(firstDist1 <= lastDist1);
  SineFitSweep sweep;
  sweep.fits.reserve(static_cast<std::size_t>(lastDist1 - firstDist1 + 1));
  const SineFit* purest = nullptr;
  for (std::int32_t Dist1 = firstDist1; Dist1 <= lastDist1; ++Dist1) {
    sweep.fits.push_back(fitTracedWaves(buildModelInDouble(Dist1)));
  }
  for (const SineFit& fit : sweep.fits) {
    if (purest == nullptr || purerThan(fit, *purest)) purest = &fit;
  }
  sweep.purestDist1 = purest->Dist1;
  const double least = (*purest)[TracedWave::kResultant].distortionPercent;
  for (const SineFit& fit : sweep.fits) {
    if (sameDistortion(fit[TracedWave::kResultant].distortionPercent, least))
      sweep.equallyPure.push_back(fit.Dist1);
  }
  return sweep;
}

}  // namespace vv
