#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "raster/surface.h"

namespace vv {

// Which palette indices an image uses.
using ColourSet = std::array<bool, 256>;

// The bits of a colour table with room for `count` entries: 1..8.
int tableBitsFor(int count);

// The bits of the LZW codes' alphabet for an image coded with a table of `tableBits`: GIF's
// minimum code size is 2.
inline int minCodeSizeFor(int tableBits) {
  return tableBits < 2 ? 2 : tableBits;
}

// An image's own numbering of its colours: entry i is palette index colours[i], in palette
// order, followed by an entry that stands for "unchanged" when the image has transparency.
// The fewer the entries, the fewer bits each pixel is coded with.
struct LocalColours {
  std::vector<ColourIndex> colours;
  bool transparent = false;

  LocalColours(const ColourSet& used, bool transparent);

  int transparentEntry() const { return static_cast<int>(colours.size()); }
  int tableBits() const { return tableBitsFor(transparentEntry() + (transparent ? 1 : 0)); }
  // The entry of each palette index, -1 for the colours the image lacks.
  std::array<std::int16_t, 256> entryOf() const;
};

// How many images use each colour, and which uses it first, counted image by image.
struct ColourUse {
  std::array<int, 256> images{};
  std::array<int, 256> firstImage{};
  int imagesCounted = 0;

  void count(const LocalColours& image);
};

// An image renumbered into the global colour table: the global entry of each of its own
// entries, and the entry its transparency has there.
struct GlobalNumbering {
  std::vector<std::uint8_t> entryOfLocal;
  std::optional<int> transparent;
};

// The file's global colour table. An image can use it only when its codes reach all its
// colours, and a free entry for transparency, below 1 << its minimum code size; so the
// colours that more images use come first. Among colours used as often, those of earlier
// images come first: the first image, the whole screen, has many colours that no later
// image shows, and they then stay within its reach.
class GlobalTable {
 public:
  explicit GlobalTable(const ColourUse& use);

  const std::vector<ColourIndex>& colours() const { return colours_; }

  // The numbering of `image` in this table when each entry it writes is below
  // 1 << minCodeSize; nothing when it needs a table of its own. Its transparent entry is
  // the first one that none of its colours holds.
  std::optional<GlobalNumbering> numbering(const LocalColours& image, int minCodeSize) const;

 private:
  std::vector<ColourIndex> colours_;       // palette index of each entry
  std::array<std::int16_t, 256> entryOf_;  // entry of each palette index, -1 when absent
};

}  // namespace vv
