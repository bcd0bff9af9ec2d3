#include "display/shown_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>
#include <vector>

namespace vv {
namespace {

std::vector<PixelRect> changesOf(ShownPicture& shown, const Surface& now) {
  const auto changes = shown.takeChanges(now);
  return {changes.begin(), changes.end()};
}

// 40 x 20 pixels: tile columns 0-15, 16-31 and the cut 32-39; bands 0-15 and the cut 16-19.
TEST(ShownPicture, SendsTheChangedTilesMergedAlongEachBand) {
  struct Change {
    int x;
    int y;
  };
  const struct {
    std::vector<Change> changes;
    std::vector<PixelRect> rects;
  } cases[] = {
      {{}, {}},
      {{{0, 0}}, {{0, 0, 16, 16}}},
      {{{39, 19}}, {{32, 16, 8, 4}}},
      {{{20, 17}}, {{16, 16, 16, 4}}},
      {{{5, 3}, {20, 15}}, {{0, 0, 32, 16}}},
      {{{5, 3}, {35, 3}}, {{0, 0, 16, 16}, {32, 0, 8, 16}}},
      {{{5, 3}, {5, 16}, {33, 19}}, {{0, 0, 16, 16}, {0, 16, 16, 4}, {32, 16, 8, 4}}},
  };
  for (const auto& c : cases) {
    Surface now(40, 20);
    ShownPicture shown(40, 20);
    for (const Change& change : c.changes) now.at(change.x, change.y) = 9;
    EXPECT_EQ(changesOf(shown, now), c.rects) << c.changes.size() << " changes";
  }
}

TEST(ShownPicture, WhatWasSentCountsAsShown) {
  Surface now(40, 20, 0);
  ShownPicture shown(40, 20);
  now.at(3, 3) = 9;
  EXPECT_EQ(changesOf(shown, now).size(), 1u);
  now.at(3, 4) = 0;  // written, but the same colour as shown
  EXPECT_TRUE(changesOf(shown, now).empty());
  now.at(3, 3) = 0;  // back to the old colour: a change again
  EXPECT_EQ(changesOf(shown, now), (std::vector<PixelRect>{{0, 0, 16, 16}}));

  Surface other(40, 20, 7);
  shown.takeAll(other);
  other.at(39, 0) = 7;
  EXPECT_TRUE(changesOf(shown, other).empty());
}

// Rows are compared many bytes at a time: a single changed pixel is found in every column,
// the last ones of a row that is no whole number of steps included.
TEST(ShownPicture, FindsAChangedPixelInEveryColumn) {
  constexpr int kWidth = 100;
  for (int x = 0; x < kWidth; ++x) {
    Surface now(kWidth, 3);
    ShownPicture shown(kWidth, 3);
    now.at(x, 1) = 9;
    const int tileX = x / ShownPicture::kTileSize * ShownPicture::kTileSize;
    EXPECT_EQ(changesOf(shown, now),
              (std::vector<PixelRect>{{tileX, 0, std::min(16, kWidth - tileX), 3}}))
        << "x " << x;
  }
}

TEST(ShownPicture, MergesRectanglesStackedExactly) {
  const struct {
    std::vector<PixelRect> bands;
    std::vector<PixelRect> merged;
  } cases[] = {
      {{}, {}},
      {{{0, 0, 16, 16}}, {{0, 0, 16, 16}}},
      // A column down three bands, the last one cut, beside rectangles that stay apart.
      {{{0, 0, 16, 16}, {32, 0, 16, 16}, {0, 16, 16, 16}, {32, 16, 32, 16}, {0, 32, 16, 4}},
       {{0, 0, 16, 36}, {32, 0, 16, 16}, {32, 16, 32, 16}}},
      // A band without changes between: no longer touching.
      {{{16, 0, 16, 16}, {16, 32, 16, 16}}, {{16, 0, 16, 16}, {16, 32, 16, 16}}},
      // A new rectangle left of one that goes on, and one that starts inside another.
      {{{0, 0, 16, 16}, {48, 0, 16, 16}, {16, 16, 16, 16}, {48, 16, 16, 16}, {64, 16, 16, 16}},
       {{0, 0, 16, 16}, {48, 0, 16, 32}, {16, 16, 16, 16}, {64, 16, 16, 16}}},
  };
  std::vector<PixelRect> merged;
  for (const auto& c : cases) {
    mergeStacked(c.bands, merged);
    EXPECT_EQ(merged, c.merged) << c.bands.size() << " rectangles";
  }
}

// Between two looks, a write through any of the surface's ways of handing out its pixels is
// seen, on the surface looked at before as on another one; a look with no write in between
// finds nothing. (That second look skips comparing is the presenting benchmark's to show.)
TEST(ShownPicture, SeesEveryWriteMadeThroughTheSurfaceSinceTheLastLook) {
  Surface now(40, 20);
  ShownPicture shown(40, 20);
  EXPECT_TRUE(changesOf(shown, now).empty());
  now.at(1, 1) = 9;
  EXPECT_EQ(changesOf(shown, now), (std::vector<PixelRect>{{0, 0, 16, 16}}));
  EXPECT_TRUE(changesOf(shown, now).empty());
  now.row(18)[20] = 9;
  EXPECT_EQ(changesOf(shown, now), (std::vector<PixelRect>{{16, 16, 16, 4}}));
  now.pixels()[39] = 9;
  EXPECT_EQ(changesOf(shown, now), (std::vector<PixelRect>{{32, 0, 8, 16}}));
  Surface other = now;
  other.at(39, 19) = 3;
  EXPECT_EQ(changesOf(shown, other), (std::vector<PixelRect>{{32, 16, 8, 4}}));
  EXPECT_TRUE(changesOf(shown, other).empty());
}

}  // namespace
}  // namespace vv
