#include "platform/shown_picture.h"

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
    if (std::memcmp(fresh, old, width) == 0) continue;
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

}  // namespace vv
