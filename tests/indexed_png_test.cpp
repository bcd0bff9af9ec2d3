#include "encode/indexed_png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/png_decode.h"

namespace vv {
namespace {

namespace fs = std::filesystem;

// The encoder's bytes as libpng reads them back from a file, which checks every chunk's
// CRC and the zlib stream's Adler-32 on the way.
DecodedPng decodeEncoded(const Surface& surface, const Palette& palette, const std::string& name) {
  const fs::path dir = fs::path(VV_TEST_OUTPUT_DIR) / "indexed_png";
  fs::create_directories(dir);
  const fs::path path = dir / (name + ".png");
  const std::vector<std::uint8_t> bytes = encodeIndexedPng(surface, palette);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return readPng(path);
}

// Every size takes the pixels through the stored blocks differently: one short block, one
// block of exactly 65535 bytes (255 x 257 filtered bytes), and a full block and a short one.
TEST(IndexedPng, LibpngReadsBackIndicesAndPalette) {
  Palette ramp{};
  for (std::size_t i = 0; i < ramp.size(); ++i) {
    ramp[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
               static_cast<std::uint8_t>(i / 2)};
  }
  struct Case {
    const char* name;
    int width;
    int height;
    const Palette& palette;
  };
  const Case cases[] = {{"one_pixel", 1, 1, defaultPalette()},
                        {"one_full_block", 254, 257, ramp},
                        {"two_blocks", 300, 300, defaultPalette()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface surface(c.width, c.height);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x)
        surface.at(x, y) = static_cast<ColourIndex>(x * 7 + y * 13 + 255);
    }
    const DecodedPng decoded = decodeEncoded(surface, c.palette, c.name);
    EXPECT_EQ(decoded.bitDepth, 8);
    EXPECT_EQ(decoded.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(decoded.palette, std::vector<Rgb>(c.palette.begin(), c.palette.end()));
    EXPECT_TRUE(surfaceOf(decoded) == surface) << "size or pixels differ";
  }
}

}  // namespace
}  // namespace vv
