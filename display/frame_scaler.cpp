/*
 * Scales a palette-indexed frame to a picture of another size in 32-bit colour, any rectangle of
 * it at a time. For each axis a table is built once, giving for every picture pixel the first
 * frame pixel it reads and the weights of a fixed number of taps from there. Rendering only looks
 * these up: it copies colours when one tap is enough on both axes, and otherwise averages across,
 * then down. A changed frame rectangle can be turned into the picture area to render again, using
 * the same coverage rule as the tables.
 */
#include "display/frame_scaler.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "display/pixel_conversion.h"

namespace vv {
namespace {

// The picture pixels [first, end) of an axis that show any of the frame pixels [from, to):
// picture pixel d covers the frame from d * frame / picture to (d + 1) * frame / picture.
std::pair<int, int> pictureSpan(int from, int to, int frameLength, int pictureLength) {
  const std::int64_t frame = frameLength;
  const std::int64_t picture = pictureLength;
  // The start rounds down and the end rounds up, so partly covered pixels count. With a frame of 3
  // shown as 2, frame pixel 1 gives first 0 and end 2: both picture pixels show it.
  const auto first = static_cast<int>(from * picture / frame);
  const auto end = static_cast<int>((to * picture + frame - 1) / frame);
  return {first, end};
}

}  // namespace

FrameScaler::FrameScaler(int frameWidth, int frameHeight, int pictureWidth, int pictureHeight)
    : x_(scaleAxis(frameWidth, pictureWidth)),
      y_(scaleAxis(frameHeight, pictureHeight)),
      argb_(pixelTableOf(argbPixel)) {}

ScaleAxis scaleAxis(int frameLength, int pictureLength) {
  assert(frameLength > 0 && pictureLength > 0);
  const std::int64_t frame = frameLength;
  const std::int64_t picture = pictureLength;
  ScaleAxis axis;
  axis.frameLength = frameLength;
  axis.pictureLength = pictureLength;
  for (std::int64_t d = 0; d < picture; ++d) {
    // The last covered frame pixel minus the first, plus one. The largest count becomes the tap
    // count of the whole axis, so that all pixels can share one loop length.
    const auto count = static_cast<int>(((d + 1) * frame - 1) / picture - d * frame / picture + 1);
    axis.taps = std::max(axis.taps, count);
  }
  const auto size = static_cast<std::size_t>(pictureLength);
  axis.first.resize(size);
  axis.weights.assign(size * static_cast<std::size_t>(axis.taps), 0);
  for (std::int64_t d = 0; d < picture; ++d) {
    // Positions are in units of 1 / picture of a frame pixel, which keeps them whole: picture
    // pixel d spans frame units and frame pixel s spans picture units.
    const std::int64_t begin = d * frame;
    const std::int64_t end = begin + frame;
    const auto firstCovered = static_cast<int>(begin / picture);
    const auto lastCovered = static_cast<int>((end - 1) / picture);
    // Taps past the frame's end would read outside it: the taps start earlier instead, the
    // ones before the first covered pixel weighing nothing.
    const int first = std::min(firstCovered, frameLength - axis.taps);
    // The weights of picture pixel d start at d * taps. For a frame of 2 shown as 3, the last
    // picture pixel covers only frame pixel 1 but starts at 0, so its weights are 0 and
    // kScaleWeightOne.
    auto* weights =
        &axis.weights[static_cast<std::size_t>(d) * static_cast<std::size_t>(axis.taps)];
    std::uint32_t total = 0;
    std::uint32_t* heaviest = nullptr;
    for (int s = firstCovered; s <= lastCovered; ++s) {
      // For a frame of 3 shown as 2, picture pixel 0 spans units 0 to 3: frame pixel 0 overlaps by
      // 2 and pixel 1 by 1, giving weights of two thirds and one third.
      const std::int64_t overlap = std::min(end, (s + 1) * picture) - std::max(begin, s * picture);
      std::uint32_t& weight = weights[s - first];
      weight = static_cast<std::uint32_t>(overlap * kScaleWeightOne / frame);
      total += weight;
      if (heaviest == nullptr || weight > *heaviest) heaviest = &weight;
    }
    // What rounding down left over goes to the heaviest, so that every picture pixel's weights
    // sum to exactly kScaleWeightOne and a plain colour stays exactly itself.
    *heaviest += kScaleWeightOne - total;
    axis.first[static_cast<std::size_t>(d)] = first;
  }
  return axis;
}

PixelRect FrameScaler::pictureArea(PixelRect frameRect) const {
  const int left = std::max(frameRect.x, 0);
  const int top = std::max(frameRect.y, 0);
  const int right = std::min(frameRect.x + frameRect.width, x_.frameLength);
  const int bottom = std::min(frameRect.y + frameRect.height, y_.frameLength);
  // Nothing of the rectangle lies in the frame, so no picture pixel depends on it.
  if (left >= right || top >= bottom) return {};
  const auto [x0, x1] = pictureSpan(left, right, x_.frameLength, x_.pictureLength);
  const auto [y0, y1] = pictureSpan(top, bottom, y_.frameLength, y_.pictureLength);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The area's top-left pixel goes to dest[0], not to its place in the whole picture, and destStride
// counts pixels rather than bytes. The frame must have the size given to the constructor, since
// the tables index straight into its rows.
void FrameScaler::render(const Surface& frame, PixelRect area, std::uint32_t* dest,
                         std::size_t destStride) {
  assert(frame.width() == x_.frameLength && frame.height() == y_.frameLength);
  assert(area.x >= 0 && area.y >= 0 && area.x + area.width <= x_.pictureLength &&
         area.y + area.height <= y_.pictureLength);
  if (area.width <= 0 || area.height <= 0) return;
  // A single tap carries the full weight, so the weights can be ignored.
  if (x_.taps == 1 && y_.taps == 1) {
    renderNearest(frame, area, dest, destStride);
  } else {
    renderAveraged(frame, area, dest, destStride);
  }
}

// The same size or whole multiples: every picture pixel lies within one frame pixel.
void FrameScaler::renderNearest(const Surface& frame, PixelRect area, std::uint32_t* dest,
                                std::size_t destStride) const {
  const int* const columns = x_.first.data() + area.x;
  const auto width = static_cast<std::size_t>(area.width);
  for (int y = area.y; y < area.y + area.height; ++y, dest += destStride) {
    const ColourIndex* indices = frame.row(y_.first[static_cast<std::size_t>(y)]).data();
    for (std::size_t x = 0; x < width; ++x) dest[x] = argb_[indices[columns[x]]];
  }
}

// Across first (each frame row the area needs, averaged to the picture's columns), then
// down (those rows averaged to the picture's rows).
void FrameScaler::renderAveraged(const Surface& frame, PixelRect area, std::uint32_t* dest,
                                 std::size_t destStride) {
  const auto width = static_cast<std::size_t>(area.width);
  const int firstRow = y_.first[static_cast<std::size_t>(area.y)];
  // The first taps never decrease down the picture, so the area's first and last rows bound all
  // the frame rows it reads.
  const int endRow = y_.first[static_cast<std::size_t>(area.y + area.height - 1)] + y_.taps;
  const auto xTaps = static_cast<std::size_t>(x_.taps);
  // Three sums a pixel, row after row. Old contents need no clearing, as the pass below writes
  // every entry.
  acrossRows_.resize(static_cast<std::size_t>(endRow - firstRow) * width * 3);

  std::uint32_t* sums = acrossRows_.data();
  for (int row = firstRow; row < endRow; ++row) {
    const ColourIndex* indices = frame.row(row).data();
    for (std::size_t x = 0; x < width; ++x, sums += 3) {
      const std::size_t column = static_cast<std::size_t>(area.x) + x;
      const ColourIndex* under = indices + x_.first[column];
      const std::uint32_t* weights = &x_.weights[column * xTaps];
      std::uint32_t r = 0;
      std::uint32_t g = 0;
      std::uint32_t b = 0;
      for (std::size_t tap = 0; tap < xTaps; ++tap) {
        const std::uint32_t argb = argb_[under[tap]];
        // The sums stay undivided, so no precision is lost between the passes. As the weights add
        // up to kScaleWeightOne, a sum is at most 255 times that.
        r += (argb >> 16 & 0xFF) * weights[tap];
        g += (argb >> 8 & 0xFF) * weights[tap];
        b += (argb & 0xFF) * weights[tap];
      }
      sums[0] = r;
      sums[1] = g;
      sums[2] = b;
    }
  }

  const auto yTaps = static_cast<std::size_t>(y_.taps);
  constexpr std::uint64_t kHalf = std::uint64_t{kScaleWeightOne} * kScaleWeightOne / 2;
  for (int y = area.y; y < area.y + area.height; ++y, dest += destStride) {
    const auto pictureRow = static_cast<std::size_t>(y);
    const std::uint32_t* weights = &y_.weights[pictureRow * yTaps];
    const std::uint32_t* rows =
        acrossRows_.data() + static_cast<std::size_t>(y_.first[pictureRow] - firstRow) * width * 3;
    for (std::size_t x = 0; x < width; ++x) {
      // Starting from half of the final divisor rounds to the nearest value: black and white in
      // equal parts give 127.5, which becomes 128.
      std::uint64_t r = kHalf;
      std::uint64_t g = kHalf;
      std::uint64_t b = kHalf;
      for (std::size_t tap = 0; tap < yTaps; ++tap) {
        const std::uint32_t* sum = rows + (tap * width + x) * 3;
        r += std::uint64_t{sum[0]} * weights[tap];
        g += std::uint64_t{sum[1]} * weights[tap];
        b += std::uint64_t{sum[2]} * weights[tap];
      }
      // Both passes multiplied by kScaleWeightOne, and the shift by 32 takes out its square, which
      // fits a value of 65536; changing that constant means changing the shift. The top byte makes
      // the pixel opaque.
      dest[x] = 0xFF000000u | static_cast<std::uint32_t>(r >> 32) << 16 |
                static_cast<std::uint32_t>(g >> 32) << 8 | static_cast<std::uint32_t>(b >> 32);
    }
  }
}

}  // namespace vv
