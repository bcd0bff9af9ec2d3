#include "analysis/sine_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/sine_fit_csv.h"
#include "console/dist1_range.h"
#include "model/build_model.h"

namespace vv {
namespace {

constexpr double kPi = std::numbers::pi;

// A cosine of `amplitude` and `phaseDegrees` at harmonic `k`, sampled at the 24 steps.
WaveSamples cosineWave(int k, double amplitude, double phaseDegrees, double mean = 0.0) {
  WaveSamples wave{};
  for (int i = 1; i <= kStepCount; ++i)
    wave[i - 1] =
        mean + amplitude * std::cos(2 * kPi * k * (i - 1) / kStepCount + phaseDegrees * kPi / 180);
  return wave;
}

TEST(SineFit, APureSineHasNoDistortionAndFitsEveryStep) {
  const WaveFit fit = fitWave(cosineWave(1, 200.0, -37.0, 950.0));
  EXPECT_NEAR(fit.mean, 950.0, 1e-9);
  EXPECT_NEAR(fit.harmonics[1].amplitude, 200.0, 1e-9);
  EXPECT_NEAR(fit.harmonics[1].phaseDegrees, -37.0, 1e-9);
  for (int k = 2; k <= kHarmonicCount; ++k) EXPECT_NEAR(fit.harmonics[k].amplitude, 0.0, 1e-9) << k;
  EXPECT_NEAR(fit.distortionPercent, 0.0, 1e-9);
  EXPECT_NEAR(fit.largestDistance, 0.0, 1e-9);
  // Between the steps the fitted sine is the sine itself.
  EXPECT_NEAR(fittedSineAt(fit, 2.5), 950.0 + 200.0 * std::cos(kPi / 12 * 1.5 - 37.0 * kPi / 180),
              1e-9);
}

TEST(SineFit, AHarmonicAloneIsFoundWithItsAmplitudeAndPhase) {
  // Harmonic 12, at the limit of 24 samples, is the real cosine +-A: its phase is 0 or 180.
  struct Case {
    int k;
    double phaseDegrees;
    double foundPhase;
  };
  for (const Case c : {Case{3, 50.0, 50.0}, Case{11, -120.0, -120.0}, Case{12, 0.0, 0.0},
                       Case{12, 180.0, 180.0}}) {
    const WaveFit fit = fitWave(cosineWave(c.k, 5.0, c.phaseDegrees));
    EXPECT_NEAR(fit.harmonics[c.k].amplitude, 5.0, 1e-9) << c.k;
    EXPECT_NEAR(fit.harmonics[c.k].phaseDegrees, c.foundPhase, 1e-9) << c.k;
    // Without a fundamental no sine fits the wave.
    EXPECT_TRUE(std::isinf(fit.distortionPercent)) << c.k;
  }
}

// A square wave of 24 samples, +1 for 12 steps and -1 for 12, holds the odd harmonics only,
// of amplitude 1 / (6 sin(k pi / 24)); a sawtooth 0, 1, ..., 23 holds every harmonic, of
// amplitude 1 / sin(k pi / 24) and phase 90 + 7.5 k degrees, the last one half that (0.5, as
// the real cosine (-1)^i / 2 it is).
TEST(SineFit, SquareAndSawtoothGiveTheirKnownHarmonics) {
  WaveSamples square{};
  WaveSamples sawtooth{};
  for (int i = 0; i < kStepCount; ++i) {
    square[i] = i < kStepCount / 2 ? 1.0 : -1.0;
    sawtooth[i] = i;
  }
  const WaveFit squareFit = fitWave(square);
  const WaveFit sawtoothFit = fitWave(sawtooth);
  double squarePower = 0.0;
  double sawtoothPower = 0.0;
  for (int k = 1; k <= kHarmonicCount; ++k) {
    const double squareAmplitude = k % 2 == 1 ? 1.0 / (6.0 * std::sin(k * kPi / 24)) : 0.0;
    EXPECT_NEAR(squareFit.harmonics[k].amplitude, squareAmplitude, 1e-9) << "square " << k;
    const double sawtoothAmplitude = (k == kHarmonicCount ? 0.5 : 1.0) / std::sin(k * kPi / 24);
    EXPECT_NEAR(sawtoothFit.harmonics[k].amplitude, sawtoothAmplitude, 1e-9) << "sawtooth " << k;
    EXPECT_NEAR(sawtoothFit.harmonics[k].phaseDegrees, 90.0 + 7.5 * k, 1e-9) << "sawtooth " << k;
    if (k >= 2) {
      squarePower += squareAmplitude * squareAmplitude;
      sawtoothPower += sawtoothAmplitude * sawtoothAmplitude;
    }
  }
  EXPECT_NEAR(squareFit.mean, 0.0, 1e-12);
  EXPECT_NEAR(sawtoothFit.mean, 11.5, 1e-12);
  EXPECT_NEAR(squareFit.distortionPercent,
              100.0 * std::sqrt(squarePower) / squareFit.harmonics[1].amplitude, 1e-9);
  EXPECT_NEAR(sawtoothFit.distortionPercent,
              100.0 * std::sqrt(sawtoothPower) / sawtoothFit.harmonics[1].amplitude, 1e-9);
  // The square's fundamental, 1 / (6 sin(7.5 degrees)) sin(15 (i - 1) + 7.5 degrees), misses
  // its samples most at the steps beside the jumps, where it is 1/6.
  EXPECT_NEAR(squareFit.largestDistance, 5.0 / 6.0, 1e-9);
}

// Figures computed once outside the program, by a discrete Fourier transform written
// separately (Python's cmath), from the columns xLBig, xRBig and xResultant of --tables.
TEST(SineFit, TracedWavesAgreeWithFiguresComputedFromTheTables) {
  struct Figures {
    double fundamental;
    double phaseDegrees;
    double distortionPercent;
    double largestDistance;
  };
  struct Case {
    std::int32_t Dist1;
    Figures left, right, resultant;
  };
  const Case cases[] = {
      {-123,
       {126.6959, 40.361, 17.8787, 55.2524},
       {126.6959, 139.639, 17.8787, 55.2524},
       {164.0979, 90.000, 2.1005, 4.1129}},
      {-57,
       {80.4363, 106.853, 41.4009, 107.4038},
       {80.4363, 73.147, 41.4009, 107.4038},
       {153.9631, 90.000, 3.9705, 7.3359}},
      {0,
       {73.4425, 90.000, 80.5713, 60.4167},
       {73.4425, 90.000, 80.5713, 60.4167},
       {146.8850, 90.000, 3.3908, 4.5575}},
      {33,
       {77.3108, 74.469, 61.0914, 96.1171},
       {77.3108, 105.531, 61.0914, 96.1171},
       {148.9757, 90.000, 6.3762, 9.5121}},
      {120,
       {118.2237, 136.612, 11.6539, 19.9902},
       {118.2237, 43.388, 11.6539, 19.9902},
       {162.4249, 90.000, 1.5286, 3.3359}},
  };
  for (const Case& c : cases) {
    const SineFit fit = fitTracedWaves(buildModel(c.Dist1, 0.0));
    EXPECT_EQ(fit.Dist1, c.Dist1);
    for (const auto& [wave, expected] :
         {std::pair{TracedWave::kLeft, c.left}, std::pair{TracedWave::kRight, c.right},
          std::pair{TracedWave::kResultant, c.resultant}}) {
      const WaveFit& found = fit[wave];
      const std::string where = "Dist1 " + std::to_string(c.Dist1) + " wave " +
                                std::string(kTracedWaves[static_cast<int>(wave)].name);
      EXPECT_NEAR(found.harmonics[1].amplitude, expected.fundamental, 1e-4) << where;
      EXPECT_NEAR(found.harmonics[1].phaseDegrees, expected.phaseDegrees, 1e-3) << where;
      EXPECT_NEAR(found.distortionPercent, expected.distortionPercent, 1e-4) << where;
      EXPECT_NEAR(found.largestDistance, expected.largestDistance, 1e-4) << where;
    }
  }
}

// Over the whole range the resultant is least distorted, 1.5286%, at ten Dist1 values whose
// resultants round to the same pixels; of those the twine waves are least distorted at -116
// and 116 (9.7077%), and the positive one is named.
TEST(SineFit, TheSweepNamesThePurestDist1) {
  const SineFitSweep sweep = sweepSineFit(kDist1Min, kDist1Max);
  ASSERT_EQ(sweep.fits.size(), static_cast<std::size_t>(kDist1Max - kDist1Min + 1));
  EXPECT_EQ(sweep.fits.front().Dist1, kDist1Min);
  EXPECT_EQ(sweep.at(57).Dist1, 57);
  EXPECT_EQ(sweep.purestDist1, 116);
  EXPECT_NEAR(sweep.purest()[TracedWave::kResultant].distortionPercent, 1.5286, 1e-4);
  EXPECT_NEAR(sweep.purest()[TracedWave::kLeft].distortionPercent, 9.7077, 1e-4);
  EXPECT_EQ(sweep.equallyPure,
            (std::vector<std::int32_t>{-120, -116, -112, -108, -104, 104, 108, 112, 116, 120}));
  for (const SineFit& fit : sweep.fits) {
    EXPECT_GE(fit[TracedWave::kResultant].distortionPercent,
              sweep.purest()[TracedWave::kResultant].distortionPercent - 1e-9)
        << fit.Dist1;
  }
}

// The lines of `csv`, each cut at its commas.
std::vector<std::vector<std::string>> csvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string field; std::getline(cells, field, ',');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

// Every row of --analysis says the figure of its own wave and harmonic, and every row of
// --sweep those of its own Dist1, to the decimals written: at -57 the twine waves' phases
// differ, so a row of the wrong wave or harmonic shows.
TEST(SineFit, EveryRowOfTheAnalysisAndTheSweepSaysItsOwnFigures) {
  const SineFit fit = fitTracedWaves(buildModel(-57, 0.0));
  std::ostringstream analysis;
  writeSineFitCsv(analysis, fit);
  const auto rows = csvRows(analysis.str());
  ASSERT_EQ(rows.size(), 1u + 3 * kHarmonicCount + 2 + 3);
  const auto near = [](const std::string& written, double value, double half) {
    return std::abs(std::stod(written) - value) <= half;
  };
  for (int row = 0; row < 3 * kHarmonicCount; ++row) {
    const TracedWaveColumn& column = kTracedWaves[static_cast<std::size_t>(row / kHarmonicCount)];
    const int k = row % kHarmonicCount + 1;
    const auto& fields = rows[static_cast<std::size_t>(row + 1)];
    SCOPED_TRACE(std::string(column.name) + " " + std::to_string(k));
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0], column.name);
    EXPECT_EQ(fields[1], std::to_string(k));
    const Harmonic& harmonic = fit[column.wave].harmonics[static_cast<std::size_t>(k)];
    EXPECT_TRUE(near(fields[2], harmonic.amplitude, 5e-5)) << fields[2];
    EXPECT_TRUE(near(fields[3], harmonic.phaseDegrees, 5e-4)) << fields[3];
  }
  for (int wave = 0; wave < kTracedWaveCount; ++wave) {
    const TracedWaveColumn& column = kTracedWaves[static_cast<std::size_t>(wave)];
    const auto& fields = rows[static_cast<std::size_t>(3 * kHarmonicCount + 3 + wave)];
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0], column.name);
    EXPECT_TRUE(near(fields[1], fit[column.wave].distortionPercent, 5e-5)) << fields[1];
    EXPECT_TRUE(near(fields[2], fit[column.wave].largestDistance, 5e-5)) << fields[2];
  }

  const SineFitSweep sweep = sweepSineFit(kDist1Min, kDist1Max);
  std::ostringstream sweepCsv;
  writeSweepCsv(sweepCsv, sweep);
  const auto sweepRows = csvRows(sweepCsv.str());
  ASSERT_EQ(sweepRows.size(), 1u + sweep.fits.size());
  for (std::int32_t Dist1 = kDist1Min; Dist1 <= kDist1Max; ++Dist1) {
    const auto& fields = sweepRows[static_cast<std::size_t>(Dist1 - kDist1Min + 1)];
    ASSERT_EQ(fields.size(), 4u);
    ASSERT_EQ(fields[0], std::to_string(Dist1));
    for (int wave = 0; wave < kTracedWaveCount; ++wave) {
      const double distortion =
          sweep.at(Dist1)[kTracedWaves[static_cast<std::size_t>(wave)].wave].distortionPercent;
      ASSERT_TRUE(near(fields[static_cast<std::size_t>(wave + 1)], distortion, 5e-5))
          << Dist1 << " " << fields[static_cast<std::size_t>(wave + 1)];
    }
  }
}

}  // namespace
}  // namespace vv
