/*
 * Turns a pointer position into a hold on one of the two drawn linkages, and a drag of it into a
 * Dist1 or a crank step. gripAt makes the Grip, which carries the scale and the point to measure
 * from; dist1OfDrag reads it for a crank centre or pivot, crankStepOfDrag for a crank pin. Nothing
 * is kept here between calls.
 */
#include "animation/linkage_grip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "console/dist1_range.h"
#include "scene/frame_state.h"

namespace vv {
namespace {

// The crank pin of step `i` in picture pixels, on the linkage of `scale`.
struct PinAt {
  double x;
  double y;
};

PinAt pinAt(const Model& model, std::int32_t scale, int i) {
  const StepTables& t = model.tables;
  if (scale == 1) {
    // The unit tables are centred on xCenter1, but this linkage is drawn on the wave axis, so x
    // moves by the difference and y stays.
    const std::int32_t unitShift = model.xCenter1 - xWaveAxis;
    return {static_cast<double>(t.xC[i]) - unitShift, static_cast<double>(t.yC[i])};
  }
  return {static_cast<double>(t.xCBig[i]), static_cast<double>(t.yCBig[i])};
}

// The angle between two directions, 0..pi.
double angleBetween(double a, double b) {
  // Without the wrap, directions of 3 and -3 radians would seem 6 apart; remainder takes off a
  // full turn and leaves about 0.28.
  return std::fabs(std::remainder(a - b, 2 * std::numbers::pi));
}

}  // namespace

std::optional<Grip> gripAt(const Model& model, std::int32_t stepIndex, int x, int y, int reach) {
  const std::int32_t big = model.bigScale;
  // Each linkage's points as drawn: crank centre, pivot and crank pin.
  struct Candidate {
    double x, y;
    Grip grip;
  };
  const PinAt pinBig = pinAt(model, big, stepIndex);
  const PinAt pinUnit = pinAt(model, 1, stepIndex);
  const std::array<Candidate, 6> candidates{{
      {double(model.xCenterBig), double(model.yCrankBig),
       Grip{GripPoint::kCrankCentre, big, model.xCenterBig, model.yPivotBig}},
      {double(model.xCenterBig), double(model.yPivotBig),
       Grip{GripPoint::kPivot, big, model.xCenterBig, model.yCrankBig}},
      {pinBig.x, pinBig.y, Grip{GripPoint::kCrankPin, big, model.xCenterBig, model.yCrankBig}},
      {double(xWaveAxis), double(model.yCrosshair2),
       Grip{GripPoint::kCrankCentre, 1, xWaveAxis, model.yCrosshair1}},
      {double(xWaveAxis), double(model.yCrosshair1),
       Grip{GripPoint::kPivot, 1, xWaveAxis, model.yCrosshair2}},
      {pinUnit.x, pinUnit.y, Grip{GripPoint::kCrankPin, 1, xWaveAxis, model.yCrosshair2}},
  }};
  std::optional<Grip> nearest;
  double nearestDistance = 0;
  for (const Candidate& candidate : candidates) {
    const double distance = std::hypot(candidate.x - x, candidate.y - y);
    // An equal distance doesn't displace the earlier candidate, so the order of the array settles
    // ties.
    if (distance > reach || (nearest && distance >= nearestDistance)) continue;
    nearest = candidate.grip;
    nearestDistance = distance;
  }
  return nearest;
}

std::int32_t dist1OfDrag(const Grip& grip, int y) {
  const double below =
      grip.point == GripPoint::kPivot ? double(grip.fromY) - y : double(y) - grip.fromY;
  // With scale 3, fromY 100 and a crank centre dragged to y 131, 31 / 3 rounds to 10; a pivot
  // dragged there gives -10.
  const double Dist1 = std::round(below / grip.scale);
  return static_cast<std::int32_t>(std::clamp(Dist1, double(kDist1Min), double(kDist1Max)));
}

std::int32_t crankStepOfDrag(const Model& model, const Grip& grip, int x, int y) {
  if (x == grip.fromX && y == grip.fromY) return 1;
  const double pointer = std::atan2(double(y) - grip.fromY, double(x) - grip.fromX);
  std::int32_t nearest = 1;
  double nearestAngle = 0;
  for (int i = 1; i <= kStepCount; ++i) {
    const PinAt pin = pinAt(model, grip.scale, i);
    const double angle = angleBetween(std::atan2(pin.y - grip.fromY, pin.x - grip.fromX), pointer);
    // On equal angles the lower step stays.
    if (i == 1 || angle < nearestAngle) {
      nearest = i;
      nearestAngle = angle;
    }
  }
  return nearest;
}

}  // namespace vv
