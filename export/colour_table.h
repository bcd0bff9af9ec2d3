#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "raster/palette.h"
#include "raster/surface.h"

namespace vv {

// Which palette indices an image uses.
using ColourSet = std::array<bool, 256>;

// A GIF colour table of just the colours an image uses, renumbered from 0 in palette order,
// followed by `spare` unused entries and padding (black) up to the next power of two, at
// least 2: the fewer the colours, the fewer bits each pixel of the image is coded with.
struct ColourTable {
  std::vector<Rgb> entries;               // size 2^bits
  std::array<std::int16_t, 256> entryOf;  // the entry of each palette index, -1 when absent
  int bits = 1;
  int used = 0;  // entries 0..used-1 hold the colours; the rest are free for other uses

  ColourTable(const ColourSet& colours, const Palette& palette, int spare);
};

// The bits of a colour table with room for `count` entries: 1..8.
int tableBitsFor(int count);

// The bits of the LZW codes' alphabet for an image coded with a table of `tableBits`: GIF's
// minimum code size is 2.
inline int minCodeSizeFor(int tableBits) {
  return tableBits < 2 ? 2 : tableBits;
}

// How an image's pixels are numbered: by the global table or a local one of its own, with
// the entry that stands for "unchanged", if any.
struct Numbering {
  std::optional<ColourTable> local;
  std::optional<int> transparent;
  int codeBits = 8;  // every entry written is below 1 << codeBits
};

// The numbering of an image whose changed pixels have `changedColours`, with a transparent
// entry when `transparency`. The global table serves when it holds those colours (and an
// entry for transparency) within as few bits as a table of just those colours would need;
// otherwise the image gets a table of its own.
Numbering numberingFor(const ColourTable& global, const ColourSet& changedColours,
                       bool transparency, const Palette& palette);

}  // namespace vv
