/*
 * Builds blank images with a matching four-byte header, and checks that an image's first row can
 * serve as the code range and width table from which text drawing locates glyphs.
 */
#include "raster/font_image.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace vv {

std::optional<FontImage> FontImage::create(int width, int height) {
  if (width < 1 || width > 8191 || height < 1 || height > 65535) return std::nullopt;
  // The width sits above three bits of bytes per pixel, low byte first: 320 gives 2561, stored as
  // 1, 10.
  const auto first = static_cast<unsigned>(1 | (width << 3));
  const auto second = static_cast<unsigned>(height);
  return FontImage(
      {static_cast<std::uint8_t>(first & 0xFF), static_cast<std::uint8_t>(first >> 8),
       static_cast<std::uint8_t>(second & 0xFF), static_cast<std::uint8_t>(second >> 8)},
      Surface(width, height, 0));
}

FontImage::FontImage(std::array<std::uint8_t, 4> header, Surface pixels)
    : header_(header), pixels_(std::move(pixels)) {}

bool FontImage::isUsableFont() const {
  const unsigned first = header_[0] | (header_[1] << 8);
  const unsigned bytesPerPixel = first & 7;
  const int width = static_cast<int>(first >> 3);
  const int height = header_[2] | (header_[3] << 8);
  if (bytesPerPixel != 1 || width != pixels_.width() || height != pixels_.height()) return false;
  if (width < 4 || height < 2) return false;
  const auto row0 = pixels_.row(0);
  if (row0[0] != 0) return false;
  const auto [firstCode, lastCode] = std::minmax(row0[1], row0[2]);
  const int count = lastCode - firstCode + 1;
  // This has to come before the sum, which reads count bytes from column 3. Codes 32 to 126 need 3
  // + 95 = 98 columns.
  if (3 + count > width) return false;
  const int widthSum = std::accumulate(row0.begin() + 3, row0.begin() + 3 + count, 0);
  return widthSum <= width;
}

}  // namespace vv
