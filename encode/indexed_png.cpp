#include "encode/indexed_png.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A stored deflate block holds at most this many bytes.
constexpr std::size_t kStoredBlockBytes = 65535;

// The CRC-32 of PNG chunks: the reflected polynomial 0xEDB88320, one table entry per byte.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

std::uint32_t crc32(std::string_view type, const Bytes& data) {
  std::uint32_t c = 0xFFFFFFFFu;
  const auto add = [&c](std::uint8_t byte) { c = kCrcTable[(c ^ byte) & 0xFFu] ^ (c >> 8); };
  for (const char byte : type) add(static_cast<std::uint8_t>(byte));
  for (const std::uint8_t byte : data) add(byte);
  return c ^ 0xFFFFFFFFu;
}

// The zlib stream's check value of the uncompressed bytes.
std::uint32_t adler32(const Bytes& data) {
  constexpr std::uint32_t kModulus = 65521;
  // 5552 bytes are the most that can be summed before the 32-bit sums could overflow.
  constexpr std::size_t kRun = 5552;
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::size_t start = 0; start < data.size(); start += kRun) {
    const std::size_t end = std::min(data.size(), start + kRun);
    for (std::size_t i = start; i < end; ++i) {
      a += data[i];
      b += a;
    }
    a %= kModulus;
    b %= kModulus;
  }
  return b << 16 | a;
}

void putBigEndian32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putLittleEndian16(Bytes& out, std::size_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
  out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFFu));
}

// A chunk: the length of its data, its type, the data, and the CRC of type and data.
void putChunk(Bytes& out, std::string_view type, const Bytes& data) {
  putBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  putBigEndian32(out, crc32(type, data));
}

// The rows as PNG filters them: each after a filter byte 0 (None).
Bytes filteredRows(const Surface& surface) {
  Bytes rows;
  rows.reserve((static_cast<std::size_t>(surface.width()) + 1) *
               static_cast<std::size_t>(surface.height()));
  for (int y = 0; y < surface.height(); ++y) {
    rows.push_back(0);
    const auto row = surface.row(y);
    rows.insert(rows.end(), row.begin(), row.end());
  }
  return rows;
}

// `data` as a zlib stream of stored deflate blocks, the last one marked final.
Bytes storedZlibStream(const Bytes& data) {
  Bytes stream = {0x78, 0x01};  // deflate with a 32K window; no dictionary (0x7801 % 31 == 0)
  std::size_t start = 0;
  do {
    const std::size_t length = std::min(data.size() - start, kStoredBlockBytes);
    const bool last = start + length == data.size();
    stream.push_back(last ? 1 : 0);  // BFINAL, and BTYPE 00: stored
    putLittleEndian16(stream, length);
    putLittleEndian16(stream, ~length & 0xFFFFu);
    stream.insert(stream.end(), data.begin() + static_cast<std::ptrdiff_t>(start),
                  data.begin() + static_cast<std::ptrdiff_t>(start + length));
    start += length;
  } while (start < data.size());
  putBigEndian32(stream, adler32(data));
  return stream;
}

}  // namespace

std::vector<std::uint8_t> encodeIndexedPng(const Surface& surface, const Palette& palette) {
  Bytes header;
  putBigEndian32(header, static_cast<std::uint32_t>(surface.width()));
  putBigEndian32(header, static_cast<std::uint32_t>(surface.height()));
  // Bit depth 8, colour type 3 (palette), deflate, adaptive filtering, no interlace.
  header.insert(header.end(), {8, 3, 0, 0, 0});
  Bytes colours;
  for (const Rgb& colour : palette) colours.insert(colours.end(), {colour.r, colour.g, colour.b});

  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  putChunk(png, "IHDR", header);
  putChunk(png, "PLTE", colours);
  putChunk(png, "IDAT", storedZlibStream(filteredRows(surface)));
  putChunk(png, "IEND", {});
  return png;
}

}  // namespace vv
