#pragma once

#include <array>
#include <cstdint>

namespace vv {

inline constexpr int kStepCount = 24;  // crank steps per turn: 360 / 15 degrees

// Where the waveform grid plots the big traces: time runs down from its top row, one trace
// row per crank step, step i's marks on the row yTraceOrigin + traceRowStep (i - 1).
inline constexpr std::int32_t yTraceOrigin = 568;  // top row of the waveform grid
inline constexpr std::int32_t traceRowStep = 12;   // advance of traceRow per frame

// One value per crank step, indexed 1..kStepCount like the formulas; entry 0 is unused
// and stays 0.
using StepTable = std::array<std::int32_t, kStepCount + 1>;

// The linkage at every crank step, unit scale (around x = xCenter1) and triple scale
// (around x = xCenterBig).
struct StepTables {
  StepTable xC{}, yC{};        // crank pin, unit scale
  StepTable xL{}, yL{};        // left free point, unit scale
  StepTable xR{}, yR{};        // right free point, unit scale
  StepTable leftSpan{};        // xCenter1 - xL
  StepTable rightSpan{};       // xR - xCenter1
  StepTable xTBig{}, yTBig{};  // trace-circle centre, triple scale
  StepTable xLBig{}, yLBig{};  // left free point, triple scale
  StepTable xRBig{}, yRBig{};  // right free point, triple scale
  StepTable xCBig{}, yCBig{};  // crank pin, triple scale
  StepTable xResultant{};      // xRBig + xLBig - xCenterBig: the resultant wave
};

// Everything derived from Dist1 (and from the desktop, ovalAspect) before the first
// frame; computed once and only read afterwards.
struct Model {
  std::int32_t Dist1 = 0;
  std::int32_t stepCount = kStepCount;

  // Unit-scale linkage.
  std::int32_t xCenter1 = 480;
  std::int32_t yCrosshair1 = 610;  // pivot
  std::int32_t yCrosshair2 = 610;  // crank centre
  std::int32_t Sqrad = 90;         // half-diagonal of the square lever
  std::int32_t CrankR = 56;

  // Triple-scale linkage.
  std::int32_t bigScale = 3;
  std::int32_t CrankRBig = 167;
  std::int32_t xCenterBig = 950;
  std::int32_t yPivotBig = 120;
  std::int32_t yCrankBig = 120;
  float yMidBig = 120.0f;  // a multiple of 0.5, handed unrounded to the drawing operations

  // Radii of the trace dots.
  std::int32_t rInitRight = 3;
  std::int32_t rInitLeft = 3;
  std::int32_t rDotRight = 4;
  std::int32_t rDotLeft = 4;
  std::int32_t rTrailRight = 3;
  std::int32_t rTrailLeft = 3;
  std::int32_t rResultant = 5;

  // Aspect of the three crank ovals; 0 selects drawCircle's default aspect.
  double ovalAspect = 0.0;

  StepTables tables;
};

}  // namespace vv
