#include "encode/lzw_encoder.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace vv {
namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;  // codes 0..4095
constexpr std::size_t kMaxSubBlock = 255;

}  // namespace

void LzwEncoder::encode(std::span<const std::uint8_t> pixels, int minCodeSize,
                        std::vector<std::uint8_t>& codes) {
  assert(minCodeSize >= 2 && minCodeSize <= 8);
  assert(std::all_of(pixels.begin(), pixels.end(),
                     [&](std::uint8_t p) { return p < (1 << minCodeSize); }));
  symbolBits_ = minCodeSize;
  clearCode_ = 1 << minCodeSize;
  const std::size_t slots = static_cast<std::size_t>(kTableSize) << symbolBits_;
  if (table_.size() < slots) {
    table_.assign(slots, kNoCode);
    entries_.clear();
  }
  bitBuffer_ = 0;
  bitCount_ = 0;

  codeBits_ = minCodeSize + 1;
  writeCode(clearCode_, codes);
  clearTable();
  const std::size_t n = pixels.size();
  std::size_t pos = 0;
  int previous = -1;  // code of the string written last, -1 right after a clear
  while (pos < n) {
    if (next_ == kTableSize) {
      writeCode(clearCode_, codes);
      clearTable();
      previous = -1;
    }
    // The decoder adds (previous string, first symbol of this one) to its table.
    add(previous, pixels[pos]);
    int code = pixels[pos];
    std::size_t i = pos + 1;
    for (; i < n; ++i) {
      const int longer = at(code, pixels[i]);
      if (longer == kNoCode) break;
      code = longer;
    }
    writeCode(code, codes);
    previous = code;
    pos = i;
  }
  writeCode(clearCode_ + 1, codes);  // end of information
  if (bitCount_ > 0) codes.push_back(static_cast<std::uint8_t>(bitBuffer_));
}

// Packs `code` least significant bit first at the current width. After each string code
// the decoder widens its codes once the string it adds next needs the wider code; so does
// this.
void LzwEncoder::writeCode(int code, std::vector<std::uint8_t>& codes) {
  bitBuffer_ |= static_cast<std::uint64_t>(code) << bitCount_;
  bitCount_ += codeBits_;
  while (bitCount_ >= 8) {
    codes.push_back(static_cast<std::uint8_t>(bitBuffer_));
    bitBuffer_ >>= 8;
    bitCount_ -= 8;
  }
  if (code != clearCode_ && next_ >= (1 << codeBits_) && codeBits_ < kMaxCodeBits) ++codeBits_;
}

void LzwEncoder::clearTable() {
  for (const std::size_t entry : entries_) table_[entry] = kNoCode;
  entries_.clear();
  next_ = clearCode_ + 2;
  codeBits_ = symbolBits_ + 1;
}

void LzwEncoder::add(int prefix, std::uint8_t symbol) {
  if (prefix < 0) return;
  const std::size_t key = (static_cast<std::size_t>(prefix) << symbolBits_) + symbol;
  table_[key] = static_cast<std::uint16_t>(next_++);
  entries_.push_back(key);
}

void putImageData(int minCodeSize, std::span<const std::uint8_t> codes,
                  std::vector<std::uint8_t>& out) {
  out.push_back(static_cast<std::uint8_t>(minCodeSize));
  for (std::size_t at = 0; at < codes.size(); at += kMaxSubBlock) {
    const std::size_t length = std::min(kMaxSubBlock, codes.size() - at);
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), codes.begin() + static_cast<std::ptrdiff_t>(at),
               codes.begin() + static_cast<std::ptrdiff_t>(at + length));
  }
  out.push_back(0);
}

}  // namespace vv
