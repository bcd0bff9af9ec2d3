#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "raster/draw.h"
#include "raster/draw_coordinates.h"

namespace vv {
namespace {

// A maximal run of non-border pixels in one row, x1..x2 included.
struct Span {
  int y;
  int x1;
  int x2;
};

// Collects the region as spans before anything is painted, so the fill colour may
// already occur inside the region. Every span is a maximal run, so a run is known by
// its left end; a set of left ends records which runs were collected. A set sized by
// the region, not the surface, keeps the many small fills of a frame cheap.
class SpanCollector {
 public:
  SpanCollector(const Surface& target, ColourIndex border) : target_(target), border_(border) {}

  std::vector<Span> collect(int seedX, int seedY) {
    addRunAround(seedX, seedY);
    // spans_ doubles as the work list: every span, old or newly found, is scanned once.
    for (std::size_t i = 0; i < spans_.size(); ++i) {
      const Span s = spans_[i];
      if (s.y > 0) addRunsAlong(s.y - 1, s.x1, s.x2);
      if (s.y + 1 < target_.height()) addRunsAlong(s.y + 1, s.x1, s.x2);
    }
    return std::move(spans_);
  }

 private:
  // Adds the run through the non-border pixel (x, y) unless it is already collected;
  // returns its right end.
  int addRunAround(int x, int y) {
    const auto row = target_.row(y);
    assert(row[static_cast<std::size_t>(x)] != border_);
    int x1 = x;
    while (x1 > 0 && row[static_cast<std::size_t>(x1 - 1)] != border_) --x1;
    int x2 = x;
    while (x2 + 1 < target_.width() && row[static_cast<std::size_t>(x2 + 1)] != border_) ++x2;
    const std::uint64_t key = static_cast<std::uint64_t>(y) << 32 | static_cast<std::uint32_t>(x1);
    if (collected_.insert(key).second) spans_.push_back({y, x1, x2});
    return x2;
  }

  // Adds every run of row y that touches columns x1..x2.
  void addRunsAlong(int y, int x1, int x2) {
    const auto row = target_.row(y);
    int x = x1;
    while (x <= x2) {
      // The pixel after a run is a border pixel (or past the edge): skip it too.
      x = row[static_cast<std::size_t>(x)] == border_ ? x + 1 : addRunAround(x, y) + 2;
    }
  }

  const Surface& target_;
  ColourIndex border_;
  std::unordered_set<std::uint64_t> collected_;
  std::vector<Span> spans_;
};

}  // namespace

void floodFill(Surface& target, PointF seed, ColourIndex fill, ColourIndex border) {
  const Pixel p = roundToPixel(seed);
  if (p.x < 0 || p.y < 0 || p.x >= target.width() || p.y >= target.height()) return;
  const int x = static_cast<int>(p.x);
  const int y = static_cast<int>(p.y);
  if (target.at(x, y) == border) return;

  for (const Span& s : SpanCollector(target, border).collect(x, y)) {
    const auto row = target.row(s.y);
    std::fill(row.begin() + s.x1, row.begin() + s.x2 + 1, fill);
  }
}

}  // namespace vv
