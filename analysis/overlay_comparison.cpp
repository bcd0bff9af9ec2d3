/*
 * Moves waves of one crank turn by a WaveMove and measures how far each lands from its target.
 * compareOverlay copies the step tables, read from entry 1, into arrays that start at 0, beside
 * the unrounded points of the same steps. Its four source and target pairs then go through
 * overlay, which asks stepMovedTo where each moved value comes from.
 */
#include "analysis/overlay_comparison.h"

#include <cmath>
#include <cstdlib>

#include "model/linkage_step.h"

namespace vv {
namespace {

// The crank angle of step i, as the step tables take it.
std::int32_t crankAngleOf(int step) {
  return 15 * (step - 1);
}

template <typename Number>
WaveOverlay<Number> overlay(const std::array<Number, kStepCount>& source,
                            const std::array<Number, kStepCount>& target, Number centre,
                            const WaveMove& move) {
  WaveOverlay<Number> o{.source = source, .target = target};
  for (int i = 1; i <= kStepCount; ++i) {
    const Number value = source[stepMovedTo(move, i) - 1];
    // Mirroring keeps the distance from the centre line and swaps its side: about 320, 300 becomes
    // 340.
    o.moved[i - 1] = move.mirrored ? 2 * centre - value : value;
    o.difference[i - 1] = o.moved[i - 1] - target[i - 1];
    const Number distance = std::abs(o.difference[i - 1]);
    if (distance > o.largestDistance) o.largestDistance = distance;
  }
  return o;
}

}  // namespace

int stepMovedTo(const WaveMove& move, int step) {
  const int earlier = step - move.shift;
  const int from = move.reversed ? kStepCount + 1 - earlier : earlier;
  // The default move takes step 1 from 25, which wraps to 1, and step 2 from 24. Adding kStepCount
  // before the second % matters when `from` is below 1: C++ leaves a negative remainder, so an
  // unreversed step 1 shifted by 1 would give 0 instead of 24.
  return ((from - 1) % kStepCount + kStepCount) % kStepCount + 1;
}

OverlayComparison compareOverlay(const Model& model, const WaveMove& move) {
  const StepTables& t = model.tables;
  std::array<std::int32_t, kStepCount> left{}, right{}, resultant{};
  std::array<double, kStepCount> leftExact{}, rightExact{}, resultantExact{};
  for (int i = 1; i <= kStepCount; ++i) {
    left[i - 1] = t.xLBig[i];
    right[i - 1] = t.xRBig[i];
    resultant[i - 1] = t.xResultant[i];
    const UnroundedFreePoints p = unroundedFreePoints(model, crankAngleOf(i));
    leftExact[i - 1] = p.xLBig;
    rightExact[i - 1] = p.xRBig;
    // The offsets of both points from the centre line add up; one centre is taken off because each
    // position contains it.
    resultantExact[i - 1] = p.xRBig + p.xLBig - model.xCenterBig;
  }
  const std::int32_t centre = model.xCenterBig;
  return OverlayComparison{
      .Dist1 = model.Dist1,
      .xCentreLine = centre,
      .twine = {overlay(left, right, centre, move),
                overlay(leftExact, rightExact, double(centre), move)},
      .resultant = {overlay(resultant, resultant, centre, move),
                    overlay(resultantExact, resultantExact, double(centre), move)},
  };
}

}  // namespace vv
