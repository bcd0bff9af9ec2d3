/*
 * Numbers an image's colours for a GIF colour table and picks which table it uses. numberingFor()
 * tries the global table first and compares the bits its highest entry needs with those a fresh
 * table would need. A local ColourTable is built only when the global one lacks an entry or costs
 * more bits.
 */
#include "export/colour_table.h"

#include <algorithm>

namespace vv {

int tableBitsFor(int count) {
  // Starting at 1 makes counts 0 to 2 give 1; 3 gives 2 and 256 gives 8.
  int bits = 1;
  while ((1 << bits) < count) ++bits;
  return bits;
}

ColourTable::ColourTable(const ColourSet& colours, const Palette& palette, int spare) {
  entryOf.fill(-1);
  for (int index = 0; index < 256; ++index) {
    if (!colours[static_cast<std::size_t>(index)]) continue;
    entryOf[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(entries.size());
    entries.push_back(palette[static_cast<std::size_t>(index)]);
  }
  used = static_cast<int>(entries.size());
  bits = tableBitsFor(used + spare);
  entries.resize(std::size_t{1} << bits, Rgb{});
}

Numbering numberingFor(const ColourTable& global, const ColourSet& changedColours,
                       bool transparency, const Palette& palette) {
  const int changedCount =
      static_cast<int>(std::count(changedColours.begin(), changedColours.end(), true));
  const int ownBits = tableBitsFor(changedCount + (transparency ? 1 : 0));

  Numbering numbering;
  ColourSet taken{};
  int highest = 0;
  bool fits = true;
  for (std::size_t index = 0; index < 256 && fits; ++index) {
    if (!changedColours[index]) continue;
    const int entry = global.entryOf[index];
    fits = entry >= 0;
    if (fits) {
      taken[static_cast<std::size_t>(entry)] = true;
      highest = std::max(highest, entry);
    }
  }
  // The lowest entry no changed pixel uses will do, even one holding another colour: with 0 and 1
  // taken it is 2, so codeBits becomes 2.
  if (fits && transparency) {
    const int entry =
        static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    fits = entry < static_cast<int>(global.entries.size());
    numbering.transparent = entry;
    highest = std::max(highest, entry);
  }
  numbering.codeBits = tableBitsFor(highest + 1);
  if (fits && numbering.codeBits <= ownBits) return numbering;

  numbering.local.emplace(changedColours, palette, transparency ? 1 : 0);
  numbering.codeBits = numbering.local->bits;
  // The global attempt may have set this; the local table's spare entry follows its colours.
  numbering.transparent.reset();
  if (transparency) numbering.transparent = numbering.local->used;
  return numbering;
}

}  // namespace vv
