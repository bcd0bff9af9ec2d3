#pragma once

#include <cstdint>
#include <span>

namespace vv {

// Renames the symbols of an image's packed LZW codes (as LzwEncoder::encode writes them) in
// place: each symbol code s becomes newSymbol[s]. Every string of the table is built from
// symbols, so renaming them renames every string alike; the codes keep their widths, and the
// image decodes to its pixels renamed. This lets an image coded with a numbering of its own
// move to another (a global colour table) without coding it again. Every new symbol is below
// 1 << minCodeSize.
void renumberSymbols(std::span<std::uint8_t> codes, int minCodeSize,
                     std::span<const std::uint8_t> newSymbol);

}  // namespace vv
