// Where the pointer takes hold of the linkage, in the model's coordinates, and what a drag of
// each point asks for.
#include "animation/linkage_grip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/build_model.h"
#include "scene/frame_state.h"

namespace vv {
namespace {

TEST(LinkageGrip, APressTakesHoldOfTheNearestPointOfEitherLinkageAsDrawn) {
  struct Case {
    std::int32_t Dist1;
    int x, y, reach;
    std::optional<Grip> grip;
  };
  const Model m100 = buildModel(100, 0.0);
  const int pinX = m100.tables.xCBig[5], pinY = m100.tables.yCBig[5];
  const int unitPinX = m100.tables.xC[5] - (m100.xCenter1 - xWaveAxis);
  for (const Case& c : {
           // Triple scale: crank centre 300 below the pivot at (950, 120).
           Case{100, 950, 420, 8, Grip{GripPoint::kCrankCentre, 3, 950, 120}},
           Case{100, 955, 126, 8, Grip{GripPoint::kPivot, 3, 950, 420}},
           Case{100, 950, 129, 8, std::nullopt},                           // 9 pixels off
           Case{100, 950, 129, 40, Grip{GripPoint::kPivot, 3, 950, 420}},  // a finger's reach
           Case{100, pinX + 2, pinY - 2, 8, Grip{GripPoint::kCrankPin, 3, 950, 420}},
           // Unit scale, on the twine-wave axis: pivot at 610, crank centre at 710.
           Case{100, 300, 710, 8, Grip{GripPoint::kCrankCentre, 1, 300, 610}},
           Case{100, 301, 609, 8, Grip{GripPoint::kPivot, 1, 300, 710}},
           Case{100, unitPinX, m100.tables.yC[5], 8, Grip{GripPoint::kCrankPin, 1, 300, 710}},
           Case{100, 480, 710, 8, std::nullopt},  // where it stands before the shift
           // Negative Dist1: the pivot moves down (490, 810), the crank centre above it.
           Case{-50, 950, 340, 8, Grip{GripPoint::kCrankCentre, 3, 950, 490}},
           Case{-50, 950, 490, 8, Grip{GripPoint::kPivot, 3, 950, 340}},
           Case{-50, 300, 762, 8, Grip{GripPoint::kCrankCentre, 1, 300, 810}},
           // Where crank centre and pivot meet, the crank centre.
           Case{0, 950, 121, 8, Grip{GripPoint::kCrankCentre, 3, 950, 120}},
       }) {
    const Model model = buildModel(c.Dist1, 0.0);
    EXPECT_EQ(gripAt(model, 5, c.x, c.y, c.reach), c.grip)
        << "Dist1 " << c.Dist1 << " at " << c.x << "," << c.y;
  }
}

TEST(LinkageGrip, Dist1FollowsTheDragInTheLinkagesOwnScaleWithinItsRange) {
  const Grip centreBig{GripPoint::kCrankCentre, 3, 950, 120};
  const Grip pivotUnit{GripPoint::kPivot, 1, 300, 710};
  EXPECT_EQ(dist1OfDrag(centreBig, 420), 100);
  EXPECT_EQ(dist1OfDrag(centreBig, 421), 100);  // a third of the pixels, to the nearest
  EXPECT_EQ(dist1OfDrag(centreBig, 422), 101);
  EXPECT_EQ(dist1OfDrag(centreBig, 60), -20);  // on past the pivot, smoothly negative
  EXPECT_EQ(dist1OfDrag(centreBig, 1000), 123);
  EXPECT_EQ(dist1OfDrag(centreBig, -1000), -123);
  EXPECT_EQ(dist1OfDrag(pivotUnit, 610), 100);  // the pivot above the crank centre
  EXPECT_EQ(dist1OfDrag(pivotUnit, 760), -50);
}

TEST(LinkageGrip, TheCrankTurnsToTheStepNearestThePointersAngleOnEitherLinkage) {
  for (const std::int32_t Dist1 : {100, -40}) {
    const Model model = buildModel(Dist1, 0.0);
    const Grip big = *gripAt(model, 1, model.tables.xCBig[1], model.tables.yCBig[1], 1);
    const Grip unit =
        *gripAt(model, 1, model.tables.xC[1] - (model.xCenter1 - xWaveAxis), model.tables.yC[1], 1);
    ASSERT_EQ(big.point, GripPoint::kCrankPin);
    ASSERT_EQ(unit.point, GripPoint::kCrankPin);
    for (int step = 1; step <= kStepCount; ++step) {
      // Far out and close in along each step's direction, turned a little off it.
      for (const Grip& grip : {big, unit}) {
        const double angle = std::atan2(
            (grip.scale == 1 ? model.tables.yC[step] : model.tables.yCBig[step]) - grip.fromY,
            (grip.scale == 1 ? model.tables.xC[step] - (model.xCenter1 - xWaveAxis)
                             : model.tables.xCBig[step]) -
                grip.fromX);
        // 4.6 degrees either way, well within half a step (7.5) with the pixels rounded.
        for (const double radius : {30.0, 400.0}) {
          for (const double off : {angle - 0.08, angle + 0.08}) {
            const int x = grip.fromX + static_cast<int>(std::lround(radius * std::cos(off)));
            const int y = grip.fromY + static_cast<int>(std::lround(radius * std::sin(off)));
            EXPECT_EQ(crankStepOfDrag(model, grip, x, y), step)
                << "Dist1 " << Dist1 << " scale " << grip.scale << " radius " << radius;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace vv
