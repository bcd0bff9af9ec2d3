#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "raster/surface.h"

namespace vv {

// How close a wave of one crank turn comes to a sine. A wave is the 24 entries 1..kStepCount
// of a step table, step i sampled at crank angle 15 (i - 1) degrees. With its mean removed it
// is the sum of harmonics 1..kHarmonicCount,
//   wave(i) = mean + sum over k of amplitude(k) cos(k (i - 1) 15 degrees + phase(k)),
// and the harmonic at the limit of 24 samples, 12, is the real cosine it is there (its phase 0
// or 180 degrees).
inline constexpr int kHarmonicCount = kStepCount / 2;

struct Harmonic {
  double amplitude = 0.0;     // pixels
  double phaseDegrees = 0.0;  // -180 < phase <= 180, of the cosine at step 1
};

struct WaveFit {
  double mean = 0.0;  // pixels
  // Harmonic k at index k; entry 0 is unused.
  std::array<Harmonic, kHarmonicCount + 1> harmonics{};
  // The root of the summed squares of harmonics 2..12 over the fundamental, in percent;
  // infinite when the wave has no fundamental (no sine fits it), a flat wave included.
  double distortionPercent = 0.0;
  // The largest distance over the 24 steps between the wave and its best-fitting sine (mean
  // plus fundamental), in pixels.
  double largestDistance = 0.0;
};

// A wave's 24 samples, step i at index i - 1.
using WaveSamples = std::array<double, kStepCount>;
WaveSamples samplesOf(const StepTable& table);

// The measure of one wave.
WaveFit fitWave(const WaveSamples& wave);

// The best-fitting sine of `fit` at `step`, 1..kStepCount + 1 and any real between: mean plus
// fundamental, as the wave's own samples are at whole steps.
double fittedSineAt(const WaveFit& fit, double step);

// The three waves the waveform grid traces: the left and the right twine wave and their
// resultant, in this order everywhere (columns, curves, bars).
enum class TracedWave { kLeft, kRight, kResultant };
inline constexpr int kTracedWaveCount = 3;

// The colours of the three traced waves as the waveform grid marks them (indexed by
// TracedWave), which the sine fit's panel and charts draw them in: the left twine wave's blue,
// the right's red, the resultant's magenta.
inline constexpr std::array<ColourIndex, kTracedWaveCount> kTracedWaveColours{1, 4, 5};
// The resultant's best-fitting sine over the grid (scene/fitted_sine.h), and the panel's note
// that names it: yellow, apart from the grid's own colours.
inline constexpr ColourIndex kFittedSineColour = 14;

struct TracedWaveColumn {
  TracedWave wave;
  std::string_view name;  // the step table's column name, as the tables CSV writes it
  StepTable StepTables::*table;
};
inline constexpr std::array<TracedWaveColumn, kTracedWaveCount> kTracedWaves{{
    {TracedWave::kLeft, "xLBig", &StepTables::xLBig},
    {TracedWave::kRight, "xRBig", &StepTables::xRBig},
    {TracedWave::kResultant, "xResultant", &StepTables::xResultant},
}};

// The measure of the three traced waves of one Dist1.
struct SineFit {
  std::int32_t Dist1 = 0;
  std::array<WaveFit, kTracedWaveCount> waves{};  // indexed by TracedWave

  const WaveFit& operator[](TracedWave wave) const { return waves[static_cast<int>(wave)]; }
};

SineFit fitTracedWaves(const Model& model);

// The measure for every Dist1 from `firstDist1` to `lastDist1`, in that order, and the Dist1
// whose resultant is purest. Resultants rounded to pixels repeat: several Dist1 values can
// have the least distortion (within rounding), and of those the purest is the one whose twine
// waves are least distorted, then the one nearest 0, then the positive one.
struct SineFitSweep {
  std::vector<SineFit> fits;
  std::int32_t purestDist1 = 0;
  std::vector<std::int32_t> equallyPure;  // every Dist1 as pure as the purest, ascending

  // The measure of `Dist1`, which must lie within the sweep.
  const SineFit& at(std::int32_t Dist1) const;
  const SineFit& purest() const { return at(purestDist1); }
};

SineFitSweep sweepSineFit(std::int32_t firstDist1, std::int32_t lastDist1);

}  // namespace vv
