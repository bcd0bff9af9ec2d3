/*
 * Checks that finished LZW codes can have their symbols renamed in place, without encoding the
 * image again. Random pixels are encoded, the codes are renumbered through a shuffled symbol
 * table, and giflib reads the result back from a GIF built in memory. The decoded pixels must
 * equal the original ones mapped through the same table.
 */
#include "encode/lzw_renumber.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "encode/lzw_encoder.h"

namespace vv {
namespace {

// The pixels giflib decodes from `codes`, wrapped as the one image of a GIF `width` pixels
// wide whose table has every symbol of `minCodeSize` bits.
std::vector<std::uint8_t> decodeCodes(const std::vector<std::uint8_t>& codes, int minCodeSize,
                                      int width, int height) {
  std::vector<std::uint8_t> file = {'G', 'I', 'F', '8', '9', 'a'};
  auto word = [&](int value) {
    file.push_back(static_cast<std::uint8_t>(value & 0xFF));
    file.push_back(static_cast<std::uint8_t>(value >> 8));
  };
  word(width);
  word(height);
  // 0xF0 announces a global colour table and minCodeSize - 1 gives its size: 3 yields 0xF2 and 8
  // entries, so 24 table bytes must follow. The entries can all be black because only pixel
  // indices are compared.
  file.insert(file.end(), {static_cast<std::uint8_t>(0xF0 | (minCodeSize - 1)), 0, 0});
  file.resize(file.size() + 3 * (std::size_t{1} << minCodeSize), 0);
  file.push_back(0x2C);
  word(0);
  word(0);
  word(width);
  word(height);
  file.push_back(0);
  putImageData(minCodeSize, codes, file);
  file.push_back(0x3B);

  struct Reader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
  } reader{&file};
  const InputFunc read = [](GifFileType* gif, GifByteType* to, int count) {
    auto* r = static_cast<Reader*>(gif->UserData);
    // Near the end of the buffer the count comes back short, which giflib takes as a read error,
    // so truncated codes fail the decode instead of running past the vector.
    const auto n = std::min(static_cast<std::size_t>(count), r->bytes->size() - r->at);
    std::memcpy(to, r->bytes->data() + r->at, n);
    r->at += n;
    return static_cast<int>(n);
  };
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, read, &error);
  if (gif == nullptr || DGifSlurp(gif) != GIF_OK || gif->ImageCount != 1) {
    ADD_FAILURE() << "giflib cannot decode the codes";
    if (gif != nullptr) DGifCloseFile(gif, &error);
    return {};
  }
  const GifByteType* raster = gif->SavedImages[0].RasterBits;
  // Copied before the close, which frees the raster.
  std::vector<std::uint8_t> pixels(raster, raster + static_cast<std::ptrdiff_t>(width) * height);
  DGifCloseFile(gif, &error);
  return pixels;
}

TEST(LzwRenumberTest, EveryPixelDecodesRenamedAcrossManyTableClears) {
  // Images long enough to fill the string table again and again, as noise (short strings,
  // many symbol codes) and as runs (long strings), at every alphabet size.
  constexpr int kWidth = 300;
  constexpr int kHeight = 200;
  std::mt19937 random(3);
  LzwEncoder lzw;
  for (int minCodeSize = 2; minCodeSize <= 8; ++minCodeSize) {
    const int symbols = 1 << minCodeSize;
    std::vector<std::uint8_t> newSymbol(static_cast<std::size_t>(symbols));
    std::iota(newSymbol.begin(), newSymbol.end(), std::uint8_t{0});
    // A permutation keeps the new names distinct, so two symbols mixed up by the renumbering
    // cannot decode to the same value.
    std::shuffle(newSymbol.begin(), newSymbol.end(), random);
    for (const bool runs : {false, true}) {
      std::vector<std::uint8_t> pixels;
      while (pixels.size() < std::size_t{kWidth} * kHeight) {
        const auto symbol = static_cast<std::uint8_t>(random() % static_cast<unsigned>(symbols));
        pixels.insert(pixels.end(), runs ? 1 + random() % 40 : 1, symbol);
      }
      // The last run can overshoot by up to 39 pixels; giflib expects exactly 60000.
      pixels.resize(std::size_t{kWidth} * kHeight);
      std::vector<std::uint8_t> codes;
      lzw.encode(pixels, minCodeSize, codes);
      renumberSymbols(codes, minCodeSize, newSymbol);

      std::vector<std::uint8_t> renamed;
      for (const std::uint8_t p : pixels) renamed.push_back(newSymbol[p]);
      EXPECT_EQ(decodeCodes(codes, minCodeSize, kWidth, kHeight), renamed)
          << "minimum code size " << minCodeSize << (runs ? ", runs" : ", noise");
    }
  }
}

}  // namespace
}  // namespace vv
