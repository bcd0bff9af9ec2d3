#pragma once

// Reading indexed PNGs back for tests, with libpng, indices untouched.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "raster/palette.h"
#include "raster/surface.h"

namespace vv {

struct DecodedPng {
  int width = 0;
  int height = 0;
  int bitDepth = 0;
  int colourType = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> pixels;
};

// Reads the file back with libpng's simple read path, indices untouched.
inline DecodedPng readPng(const std::filesystem::path& path) {
  DecodedPng decoded;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return decoded;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return DecodedPng{};
  }
  png_init_io(png, file.get());
  png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  decoded.width = static_cast<int>(png_get_image_width(png, info));
  decoded.height = static_cast<int>(png_get_image_height(png, info));
  decoded.bitDepth = png_get_bit_depth(png, info);
  decoded.colourType = png_get_color_type(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  png_get_PLTE(png, info, &colours, &count);
  for (int i = 0; i < count; ++i)
    decoded.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
  png_bytepp rows = png_get_rows(png, info);
  for (int y = 0; y < decoded.height; ++y) {
    decoded.pixels.insert(decoded.pixels.end(), rows[y], rows[y] + decoded.width);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return decoded;
}

// The decoded indices as a surface (1 x 1 and black when the file could not be read).
inline Surface surfaceOf(const DecodedPng& png) {
  Surface s(std::max(png.width, 1), std::max(png.height, 1));
  if (png.pixels.size() == s.pixels().size()) {
    std::copy(png.pixels.begin(), png.pixels.end(), s.pixels().begin());
  }
  return s;
}

}  // namespace vv
