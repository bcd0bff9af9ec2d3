/*
 * Draws text with the built-in 8 x 8 font and with proportional fonts stored in an image, and
 * checks the resulting pixels. In both, only set glyph pixels are painted and the background shows
 * through the rest. Clipping of the built-in font is compared with a small independent model, and
 * image fonts with written-out pictures. A font image carries its own header and width table, so
 * the later tests damage these one at a time and expect nothing to be drawn. The last test covers
 * creating such an image.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "pixel_picture.h"
#include "raster/draw.h"
#include "raster/draw_coordinates.h"
#include "raster/font8x8.h"

namespace vv {
namespace {

using namespace std::string_view_literals;
using picture::matchesPicture;
using picture::surfaceFrom;

constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(DrawText, DrawsOnlyTheGlyphPixelsOfTheBuiltInFont) {
  Surface s(10, 10, 2);
  // The glyph covers columns and rows 1 to 8, but its two right columns and its bottom row are
  // blank, so colour 2 must survive there too.
  drawText(s, {1, 1}, "A", 7);
  EXPECT_TRUE(matchesPicture(s, {
                                    "2222222222",
                                    "2227722222",
                                    "2277772222",
                                    "2772277222",
                                    "2772277222",
                                    "2777777222",
                                    "2772277222",
                                    "2772277222",
                                    "2222222222",
                                    "2222222222",
                                }));
}

// Every byte is a glyph (NUL's is empty, line feed's is not) and the pen moves 8 per byte.
TEST(DrawText, TreatsEveryByteAsAGlyphEightPixelsWide) {
  Surface whole(32, 8);
  // The sv suffix keeps the length at 4; a plain C string would end at the NUL. That byte draws
  // nothing yet takes the cell at x = 16, which puts the second A at 24.
  drawText(whole, {0, 0}, "A\n\0A"sv, 3);
  Surface oneByOne(32, 8);
  drawText(oneByOne, {0, 0}, "A", 3);
  drawText(oneByOne, {8, 0}, "\n", 3);
  drawText(oneByOne, {24, 0}, "A", 3);
  EXPECT_EQ(whole, oneByOne);
  EXPECT_EQ(whole.at(8, 0), 3);  // the line-feed glyph's top row is solid
}

// Pixel (px, py) is lit when the glyph cell covering it has that bit set.
bool glyphPixelAt(Pixel topLeft, std::string_view text, int px, int py) {
  const PixelPos dx = px - topLeft.x;
  const PixelPos dy = py - topLeft.y;
  // The sign test has to come before the division, because dx / 8 truncates toward zero: dx = -3
  // would give 0 and pick the first glyph.
  if (dx < 0 || dy < 0 || dy >= 8 || dx / 8 >= static_cast<PixelPos>(text.size())) return false;
  // Plain char may be signed, so the cast keeps bytes above 127 from becoming negative glyph
  // codes.
  const auto glyph = glyph8x8(static_cast<std::uint8_t>(text[static_cast<std::size_t>(dx / 8)]));
  // The leftmost pixel is the highest bit: column 0 tests 0x80 and column 3 tests 0x10.
  return (glyph[static_cast<std::size_t>(dy)] & (0x80 >> (dx % 8))) != 0;
}

TEST(DrawText, ClipsTheBuiltInFontAtEveryEdgeAndFarAway) {
  const float nan = std::nanf("");
  // The 56-pixel text is wider than the surface, so it can be cut on both sides: at x = -20 the
  // first visible column is column 4 of the third glyph. (3.5, -7.5) rounds to (4, -8), whose
  // eight rows end just above the surface.
  const PointF positions[] = {{-3, -2},  {5, 3},    {-20, 1},   {3.5f, -7.5f}, {-1e9f, 0},
                              {1e9f, 0}, {0, 1e9f}, {-kInf, 0}, {nan, 0},      {0, nan}};
  const std::string_view text = "ABCDEFG";
  for (const PointF p : positions) {
    Surface s(20, 6);
    drawText(s, p, text, 4);
    for (int y = 0; y < s.height(); ++y) {
      for (int x = 0; x < s.width(); ++x) {
        ASSERT_EQ(s.at(x, y), glyphPixelAt(roundToPixel(p), text, x, y) ? 4 : 0)
            << "text at (" << p.x << ", " << p.y << "), pixel (" << x << ", " << y << ")";
      }
    }
  }
}

// A 12 x 4 font of the codes 'a'..'c', 2, 3 and 1 pixels wide, glyph rows:
//   a: 34   b: 5.6   c: 7
//      3.      ...      7
//      .4      555      .
FontImage smallFont(std::uint8_t first = 'a', std::uint8_t last = 'c') {
  FontImage font = *FontImage::create(12, 4);
  // Row 0 holds the table: byte 0 the version, bytes 1 and 2 the end codes, then one width per
  // code. Glyph pixels start in row 1, side by side, so b begins at column 2 after a's width of 2.
  const std::uint8_t row0[] = {0, first, last, 2, 3, 1};
  for (int x = 0; x < 6; ++x) font.pixels().at(x, 0) = row0[x];
  const Surface glyphs = surfaceFrom({"345.67", "3....7", ".4555."});
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 6; ++x) font.pixels().at(x, y + 1) = glyphs.at(x, y);
  }
  return font;
}

TEST(DrawTextWithFontImage, CopiesGlyphColoursAndSkipsCodesOutsideTheFont) {
  const struct {
    const char* name;
    FontImage font;
    PointF at;
    picture::Picture expected;
  } cases[] = {
      {"codes in order",
       smallFont(),
       {1, 1},
       {"111111111", "134516711", "131111711", "114555111", "111111111"}},
      {"last code below the first",
       smallFont('c', 'a'),
       {1, 1},
       {"111111111", "134516711", "131111711", "114555111", "111111111"}},
      {"clipped left and bottom",
       smallFont(),
       {-1, 3},
       {"111111111", "111111111", "111111111", "451671111", "111171111"}},
      {"far away",
       smallFont(),
       {1e9f, 0},
       {"111111111", "111111111", "111111111", "111111111", "111111111"}},
      {"NaN",
       smallFont(),
       {std::nanf(""), 1},
       {"111111111", "111111111", "111111111", "111111111", "111111111"}},
  };
  for (const auto& c : cases) {
    Surface s(9, 5, 1);
    // The z lies outside a to c and is skipped without moving the pen, so c follows b directly: a
    // at 1, b at 3, c at 6. Zero pixels in a glyph leave the surface's colour 1 in place. Swapped
    // end codes give the same picture.
    drawText(s, c.at, "abzc", c.font);
    EXPECT_TRUE(matchesPicture(s, c.expected)) << c.name;
  }
}

TEST(DrawTextWithFontImage, DrawsNothingWithAnImageThatIsNoUsableFont) {
  // Pairs a chosen header with existing pixels, so the two can disagree, which FontImage::create
  // does not produce.
  const auto withHeader = [](std::array<std::uint8_t, 4> header, const FontImage& font) {
    return FontImage(header, font.pixels());
  };
  const auto withRow0 = [](FontImage font, int x, std::uint8_t value) {
    font.pixels().at(x, 0) = value;
    return font;
  };
  const FontImage narrow = *FontImage::create(3, 4);
  const FontImage flat = *FontImage::create(12, 1);
  // The three widths start at 2 + 3 + 1 in a 12-pixel image. Changing the last to 7 makes exactly
  // 12 and is accepted; 8 makes 13 and is refused. Codes 0 to 255 would need 3 + 256 bytes in a
  // row of 12.
  const struct {
    const char* name;
    FontImage font;
    bool usable;
  } cases[] = {
      {"the small font", smallFont(), true},
      {"width bytes adding up to the image width", withRow0(smallFont(), 5, 7), true},
      {"two bytes per pixel", withHeader({0x62, 0x00, 0x04, 0x00}, smallFont()), false},
      {"header width disagreeing", withHeader({0x59, 0x00, 0x04, 0x00}, smallFont()), false},
      {"header height disagreeing", withHeader({0x61, 0x00, 0x05, 0x00}, smallFont()), false},
      {"width below 4", narrow, false},
      {"height below 2", flat, false},
      {"version 1", withRow0(smallFont(), 0, 1), false},
      {"width bytes adding up to more", withRow0(smallFont(), 5, 8), false},
      {"width bytes running past row 0", smallFont(0, 255), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.font.isUsableFont(), c.usable) << c.name;
    Surface s(9, 5);
    drawText(s, {1, 1}, "abc", c.font);
    // The glyphs have 4, 5 and 2 nonzero pixels, so a usable font changes 11 of the 45. Widening c
    // to 7 adds only zero columns and keeps that count.
    EXPECT_EQ(picture::pixelsOfColour(s, 0).size(), c.usable ? 45u - 11u : 45u) << c.name;
  }
}

TEST(FontImage, CreatesAZeroImageWithItsHeaderOnlyWithinTheSizeLimits) {
  const auto image = FontImage::create(1152, 9);
  ASSERT_TRUE(image);
  // The first two bytes hold width * 8 + 1, low byte first: 1152 * 8 + 1 = 0x2401. The next two
  // hold the height the same way.
  EXPECT_EQ(image->header()[0], 0x01);
  EXPECT_EQ(image->header()[1], 0x24);
  EXPECT_EQ(image->header()[2], 9);
  EXPECT_EQ(image->header()[3], 0);
  EXPECT_EQ(image->pixels(), Surface(1152, 9, 0));

  const auto widest = FontImage::create(8191, 1);
  ASSERT_TRUE(widest);
  EXPECT_EQ(widest->header()[0], 0xF9);
  EXPECT_EQ(widest->header()[1], 0xFF);
  const auto tallest = FontImage::create(1, 65535);
  ASSERT_TRUE(tallest);
  EXPECT_EQ(tallest->header()[2], 0xFF);
  EXPECT_EQ(tallest->header()[3], 0xFF);

  // Width 8191 gives 65529, the last that fits in 16 bits, as 8192 would give 65537. The height is
  // stored directly, so 65535 is its limit.
  const int outOfRange[][2] = {{0, 1}, {1, 0}, {8192, 1}, {1, 65536}, {-1, 5}};
  for (const auto& size : outOfRange) {
    EXPECT_FALSE(FontImage::create(size[0], size[1])) << size[0] << " x " << size[1];
  }
}

}  // namespace
}  // namespace vv
