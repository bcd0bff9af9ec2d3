#pragma once

#include <cstdint>
#include <string_view>

#include "display/font_image.h"
#include "display/surface.h"

namespace vv {

// A drawing coordinate as the program hands it over: single precision, converted to a
// pixel by rounding half away from zero (545.5 -> 546, -0.5 -> -1). Coordinates far
// outside the surface (huge values, infinities, NaN) are clipped like any other.
struct PointF {
  float x;
  float y;
};

// Lights every pixel of the line from `from` to `to`, both ends included, by the
// Bresenham error rule; clips Cohen-Sutherland style to the surface. The k-th drawn
// pixel counted from `from` (k = 0, 1, ...) is set when bit 15 - (k mod 16) of `mask`
// is set and left untouched otherwise; when clipping exchanged the ends (only `to` lay
// outside) the count starts at the clipped `to`.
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
// for aspect a > 1 the half-axes are r / a and r, otherwise r and r x a; aspect 0
// selects defaultAspect(). Outline pixels outside the surface are skipped.
void drawCircle(Surface& target, PointF centre, float radius, ColourIndex colour, float aspect);

// Paints `fill` over the 4-connected region of non-`border` pixels around `seed`,
// collected as spans first and painted afterwards; does nothing when the seed lies
// outside the surface or on a border pixel. Uses no recursion.
void floodFill(Surface& target, PointF seed, ColourIndex fill, ColourIndex border);

// Text in the built-in 8x8 font: character k's glyph has its top-left pixel at
// (topLeft.x + 8k, topLeft.y); only set glyph pixels are drawn, in `colour`. Every byte
// is a glyph; none is a control character.
void drawText(Surface& target, PointF topLeft, std::string_view text, ColourIndex colour);

// Text in a font image: each glyph's non-zero pixels are copied with their own colours
// and the pen advances by the character's width byte. Draws nothing when the image fails
// its validity checks (see FontImage::isUsableFont).
void drawText(Surface& target, PointF topLeft, std::string_view text, const FontImage& font);

}  // namespace vv
