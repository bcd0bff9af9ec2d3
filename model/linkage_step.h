#pragma once

#include <concepts>
#include <cstdint>

#include "model/model.h"

namespace vv {

// The linkage at one crank angle: the working values of the computation and the entries it
// yields for the step tables. The working values are held in 64 bits so that no Dist1 can
// overflow them; for Dist1 in kDist1Min..kDist1Max they all fit in 32 bits.
struct StepValues {
  // Working values.
  double angle1 = 0;         // crank angle in radians
  std::int64_t a = 0;        // crank pin right of the crank centre
  std::int64_t b1 = 0;       // crank pin above the crank centre
  std::int64_t b2 = 0;       // crank pin below the pivot
  std::int64_t c2 = 0;       // pivot to crank pin
  std::int64_t C3 = 0;       // half of c2
  double angle2 = 0;         // lever angle, used as radians
  std::int64_t W = 0;        // half chord: L and R from T
  std::int64_t xTsmall = 0;  // T from the pivot, unit scale
  std::int64_t yTsmall = 0;

  // Table entries of the step.
  std::int32_t xC = 0, yC = 0;
  std::int32_t xL = 0, yL = 0;
  std::int32_t xR = 0, yR = 0;
  std::int32_t leftSpan = 0, rightSpan = 0;
  std::int32_t xTBig = 0, yTBig = 0;
  std::int32_t xLBig = 0, yLBig = 0;
  std::int32_t xRBig = 0, yRBig = 0;
  std::int32_t xCBig = 0, yCBig = 0;
  std::int32_t xResultant = 0;

  friend bool operator==(const StepValues&, const StepValues&) = default;
};

// The free points where the computation places them, before they are rounded to the pixels
// of the step tables.
struct UnroundedFreePoints {
  double xL = 0, yL = 0, xR = 0, yR = 0;              // unit scale
  double xLBig = 0, yLBig = 0, xRBig = 0, yRBig = 0;  // triple scale
};

// The linkage of `model`'s constants (everything but its tables) at crank angle AngCR in
// whole degrees, its reals evaluated in `Real` and every rounding half to even.
// Where the formulas have no value it decides:
// - the crank pin on the pivot (c2 = 0, i.e. Dist1 = 56 at AngCR 0, -56 at 180): the lever
//   angle is taken as 0, so T sits on the pivot and L and R stand level with it, W = 90
//   to either side;
// - the crank pin beyond the lever's reach (C3 > Sqrad, only for |Dist1| >= 126): the
//   radicand of W is taken as 0, so L and R fall onto T.
// Table entries outside the 32-bit range saturate. Defined for every model buildModel makes;
// provided for Real = long double (the model's own) and double (to check the two agree).
// When `unrounded` is given, it receives the free points before their rounding.
template <std::floating_point Real>
StepValues computeStepIn(const Model& model, std::int32_t AngCR,
                         UnroundedFreePoints* unrounded = nullptr);

// The model's own precision: reals with a 64-bit mantissa.
inline StepValues computeStep(const Model& model, std::int32_t AngCR) {
  return computeStepIn<long double>(model, AngCR);
}

// The free points of computeStep before their rounding.
inline UnroundedFreePoints unroundedFreePoints(const Model& model, std::int32_t AngCR) {
  UnroundedFreePoints points;
  computeStepIn<long double>(model, AngCR, &points);
  return points;
}

}  // namespace vv
