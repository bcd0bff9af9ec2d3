#include "encode/lzw_renumber.h"

#include <cassert>
#include <cstddef>

namespace vv {
namespace {

constexpr int kMaxCodeBits = 12;

// A code spans at most three bytes: 12 bits from any bit of its first byte.
constexpr std::size_t kSpan = 3;

std::uint32_t bytesAt(std::span<const std::uint8_t> bytes, std::size_t first) {
  std::uint32_t window = 0;
  for (std::size_t i = 0; i < kSpan && first + i < bytes.size(); ++i)
    window |= static_cast<std::uint32_t>(bytes[first + i]) << (8 * i);
  return window;
}

int readCode(std::span<const std::uint8_t> bytes, std::size_t bit, int width) {
  return static_cast<int>((bytesAt(bytes, bit / 8) >> (bit % 8)) & ((1u << width) - 1));
}

void writeCode(std::span<std::uint8_t> bytes, std::size_t bit, int width, int code) {
  const std::size_t first = bit / 8;
  const auto shift = static_cast<unsigned>(bit % 8);
  const std::uint32_t mask = ((1u << width) - 1) << shift;
  std::uint32_t window = bytesAt(bytes, first);
  window = (window & ~mask) | (static_cast<std::uint32_t>(code) << shift);
  for (std::size_t i = 0; i < kSpan && first + i < bytes.size(); ++i)
    bytes[first + i] = static_cast<std::uint8_t>(window >> (8 * i));
}

}  // namespace

void renumberSymbols(std::span<std::uint8_t> codes, int minCodeSize,
                     std::span<const std::uint8_t> newSymbol) {
  const int clearCode = 1 << minCodeSize;
  const int endCode = clearCode + 1;
  // The code widths as the decoder follows them: each code after the first one since a
  // clear adds a string, and the codes widen once the next string needs the wider code.
  int bits = minCodeSize + 1;
  int next = clearCode + 2;
  bool afterClear = true;
  for (std::size_t at = 0; at + static_cast<std::size_t>(bits) <= codes.size() * 8;) {
    const int code = readCode(codes, at, bits);
    const std::size_t codeAt = at;
    at += static_cast<std::size_t>(bits);
    if (code == endCode) return;
    if (code == clearCode) {
      bits = minCodeSize + 1;
      next = clearCode + 2;
      afterClear = true;
      continue;
    }
    if (code < clearCode) {
      assert(static_cast<std::size_t>(code) < newSymbol.size() &&
             newSymbol[static_cast<std::size_t>(code)] < clearCode);
      writeCode(codes, codeAt, bits, newSymbol[static_cast<std::size_t>(code)]);
    }
    if (!afterClear && next < (1 << kMaxCodeBits)) ++next;
    afterClear = false;
    if (next >= (1 << bits) && bits < kMaxCodeBits) ++bits;
  }
}

}  // namespace vv
