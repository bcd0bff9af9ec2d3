#include "scene/fitted_sine.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "model/model.h"
#include "raster/draw.h"
#include "raster/draw_coordinates.h"

namespace vv {
namespace {

// The fitted sine from the first step's row to the last's, four pieces to a step.
std::vector<PointF> fittedSinePoints(const WaveFit& resultant) {
  constexpr int kPiecesPerStep = 4;
  std::vector<PointF> points;
  for (int piece = 0; piece <= (kStepCount - 1) * kPiecesPerStep; ++piece) {
    const double step = 1.0 + static_cast<double>(piece) / kPiecesPerStep;
    points.push_back({static_cast<float>(fittedSineAt(resultant, step)),
                      static_cast<float>(yTraceOrigin + traceRowStep * (step - 1.0))});
  }
  return points;
}

// The second of the sine's two pixels across.
PointF besideRight(PointF p) {
  return {p.x + 1, p.y};
}

}  // namespace

void drawFittedSine(Surface& picture, const WaveFit& resultant) {
  const std::vector<PointF> points = fittedSinePoints(resultant);
  for (std::size_t i = 1; i < points.size(); ++i) {
    drawLine(picture, points[i - 1], points[i], kFittedSineColour, 0xFFFF);
    drawLine(picture, besideRight(points[i - 1]), besideRight(points[i]), kFittedSineColour,
             0xFFFF);
  }
}

// A line lies within the box of its ends as they round to pixels.
PixelRect fittedSineArea(const WaveFit& resultant) {
  PixelPos left = std::numeric_limits<PixelPos>::max();
  PixelPos top = left;
  PixelPos right = std::numeric_limits<PixelPos>::min();
  PixelPos bottom = right;
  for (const PointF p : fittedSinePoints(resultant)) {
    for (const Pixel end : {roundToPixel(p), roundToPixel(besideRight(p))}) {
      left = std::min(left, end.x);
      top = std::min(top, end.y);
      right = std::max(right, end.x);
      bottom = std::max(bottom, end.y);
    }
  }
  const auto at = [](PixelPos v) {
    return static_cast<int>(
        std::clamp<PixelPos>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  };
  return {at(left), at(top), at(right - left + 1), at(bottom - top + 1)};
}

}  // namespace vv
