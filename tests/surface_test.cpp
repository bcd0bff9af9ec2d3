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

}  // namespace
}  // namespace vv
