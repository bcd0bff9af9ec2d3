#include "export/lzw_pixel_chooser.h"

#include <algorithm>

namespace vv {
namespace {

// giflib's encoder for 8-bit pixels: codes 256 and 257 are clear and end, string codes
// start at 258, and the table is cleared instead of growing to code 4095.
constexpr int kFirstCode = 258;
constexpr int kCodeLimit = 4095;

// How far ahead a choice looks, and at how many pixels on the way it tries both choices.
// Measured on recorded runs: looking further or forking more saves under 1% and costs
// several times the time.
constexpr std::size_t kHorizon = 16;
constexpr int kForks = 2;

}  // namespace

void LzwPixelChooser::choose(std::span<std::uint8_t> pixels, std::span<const std::uint8_t> free,
                             std::uint8_t transparent) {
  pixels_ = pixels;
  free_ = free;
  transparent_ = transparent;
  if (table_.empty()) table_.assign(static_cast<std::size_t>(kCodeLimit) * 256, 0);
  clearTable();
  const std::size_t n = pixels.size();
  std::size_t pos = 0;
  int previous = -1;  // code of the string written last
  while (pos < n) {
    // The first pixel of a string: the encoder adds (previous, pixel) to its table or,
    // when the table is full, clears it; then it matches on from the pixel.
    std::uint8_t first = pixels[pos];
    if (free[pos] != 0 && first != transparent &&
        startingWith(previous, transparent, pos) >= startingWith(previous, first, pos)) {
      first = transparent;
    }
    pixels[pos] = first;
    add(previous, first);
    int code = first;
    std::size_t i = pos + 1;
    for (; i < n; ++i) {
      const std::uint8_t own = pixels[i];
      const int ownCode = at(code, own);
      const int transparentCode = at(code, transparent);
      std::uint8_t chosen = own;
      if (free[i] != 0 && own != transparent && transparentCode != 0) {
        if (ownCode == 0) {
          chosen = transparent;
        } else {
          const std::size_t horizon = std::min(i + 1 + kHorizon, n);
          const std::size_t transparentEnd = reach(i + 1, transparentCode, horizon, kForks);
          if (transparentEnd >= horizon ||
              transparentEnd >= reach(i + 1, ownCode, horizon, kForks)) {
            chosen = transparent;
          }
        }
      } else if (ownCode == 0) {
        break;
      }
      pixels[i] = chosen;
      code = at(code, chosen);
    }
    previous = code;
    pos = i;
  }
}

void LzwPixelChooser::clearTable() {
  for (const std::size_t entry : entries_) table_[entry] = 0;
  entries_.clear();
  next_ = kFirstCode;
}

void LzwPixelChooser::add(int previous, std::uint8_t pixel) {
  if (previous < 0) return;
  if (next_ >= kCodeLimit) {
    clearTable();
    return;
  }
  const std::size_t key = static_cast<std::size_t>(previous) * 256 + pixel;
  table_[key] = static_cast<std::uint16_t>(next_++);
  entries_.push_back(key);
}

// Where the string starting with `pixel` at `pos` would end once the encoder added
// (previous, pixel). The table is left as it was.
std::size_t LzwPixelChooser::startingWith(int previous, std::uint8_t pixel, std::size_t pos) {
  const std::size_t horizon = std::min(pos + 1 + kHorizon, pixels_.size());
  if (previous < 0) return reach(pos + 1, pixel, horizon, kForks);
  if (next_ >= kCodeLimit) return pos + 1;  // the table is cleared: a one-pixel string
  const std::size_t key = static_cast<std::size_t>(previous) * 256 + pixel;
  table_[key] = static_cast<std::uint16_t>(next_);
  const std::size_t end = reach(pos + 1, pixel, horizon, kForks);
  table_[key] = 0;
  return end;
}

// One past the last pixel, up to `horizon`, that the string `code` can be extended to
// from `i`. At up to `forks` free pixels where both choices continue, both are explored;
// beyond, the transparent index is taken.
std::size_t LzwPixelChooser::reach(std::size_t i, int code, std::size_t horizon, int forks) const {
  while (i < horizon) {
    const std::uint8_t own = pixels_[i];
    const int ownCode = at(code, own);
    if (free_[i] == 0 || own == transparent_) {
      if (ownCode == 0) break;
      code = ownCode;
      ++i;
      continue;
    }
    const int transparentCode = at(code, transparent_);
    if (ownCode != 0 && transparentCode != 0 && forks > 0) {
      return std::max(reach(i + 1, ownCode, horizon, forks - 1),
                      reach(i + 1, transparentCode, horizon, forks - 1));
    }
    if (transparentCode != 0) {
      code = transparentCode;
    } else if (ownCode != 0) {
      code = ownCode;
    } else {
      break;
    }
    ++i;
  }
  return i;
}

}  // namespace vv
