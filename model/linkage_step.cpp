#include "model/linkage_step.h"

#include <algorithm>
#include <cmath>

#include "model/rounding.h"

namespace vv {

template <std::floating_point Real>
StepValues computeStepIn(const Model& model, std::int32_t AngCR, UnroundedFreePoints* unrounded) {
  using Int = std::int64_t;
  const auto round = [](Real x) { return roundHalfEvenToInt64(x); };
  const auto round32 = [](Real x) { return roundHalfEvenToInt32(x); };

  // With the crank centre below the pivot (Dist1 >= 0) the crank turns clockwise on the
  // screen; above it, anticlockwise, and the unit-scale lever is mirrored.
  const bool crankBelowPivot = model.Dist1 >= 0;
  const Int mirror = crankBelowPivot ? 1 : -1;
  StepValues v;

  // Crank angle in radians, kept as a double.
  constexpr double degree = 0.0174532925199433;
  v.angle1 = static_cast<double>(Real(AngCR) * Real(crankBelowPivot ? degree : -degree));

  // Crank pin C, CrankR from the crank centre; straight above it at angle 0.
  const Real crankPinRight = Real(model.CrankR) * std::sin(Real(v.angle1));
  v.a = round(crankPinRight);
  v.b1 = round(Real(model.CrankR) * std::cos(Real(v.angle1)));
  const Int xC = Int{model.xCenter1} + v.a;
  const Int yC = Int{model.yCrosshair2} - v.b1;

  // Pivot to crank pin: the lever's chord, and half of it.
  v.b2 = Int{model.yCrosshair2} - v.b1 - model.yCrosshair1;
  v.c2 = round(std::sqrt(Real(v.a * v.a + v.b2 * v.b2)));
  v.C3 = round(Real(v.c2) / 2);

  // The lever angle: the crank pin's unrounded horizontal offset over the chord, taken
  // directly as radians. With the pin on the pivot there is no chord; the lever then
  // stays level.
  v.angle2 = v.c2 == 0 ? 0.0 : static_cast<double>(crankPinRight / Real(v.c2));

  // Half chord between the free points: the lever's half-diagonal against half of c2. A
  // pin beyond the lever's reach leaves no chord at all.
  const Int radicand = Int{model.Sqrad} * model.Sqrad - v.C3 * v.C3;
  v.W = round(std::sqrt(Real(std::max<Int>(radicand, 0))));

  // Trace-circle centre T relative to the pivot.
  v.xTsmall = round(Real(v.C3) * std::sin(-Real(v.angle2)));
  v.yTsmall = round(Real(v.C3) * std::cos(Real(v.angle2)));

  // The free points L and R lie W from T on either side along the lever angle.
  const Real k = Real(v.W) * std::cos(Real(v.angle2));
  const Real s = Real(v.W) * std::sin(Real(v.angle2));

  // Unit scale; mirrored when the crank centre is above the pivot.
  const Int xT = Int{model.xCenter1} + mirror * v.xTsmall;
  const Int yT = Int{model.yCrosshair1} + mirror * v.yTsmall;
  v.xC = saturateToInt32(xC);
  v.yC = saturateToInt32(yC);
  const Real xL = Real(xT) - Real(mirror) * k;
  const Real yL = Real(yT) + Real(mirror) * s;
  const Real xR = Real(xT) + Real(mirror) * k;
  const Real yR = Real(yT) - Real(mirror) * s;
  v.xL = round32(xL);
  v.yL = round32(yL);
  v.xR = round32(xR);
  v.yR = round32(yR);

  // Triple scale: T is three times the rounded unit-scale offsets; L and R are not mirrored.
  const Int xTBig = Int{model.xCenterBig} + mirror * model.bigScale * v.xTsmall;
  const Int yTBig = Int{model.yPivotBig} + mirror * model.bigScale * v.yTsmall;
  v.xTBig = saturateToInt32(xTBig);
  v.yTBig = saturateToInt32(yTBig);
  const Real xLBig = Real(xTBig) - k * Real(model.bigScale);
  const Real yLBig = Real(yTBig) + s * Real(model.bigScale);
  const Real xRBig = Real(xTBig) + k * Real(model.bigScale);
  const Real yRBig = Real(yTBig) - s * Real(model.bigScale);
  v.xLBig = round32(xLBig);
  v.yLBig = round32(yLBig);
  v.xRBig = round32(xRBig);
  v.yRBig = round32(yRBig);
  if (unrounded) {
    *unrounded = {.xL = double(xL),
                  .yL = double(yL),
                  .xR = double(xR),
                  .yR = double(yR),
                  .xLBig = double(xLBig),
                  .yLBig = double(yLBig),
                  .xRBig = double(xRBig),
                  .yRBig = double(yRBig)};
  }
  v.xCBig = saturateToInt32(Int{model.xCenterBig} + model.bigScale * v.a);
  v.yCBig = saturateToInt32(Int{model.yCrankBig} - model.bigScale * v.b1);

  // How far the free points reach out from the pivot's vertical, and the resultant wave:
  // the sum of the two free points' offsets from the pivot at triple scale.
  v.leftSpan = saturateToInt32(Int{model.xCenter1} - v.xL);
  v.rightSpan = saturateToInt32(Int{v.xR} - model.xCenter1);
  v.xResultant = saturateToInt32(Int{v.xRBig} + v.xLBig - model.xCenterBig);
  return v;
}

template StepValues computeStepIn<long double>(const Model&, std::int32_t, UnroundedFreePoints*);
template StepValues computeStepIn<double>(const Model&, std::int32_t, UnroundedFreePoints*);

}  // namespace vv
