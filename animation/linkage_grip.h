#pragma once

#include <cstdint>
#include <optional>

#include "console/key_queue.h"
#include "model/model.h"

namespace vv {

// The points of the linkage the pointer can take hold of, on either linkage as drawn: the
// triple-scale one on the right-hand panel and the unit-scale one on the left, shifted to
// stand on the twine-wave axis.
enum class GripPoint {
  kCrankCentre,  // dragged up or down: Dist1 follows
  kPivot,        // dragged up or down: Dist1 follows
  kCrankPin,     // dragged round the crank circle: the crank turns to the nearest step
};

// A point the pointer took hold of, with what a drag of it is measured from, in picture
// pixels, as it stood when the press began.
struct Grip {
  GripPoint point = GripPoint::kCrankCentre;
  std::int32_t scale = 1;  // the linkage's own: 1 on the left, the model's bigScale on the right
  // The crank centre and pivot: the y of the other one of the two. The crank pin: the
  // crank centre.
  std::int32_t fromX = 0;
  std::int32_t fromY = 0;

  friend bool operator==(const Grip&, const Grip&) = default;
};

// The point of the linkage at crank step `stepIndex` (1..24) within `reach` pixels of (x, y),
// the nearest when several are (the crank centre before the pivot where they meet); nothing
// when none is.
std::optional<Grip> gripAt(const Model& model, std::int32_t stepIndex, int x, int y, int reach);

// The Dist1 a drag of the crank centre or pivot to height `y` asks for: the pointer's
// vertical distance from the other point, in the linkage's own scale (to the nearest whole
// value), the crank centre below the pivot counting positive; within the Dist1 range.
std::int32_t dist1OfDrag(const Grip& grip, int y);

// The crank step (1..24) whose crank pin, in the linkage `grip` holds, lies in the direction
// nearest to that of (x, y) from the crank centre. A pointer on the centre itself asks for
// step 1.
std::int32_t crankStepOfDrag(const Model& model, const Grip& grip, int x, int y);

}  // namespace vv
