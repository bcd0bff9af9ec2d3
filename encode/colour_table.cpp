/*
 * Decides which colour table an image can be coded with. Each image's LocalColours are counted
 * into a ColourUse, from which GlobalTable orders its entries; numbering then maps an image's own
 * entries to global ones or refuses. Counting has to be finished before the table is built, as the
 * order is fixed in the constructor.
 */
#include "encode/colour_table.h"

#include <algorithm>

namespace vv {

int tableBitsFor(int count) {
  // Starts at 1, so a count of 0 or 1 still gets one bit; 5 entries need 3 bits.
  int bits = 1;
  while ((1 << bits) < count) ++bits;
  return bits;
}

LocalColours::LocalColours(const ColourSet& used, bool transparent) : transparent(transparent) {
  for (int index = 0; index < 256; ++index) {
    if (used[static_cast<std::size_t>(index)]) colours.push_back(static_cast<ColourIndex>(index));
  }
}

std::array<std::int16_t, 256> LocalColours::entryOf() const {
  std::array<std::int16_t, 256> entries;
  entries.fill(-1);
  for (std::size_t entry = 0; entry < colours.size(); ++entry)
    entries[colours[entry]] = static_cast<std::int16_t>(entry);
  return entries;
}

void ColourUse::count(const LocalColours& image) {
  for (const ColourIndex colour : image.colours) {
    // imagesCounted is still this image's own index here, as it goes up after the loop.
    if (images[colour]++ == 0) firstImage[colour] = imagesCounted;
  }
  ++imagesCounted;
}

GlobalTable::GlobalTable(const ColourUse& use) {
  for (int index = 0; index < 256; ++index) {
    if (use.images[static_cast<std::size_t>(index)] > 0)
      colours_.push_back(static_cast<ColourIndex>(index));
  }
  // Colours equal in both respects keep palette order, since the sort is stable and the list was
  // filled by rising index.
  std::stable_sort(colours_.begin(), colours_.end(), [&](ColourIndex a, ColourIndex b) {
    if (use.images[a] != use.images[b]) return use.images[a] > use.images[b];
    return use.firstImage[a] < use.firstImage[b];
  });
  entryOf_.fill(-1);
  for (std::size_t entry = 0; entry < colours_.size(); ++entry)
    entryOf_[colours_[entry]] = static_cast<std::int16_t>(entry);
}

std::optional<GlobalNumbering> GlobalTable::numbering(const LocalColours& image,
                                                      int minCodeSize) const {
  const int reach = 1 << minCodeSize;
  GlobalNumbering numbering;
  ColourSet taken{};
  for (const ColourIndex colour : image.colours) {
    const int entry = entryOf_[colour];
    if (entry < 0 || entry >= reach) return std::nullopt;
    numbering.entryOfLocal.push_back(static_cast<std::uint8_t>(entry));
    taken[static_cast<std::size_t>(entry)] = true;
  }
  if (image.transparent) {
    // When every entry is taken the search ends at 256, which no reach of up to 8 bits exceeds, so
    // the image is refused.
    const auto free =
        static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    if (free >= reach) return std::nullopt;
    numbering.transparent = free;
    numbering.entryOfLocal.push_back(static_cast<std::uint8_t>(free));
  }
  return numbering;
}

}  // namespace vv
