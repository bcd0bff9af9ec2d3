#include "display/shown_picture.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "raster/pixel_word.h"

namespace vv {

ShownPicture::ShownPicture(int width, int height)
    : width_(width),
      height_(height),
      shown_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0),
      tileChanged_(static_cast<std::size_t>((width + kTileSize - 1) / kTileSize), 0) {
  assert(width > 0 && height > 0);
}

std::span<const PixelRect> ShownPicture::takeChanges(const Surface& now) {
  assert(now.width() == width_ && now.height() == height_);
  changes_.clear();
  if (&now == lastLookedAt_ && now.revision() == lastRevision_) return changes_;
  lastLookedAt_ = &now;
  lastRevision_ = now.revision();
  for (int bandTop = 0; bandTop < height_; bandTop += kTileSize) {
    const int bandHeight = std::min(kTileSize, height_ - bandTop);
    markChangedTiles(now, bandTop, bandHeight);
    takeBand(now, bandTop, bandHeight);
  }
  return changes_;
}

void ShownPicture::takeAll(const Surface& now) {
  assert(now.width() == width_ && now.height() == height_);
  std::copy(now.pixels().begin(), now.pixels().end(), shown_.begin());
  lastLookedAt_ = &now;
  lastRevision_ = now.revision();
}

namespace {

// Whether the `size` bytes (a multiple of 8) from `a` and `b` differ, a word at a time.
bool differ(const ColourIndex* a, const ColourIndex* b, std::size_t size) {
  PixelWord difference = 0;
  for (std::size_t x = 0; x < size; x += sizeof(PixelWord)) {
    difference |= loadPixelWord(a + x) ^ loadPixelWord(b + x);
  }
  return difference != 0;
}

// Whether the `size` bytes from `a` and `b` are the same: four words a step, the rest a byte
// at a time. Most rows of a frame are unchanged and read whole, so this is the hot loop
// (the browser's memcmp goes four bytes a step).
bool sameBytes(const ColourIndex* a, const ColourIndex* b, std::size_t size) {
  constexpr std::size_t kStep = 4 * sizeof(PixelWord);
  std::size_t x = 0;
  for (; x + kStep <= size; x += kStep) {
    const PixelWord difference = (loadPixelWord(a + x) ^ loadPixelWord(b + x)) |
                                 (loadPixelWord(a + x + 8) ^ loadPixelWord(b + x + 8)) |
                                 (loadPixelWord(a + x + 16) ^ loadPixelWord(b + x + 16)) |
                                 (loadPixelWord(a + x + 24) ^ loadPixelWord(b + x + 24));
    if (difference != 0) return false;
  }
  for (; x < size; ++x) {
    if (a[x] != b[x]) return false;
  }
  return true;
}

}  // namespace

// A row that did not change costs one memcmp. A changed row usually differs in a few places
// only: it is compared in blocks of four tiles, and only a block that differs tile by tile.
void ShownPicture::markChangedTiles(const Surface& now, int bandTop, int bandHeight) {
  constexpr std::size_t kTile = kTileSize;
  constexpr std::size_t kBlock = 4 * kTile;
  std::fill(tileChanged_.begin(), tileChanged_.end(), std::uint8_t{0});
  const auto width = static_cast<std::size_t>(width_);
  const std::size_t wholeTilesWidth = width / kTile * kTile;
  for (int y = bandTop; y < bandTop + bandHeight; ++y) {
    const ColourIndex* fresh = now.row(y).data();
    const ColourIndex* old = shown_.data() + static_cast<std::size_t>(y) * width;
    if (sameBytes(fresh, old, width)) continue;
    for (std::size_t x = 0; x < wholeTilesWidth; x += kBlock) {
      const std::size_t blockEnd = std::min(x + kBlock, wholeTilesWidth);
      if (blockEnd - x == kBlock && !differ(fresh + x, old + x, kBlock)) continue;
      for (std::size_t tileX = x; tileX < blockEnd; tileX += kTile) {
        if (differ(fresh + tileX, old + tileX, kTile)) tileChanged_[tileX / kTile] = 1;
      }
    }
    if (wholeTilesWidth < width &&
        std::memcmp(fresh + wholeTilesWidth, old + wholeTilesWidth, width - wholeTilesWidth) != 0) {
      tileChanged_[wholeTilesWidth / kTile] = 1;
    }
  }
}

// Turns each run of changed tiles of the band into one rectangle and copies it as shown.
void ShownPicture::takeBand(const Surface& now, int bandTop, int bandHeight) {
  const auto tiles = static_cast<int>(tileChanged_.size());
  for (int tile = 0; tile < tiles;) {
    if (!tileChanged_[static_cast<std::size_t>(tile)]) {
      ++tile;
      continue;
    }
    const int first = tile;
    while (tile < tiles && tileChanged_[static_cast<std::size_t>(tile)]) ++tile;
    const int x = first * kTileSize;
    const PixelRect rect{x, bandTop, std::min(tile * kTileSize, width_) - x, bandHeight};
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      std::memcpy(shown_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                      static_cast<std::size_t>(rect.x),
                  now.row(y).data() + rect.x, static_cast<std::size_t>(rect.width));
    }
    changes_.push_back(rect);
  }
}

void mergeStacked(std::span<const PixelRect> bands, std::vector<PixelRect>& merged) {
  merged.clear();
  // The merged rectangles that reach down to the band being read, and those that reach past
  // it, both left to right.
  std::vector<std::size_t> open;
  std::vector<std::size_t> reaching;
  std::size_t next = 0;  // the first of `open` that may lie on top of the next rectangle
  int bandTop = -1;
  for (const PixelRect& rect : bands) {
    if (rect.y != bandTop) {
      open.swap(reaching);
      reaching.clear();
      next = 0;
      bandTop = rect.y;
    }
    while (next < open.size() && merged[open[next]].x < rect.x) ++next;
    if (next < open.size()) {
      PixelRect& above = merged[open[next]];
      if (above.x == rect.x && above.width == rect.width && above.y + above.height == rect.y) {
        above.height += rect.height;
        reaching.push_back(open[next++]);
        continue;
      }
    }
    merged.push_back(rect);
    reaching.push_back(merged.size() - 1);
  }
}

}  // namespace vv
