#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <utility>

#include "raster/draw.h"
#include "raster/draw_coordinates.h"
#include "raster/pixel_runs.h"

namespace vv {
namespace {

// Which window edges a point lies beyond.
enum Outcode : unsigned { kInside = 0, kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

unsigned outcode(Pixel p, const Surface& target) {
  unsigned code = kInside;
  if (p.x < 0) code |= kLeft;
  if (p.x >= target.width()) code |= kRight;
  if (p.y < 0) code |= kTop;
  if (p.y >= target.height()) code |= kBottom;
  return code;
}

// The coordinate along the line from `p` to `q` where the other axis reaches `edge`:
// start + delta * (edge - p) / span, the product first and in extended precision, so
// that coordinates of up to 32 bits give exactly the truncated quotient.
PixelPos crossing(PixelPos start, PixelPos delta, PixelPos toEdge, PixelPos span) {
  return truncateToPixel(static_cast<long double>(start) + static_cast<long double>(delta) *
                                                               static_cast<long double>(toEdge) /
                                                               static_cast<long double>(span));
}

// Moves `p` along the line towards `q` onto the edge it lies beyond, a left or right
// edge before a top or bottom one.
void moveOntoEdge(Pixel& p, Pixel q, unsigned code, const Surface& target) {
  if (code & (kLeft | kRight)) {
    const PixelPos edge = (code & kLeft) ? 0 : target.width() - 1;
    p.y = crossing(p.y, q.y - p.y, edge - p.x, q.x - p.x);
    p.x = edge;
  } else {
    const PixelPos edge = (code & kTop) ? 0 : target.height() - 1;
    p.x = crossing(p.x, q.x - p.x, edge - p.y, q.y - p.y);
    p.y = edge;
  }
}

struct Segment {
  Pixel first;
  Pixel second;
};

// Cohen-Sutherland: the first end is clipped while it is outside; once it is inside and
// the second is not, the ends are exchanged for good, so the clipped second end becomes
// the end the line is walked (and its pattern counted) from. Never divides by zero: an
// end is moved onto an edge only when the other end lies on the inner side of it.
std::optional<Segment> clipToSurface(Segment s, const Surface& target) {
  for (;;) {
    const unsigned firstCode = outcode(s.first, target);
    const unsigned secondCode = outcode(s.second, target);
    if ((firstCode | secondCode) == kInside) return s;
    if (firstCode & secondCode) return std::nullopt;
    if (firstCode == kInside) {
      std::swap(s.first, s.second);
      moveOntoEdge(s.first, s.second, secondCode, target);
    } else {
      moveOntoEdge(s.first, s.second, firstCode, target);
    }
  }
}

// Bresenham from `first` to `second`, both inside the surface and included. The major
// axis advances every pixel; the error e starts at 2*minor - major and decides after each
// pixel whether the minor axis advances too (chosen without a branch: the choice follows
// the slope, which no branch predictor guesses). A solid line skips the pattern test.
template <bool kSolid>
void walkLine(Surface& target, Segment s, ColourIndex colour, std::uint16_t mask) {
  const std::ptrdiff_t width = target.width();
  const std::ptrdiff_t dx = std::abs(s.second.x - s.first.x);
  const std::ptrdiff_t dy = std::abs(s.second.y - s.first.y);
  const std::ptrdiff_t stepX = s.second.x >= s.first.x ? 1 : -1;
  const std::ptrdiff_t stepY = s.second.y >= s.first.y ? width : -width;
  const bool xMajor = dx >= dy;
  const std::ptrdiff_t major = xMajor ? dx : dy;
  const std::ptrdiff_t minor = xMajor ? dy : dx;
  const std::ptrdiff_t majorStep = xMajor ? stepX : stepY;
  const std::ptrdiff_t minorStep = xMajor ? stepY : stepX;

  const std::span<ColourIndex> pixels = target.pixels();
  std::ptrdiff_t index = static_cast<std::ptrdiff_t>(s.first.y) * width + s.first.x;
  std::ptrdiff_t e = 2 * minor - major;
  std::uint16_t pattern = mask;
  for (std::ptrdiff_t k = 0; k <= major; ++k) {
    assert(index >= 0 && static_cast<std::size_t>(index) < pixels.size());
    if (kSolid || (pattern & 0x8000u)) pixels[static_cast<std::size_t>(index)] = colour;
    pattern = std::rotl(pattern, 1);
    const bool minorAdvances = e >= 0;
    index += majorStep + (minorAdvances ? minorStep : 0);
    e += 2 * minor - (minorAdvances ? 2 * major : 0);
  }
}

}  // namespace

void drawLine(Surface& target, PointF from, PointF to, ColourIndex colour, std::uint16_t mask) {
  const auto clipped = clipToSurface({roundToPixel(from), roundToPixel(to)}, target);
  if (!clipped) return;
  const auto [first, second] = *clipped;
  // A solid straight line lights the same pixels whichever way it is walked: a fill.
  if (mask == 0xFFFF && first.y == second.y) {
    fillRowRun(target, first.y, std::min(first.x, second.x), std::max(first.x, second.x), colour);
  } else if (mask == 0xFFFF && first.x == second.x) {
    fillColumnRun(target, first.x, std::min(first.y, second.y), std::max(first.y, second.y),
                  colour);
  } else if (mask == 0xFFFF) {
    walkLine<true>(target, *clipped, colour, mask);
  } else {
    walkLine<false>(target, *clipped, colour, mask);
  }
}

}  // namespace vv
