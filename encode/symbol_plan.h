#pragma once

#include <cstdint>
#include <span>

namespace vv {

// Chooses how the unchanged pixels of a GIF image are written. Such a pixel shows the same
// as its own colour or as the transparent index, and LZW codes long runs of one symbol
// cheaply; so the plan takes, over the whole image at once, the symbols with the fewest
// changes from one pixel to the next, and transparency wherever own colours would not save
// changes enough to pay for themselves: a transparent run is coded alike all over the image,
// a run of one colour only where that colour lies, so the table learns transparent runs best.
//
// `pixels` holds each pixel's own table entry; `unchanged` flags the pixels that may be
// written transparent instead. On return the flagged pixels hold the chosen symbols.
void planSymbols(std::span<std::uint8_t> pixels, std::span<const std::uint8_t> unchanged,
                 std::uint8_t transparent);

}  // namespace vv
