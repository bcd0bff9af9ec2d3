#include "platform/sdl_changed_rect.h"

#include <gtest/gtest.h>

#include <vector>

namespace vv {
namespace {

std::vector<ColourIndex> copyOf(const Surface& surface) {
  return {surface.pixels().begin(), surface.pixels().end()};
}

TEST(ChangedRect, NoneWhenNothingChanged) {
  Surface surface(7, 5, 3);
  EXPECT_EQ(changedRect(surface, copyOf(surface)), std::nullopt);
}

TEST(ChangedRect, BoundsEveryChangedPixel) {
  struct Change {
    int x;
    int y;
  };
  const struct {
    std::vector<Change> changes;
    PixelRect rect;
  } cases[] = {
      {{{0, 0}}, {0, 0, 1, 1}},
      {{{6, 4}}, {6, 4, 1, 1}},
      {{{3, 2}}, {3, 2, 1, 1}},
      // Two far corners span the whole surface.
      {{{6, 0}, {0, 4}}, {0, 0, 7, 5}},
      // A later row that changes further left and right widens the span found so far.
      {{{3, 1}, {1, 2}, {5, 3}}, {1, 1, 5, 3}},
      // A later row inside the span leaves it as it is.
      {{{1, 1}, {5, 1}, {3, 3}}, {1, 1, 5, 3}},
  };
  for (const auto& c : cases) {
    Surface surface(7, 5);
    const auto shown = copyOf(surface);
    for (const auto& change : c.changes) surface.at(change.x, change.y) = 9;
    EXPECT_EQ(changedRect(surface, shown), c.rect)
        << "first change at " << c.changes.front().x << "," << c.changes.front().y;
  }
}

}  // namespace
}  // namespace vv
