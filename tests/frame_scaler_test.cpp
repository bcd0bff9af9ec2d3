#include "display/frame_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "raster/palette.h"

namespace vv {
namespace {

using Picture = std::vector<std::uint32_t>;

std::uint32_t argbOf(ColourIndex index) {
  const Rgb c = defaultPalette()[index];
  return 0xFF000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

Picture renderAll(FrameScaler& scaler, const Surface& frame) {
  Picture picture(static_cast<std::size_t>(scaler.pictureWidth()) *
                  static_cast<std::size_t>(scaler.pictureHeight()));
  scaler.render(frame, {0, 0, scaler.pictureWidth(), scaler.pictureHeight()}, picture.data(),
                static_cast<std::size_t>(scaler.pictureWidth()));
  return picture;
}

Surface randomFrame(int width, int height, std::mt19937& random) {
  Surface frame(width, height);
  for (ColourIndex& pixel : frame.pixels()) pixel = static_cast<ColourIndex>(random() % 256);
  return frame;
}

// The same size, or whole multiples of it: every frame pixel is a block of exactly its colour.
TEST(FrameScaler, WholeFactorsShowEachPixelAsABlockOfItsColour) {
  std::mt19937 random(7);
  const Surface frame = randomFrame(7, 5, random);
  for (const int factor : {1, 2, 3}) {
    FrameScaler scaler(7, 5, 7 * factor, 5 * factor);
    const Picture picture = renderAll(scaler, frame);
    for (int y = 0; y < 5 * factor; ++y) {
      for (int x = 0; x < 7 * factor; ++x) {
        ASSERT_EQ(picture[static_cast<std::size_t>(y * 7 * factor + x)],
                  argbOf(frame.at(x / factor, y / factor)))
            << "factor " << factor << " at (" << x << ", " << y << ")";
      }
    }
  }
}

// Each picture pixel averages the colours under it by the area they cover, rounded.
TEST(FrameScaler, ShrinkingAveragesByCoveredArea) {
  Surface frame(3, 1);
  frame.at(0, 0) = 15;  // white
  frame.at(1, 0) = 0;   // black
  frame.at(2, 0) = 15;
  // Two picture pixels over three frame pixels: each covers one and a half of them.
  FrameScaler scaler(3, 1, 2, 1);
  const Picture picture = renderAll(scaler, frame);
  EXPECT_EQ(picture[0], 0xFFAAAAAAu);  // 255 * 2/3 = 170
  EXPECT_EQ(picture[1], 0xFFAAAAAAu);

  FrameScaler half(2, 2, 1, 1);
  Surface checks(2, 2, 0);
  checks.at(0, 0) = 15;
  checks.at(1, 1) = 15;
  EXPECT_EQ(renderAll(half, checks)[0], 0xFF808080u);  // 127.5 rounds up
}

// A plain colour stays exactly itself however the sizes divide, and a one-pixel line leaves a
// trace in the picture wherever it lies, well below half size too: no row or column is dropped.
TEST(FrameScaler, ShrinkingKeepsPlainColoursAndDropsNoLine) {
  const struct { int frame, picture; } sizes[] = {{12, 9}, {12, 5}, {13, 4}, {200, 43}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(::testing::Message() << size.frame << " to " << size.picture);
    FrameScaler scaler(size.frame, size.frame, size.picture, size.picture);
    const Surface plain(size.frame, size.frame, 9);
    for (const std::uint32_t pixel : renderAll(scaler, plain)) ASSERT_EQ(pixel, argbOf(9));

    for (int line = 0; line < size.frame; line += 1 + size.frame / 40) {
      Surface row(size.frame, size.frame, 0);
      Surface column(size.frame, size.frame, 0);
      for (int i = 0; i < size.frame; ++i) {
        row.at(i, line) = 15;
        column.at(line, i) = 15;
      }
      const Picture rowPicture = renderAll(scaler, row);
      const Picture columnPicture = renderAll(scaler, column);
      // The middle of the picture's row (column) under the line is grey, not black.
      const std::size_t under = static_cast<std::size_t>(line * size.picture / size.frame);
      const std::size_t middle = static_cast<std::size_t>(size.picture / 2);
      const auto picture = static_cast<std::size_t>(size.picture);
      EXPECT_NE(rowPicture[under * picture + middle], 0xFF000000u) << "row " << line;
      EXPECT_NE(columnPicture[middle * picture + under], 0xFF000000u) << "column " << line;
    }
  }
}

// The weights of every picture pixel, at every size from one pixel up to the composition's
// 1280 x 1024 and at whole multiples of it: they sum to exactly one (so a plain colour stays
// exactly itself), each frame pixel weighs its covered share rounded down, the rounding's
// remainder going to one of them, and frame pixels not under the picture pixel weigh nothing.
TEST(FrameScaler, EveryPicturePixelsWeightsSumToExactlyOne) {
  for (const int frame : {1280, 1024}) {
    std::vector<int> pictures;
    for (int picture = 1; picture <= frame; ++picture) pictures.push_back(picture);
    for (const int factor : {2, 3, 8}) pictures.push_back(frame * factor);
    for (const int picture : pictures) {
      const ScaleAxis axis = scaleAxis(frame, picture);
      ASSERT_EQ(axis.first.size(), static_cast<std::size_t>(picture));
      ASSERT_EQ(axis.weights.size(), static_cast<std::size_t>(picture * axis.taps));
      for (int d = 0; d < picture; ++d) {
        const int first = axis.first[static_cast<std::size_t>(d)];
        ASSERT_GE(first, 0);
        ASSERT_LE(first + axis.taps, frame);
        std::uint64_t sum = 0;
        int remainderTaps = 0;
        for (int tap = 0; tap < axis.taps; ++tap) {
          const std::uint32_t weight = axis.weights[static_cast<std::size_t>(d * axis.taps + tap)];
          const std::int64_t s = first + tap;
          const std::int64_t overlap = std::max<std::int64_t>(
              0, std::min<std::int64_t>((d + 1) * std::int64_t{frame}, (s + 1) * picture) -
                     std::max<std::int64_t>(d * std::int64_t{frame}, s * picture));
          const std::uint64_t share = overlap * std::uint64_t{kScaleWeightOne} / frame;
          ASSERT_GE(weight, share) << frame << " to " << picture << ", pixel " << d;
          ASSERT_LT(weight, share + static_cast<std::uint64_t>(axis.taps))
              << frame << " to " << picture << ", pixel " << d;
          if (overlap == 0) {
            ASSERT_EQ(weight, 0u) << frame << " to " << picture << ", pixel " << d;
          }
          remainderTaps += weight != share ? 1 : 0;
          sum += weight;
        }
        ASSERT_EQ(sum, kScaleWeightOne) << frame << " to " << picture << ", pixel " << d;
        ASSERT_LE(remainderTaps, 1) << frame << " to " << picture << ", pixel " << d;
      }
    }
  }
}

// What is shown again when frame pixels change: rendering only the picture area of each changed
// rectangle into the picture kept from before gives the picture rendered anew in full.
TEST(FrameScaler, PictureAreasOfChangesRenderTheWholeChange) {
  const struct {
    int frameWidth, frameHeight, pictureWidth, pictureHeight;
  } sizes[] = {
      {64, 48, 48, 36}, {64, 48, 21, 16}, {64, 48, 128, 96}, {64, 48, 64, 48}, {50, 40, 37, 29}};
  std::mt19937 random(11);
  for (const auto& size : sizes) {
    SCOPED_TRACE(::testing::Message() << size.frameWidth << "x" << size.frameHeight << " to "
                                      << size.pictureWidth << "x" << size.pictureHeight);
    FrameScaler scaler(size.frameWidth, size.frameHeight, size.pictureWidth, size.pictureHeight);
    Surface frame = randomFrame(size.frameWidth, size.frameHeight, random);
    Picture kept = renderAll(scaler, frame);
    for (int change = 0; change < 40; ++change) {
      const int x = static_cast<int>(random() % static_cast<unsigned>(size.frameWidth));
      const int y = static_cast<int>(random() % static_cast<unsigned>(size.frameHeight));
      const PixelRect rect{x, y, 1 + static_cast<int>(random() % 9),
                           1 + static_cast<int>(random() % 9)};
      for (int py = y; py < std::min(y + rect.height, size.frameHeight); ++py) {
        for (int px = x; px < std::min(x + rect.width, size.frameWidth); ++px) {
          frame.at(px, py) = static_cast<ColourIndex>(random() % 256);
        }
      }
      const PixelRect area = scaler.pictureArea(rect);
      ASSERT_GE(area.x, 0);
      ASSERT_GE(area.y, 0);
      ASSERT_LE(area.x + area.width, size.pictureWidth);
      ASSERT_LE(area.y + area.height, size.pictureHeight);
      scaler.render(frame, area, kept.data() + area.y * size.pictureWidth + area.x,
                    static_cast<std::size_t>(size.pictureWidth));
      ASSERT_EQ(kept, renderAll(scaler, frame)) << "change " << change;
    }
  }
  FrameScaler scaler(64, 48, 48, 36);
  EXPECT_EQ(scaler.pictureArea({70, 10, 5, 5}), PixelRect{});  // outside the frame
}

}  // namespace
}  // namespace vv
