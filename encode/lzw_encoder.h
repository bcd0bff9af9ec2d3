#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vv {

// GIF's variable-length LZW, parsed greedily: each code stands for the longest string the
// table holds. The table is cleared when it is full, so every part of an image is coded with
// strings learnt from its neighbourhood. Keeps its table (allocated on first use) between
// images.
class LzwEncoder {
 public:
  // Appends the codes of `pixels`, every one below 1 << minCodeSize (2..8), to `codes`:
  // from the clear code that starts them to the end-of-information code, packed least
  // significant bit first.
  void encode(std::span<const std::uint8_t> pixels, int minCodeSize,
              std::vector<std::uint8_t>& codes);

 private:
  static constexpr int kNoCode = 0;  // a table slot without a string (0 is never a string code)

  int at(int code, std::uint8_t symbol) const {
    return table_[(static_cast<std::size_t>(code) << symbolBits_) + symbol];
  }
  void clearTable();
  void add(int prefix, std::uint8_t symbol);
  void writeCode(int code, std::vector<std::uint8_t>& codes);

  int symbolBits_ = 8;

  // The string table, as the decoder rebuilds it.
  std::vector<std::uint16_t> table_;  // (prefix code << symbolBits_) + symbol -> code
  std::vector<std::size_t> entries_;  // slots in use, to clear the table quickly
  int clearCode_ = 256;
  int next_ = 258;    // the code the next string gets
  int codeBits_ = 9;  // width of the next code written

  // Bits of the code stream not yet whole bytes.
  std::uint64_t bitBuffer_ = 0;
  int bitCount_ = 0;
};

// Appends an image's data as a GIF file holds it: the minimum code size, the packed `codes`
// cut into sub-blocks of at most 255 bytes, and the empty block that ends them.
void putImageData(int minCodeSize, std::span<const std::uint8_t> codes,
                  std::vector<std::uint8_t>& out);

}  // namespace vv
