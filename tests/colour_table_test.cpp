// The GIF's global colour table: which images can be numbered into it, and where their
// transparent entry goes.
#include "encode/colour_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vv {
namespace {

// A global table holding `order`'s palette indices as entries 0, 1, 2, ...
GlobalTable tableInOrder(const std::vector<ColourIndex>& order) {
  ColourUse use;
  for (std::size_t entry = 0; entry < order.size(); ++entry)
    use.images[order[entry]] = static_cast<int>(order.size() - entry);
  use.imagesCounted = static_cast<int>(order.size());
  return GlobalTable(use);
}

LocalColours imageOf(const std::vector<ColourIndex>& colours, bool transparent) {
  ColourSet used{};
  for (const ColourIndex colour : colours) used[colour] = true;
  return LocalColours(used, transparent);
}

// An image can use the global table only when every entry it writes, its transparent one
// included, is below 1 << its minimum code size: at the edge of that reach it fits exactly,
// one past it it keeps a table of its own.
TEST(GlobalTable, NumbersAnImageOnlyWithinTheReachOfItsCodes) {
  // Palette index 10 + e holds global entry e.
  std::vector<ColourIndex> order;
  for (int entry = 0; entry < 20; ++entry) order.push_back(static_cast<ColourIndex>(10 + entry));
  const GlobalTable table = tableInOrder(order);
  ASSERT_EQ(table.colours(), order);

  struct Case {
    std::vector<int> entries;  // the global entries of the image's colours
    bool transparent;
    std::optional<std::vector<int>> numbered;  // entry of each local one, transparent last
  };
  const Case cases[] = {
      {{0, 1, 2}, true, std::vector{0, 1, 2, 3}},  // 3 + 1 fill two bits
      {{1, 2, 3}, true, std::vector{1, 2, 3, 0}},  // the first free entry
      {{0, 1, 3}, true, std::vector{0, 1, 3, 2}},
      {{0, 1, 4}, true, std::nullopt},  // entry 4 is one past two bits
      {{0, 1, 2, 3}, false, std::vector{0, 1, 2, 3}},
      {{0, 1, 2, 4}, false, std::nullopt},
      {{0, 1, 2, 3, 4, 5, 6}, true, std::vector{0, 1, 2, 3, 4, 5, 6, 7}},  // 7 + 1 in three
      {{0, 1, 2, 3, 4, 5, 7}, true, std::vector{0, 1, 2, 3, 4, 5, 7, 6}},
      {{0, 1, 2, 3, 4, 5, 8}, true, std::nullopt},
      {{0, 1, 2, 3}, true, std::vector{0, 1, 2, 3, 4}},  // 4 + 1 take three bits
      {{0}, true, std::vector{0, 1}},                    // the smallest codes are two bits
      {{3}, false, std::vector{3}},
      {{4}, false, std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<ColourIndex> colours;
    for (const int entry : c.entries) colours.push_back(static_cast<ColourIndex>(10 + entry));
    const LocalColours image = imageOf(colours, c.transparent);
    const int minCodeSize = minCodeSizeFor(image.tableBits());
    const auto numbering = table.numbering(image, minCodeSize);
    SCOPED_TRACE(::testing::Message()
                 << c.entries.size() << " colours up to entry " << c.entries.back()
                 << (c.transparent ? " and transparent" : ""));
    ASSERT_EQ(numbering.has_value(), c.numbered.has_value());
    if (!numbering) continue;
    const std::vector<int> numbered(numbering->entryOfLocal.begin(), numbering->entryOfLocal.end());
    EXPECT_EQ(numbered, *c.numbered);
    EXPECT_EQ(numbering->transparent,
              c.transparent ? std::optional(c.numbered->back()) : std::nullopt);
    for (const int entry : numbered) EXPECT_LT(entry, 1 << minCodeSize);
  }
}

}  // namespace
}  // namespace vv
