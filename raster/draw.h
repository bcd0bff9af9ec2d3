#pragma once

#include <cstdint>
#include <string_view>

#include "raster/font_image.h"
#include "raster/surface.h"

namespace vv {

// A drawing coordinate as the program hands it over: single precision, converted to a
// pixel by rounding half away from zero (545.5 -> 546, -0.5 -> -1). Coordinates far
// outside the surface (huge values, infinities, NaN) are clipped like any other: values
// beyond +-2^60 count as +-2^60 and NaN as -2^60, off every surface to the left or top.
struct PointF {
  float x;
  float y;
};

// Lights every pixel of the line from `from` to `to`, both ends included, by the
// Bresenham error rule; clips Cohen-Sutherland style to the surface. The k-th drawn
// pixel counted from `from` (k = 0, 1, ...) is set when bit 15 - (k mod 16) of `mask`
// is set and left untouched otherwise. Clipping moves an outside `from` onto the surface
// first; if `to` is then still outside, the ends are exchanged and both the walk and the
// count start at the clipped `to`.
void drawLine(Surface& target, PointF from, PointF to, ColourIndex colour, std::uint16_t mask);

// Outline of the rectangle with corners `a` and `b` (in either order), solid. Edges
// outside the surface are not drawn; the rest is clipped.
void drawBox(Surface& target, PointF a, PointF b, ColourIndex colour);

// Every pixel of the rectangle with corners `a` and `b` (in either order), both included,
// clipped to the surface.
void fillBox(Surface& target, PointF a, PointF b, ColourIndex colour);

// The aspect drawCircle uses when handed 0: (height / width) x 4/3 in single precision
// (0.75 on a 16:9 surface).
float defaultAspect(const Surface& target);

// Full unfilled outline of the ellipse about `centre` with the integer midpoint walk:
// for aspect a > 1 the half-axes are r / a and r, otherwise r and r x a (single
// precision); aspect 0 selects defaultAspect(). A zero vertical half-axis gives the row
// cx - rx .. cx + rx (truncated); a negative radius gives just those two end pixels.
// Outline pixels outside the surface are skipped. Half-axes beyond 2^20 pixels count as
// 2^20; a NaN radius or aspect draws nothing.
void drawCircle(Surface& target, PointF centre, float radius, ColourIndex colour, float aspect);

// Paints `fill` over the 4-connected region of non-`border` pixels around `seed`,
// collected as spans first and painted afterwards; does nothing when the seed lies
// outside the surface or on a border pixel. Uses no recursion.
void floodFill(Surface& target, PointF seed, ColourIndex fill, ColourIndex border);

// Text in the built-in 8x8 font: character k's glyph has its top-left pixel at
// (topLeft.x + 8k, topLeft.y); only set glyph pixels are drawn, in `colour`. Every byte
// is a glyph; none is a control character.
void drawText(Surface& target, PointF topLeft, std::string_view text, ColourIndex colour);

// Text in a font image: each glyph's non-zero pixels are copied with their own colours,
// glyph row 1 of the image landing on topLeft.y, and the pen advances by the
// character's width byte. A character outside the font's code range is skipped without
// moving the pen. Draws nothing when the image fails its validity checks (see
// FontImage::isUsableFont); whatever its bytes say, nothing outside the image is read.
void drawText(Surface& target, PointF topLeft, std::string_view text, const FontImage& font);

}  // namespace vv
