#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "raster/surface.h"

namespace vv {

// An image in the form used for fonts: a 4-byte header (two little-endian words: bytes
// per pixel in bits 0..2 and width in bits 3..15 of the first, height in the second)
// followed by `height` rows of `width` one-byte pixels. Used as a font, pixel row 0
// holds the version byte (0), the first and last character codes and one width byte
// per character; rows 1..height-1 hold the glyphs side by side. ColourIndex 0 is the
// transparent mask colour.
class FontImage {
 public:
  // createFontImage: a 1-byte-per-pixel image with every pixel 0; no image unless
  // 1 <= width <= 8191 and 1 <= height <= 65535.
  static std::optional<FontImage> create(int width, int height);

  // An image made of an arbitrary header and pixel surface, as a broken or foreign
  // image would be; drawText's checks decide whether it can serve as a font.
  FontImage(std::array<std::uint8_t, 4> header, Surface pixels);

  std::span<const std::uint8_t, 4> header() const { return header_; }
  Surface& pixels() { return pixels_; }
  const Surface& pixels() const { return pixels_; }

  // The checks drawText makes before using the image as a font: a header that agrees
  // with the pixel storage, one byte per pixel, width >= 4, height >= 2, version byte 0,
  // one width byte per code of the range (first and last in either order) inside row 0,
  // and width bytes adding up to no more than the image width.
  bool isUsableFont() const;

 private:
  std::array<std::uint8_t, 4> header_;
  Surface pixels_;
};

}  // namespace vv
