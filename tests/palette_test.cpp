#include "raster/palette.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vv {
namespace {

// Every colour the composition uses, as the window must show it.
TEST(Palette, ShowsTheColoursTheCompositionUses) {
  const std::vector<std::pair<int, Rgb>> expected = {
      {0, {0, 0, 0}},        {1, {0, 0, 170}},      {2, {0, 170, 0}},      {3, {0, 170, 170}},
      {4, {170, 0, 0}},      {5, {170, 0, 170}},    {6, {170, 85, 0}},     {7, {170, 170, 170}},
      {8, {85, 85, 85}},     {9, {85, 85, 255}},    {10, {85, 255, 85}},   {11, {85, 255, 255}},
      {12, {255, 85, 85}},   {13, {255, 85, 255}},  {14, {255, 255, 85}},  {15, {255, 255, 255}},
      {53, {0, 190, 255}},   {56, {125, 125, 255}}, {57, {157, 125, 255}}, {58, {190, 125, 255}},
      {59, {222, 125, 255}}, {60, {255, 125, 255}}, {61, {255, 125, 222}}, {62, {255, 125, 190}},
      {63, {255, 125, 157}}, {64, {255, 125, 125}}, {65, {255, 157, 125}}, {66, {255, 190, 125}},
      {67, {255, 222, 125}}, {68, {255, 255, 125}}, {69, {222, 255, 125}}, {70, {190, 255, 125}},
      {71, {157, 255, 125}}, {72, {125, 255, 125}}, {73, {125, 255, 157}}, {74, {125, 255, 190}},
      {75, {125, 255, 222}}, {76, {125, 255, 255}}, {77, {125, 222, 255}}, {78, {125, 190, 255}},
      {79, {125, 157, 255}}, {80, {182, 182, 255}}, {81, {198, 182, 255}}, {82, {218, 182, 255}},
      {83, {234, 182, 255}}, {84, {255, 182, 255}}, {85, {255, 182, 234}}, {86, {255, 182, 218}},
      {87, {255, 182, 198}}, {88, {255, 182, 182}}, {89, {255, 198, 182}}, {101, {182, 234, 255}},
      {128, {56, 56, 113}},  {131, {97, 56, 113}},  {153, {89, 80, 113}},
  };
  const Palette& palette = defaultPalette();
  for (const auto& [index, rgb] : expected) {
    const Rgb& got = palette[static_cast<std::size_t>(index)];
    EXPECT_EQ(got, rgb) << "index " << index << ": got (" << int(got.r) << ", " << int(got.g)
                        << ", " << int(got.b) << ")";
  }
}

// The entries the composition does not use still follow the layout: greys, the first
// hue of each block, and black at the end.
TEST(Palette, GreysHueBlocksAndBlackTail) {
  const Palette& palette = defaultPalette();
  EXPECT_EQ(palette[16], (Rgb{0, 0, 0}));
  EXPECT_EQ(palette[17], (Rgb{20, 20, 20}));     // level 5
  EXPECT_EQ(palette[30], (Rgb{226, 226, 226}));  // level 56
  EXPECT_EQ(palette[31], (Rgb{255, 255, 255}));
  EXPECT_EQ(palette[32], (Rgb{0, 0, 255}));    // bright block, hue 0: blue
  EXPECT_EQ(palette[104], (Rgb{0, 0, 113}));   // dark block, hue 0
  EXPECT_EQ(palette[247], (Rgb{44, 48, 64}));  // darker pale block, last hue (11, 12, 16)
  for (std::size_t i = 248; i < 256; ++i) EXPECT_EQ(palette[i], (Rgb{0, 0, 0})) << i;
}

}  // namespace
}  // namespace vv
