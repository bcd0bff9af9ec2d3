#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

#include "raster/draw.h"
#include "raster/draw_coordinates.h"
#include "raster/font8x8.h"
#include "raster/glyph_run.h"

namespace vv {
namespace {

// The part of a glyph box that lies on the surface: glyph columns col1..col2 and rows
// row1..row2 of a box whose top-left pixel is at (x, y); no columns or rows when the box
// misses the surface.
struct GlyphClip {
  PixelPos col1;
  PixelPos col2;
  PixelPos row1;
  PixelPos row2;
};

GlyphClip clipGlyph(const Surface& target, PixelPos x, PixelPos y, PixelPos width,
                    PixelPos height) {
  const GlyphClip clip{std::max<PixelPos>(0, -x), std::min<PixelPos>(width, target.width() - x) - 1,
                       std::max<PixelPos>(0, -y),
                       std::min<PixelPos>(height, target.height() - y) - 1};
  assert(clip.col1 > clip.col2 || (x + clip.col1 >= 0 && x + clip.col2 < target.width()));
  assert(clip.row1 > clip.row2 || (y + clip.row1 >= 0 && y + clip.row2 < target.height()));
  return clip;
}

// Where the glyphs of a usable font image lie: character code c in firstCode..lastCode
// occupies columns glyphX[c - firstCode] onwards, glyphWidth[c - firstCode] of them.
struct FontLayout {
  int firstCode;
  int lastCode;
  std::array<int, 256> glyphX;
  std::array<int, 256> glyphWidth;
};

FontLayout layoutOf(const FontImage& font) {
  const auto row0 = font.pixels().row(0);
  FontLayout layout{std::min(row0[1], row0[2]), std::max(row0[1], row0[2]), {}, {}};
  int x = 0;
  for (int i = 0; i <= layout.lastCode - layout.firstCode; ++i) {
    layout.glyphX[static_cast<std::size_t>(i)] = x;
    layout.glyphWidth[static_cast<std::size_t>(i)] = row0[static_cast<std::size_t>(3 + i)];
    x += layout.glyphWidth[static_cast<std::size_t>(i)];
  }
  return layout;
}

// A glyph cut off at the left or right edge: pixel by pixel over its visible columns.
void drawClippedGlyph8x8(Surface& target, PixelPos x, PixelPos y, std::uint8_t code,
                         ColourIndex colour) {
  const GlyphClip clip = clipGlyph(target, x, y, 8, 8);
  const auto glyph = glyph8x8(code);
  for (PixelPos row = clip.row1; row <= clip.row2; ++row) {
    const auto line = target.row(static_cast<int>(y + row));
    const unsigned bits = glyph[static_cast<std::size_t>(row)];
    for (PixelPos col = clip.col1; col <= clip.col2; ++col) {
      if (bits & (0x80u >> col)) line[static_cast<std::size_t>(x + col)] = colour;
    }
  }
}

}  // namespace

void drawText(Surface& target, PointF topLeft, std::string_view text, ColourIndex colour) {
  const Pixel p = roundToPixel(topLeft);
  const GlyphClip rows = clipGlyph(target, 0, p.y, 8, 8);
  if (p.x >= target.width() || rows.row1 > rows.row2) return;
  // Only the characters whose cells meet the surface: x + 8k in -7 .. width - 1; of those,
  // the ones from `whole` to `wholeEnd` lie wholly on it.
  const auto end = std::min(static_cast<PixelPos>(text.size()), (target.width() - 1 - p.x) / 8 + 1);
  const PixelPos firstVisible = p.x >= -7 ? 0 : -p.x / 8;
  const PixelPos whole = p.x >= 0 ? 0 : (7 - p.x) / 8;
  const PixelPos wholeEnd = std::max(whole, std::min(end, (target.width() - p.x) / 8));
  for (PixelPos k = firstVisible; k < std::min(whole, end); ++k) {
    drawClippedGlyph8x8(target, p.x + 8 * k, p.y,
                        static_cast<std::uint8_t>(text[static_cast<std::size_t>(k)]), colour);
  }
  if (whole < wholeEnd) {
    const PixelWord ink = repeatedPixel(colour);
    blendGlyphRun(
        target, p.x + 8 * whole, p.y,
        text.substr(static_cast<std::size_t>(whole), static_cast<std::size_t>(wholeEnd - whole)),
        static_cast<int>(rows.row1), static_cast<int>(rows.row2),
        [ink](PixelWord under, PixelWord mask) { return (under & ~mask) | (ink & mask); });
  }
  for (PixelPos k = std::max(wholeEnd, firstVisible); k < end; ++k) {
    drawClippedGlyph8x8(target, p.x + 8 * k, p.y,
                        static_cast<std::uint8_t>(text[static_cast<std::size_t>(k)]), colour);
  }
}

// A character outside the font's first..last range has no glyph: it is skipped and the
// pen stays where it is.
void drawText(Surface& target, PointF topLeft, std::string_view text, const FontImage& font) {
  if (!font.isUsableFont()) return;
  const FontLayout layout = layoutOf(font);
  const Surface& image = font.pixels();
  const Pixel p = roundToPixel(topLeft);
  PixelPos pen = p.x;
  for (const char ch : text) {
    const int code = static_cast<std::uint8_t>(ch);
    if (code < layout.firstCode || code > layout.lastCode) continue;
    const auto index = static_cast<std::size_t>(code - layout.firstCode);
    const int glyphX = layout.glyphX[index];
    const int width = layout.glyphWidth[index];
    const GlyphClip clip = clipGlyph(target, pen, p.y, width, image.height() - 1);
    for (PixelPos row = clip.row1; row <= clip.row2; ++row) {
      const auto source = image.row(static_cast<int>(row + 1)).subspan(glyphX, width);
      const auto line = target.row(static_cast<int>(p.y + row));
      for (PixelPos col = clip.col1; col <= clip.col2; ++col) {
        const ColourIndex pixel = source[static_cast<std::size_t>(col)];
        if (pixel != 0) line[static_cast<std::size_t>(pen + col)] = pixel;
      }
    }
    pen += width;
  }
}

}  // namespace vv
