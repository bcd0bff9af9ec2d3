#include "platform/shown_picture.h"

#include <gtest/gtest.h>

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

// The revision tells that nothing was drawn: the pixels are not even compared. A write
// through a span handed out before the last look goes unseen, which is why the surface's
// contract rules it out; another surface is always compared.
TEST(ShownPicture, DoesNotCompareASurfaceWhoseRevisionStayed) {
  Surface now(40, 20);
  ShownPicture shown(40, 20);
  const auto pixels = now.pixels();
  EXPECT_TRUE(changesOf(shown, now).empty());
  pixels[0] = 9;
  EXPECT_TRUE(changesOf(shown, now).empty());
  const Surface copy = now;
  EXPECT_EQ(changesOf(shown, copy), (std::vector<PixelRect>{{0, 0, 16, 16}}));
}

}  // namespace
}  // namespace vv
