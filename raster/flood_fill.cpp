#include <cassert>
#include <cstddef>
#include <vector>

#include "raster/draw.h"
#include "raster/draw_coordinates.h"
#include "raster/pixel_runs.h"

namespace vv {
namespace {

// A maximal run of non-border pixels in one row, x1..x2 included.
struct Span {
  int y;
  int x1;
  int x2;
};

// Collects the region as spans before the fill colour is painted, so the fill colour may
// already occur inside the region. A collected run is painted in the border colour at
// once: later scans then stop at it as at any border pixel, which records that it was
// collected without a set of visited runs. Runs stay maximal, since two runs of a row are
// always parted by a border pixel that was there before.
class SpanCollector {
 public:
  SpanCollector(Surface& target, ColourIndex border) : target_(target), border_(border) {
    spans_.reserve(kExpectedSpans);
  }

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
  // Enough for the small rings and triangles a frame fills, in one allocation.
  static constexpr std::size_t kExpectedSpans = 64;

  // Collects the run through the non-border pixel (x, y), not collected before, and marks
  // it; returns its right end.
  int addRunAround(int x, int y) {
    const auto row = target_.row(y);
    assert(row[static_cast<std::size_t>(x)] != border_);
    int x1 = x;
    while (x1 > 0 && row[static_cast<std::size_t>(x1 - 1)] != border_) --x1;
    int x2 = x;
    while (x2 + 1 < target_.width() && row[static_cast<std::size_t>(x2 + 1)] != border_) ++x2;
    spans_.push_back({y, x1, x2});
    fillRowRun(target_, y, x1, x2, border_);
    return x2;
  }

  // Collects every run of row y that touches columns x1..x2 and was not collected yet.
  void addRunsAlong(int y, int x1, int x2) {
    const auto row = target_.row(y);
    int x = x1;
    while (x <= x2) {
      // The pixel after a run is a border pixel (or past the edge): skip it too.
      x = row[static_cast<std::size_t>(x)] == border_ ? x + 1 : addRunAround(x, y) + 2;
    }
  }

  Surface& target_;
  ColourIndex border_;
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
    fillRowRun(target, s.y, s.x1, s.x2, fill);
  }
}

}  // namespace vv
