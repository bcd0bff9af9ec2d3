/*
 * Finds what changed between two frames of equal size: changedRect bounds the differing pixels,
 * and contentsOf then gathers the colours inside such a rectangle.
 */
#include "encode/changed_rect.h"

#include <algorithm>
#include <cstring>

namespace vv {

std::optional<PixelRect> changedRect(const Surface& before, const Surface& after) {
  const auto rowWidth = static_cast<std::size_t>(after.width());
  auto rowDiffers = [&](int y) {
    return std::memcmp(before.row(y).data(), after.row(y).data(), rowWidth) != 0;
  };
  int top = 0;
  while (top < after.height() && !rowDiffers(top)) ++top;
  if (top == after.height()) return std::nullopt;
  // Row `top` is known to differ, so the upward search stops there at the latest and needs no
  // bound.
  int bottom = after.height() - 1;
  while (!rowDiffers(bottom)) --bottom;

  int left = after.width();
  int right = -1;
  for (int y = top; y <= bottom; ++y) {
    const auto old = before.row(y);
    const auto now = after.row(y);
    // Columns from `left` on are already inside the rectangle, so each row is read just up to it.
    // With left 5 and right 9, a row is compared at columns 0 to 4 and from the right edge down to
    // 10.
    int x = 0;
    while (x < left && old[x] == now[x]) ++x;
    left = std::min(left, x);
    x = after.width() - 1;
    while (x > right && old[x] == now[x]) --x;
    right = std::max(right, x);
  }
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

RectContents contentsOf(const Surface* previous, const Surface& frame, PixelRect rect) {
  RectContents contents;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const auto now = frame.row(y);
    if (previous == nullptr) {
      for (int x = rect.x; x < rect.x + rect.width; ++x) contents.changedColours[now[x]] = true;
      continue;
    }
    const auto old = previous->row(y);
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      if (old[x] == now[x]) {
        contents.anyUnchanged = true;
      } else {
        contents.changedColours[now[x]] = true;
      }
    }
  }
  return contents;
}

}  // namespace vv
