#include "scene/rainbow_captions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "composition_test_support.h"
#include "model/build_model.h"
#include "raster/draw.h"
#include "raster/font8x8.h"

namespace vv {
namespace {

using namespace composition_test;

bool glyphBitSet(int code, int column, int row) {
  return (glyph8x8(static_cast<std::uint8_t>(code))[static_cast<std::size_t>(row)] &
          (0x80 >> column)) != 0;
}

TEST(RainbowCaptionsTest, FontImageLayout) {
  const std::optional<FontImage> font = buildRainbowFont();
  ASSERT_TRUE(font);
  EXPECT_TRUE(font->isUsableFont());
  const Surface& pixels = font->pixels();
  ASSERT_EQ(pixels.width(), 1152);
  ASSERT_EQ(pixels.height(), 9);
  EXPECT_EQ(pixels.at(0, 0), 0);
  EXPECT_EQ(pixels.at(1, 0), 32);
  EXPECT_EQ(pixels.at(2, 0), 127);
  for (int x = 3; x <= 98; ++x) EXPECT_EQ(pixels.at(x, 0), 8) << "width byte " << x;
  for (int x = 99; x < 1152; ++x) ASSERT_EQ(pixels.at(x, 0), 0) << "row 0, x " << x;
  // Glyph k at columns 8 (k - 32) ..: the built-in glyph in its own colour on the mask colour.
  for (int code = 32; code <= 127; ++code) {
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        const ColourIndex expected = glyphBitSet(code, column, row) ? rainbowGlyphColour(code) : 0;
        ASSERT_EQ(pixels.at(8 * (code - 32) + column, row + 1), expected)
            << "code " << code << ", glyph pixel (" << column << ", " << row << ")";
      }
    }
  }
  for (int y = 1; y < 9; ++y) {
    for (int x = 768; x < 1152; ++x) ASSERT_EQ(pixels.at(x, y), 0) << x << "," << y;
  }
}

TEST(RainbowCaptionsTest, GlyphColoursFollowTheCharacterCode) {
  struct Case {
    char character;
    ColourIndex colour;
  };
  // The hue ring wraps between G (79) and H (56).
  for (const Case c : {Case{'A', 73}, Case{'F', 78}, Case{'O', 63}, Case{'R', 66}, Case{' ', 64},
                       Case{'G', 79}, Case{'H', 56}}) {
    EXPECT_EQ(rainbowGlyphColour(c.character), c.colour) << c.character;
  }
}

// The cell of character `index` of a caption drawn at `at`, as the window shows it.
::testing::AssertionResult cellShowsGlyph(const Surface& s, PointF at, std::string_view caption,
                                          int index, ColourIndex glyph, ColourIndex background) {
  const int code = static_cast<unsigned char>(caption[static_cast<std::size_t>(index)]);
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const int x = static_cast<int>(at.x) + 8 * index + column;
      const int y = static_cast<int>(at.y) + row;
      const ColourIndex expected = glyphBitSet(code, column, row) ? glyph : background;
      if (s.at(x, y) != expected) {
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << int{s.at(x, y)}
                                             << ", expected " << int{expected};
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(RainbowCaptionsTest, CaptionsWithoutWhiteCopyShowTheirGlyphsWhole) {
  Screen screen = windowOf(0);
  drawRainbowCaptions(screen, buildModel(100, 0.0), frameAt(1));
  const Surface& s = screen.surface;
  // " FROM THE Line ABOUT :" at (427, 437) and " 8th of February 2004" at (428, 449).
  EXPECT_TRUE(cellShowsGlyph(s, {427, 437}, kFromLineCaption, 0, 64, 8));  // blank: box colour
  EXPECT_TRUE(cellShowsGlyph(s, {427, 437}, kFromLineCaption, 1, 78, 8));  // F
  EXPECT_TRUE(cellShowsGlyph(s, {427, 437}, kFromLineCaption, 2, 66, 8));  // R
  EXPECT_TRUE(cellShowsGlyph(s, {427, 437}, kFromLineCaption, 3, 63, 8));  // O
  EXPECT_TRUE(cellShowsGlyph(s, {428, 449}, kDateCaption, 1, 64, 8));      // 8
  EXPECT_TRUE(cellShowsGlyph(s, {428, 449}, kDateCaption, 20, 60, 8));     // 4
}

// The first letter O of "FOR PURPOSE OF QK READ", cell x 435..442 from y 405: the white copy,
// one pixel right of and below the rainbow glyph (63), leaves the glyph showing along the
// upper and left edges of its strokes, on the box's dark grey.
TEST(RainbowCaptionsTest, WhiteCopiesLeaveAMulticolouredEdge) {
  Screen screen = windowOf(0);
  drawRainbowCaptions(screen, buildModel(100, 0.0), frameAt(1));
  // '.' the box's dark grey 8, 'W' white 15, 'o' the glyph colour of O, 63.
  const std::vector<std::string> rows =
      regionText(screen.surface, {435, 405, 442, 413}, {{8, '.'}, {15, 'W'}, {63, 'o'}});
  const std::vector<std::string> expected{
      "..ooo...",  // y 405
      ".ooWWW..",  //
      "ooWW.WW.",  //
      "oWW..oWW",  //
      "oWW..oWW",  //
      ".WW.ooWW",  //
      "..WWoWW.",  //
      "...WWW..",  //
      "........",  // y 413
  };
  EXPECT_EQ(rows, expected);
}

TEST(RainbowCaptionsTest, WithoutACaptionFontTheRestIsDrawnAsUsual) {
  const Model model = buildModel(100, 0.0);
  Screen actual = windowOf(80);
  drawRainbowCaptionsWith(actual, model, nullptr);

  // Without a caption font: the plain texts and the box, nothing in the hue ring.
  Screen expected = windowOf(80);
  Surface& e = expected.surface;
  drawText(e, {633, 920}, kDistortionNote[0].text, 0);
  drawText(e, {633, 930}, kDistortionNote[1].text, 8);
  drawText(e, {633, 940}, kDistortionNote[2].text, 0);
  drawText(e, {633, 950}, kDistortionNote[3].text, 8);
  drawText(e, {633, 960}, kDistortionNote[4].text, 0);
  fillBox(e, {418, 398}, {617, 460}, 8);
  drawBox(e, {418, 398}, {617, 460}, 15);
  drawText(e, {428, 406}, "FOR PURPOSE OF QK READ", 15);
  drawText(e, {428, 421}, "COMMENT IN SOURCE CODE", 15);
  EXPECT_TRUE(sameSurface(actual.surface, e));
}

}  // namespace
}  // namespace vv
