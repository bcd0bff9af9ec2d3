#include "scene/overlay_marks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/overlay_panel.h"
#include "raster/draw.h"
#include "raster/draw_coordinates.h"

namespace vv {
namespace {

// Each mark is a ring two pixels wide around the trace mark it reaches.
constexpr float kInnerRadius = 5;
constexpr float kOuterRadius = kInnerRadius + 1;

// The stages of the move, as shares of it.
constexpr double kLiftEnd = 0.1;
constexpr double kMirrorEnd = 0.5;
constexpr double kReverseEnd = 0.85;

double rowOf(double step) {
  return yTraceOrigin + traceRowStep * (step - 1);
}

// How far through [from, to] `progress` is, 0..1, eased in and out.
double stage(double progress, double from, double to) {
  const double t = std::clamp((progress - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Where the mark of the left wave's step j stands at `progress`, and how large it is.
struct Mark {
  PointF centre;
  float grown;  // 0..1 of its full size
};

Mark markAt(const OverlayComparison& c, int j, double progress) {
  const double from = c.twine.drawn.source[j - 1];
  const double mirrored = 2.0 * c.xCentreLine - from;
  const double x = from + (mirrored - from) * stage(progress, kLiftEnd, kMirrorEnd);
  const int reversedStep = kStepCount + 1 - j;
  double step = j + (reversedStep - j) * stage(progress, kMirrorEnd, kReverseEnd);
  step += stage(progress, kReverseEnd, 1.0);
  // One step on from the last row is the first row of the next turn.
  if (progress >= 1.0 && step > kStepCount + 0.5) step -= kStepCount;
  return {{static_cast<float>(x), static_cast<float>(rowOf(step))},
          static_cast<float>(stage(progress, 0.0, kLiftEnd))};
}

}  // namespace

void drawOverlayMarks(Surface& layer, Pixel origin, float aspect,
                      const OverlayComparison& comparison, double progress) {
  for (int j = 1; j <= kStepCount; ++j) {
    const Mark mark = markAt(comparison, j, progress);
    const PointF centre{mark.centre.x - static_cast<float>(origin.x),
                        mark.centre.y - static_cast<float>(origin.y)};
    const float inner = 3 + (kInnerRadius - 3) * mark.grown;
    drawCircle(layer, centre, inner, kMovedWaveColour, aspect);
    drawCircle(layer, centre, inner + 1, kMovedWaveColour, aspect);
  }
}

PixelRect overlayMarksArea(const OverlayComparison& comparison) {
  // The marks move between the left wave and its mirror image, from the first row to one
  // below the last.
  double left = std::numeric_limits<double>::max();
  double right = std::numeric_limits<double>::lowest();
  for (const std::int32_t x : comparison.twine.drawn.source) {
    const double mirrored = 2.0 * comparison.xCentreLine - x;
    left = std::min({left, double(x), mirrored});
    right = std::max({right, double(x), mirrored});
  }
  const int margin = static_cast<int>(std::ceil(kOuterRadius)) + 1;
  const int top = static_cast<int>(rowOf(1)) - margin;
  const int bottom = static_cast<int>(rowOf(kStepCount + 1)) + margin;
  const int x0 = static_cast<int>(std::floor(left)) - margin;
  const int x1 = static_cast<int>(std::ceil(right)) + margin;
  return {x0, top, x1 - x0 + 1, bottom - top + 1};
}

}  // namespace vv
