/*
 * Pins the integers of the linkage model: the constants derived from Dist1 and the 24-step tables
 * that buildModel fills. Single steps are recomputed with computeStep to reach working values that
 * the tables do not hold, while the final entries are mostly read from the model itself.
 * Hand-worked rows fix exact numbers, mirror relations and a comparison of floating-point types
 * sweep the accepted range of Dist1, and the remaining tests cover the lever's limits, saturation
 * at the 32-bit ends and the range check. Steps count from 1, with the crank at 15 (i - 1)
 * degrees.
 */
#include "model/model.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "console/dist1_range.h"
#include "model/build_model.h"
#include "model/linkage_step.h"

namespace vv {
namespace {

// Pairs a member pointer with its label, so that one loop can compare a whole row and still name
// the field that differs. It is a template because working values are 64-bit and table entries
// 32-bit.
template <class Member>
struct Column {
  std::string_view name;
  Member member;
};

// The working values of a step, in the order of the reference rows below.
constexpr std::array<Column<std::int64_t StepValues::*>, 8> kWorkingValues{{
    {"a", &StepValues::a},
    {"b1", &StepValues::b1},
    {"b2", &StepValues::b2},
    {"c2", &StepValues::c2},
    {"C3", &StepValues::C3},
    {"W", &StepValues::W},
    {"xTsmall", &StepValues::xTsmall},
    {"yTsmall", &StepValues::yTsmall},
}};

// The table entries of a step, as StepValues holds them and as the tables do.
constexpr std::array<Column<std::int32_t StepValues::*>, 17> kEntries{{
    {"xC", &StepValues::xC},
    {"yC", &StepValues::yC},
    {"xL", &StepValues::xL},
    {"yL", &StepValues::yL},
    {"xR", &StepValues::xR},
    {"yR", &StepValues::yR},
    {"leftSpan", &StepValues::leftSpan},
    {"rightSpan", &StepValues::rightSpan},
    {"xTBig", &StepValues::xTBig},
    {"yTBig", &StepValues::yTBig},
    {"xLBig", &StepValues::xLBig},
    {"yLBig", &StepValues::yLBig},
    {"xRBig", &StepValues::xRBig},
    {"yRBig", &StepValues::yRBig},
    {"xCBig", &StepValues::xCBig},
    {"yCBig", &StepValues::yCBig},
    {"xResultant", &StepValues::xResultant},
}};
// Parallel to kEntries: index c must mean the same quantity in both, since the tests take the
// table from here and its name, or the StepValues field, from there. A new entry has to go into
// the same place in both arrays and in every reference row.
constexpr std::array<StepTable StepTables::*, 17> kTables{
    &StepTables::xC,         &StepTables::yC,    &StepTables::xL,       &StepTables::yL,
    &StepTables::xR,         &StepTables::yR,    &StepTables::leftSpan, &StepTables::rightSpan,
    &StepTables::xTBig,      &StepTables::yTBig, &StepTables::xLBig,    &StepTables::yLBig,
    &StepTables::xRBig,      &StepTables::yRBig, &StepTables::xCBig,    &StepTables::yCBig,
    &StepTables::xResultant,
};

// One step worked through, for Dist1 = 100 at 15 degrees with crank radius 56: a = 14, b1 = 54, b2
// = 100 - 54 = 46, c2 = sqrt(14² + 46²) = 48, C3 = 24 and W = sqrt(90² - 24²) = 87. The pin then
// lies at xC = 480 + 14 = 494, yC = 610 + 46 = 656, and at three times the scale at 950 + 42 =
// 992, 120 + 138 = 258.
struct ReferenceStep {
  std::int32_t Dist1;
  int i;
  std::int32_t AngCR;
  std::array<std::int64_t, 8> working;   // a, b1, b2, c2, C3, W, xTsmall, yTsmall
  std::array<std::int32_t, 17> entries;  // in the order of kEntries
};

// Worked by hand from the linkage's formulas, both signs of Dist1.
constexpr ReferenceStep kReference[] = {
    {100,
     1,
     0,
     {0, 56, 44, 44, 22, 87, 0, 22},
     {480, 654, 393, 632, 567, 632, 87, 87, 950, 186, 689, 186, 1211, 186, 950, 252, 950}},
    {100,
     2,
     15,
     {14, 54, 46, 48, 24, 87, -7, 23},
     {494, 656, 390, 659, 556, 607, 90, 76, 929, 189, 680, 267, 1178, 111, 992, 258, 908}},
    {100,
     7,
     90,
     {56, 0, 100, 115, 58, 69, -27, 51},
     {536, 710, 392, 693, 514, 629, 88, 34, 869, 273, 686, 370, 1052, 176, 1118, 420, 788}},
    {100,
     13,
     180,
     {0, -56, 156, 156, 78, 45, 0, 78},
     {480, 766, 435, 688, 525, 688, 45, 45, 950, 354, 815, 354, 1085, 354, 950, 588, 950}},
    {100,
     24,
     345,
     {-14, 54, 46, 48, 24, 87, 7, 23},
     {466, 656, 404, 607, 570, 659, 76, 90, 971, 189, 722, 111, 1220, 267, 908, 258, 992}},
    {-50,
     1,
     0,
     {0, 56, -106, 106, 53, 73, 0, 53},
     {480, 704, 553, 757, 407, 757, -73, -73, 950, 331, 731, 331, 1169, 331, 950, 172, 950}},
    {-50,
     2,
     15,
     {-14, 54, -104, 105, 52, 73, 7, 52},
     {466, 706, 545, 768, 401, 748, -65, -79, 929, 334, 712, 304, 1146, 364, 908, 178, 908}},
    {-50,
     7,
     90,
     {-56, 0, -50, 75, 38, 82, 26, 28},
     {424, 760, 514, 838, 394, 726, -34, -86, 872, 406, 691, 239, 1053, 573, 782, 340, 794}},
    {-50,
     13,
     180,
     {0, -56, 6, 6, 3, 90, 0, 3},
     {480, 816, 570, 807, 390, 807, -90, -90, 950, 481, 680, 481, 1220, 481, 950, 508, 950}},
    {-50,
     24,
     345,
     {14, 54, -104, 105, 52, 73, -7, 52},
     {494, 706, 559, 748, 415, 768, -79, -65, 971, 334, 754, 364, 1188, 304, 992, 178, 992}},
};

// Each row is checked along two paths: the working values from a fresh computeStep, the entries
// from the tables stored by buildModel. A mismatch among the working values is reported first, as
// the entries derive from them. FAIL leaves the test at the first difference.
TEST(LinkageTables, ReproduceTheReferenceStepsExactly) {
  for (const ReferenceStep& row : kReference) {
    const Model model = buildModel(row.Dist1, 0.0);
    const StepValues step = computeStep(model, row.AngCR);
    for (std::size_t c = 0; c < kWorkingValues.size(); ++c) {
      const std::int64_t actual = step.*kWorkingValues[c].member;
      if (actual != row.working[c]) {
        FAIL() << "Dist1 " << row.Dist1 << " step " << row.i << " working value "
               << kWorkingValues[c].name << ": expected " << row.working[c] << ", got " << actual;
      }
    }
    for (std::size_t c = 0; c < kEntries.size(); ++c) {
      const std::int32_t actual = (model.tables.*kTables[c])[row.i];
      if (actual != row.entries[c]) {
        FAIL() << "Dist1 " << row.Dist1 << " step " << row.i << " table " << kEntries[c].name
               << ": expected " << row.entries[c] << ", got " << actual;
      }
    }
  }
}

TEST(LinkageTables, StepsMirrorAboutThePivotForEveryAcceptedDist1) {
  // Crank angles 15 (i - 1) and 360 - 15 (i - 1) are mirror images about the vertical
  // through the pivot, with L and R exchanged; steps 1 and 13 are their own mirror. That
  // includes the steps with the crank pin on the pivot, where the lever is kept level.
  struct Relation {
    std::string_view name;
    // Plain function pointers suffice because the lambdas capture nothing; j is the mirror step of
    // i.
    bool (*holds)(const Model&, int i, int j);
  };
  // Horizontal positions mirror by adding up to twice the axis, 960 at unit scale and 1900 at
  // triple scale; rows must simply be equal. For Dist1 = 100, xC gives 494 + 466 = 960 at steps 2
  // and 24, and xL[2] + xR[24] = 390 + 570 = 960.
  static constexpr Relation kRelations[] = {
      {"xC", [](const Model& m, int i,
                int j) { return m.tables.xC[i] + m.tables.xC[j] == 2 * m.xCenter1; }},
      {"yC", [](const Model& m, int i, int j) { return m.tables.yC[i] == m.tables.yC[j]; }},
      {"xL/xR", [](const Model& m, int i,
                   int j) { return m.tables.xL[i] + m.tables.xR[j] == 2 * m.xCenter1; }},
      {"yL/yR", [](const Model& m, int i, int j) { return m.tables.yL[i] == m.tables.yR[j]; }},
      {"leftSpan/rightSpan",
       [](const Model& m, int i, int j) { return m.tables.leftSpan[i] == m.tables.rightSpan[j]; }},
      {"xTBig", [](const Model& m, int i,
                   int j) { return m.tables.xTBig[i] + m.tables.xTBig[j] == 2 * m.xCenterBig; }},
      {"yTBig",
       [](const Model& m, int i, int j) { return m.tables.yTBig[i] == m.tables.yTBig[j]; }},
      {"xLBig/xRBig",
       [](const Model& m, int i, int j) {
         return m.tables.xLBig[i] + m.tables.xRBig[j] == 2 * m.xCenterBig;
       }},
      {"yLBig/yRBig",
       [](const Model& m, int i, int j) { return m.tables.yLBig[i] == m.tables.yRBig[j]; }},
      {"xCBig", [](const Model& m, int i,
                   int j) { return m.tables.xCBig[i] + m.tables.xCBig[j] == 2 * m.xCenterBig; }},
      {"yCBig",
       [](const Model& m, int i, int j) { return m.tables.yCBig[i] == m.tables.yCBig[j]; }},
      {"xResultant",
       [](const Model& m, int i, int j) {
         return m.tables.xResultant[i] + m.tables.xResultant[j] == 2 * m.xCenterBig;
       }},
  };
  for (std::int32_t Dist1 = kDist1Min; Dist1 <= kDist1Max; ++Dist1) {
    const Model model = buildModel(Dist1, 0.0);
    for (int i = 1; i <= kStepCount; ++i) {
      // Step 2 pairs with 24 and step 13 with itself. Step 1 needs its own case, since 26 - 1 = 25
      // lies past the last step.
      const int j = i == 1 ? 1 : 26 - i;
      for (const Relation& relation : kRelations) {
        if (!relation.holds(model, i, j)) {
          FAIL() << "Dist1 " << Dist1 << ": steps " << i << " and " << j << " differ in "
                 << relation.name;
        }
      }
    }
  }
}

TEST(LinkageTables, LeverAtTheEndsOfItsReach) {
  // W = 0: the crank pin as far from the pivot as the lever reaches, L and R on T.
  // c2 = 1: half of it rounds to 0 and T sits on the pivot.
  // c2 = 0: the crank pin on the pivot; the lever is kept level through it.
  struct Case {
    std::int32_t Dist1;
    int i;
    std::int64_t c2, C3, W;
    std::int32_t xC, yC, xL, yL, xR, yR, xTBig, yTBig, xLBig, yLBig, xRBig, yRBig;
  };
  // Halves round to the even neighbour: c2 = 179 gives 89.5 and C3 = 90, the whole lever length,
  // so W = sqrt(90² - 90²) = 0, while c2 = 1 gives 0.5 and C3 = 0. In the first row T is therefore
  // at 610 + 90 = 700 and, at triple scale, 120 + 270 = 390. For negative Dist1 the unit-scale L
  // and R change sides, as the last row shows, but the triple-scale ones do not.
  constexpr Case kCases[] = {
      {123, 13, 179, 90, 0, 480, 789, 480, 700, 480, 700, 950, 390, 950, 390, 950, 390},
      {-123, 1, 179, 90, 0, 480, 631, 480, 720, 480, 720, 950, 220, 950, 220, 950, 220},
      {55, 1, 1, 0, 90, 480, 609, 390, 610, 570, 610, 950, 120, 680, 120, 1220, 120},
      {57, 1, 1, 0, 90, 480, 611, 390, 610, 570, 610, 950, 120, 680, 120, 1220, 120},
      {56, 1, 0, 0, 90, 480, 610, 390, 610, 570, 610, 950, 120, 680, 120, 1220, 120},
      {-56, 13, 0, 0, 90, 480, 810, 570, 810, 390, 810, 950, 490, 680, 490, 1220, 490},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "Dist1 " << c.Dist1 << " step " << c.i);
    const Model model = buildModel(c.Dist1, 0.0);
    const StepValues step = computeStep(model, 15 * (c.i - 1));
    EXPECT_EQ(step.c2, c.c2);
    EXPECT_EQ(step.C3, c.C3);
    EXPECT_EQ(step.W, c.W);
    // With the pin on the pivot the line between them has no direction, so the angle must be a
    // fixed 0 for the lever to come out level.
    if (c.c2 == 0) {
      EXPECT_EQ(step.angle2, 0.0);
    }
    const StepTables& t = model.tables;
    EXPECT_EQ(t.xC[c.i], c.xC);
    EXPECT_EQ(t.yC[c.i], c.yC);
    EXPECT_EQ(t.xL[c.i], c.xL);
    EXPECT_EQ(t.yL[c.i], c.yL);
    EXPECT_EQ(t.xR[c.i], c.xR);
    EXPECT_EQ(t.yR[c.i], c.yR);
    EXPECT_EQ(t.xTBig[c.i], c.xTBig);
    EXPECT_EQ(t.yTBig[c.i], c.yTBig);
    EXPECT_EQ(t.xLBig[c.i], c.xLBig);
    EXPECT_EQ(t.yLBig[c.i], c.yLBig);
    EXPECT_EQ(t.xRBig[c.i], c.xRBig);
    EXPECT_EQ(t.yRBig[c.i], c.yRBig);
  }
}

// The free points can swing above the window's top row, and the negative row has to survive.
// Clamping it would move R off the straight line through L and T.
TEST(LinkageTables, EntriesOffTheWindowAreStoredAsComputed) {
  EXPECT_EQ(buildModel(0, 0.0).tables.yRBig[7], -52);
}

TEST(LinkageTables, DoublePrecisionGivesTheSameIntegers) {
  // The tables are specified in extended precision; this guards the claim that double
  // precision agrees for every accepted Dist1 on this compiler and library.
  for (std::int32_t Dist1 = kDist1Min; Dist1 <= kDist1Max; ++Dist1) {
    const Model model = buildModel(Dist1, 0.0);
    for (int i = 1; i <= kStepCount; ++i) {
      // Both calls get the same model, so only the arithmetic type differs. Exact equality is the
      // right test because results are rounded to integers: a tiny error beside a half would show
      // up as a whole unit, and the later values build on the rounded ones.
      const StepValues extended = computeStepIn<long double>(model, 15 * (i - 1));
      const StepValues narrow = computeStepIn<double>(model, 15 * (i - 1));
      for (const auto& column : kWorkingValues) {
        ASSERT_EQ(extended.*column.member, narrow.*column.member)
            << "Dist1 " << Dist1 << " step " << i << " " << column.name;
      }
      for (const auto& column : kEntries) {
        ASSERT_EQ(extended.*column.member, narrow.*column.member)
            << "Dist1 " << Dist1 << " step " << i << " " << column.name;
      }
    }
    // The model built in double precision, which the sine fit's sweep measures.
    const Model inDouble = buildModelInDouble(Dist1);
    // Compares whole tables at once, so a failure names the table but not the step.
    for (std::size_t table = 0; table < kTables.size(); ++table) {
      ASSERT_EQ(inDouble.tables.*kTables[table], model.tables.*kTables[table])
          << "Dist1 " << Dist1 << " " << kEntries[table].name;
    }
  }
}

// The sign of Dist1 picks the pivot: 610 and 120 from zero upwards, 810 and 490 below zero. Dist1
// is then added once at unit scale and three times at triple scale, so 123 gives 610 + 123 = 733
// and 120 + 369 = 489. The mid point is a float because an odd Dist1 puts it on a half row, here
// (120 + 489) / 2 = 304.5.
TEST(ModelConstants, FollowTheSignOfDist1) {
  struct Case {
    std::int32_t Dist1;
    std::int32_t yCrosshair1, yCrosshair2, yPivotBig, yCrankBig;
    float yMidBig;
  };
  constexpr Case kCases[] = {
      {0, 610, 610, 120, 120, 120.0f},
      {123, 610, 733, 120, 489, 304.5f},
      {-1, 810, 809, 490, 487, 488.5f},
      {-123, 810, 687, 490, 121, 305.5f},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "Dist1 " << c.Dist1);
    // An aspect other than the 0.0 used for the table tests shows that the model carries it
    // through unchanged.
    const Model m = buildModel(c.Dist1, 0.75);
    EXPECT_EQ(m.Dist1, c.Dist1);
    EXPECT_EQ(m.yCrosshair1, c.yCrosshair1);
    EXPECT_EQ(m.yCrosshair2, c.yCrosshair2);
    EXPECT_EQ(m.yPivotBig, c.yPivotBig);
    EXPECT_EQ(m.yCrankBig, c.yCrankBig);
    EXPECT_EQ(m.yMidBig, c.yMidBig);
    // The same for every Dist1; CrankRBig is rounded once, so not 3 x CrankR.
    EXPECT_EQ(m.stepCount, 24);
    EXPECT_EQ(m.xCenter1, 480);
    EXPECT_EQ(m.Sqrad, 90);
    EXPECT_EQ(m.CrankR, 56);
    EXPECT_EQ(m.bigScale, 3);
    EXPECT_EQ(m.CrankRBig, 167);
    EXPECT_EQ(m.xCenterBig, 950);
    EXPECT_EQ((std::array{m.rInitRight, m.rInitLeft, m.rDotRight, m.rDotLeft, m.rTrailRight,
                          m.rTrailLeft, m.rResultant}),
              (std::array{3, 3, 4, 4, 3, 3, 5}));
    EXPECT_EQ(m.ovalAspect, 0.75);
  }
}

TEST(ModelBeyondTheAcceptedRange, StaysDefinedWithTheLeverOutOfReach) {
  constexpr std::int32_t i32max = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t i32min = std::numeric_limits<std::int32_t>::min();

  // Just past the lever's reach: the one step with the crank pin farthest from the pivot.
  EXPECT_EQ(computeStep(buildModel(126, 0.0), 180).W, 0);
  EXPECT_EQ(computeStep(buildModel(122, 0.0), 180).W, 13);
  EXPECT_EQ(computeStep(buildModel(-126, 0.0), 0).W, 0);

  // Far past it the lever has no chord at any step: L and R fall onto T.
  for (const std::int32_t Dist1 : {1000, -1000, i32max, i32min}) {
    const Model m = buildModel(Dist1, 0.0);
    const StepTables& t = m.tables;
    for (int i = 1; i <= kStepCount; ++i) {
      SCOPED_TRACE(::testing::Message() << "Dist1 " << Dist1 << " step " << i);
      EXPECT_EQ(computeStep(m, 15 * (i - 1)).W, 0);
      EXPECT_EQ(t.xL[i], t.xR[i]);
      EXPECT_EQ(t.yL[i], t.yR[i]);
      EXPECT_EQ(t.xLBig[i], t.xTBig[i]);
      EXPECT_EQ(t.xRBig[i], t.xTBig[i]);
      EXPECT_EQ(t.yLBig[i], t.yTBig[i]);
      EXPECT_EQ(t.yRBig[i], t.yTBig[i]);
    }
  }

  const Model far = buildModel(1000, 0.0);
  EXPECT_EQ(far.tables.yL[1], 610 + 472);  // C3 = (1000 - 56) / 2 below the pivot
  EXPECT_EQ(far.tables.yTBig[1], 120 + 3 * 472);

  // Constants and entries that leave the 32-bit range saturate at its ends.
  const Model top = buildModel(i32max, 0.0);
  EXPECT_EQ(top.yCrosshair2, i32max);
  EXPECT_EQ(top.yCrankBig, i32max);
  // The mid point is a float, so it is not saturated with the integers: about 3.2e9 here. The long
  // double factor keeps the expected value precise until its single rounding to float.
  EXPECT_EQ(top.yMidBig, static_cast<float>(120 + 1.5L * i32max));
  EXPECT_EQ(top.tables.yTBig[1], i32max);

  const Model bottom = buildModel(i32min, 0.0);
  // This one still fits, at -2147482838, and so must not be saturated, unlike yCrankBig, where
  // Dist1 counts three times.
  EXPECT_EQ(bottom.yCrosshair2, 810 + std::int64_t{i32min});
  EXPECT_EQ(bottom.yCrankBig, i32min);
  EXPECT_EQ(bottom.yMidBig, static_cast<float>(490 + 1.5L * i32min));
  EXPECT_EQ(bottom.tables.yTBig[13], i32min);
}

TEST(Dist1Range, AcceptsWhatThePromptNames) {
  EXPECT_TRUE(isDist1InRange(-123));
  EXPECT_TRUE(isDist1InRange(0));
  EXPECT_TRUE(isDist1InRange(123));
  EXPECT_FALSE(isDist1InRange(-124));
  EXPECT_FALSE(isDist1InRange(124));
  // The lowest 32-bit value has no positive counterpart, so a check that took the absolute value
  // first would overflow on it.
  EXPECT_FALSE(isDist1InRange(std::numeric_limits<std::int32_t>::min()));
}

}  // namespace
}  // namespace vv
