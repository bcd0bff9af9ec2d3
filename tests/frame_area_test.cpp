#include "display/frame_area.h"

#include <gtest/gtest.h>

namespace vv {
namespace {

// Shrunk, the frame touches two opposite sides with its aspect kept; enlarged, it grows by
// the largest whole factor that fits; either way it is centred.
TEST(FittedArea, ShowsTheWholeFrameCentredInTheWindow) {
  struct Case {
    int frameWidth, frameHeight, windowWidth, windowHeight;
    PixelRect area;
  };
  const Case cases[] = {
      {1280, 1024, 1366, 768, {203, 0, 960, 768}},      // shrunk to 3/4, bars left and right
      {1280, 1024, 1920, 1080, {320, 28, 1280, 1024}},  // fits once: 1:1, centred
      {1280, 1024, 3840, 2160, {640, 56, 2560, 2048}},  // twice, not 2.1 times
      {1280, 1024, 1280, 1024, {0, 0, 1280, 1024}},     // the window's own size
      {1280, 1024, 2560, 2048, {0, 0, 2560, 2048}},     // exactly twice
      {1280, 1024, 1280, 720, {190, 0, 900, 720}},      // wider than high: the height decides
      {1280, 1024, 1024, 1280, {0, 230, 1024, 819}},    // higher than wide: the width decides
      {1280, 1024, 1279, 1024, {0, 0, 1279, 1023}},     // a pixel short: shrunk, rounded
      {1280, 1024, 1001, 900, {0, 49, 1001, 801}},      // 800.8 rounds to 801
      {1280, 1024, 1000, 702, {61, 0, 878, 702}},       // 877.5 rounds to 878
      {1280, 1024, 600, 400, {50, 0, 500, 400}},        // below a half
      {3, 2, 1, 1, {0, 0, 1, 1}},                       // never less than a pixel
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fittedArea(c.frameWidth, c.frameHeight, c.windowWidth, c.windowHeight), c.area)
        << c.frameWidth << "x" << c.frameHeight << " in " << c.windowWidth << "x" << c.windowHeight;
  }
}

TEST(FrameArea, TopLeftIsTheFrameItselfWhateverTheWindow) {
  EXPECT_EQ(frameArea(FrameLayout::kTopLeft, 1280, 1024, 1366, 768), (PixelRect{0, 0, 1280, 1024}));
  EXPECT_EQ(frameArea(FrameLayout::kFitted, 1280, 1024, 1366, 768),
            fittedArea(1280, 1024, 1366, 768));
}

// The pointer over a fitted frame: each window pixel is the frame pixel shown there.
TEST(FrameArea, AWindowPixelIsTheFramePixelShownThere) {
  // 1280 x 1010 enlarged twice into 2560 x 2020 with 40 pixels of border left and right.
  const PixelRect twice{40, 0, 2560, 2020};
  EXPECT_EQ(framePixelAt(twice, 1280, 1010, 40, 0), (FramePixel{0, 0}));
  EXPECT_EQ(framePixelAt(twice, 1280, 1010, 41, 1), (FramePixel{0, 0}));
  EXPECT_EQ(framePixelAt(twice, 1280, 1010, 42, 2019), (FramePixel{1, 1009}));
  EXPECT_EQ(framePixelAt(twice, 1280, 1010, 39, 0), (FramePixel{-1, 0}));  // on the border
  EXPECT_EQ(framePixelAt(twice, 1280, 1010, 2600, 0), (FramePixel{1280, 0}));
  // Shrunk to 640 x 505: a window pixel covers two frame pixels, the first of them.
  const PixelRect half{0, 10, 640, 505};
  EXPECT_EQ(framePixelAt(half, 1280, 1010, 320, 262), (FramePixel{640, 504}));
  // 1:1 from the top-left: the window's pixels are the frame's.
  EXPECT_EQ(framePixelAt(PixelRect{0, 0, 1280, 1010}, 1280, 1010, 950, 420),
            (FramePixel{950, 420}));
}

}  // namespace
}  // namespace vv
