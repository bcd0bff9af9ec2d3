/*
 * Both calls round the two corners, put them in order and cut the rectangle to the surface before
 * writing a pixel. A fill writes the cut rectangle row by row. An outline also keeps the uncut
 * one, to tell its real edges from cuts.
 */
#include <algorithm>
#include <cassert>
#include <optional>

#include "raster/draw.h"
#include "raster/draw_coordinates.h"
#include "raster/pixel_runs.h"

namespace vv {
namespace {

// A rectangle with ordered corners: x1 <= x2 and y1 <= y2, both corners included.
struct Rect {
  PixelPos x1;
  PixelPos y1;
  PixelPos x2;
  PixelPos y2;
};

Rect orderedRect(PointF a, PointF b) {
  const Pixel p = roundToPixel(a);
  const Pixel q = roundToPixel(b);
  return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}

// The part of `r` on the surface, or nothing when it lies wholly outside.
std::optional<Rect> visiblePart(const Rect& r, const Surface& target) {
  if (r.x2 < 0 || r.y2 < 0 || r.x1 >= target.width() || r.y1 >= target.height()) {
    return std::nullopt;
  }
  return Rect{std::max<PixelPos>(r.x1, 0), std::max<PixelPos>(r.y1, 0),
              std::min<PixelPos>(r.x2, target.width() - 1),
              std::min<PixelPos>(r.y2, target.height() - 1)};
}

bool onSurface(PixelPos v, int extent) {
  return v >= 0 && v < extent;
}

}  // namespace

void fillBox(Surface& target, PointF a, PointF b, ColourIndex colour) {
  if (const auto v = visiblePart(orderedRect(a, b), target)) {
    // Corners may lie 2^60 pixels away, so narrowing has to follow clipping. On a surface 10 wide,
    // x from -3 to 4 becomes columns 0..4, a count of 5.
    const auto count = static_cast<std::size_t>(v->x2 - v->x1 + 1);
    const auto stride = static_cast<std::size_t>(target.width());
    ColourIndex* first = target.row(static_cast<int>(v->y1)).data() + v->x1;
    for (PixelPos y = v->y1; y <= v->y2; ++y, first += stride) fillPixels(first, count, colour);
  }
}

void drawBox(Surface& target, PointF a, PointF b, ColourIndex colour) {
  const Rect r = orderedRect(a, b);
  const auto v = visiblePart(r, target);
  if (!v) return;
  // Each side is tested at its uncut position, since v's border would show up as a false edge.
  // With x from -3 to 4 the left side is left out and the rows start at column 0.
  if (onSurface(r.y2, target.height())) fillRowRun(target, r.y2, v->x1, v->x2, colour);
  if (onSurface(r.y1, target.height())) fillRowRun(target, r.y1, v->x1, v->x2, colour);
  if (onSurface(r.x2, target.width())) fillColumnRun(target, r.x2, v->y1, v->y2, colour);
  if (onSurface(r.x1, target.width())) fillColumnRun(target, r.x1, v->y1, v->y2, colour);
}

}  // namespace vv
