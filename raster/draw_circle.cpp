#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "raster/draw.h"
#include "raster/draw_coordinates.h"
#include "raster/pixel_runs.h"

namespace vv {
namespace {

// Half-axes are limited to 2^20 pixels, far beyond any surface, so that the walk's
// integers (up to about 2 x rx^2 x ry) stay within 64 bits and it takes at most a few
// million steps.
constexpr float kMaxHalfAxis = 1 << 20;

float limitHalfAxis(float r) {
  return std::clamp(r, -kMaxHalfAxis, kMaxHalfAxis);
}

// c + r truncated toward zero, exactly. Where the sum needs at most 53 bits (an on-screen
// centre and a half-axis of at least 2^-5) double holds it and truncates it cheaply; the
// rest goes through long double, whose conversions reload the x87 control word.
PixelPos truncatedSum(PixelPos c, float r) {
  if (std::abs(c) < (PixelPos{1} << 24) && (r == 0 || std::fabs(r) >= 0x1p-5f)) {
    return static_cast<PixelPos>(static_cast<double>(c) + r);
  }
  return truncateToPixel(static_cast<long double>(c) + r);
}

// b x r truncated toward zero for 0 <= b <= 2^40: exact in double while b < 2^29 (at most
// 53 bits with r's 24), otherwise in long double (at most 64 bits).
PixelPos truncatedProduct(PixelPos b, float r) {
  if (b < (PixelPos{1} << 29)) return static_cast<PixelPos>(static_cast<double>(b) * r);
  return truncateToPixel(static_cast<long double>(b) * r);
}

void plotIfVisible(Surface& target, PixelPos x, PixelPos y, ColourIndex colour) {
  if (x >= 0 && y >= 0 && x < target.width() && y < target.height()) {
    target.at(static_cast<int>(x), static_cast<int>(y)) = colour;
  }
}

void fillRowClipped(Surface& target, PixelPos y, PixelPos xa, PixelPos xb, ColourIndex colour) {
  if (y < 0 || y >= target.height()) return;
  const PixelPos from = std::max<PixelPos>(std::min(xa, xb), 0);
  const PixelPos to = std::min<PixelPos>(std::max(xa, xb), target.width() - 1);
  if (from <= to) fillRowRun(target, y, from, to, colour);
}

}  // namespace

float defaultAspect(const Surface& target) {
  return static_cast<float>(4.0 * target.height() / (3.0 * target.width()));
}

void drawCircle(Surface& target, PointF centre, float radius, ColourIndex colour, float aspect) {
  const Pixel c = roundToPixel(centre);
  const float a = aspect == 0 ? defaultAspect(target) : aspect;
  // The half-axes in single precision, exactly as the outline is specified.
  const float rx = limitHalfAxis(a > 1 ? radius / a : radius);
  const float ry = limitHalfAxis(a > 1 ? radius : radius * a);
  if (std::isnan(rx) || std::isnan(ry)) return;

  // Everything below is integer arithmetic on values taken exactly from rx and ry.
  PixelPos x1 = truncatedSum(c.x, -rx);
  PixelPos x2 = truncatedSum(c.x, rx);
  if (ry == 0) {
    fillRowClipped(target, c.y, x1, x2, colour);
    return;
  }
  // The walk never leaves columns x1..x2; vertically, truncating rx^2 lets it overshoot
  // ry, but by less than a fifth of ry plus a pixel (checked over a fine grid of half-axes),
  // so 2 ry + 2 bounds it. An outline wholly off the surface is skipped.
  const auto reachY = static_cast<PixelPos>(2 * std::fabs(ry)) + 2;
  if (std::max(x1, x2) < 0 || std::min(x1, x2) >= target.width() || c.y + reachY < 0 ||
      c.y - reachY >= target.height()) {
    return;
  }

  plotIfVisible(target, x1, c.y, colour);
  plotIfVisible(target, x2, c.y, colour);
  // Squares of floats of at most 2^20 are exact in double.
  const auto A = static_cast<PixelPos>(static_cast<double>(rx) * rx);
  const auto B = static_cast<PixelPos>(static_cast<double>(ry) * ry);
  PixelPos e = truncatedProduct(B, rx);
  PixelPos s = 2 * e;
  PixelPos t = 0;
  auto n = static_cast<PixelPos>(rx);
  PixelPos yd = c.y;
  PixelPos yu = c.y;
  while (n > 0) {
    if (e > 0) {
      ++yd;
      --yu;
      t += 2 * A;
      e -= t;
    }
    if (e <= 0) {
      ++x1;
      --x2;
      --n;
      s -= 2 * B;
      e += s;
    }
    plotIfVisible(target, x1, yd, colour);
    plotIfVisible(target, x2, yd, colour);
    plotIfVisible(target, x1, yu, colour);
    plotIfVisible(target, x2, yu, colour);
  }
}

}  // namespace vv
