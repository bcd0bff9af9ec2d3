#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vv {

// Picks how to write the unchanged pixels of a GIF frame so that giflib's LZW encoder
// (8-bit pixels, string codes from 258 up, the string table cleared when it reaches code
// 4095) writes fewer codes. An unchanged pixel shows the same whether it is written as its
// own index or as the frame's transparent index; the chooser follows the encoder's string
// table pixel by pixel and takes, wherever both continue the string being matched, the
// one whose string runs further (looking a bounded distance ahead), and the transparent
// index on a tie. Keeps its table (allocated on first use) between calls.
class LzwPixelChooser {
 public:
  // Rewrites each pixel with free[i] != 0 as itself or `transparent`; the others are left
  // alone. `pixels` and `free` have the same length.
  void choose(std::span<std::uint8_t> pixels, std::span<const std::uint8_t> free,
              std::uint8_t transparent);

 private:
  int at(int code, std::uint8_t pixel) const {
    return table_[static_cast<std::size_t>(code) * 256 + pixel];
  }
  void clearTable();
  void add(int previous, std::uint8_t pixel);
  std::size_t startingWith(int previous, std::uint8_t pixel, std::size_t pos);
  std::size_t reach(std::size_t i, int code, std::size_t horizon, int forks) const;

  std::span<std::uint8_t> pixels_;
  std::span<const std::uint8_t> free_;
  std::uint8_t transparent_ = 0;
  std::vector<std::uint16_t> table_;  // (prefix code, pixel) -> code, 0 when absent
  std::vector<std::size_t> entries_;  // keys in use, to clear the table quickly
  int next_ = 0;                      // the code the encoder assigns next
};

}  // namespace vv
