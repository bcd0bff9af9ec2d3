#pragma once

#include <array>
#include <cstdint>

#include "model/model.h"

namespace vv {

// The overlay comparison the composition's texts ask for: one twine wave flipped
// horizontally (mirrored across the grid's centre line), flipped vertically (run backwards in
// time, the grid's time running down) and shifted 1/24 of a turn, one crank step, lies on the
// other twine wave. The resultant, moved the same way, lies on itself.

// How a wave of one crank turn is moved onto another.
struct WaveMove {
  bool mirrored = true;  // across the centre line x = xCenterBig
  bool reversed = true;  // in time, the grid's rows flipped: step i takes step 25 - i's value
  int shift = 1;         // then this many steps later: step i takes step i - shift's value
};

// The move the texts describe.
inline constexpr WaveMove kOverlayMove{};

// The step of the wave before its move whose value the moved wave shows at `step`, 1..24.
int stepMovedTo(const WaveMove& move, int step);

// One wave moved onto another, over the 24 crank steps (step i at index i - 1), in the
// x of the composition's pixels.
template <typename Number>
struct WaveOverlay {
  std::array<Number, kStepCount> source{};      // the wave that is moved
  std::array<Number, kStepCount> target{};      // the wave it is laid on
  std::array<Number, kStepCount> moved{};       // the source after the move
  std::array<Number, kStepCount> difference{};  // moved - target
  Number largestDistance{};                     // the largest |difference|
};

// A comparison both as the waves are drawn, in whole pixels from the step tables, and as the
// model computes the free points before rounding them.
struct OverlayPair {
  WaveOverlay<std::int32_t> drawn;
  WaveOverlay<double> unrounded;
};

struct OverlayComparison {
  std::int32_t Dist1 = 0;
  std::int32_t xCentreLine = 0;  // the grid's centre line, which the waves are mirrored across
  OverlayPair twine;             // the left twine wave moved onto the right one
  OverlayPair resultant;         // the resultant moved onto itself
};

OverlayComparison compareOverlay(const Model& model, const WaveMove& move = kOverlayMove);

}  // namespace vv
