#include "scene/rainbow_captions.h"

#include <cstdint>
#include <string_view>

#include "raster/draw.h"
#include "scene/pixel_point.h"

namespace vv {

std::optional<FontImage> buildRainbowFont() {
  std::optional<FontImage> font = FontImage::create(kRainbowFontWidth, kRainbowFontHeight);
  if (!font) return std::nullopt;

  // The font's version, code range and width bytes go into pixel row 0. The image keeps its own
  // 4-byte header apart from its pixels, so the first pixel byte is row 0, column 0 of pixels()
  // and there is no header of either size to step over.
  Surface& pixels = font->pixels();
  const auto header = pixels.row(0);
  header[0] = 0;  // format version
  header[1] = kRainbowFirstCode;
  header[2] = kRainbowLastCode;
  for (int code = kRainbowFirstCode; code <= kRainbowLastCode; ++code) {
    header[static_cast<std::size_t>(3 + code - kRainbowFirstCode)] = 8;  // glyph width
    const char character = static_cast<char>(code);
    drawText(pixels, pixelPoint(8 * code - 256, 1), std::string_view(&character, 1),
             rainbowGlyphColour(code));
  }
  return font;
}

const FontImage* rainbowFont() {
  // Built on first use and never changed afterwards: a constant of the program like the
  // built-in glyphs it is made from, so no frame pays for building it.
  static const std::optional<FontImage> font = buildRainbowFont();
  return font ? &*font : nullptr;
}

void drawRainbowCaptions(Screen& screen, const Model& model, const FrameState& /*frame*/) {
  drawRainbowCaptionsWith(screen, model, rainbowFont());
}

void drawRainbowCaptionsWith(Screen& screen, const Model& model, const FontImage* rainbowFont) {
  Surface& s = screen.surface;

  const std::int64_t xNote = std::int64_t{model.xCenterBig} - 317;
  for (const NoteLine& line : kDistortionNote) {
    drawText(s, pixelPoint(xNote, line.y), line.text, line.colour);
  }

  // The caption box (solid: fillBox has no style, drawBox always draws solid). The white plain
  // copies lie one pixel right of and below the multicoloured ones, which then show only along
  // the upper and left edges of the strokes.
  fillBox(s, {418, 398}, {617, 460}, 8);
  drawBox(s, {418, 398}, {617, 460}, 15);
  if (rainbowFont) drawText(s, {427, 405}, kPurposeCaption, *rainbowFont);
  drawText(s, {428, 406}, kPurposeCaption, 15);
  if (rainbowFont) drawText(s, {427, 420}, kCommentCaption, *rainbowFont);
  drawText(s, {428, 421}, kCommentCaption, 15);
  if (rainbowFont) drawText(s, {427, 437}, kFromLineCaption, *rainbowFont);
  if (rainbowFont) drawText(s, {428, 449}, kDateCaption, *rainbowFont);
}

}  // namespace vv
