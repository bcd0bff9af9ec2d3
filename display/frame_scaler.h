#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/pixel_conversion.h"
#include "raster/pixel_rect.h"
#include "raster/surface.h"

namespace vv {

// One direction of a scaling from frameLength to pictureLength pixels: which frame pixels lie
// under each picture pixel, and how much of it each covers. In units of 1 / (frameLength *
// pictureLength) of the axis, frame pixel s covers [s * picture, (s + 1) * picture) and
// picture pixel d covers [d * frame, (d + 1) * frame): a frame pixel's weight in a picture
// pixel is their overlap over `frame`, in units of 1 / kScaleWeightOne.
struct ScaleAxis {
  int frameLength = 0;
  int pictureLength = 0;
  int taps = 1;                        // frame pixels under one picture pixel at most
  std::vector<int> first;              // per picture pixel: the first of its `taps` frame pixels
  std::vector<std::uint32_t> weights;  // per picture pixel: `taps` weights summing to exactly one
};
inline constexpr std::uint32_t kScaleWeightOne = 1u << 16;

ScaleAxis scaleAxis(int frameLength, int pictureLength);

// A frame shown as a picture of another size, in 0xFFRRGGBB pixels through the default
// palette. Every picture pixel is the average of the frame's colours under it, each weighted
// by the area it covers: a shrunk picture loses no row or column of the frame (a one-pixel
// line stays a fainter line, 8x8 text stays readable), and a picture a whole number of times
// the frame's size shows each frame pixel as a block of exactly its colour.
class FrameScaler {
 public:
  FrameScaler(int frameWidth, int frameHeight, int pictureWidth, int pictureHeight);

  int pictureWidth() const { return x_.pictureLength; }
  int pictureHeight() const { return y_.pictureLength; }

  // The picture pixels that show any frame pixel of `frameRect` (clipped to the frame): the
  // ones to show again when those frame pixels change. Empty when the rectangle is.
  PixelRect pictureArea(PixelRect frameRect) const;

  // Writes the pixels of `area` (inside the picture) to `dest`, which points at where its
  // top-left pixel goes; rows lie `destStride` pixels apart.
  void render(const Surface& frame, PixelRect area, std::uint32_t* dest, std::size_t destStride);

 private:
  void renderNearest(const Surface& frame, PixelRect area, std::uint32_t* dest,
                     std::size_t destStride) const;
  void renderAveraged(const Surface& frame, PixelRect area, std::uint32_t* dest,
                      std::size_t destStride);

  ScaleAxis x_;
  ScaleAxis y_;
  PixelTable argb_;  // the palette as 0xAARRGGBB
  // Frame rows averaged across: per frame row of the area and per picture column, the sums
  // of red, green and blue times kOne.
  std::vector<std::uint32_t> acrossRows_;
};

}  // namespace vv
