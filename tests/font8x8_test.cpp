// The compiled-in glyphs against the raw dump they were converted from, read byte for byte
// here rather than decoded with the table under test. The dump lives beside the repository
// and may be missing from a bare checkout; then there is nothing to compare with.
#include "raster/font8x8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace vv {
namespace {

TEST(Font8x8, EqualsTheRawDumpByteForByte) {
  const std::filesystem::path dump = VV_FONT_DUMP;
  std::ifstream in(dump, std::ios::binary);
  if (!in) GTEST_SKIP() << "no font dump at " << dump << " to compare with";
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(bytes.size(), kFont8x8.size()) << dump;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    ASSERT_EQ(kFont8x8[i], bytes[i]) << "glyph " << i / 8 << ", row " << i % 8;
  }
}

}  // namespace
}  // namespace vv
