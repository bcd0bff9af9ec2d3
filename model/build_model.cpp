#include "model/build_model.h"

#include <cassert>
#include <concepts>

#include "model/linkage_step.h"
#include "model/rounding.h"

namespace vv {
namespace {

void storeStep(StepTables& tables, int i, const StepValues& v) {
  tables.xC[i] = v.xC;
  tables.yC[i] = v.yC;
  tables.xL[i] = v.xL;
  tables.yL[i] = v.yL;
  tables.xR[i] = v.xR;
  tables.yR[i] = v.yR;
  tables.leftSpan[i] = v.leftSpan;
  tables.rightSpan[i] = v.rightSpan;
  tables.xTBig[i] = v.xTBig;
  tables.yTBig[i] = v.yTBig;
  tables.xLBig[i] = v.xLBig;
  tables.yLBig[i] = v.yLBig;
  tables.xRBig[i] = v.xRBig;
  tables.yRBig[i] = v.yRBig;
  tables.xCBig[i] = v.xCBig;
  tables.yCBig[i] = v.yCBig;
  tables.xResultant[i] = v.xResultant;
}

// The model with its steps computed in `Real`.
template <std::floating_point Real>
Model buildModelIn(std::int32_t Dist1, double ovalAspect) {
  Model model;

  // The crank advances 15 degrees a step: 24 steps to a turn.
  const std::int32_t stepDeg = 15;
  model.stepCount = roundHalfEvenToInt32(360.0L / stepDeg);
  assert(model.stepCount == kStepCount);

  model.Dist1 = Dist1;
  model.bigScale = 3;

  // Unit-scale linkage: the crank centre Dist1 below the pivot; the pivot moves down to
  // make room when the crank centre lies above it.
  model.xCenter1 = 480;
  model.yCrosshair1 = Dist1 >= 0 ? 610 : 810;
  model.yCrosshair2 = saturateToInt32(std::int64_t{model.yCrosshair1} + Dist1);
  model.Sqrad = 90;
  // The crank radius is the lever's half-diagonal over the golden ratio.
  model.CrankR = roundHalfEvenToInt32(model.Sqrad / 1.618L);

  // Triple-scale linkage. Its crank radius is rounded once at the end: 167, not 3 x 56.
  model.CrankRBig = roundHalfEvenToInt32(model.Sqrad / 1.618L * model.bigScale);
  model.xCenterBig = 950;
  model.yPivotBig = Dist1 >= 0 ? 120 : 490;
  const std::int64_t yCrankBig = std::int64_t{model.bigScale} * Dist1 + model.yPivotBig;
  model.yCrankBig = saturateToInt32(yCrankBig);
  // Midway between pivot and crank centre: a half whenever Dist1 is odd.
  model.yMidBig = static_cast<float>((yCrankBig - model.yPivotBig) / 2.0L + model.yPivotBig);

  // Trace dots: drawn at start-up, at the current step, left behind by the erase pass,
  // and the resultant wave.
  model.rInitRight = 3;
  model.rInitLeft = 3;
  model.rDotRight = 4;
  model.rDotLeft = 4;
  model.rTrailRight = 3;
  model.rTrailLeft = 3;
  model.rResultant = 5;

  model.ovalAspect = ovalAspect;

  std::int32_t AngCR = 0;
  for (int i = 1; i <= kStepCount; ++i) {
    storeStep(model.tables, i, computeStepIn<Real>(model, AngCR));
    AngCR += stepDeg;
  }
  return model;
}

}  // namespace

Model buildModel(std::int32_t Dist1, double ovalAspect) {
  return buildModelIn<long double>(Dist1, ovalAspect);
}

Model buildModelInDouble(std::int32_t Dist1) {
  return buildModelIn<double>(Dist1, 0.0);
}

}  // namespace vv
