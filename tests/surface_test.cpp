/*
 * Checks that a Surface stores its pixels row by row, and that its revision rises with write
 * access but not with reads.
 */
#include "raster/surface.h"

#include <gtest/gtest.h>

namespace vv {
namespace {

TEST(Surface, StartsFilledAndIndexesRowMajor) {
  Surface s(3, 2, 7);
  EXPECT_EQ(s.at(2, 1), 7);
  s.at(2, 0) = 9;
  EXPECT_EQ(s.row(0)[2], 9);
  EXPECT_EQ(s.pixels()[2], 9);
  EXPECT_FALSE(s.contains(3, 0));
  EXPECT_FALSE(s.contains(0, -1));
}

TEST(Surface, RevisionMovesWithEveryWriteAccessAndOnlyThen) {
  Surface s(3, 2);
  const Surface& view = s;
  const auto start = s.revision();
  // These reads go through the const reference, since the same calls on the non-const s count as
  // write access even if nothing is assigned.
  EXPECT_EQ(view.at(1, 1) + view.row(0)[0] + view.pixels()[0], 0);
  EXPECT_EQ(s.revision(), start);
  s.at(1, 1) = 4;
  const auto afterAt = s.revision();
  EXPECT_GT(afterAt, start);
  s.row(0)[0] = 5;
  EXPECT_GT(s.revision(), afterAt);
  const auto afterRow = s.revision();
  s.pixels()[2] = 6;
  EXPECT_GT(s.revision(), afterRow);

  // The revision is bookkeeping, not content.
  Surface same(3, 2);
  same.pixels()[0] = 5;
  same.pixels()[2] = 6;
  // Index 4 is (1, 1) at width 3: 1 * 3 + 1.
  same.pixels()[4] = 4;
  EXPECT_EQ(same, s);
}

}  // namespace
}  // namespace vv
