#pragma once

#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

namespace vv {

// An index into the 256-colour palette; only the window backend and the exporters
// turn it into RGB.
using ColourIndex = std::uint8_t;

// An 8-bit pixel buffer: width x height bytes, rows top to bottom, origin top-left.
// Storage only: at() and row() assert their bounds, because a bad index here is a
// bug in the caller. Clipping belongs to the drawing operations.
//
// The revision counts the times the pixels were handed out for writing (at, row and pixels
// on a non-const surface), so whoever shows the surface can tell at no cost that nothing
// was drawn since it last looked: an unchanged revision means unchanged pixels, as long as
// no span or reference handed out earlier is written through later.
class Surface {
 public:
  Surface(int width, int height, ColourIndex fill = 0)
      : width_(width),
        height_(height),
        pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {
    assert(width > 0 && height > 0);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  ColourIndex& at(int x, int y) {
    assert(contains(x, y));
    ++revision_;
    return pixels_[index(x, y)];
  }
  ColourIndex at(int x, int y) const {
    assert(contains(x, y));
    return pixels_[index(x, y)];
  }
  std::span<ColourIndex> row(int y) {
    assert(y >= 0 && y < height_);
    ++revision_;
    return {pixels_.data() + index(0, y), static_cast<std::size_t>(width_)};
  }
  std::span<const ColourIndex> row(int y) const {
    assert(y >= 0 && y < height_);
    return {pixels_.data() + index(0, y), static_cast<std::size_t>(width_)};
  }
  std::span<ColourIndex> pixels() {
    ++revision_;
    return pixels_;
  }
  std::span<const ColourIndex> pixels() const { return pixels_; }

  std::uint64_t revision() const { return revision_; }

  // Equal size and pixels; the revisions may differ.
  friend bool operator==(const Surface& a, const Surface& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
  }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<ColourIndex> pixels_;
  std::uint64_t revision_ = 0;
};

}  // namespace vv
