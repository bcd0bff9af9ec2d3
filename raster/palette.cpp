#include "raster/palette.h"

#include <cstddef>

namespace vv {
namespace {

// The palette is stored as 6-bit DAC levels (0..63); the window shows 8-bit components.
constexpr std::uint8_t widen(int level6) {
  return static_cast<std::uint8_t>(level6 * 255 / 63);
}

constexpr Rgb fromLevels(int r, int g, int b) {
  return {widen(r), widen(g), widen(b)};
}

// The 16 text-mode colours: black, blue, green, cyan, red, magenta, brown, light grey,
// dark grey and their bright forms, white last.
constexpr std::array<std::array<int, 3>, 16> kTextColours = {{
    {0, 0, 0},
    {0, 0, 42},
    {0, 42, 0},
    {0, 42, 42},
    {42, 0, 0},
    {42, 0, 42},
    {42, 21, 0},
    {42, 42, 42},
    {21, 21, 21},
    {21, 21, 63},
    {21, 63, 21},
    {21, 63, 63},
    {63, 21, 21},
    {63, 21, 63},
    {63, 63, 21},
    {63, 63, 63},
}};

constexpr std::array<int, 16> kGreyLevels = {0,  5,  8,  11, 14, 17, 20, 24,
                                             28, 32, 36, 40, 45, 50, 56, 63};

// A hue block walks once round the colour wheel in 24 steps, from blue through magenta,
// red, yellow, green and cyan back towards blue; each entry picks one of the block's
// five levels for that component.
constexpr std::array<int, 24> kRedStep = {0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4,
                                          4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<int, 24> kGreenStep = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3,
                                            4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 2, 1};
constexpr std::array<int, 24> kBlueStep = {4, 4, 4, 4, 4, 3, 2, 1, 0, 0, 0, 0,
                                           0, 0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4};

// Nine blocks: three saturations (full, pastel, paler) at three brightnesses (bright,
// dark, darker).
constexpr std::array<std::array<int, 5>, 9> kHueBlockLevels = {{
    {0, 16, 31, 47, 63},
    {31, 39, 47, 55, 63},
    {45, 49, 54, 58, 63},
    {0, 7, 14, 21, 28},
    {14, 17, 21, 24, 28},
    {20, 22, 24, 26, 28},
    {0, 4, 8, 12, 16},
    {8, 10, 12, 14, 16},
    {11, 12, 13, 15, 16},
}};

constexpr Palette buildDefaultPalette() {
  Palette palette{};  // 248..255 stay black
  std::size_t index = 0;
  for (const auto& c : kTextColours) palette[index++] = fromLevels(c[0], c[1], c[2]);
  for (int level : kGreyLevels) palette[index++] = fromLevels(level, level, level);
  for (const auto& levels : kHueBlockLevels) {
    for (std::size_t hue = 0; hue < 24; ++hue) {
      palette[index++] =
          fromLevels(levels[kRedStep[hue]], levels[kGreenStep[hue]], levels[kBlueStep[hue]]);
    }
  }
  return palette;
}

constexpr Palette kDefaultPalette = buildDefaultPalette();
static_assert(16 + 16 + 9 * 24 == 248);

}  // namespace

const Palette& defaultPalette() {
  return kDefaultPalette;
}

}  // namespace vv
