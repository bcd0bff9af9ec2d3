#pragma once

// Whole pictures pinned by digest. The digest is FNV-1a (64 bits) over the width and the
// height as four little-endian bytes each, then the ColourIndex of every pixel, rows top to
// bottom: the palette and the file format play no part, so a new encoder cannot disturb it.
//
// Next to it a picture keeps a locator: the picture cut into 32 bands of rows (band b holds
// rows b * height / 32 up to the next band's first row), each band's FNV-1a of its pixels
// folded to 16 bits, written as 128 hex digits. On a mismatch the first band whose digits
// differ says where the picture first changed.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "export/png_writer.h"
#include "raster/surface.h"

namespace vv::digest {

inline constexpr int kBands = 32;

class Fnv1a64 {
 public:
  void add(std::span<const std::uint8_t> bytes) {
    // A plain pointer loop: whole frames are hashed in unoptimised test builds too.
    const std::uint8_t* byte = bytes.data();
    const std::uint8_t* const end = byte + bytes.size();
    std::uint64_t hash = hash_;
    for (; byte != end; ++byte) hash = (hash ^ *byte) * 0x100000001b3ULL;
    hash_ = hash;
  }
  void addLittleEndian32(std::uint32_t value) {
    const std::uint8_t bytes[] = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    add(bytes);
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

inline std::uint64_t pictureDigest(const Surface& s) {
  Fnv1a64 hash;
  hash.addLittleEndian32(static_cast<std::uint32_t>(s.width()));
  hash.addLittleEndian32(static_cast<std::uint32_t>(s.height()));
  hash.add(s.pixels());
  return hash.value();
}

inline int bandStart(const Surface& s, int band) {
  return band * s.height() / kBands;
}

inline std::string bandLocator(const Surface& s) {
  std::string hex;
  for (int band = 0; band < kBands; ++band) {
    Fnv1a64 hash;
    for (int y = bandStart(s, band); y < bandStart(s, band + 1); ++y) hash.add(s.row(y));
    const std::uint64_t h = hash.value();
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04x",
                  static_cast<unsigned>((h ^ (h >> 16) ^ (h >> 32) ^ (h >> 48)) & 0xFFFF));
    hex += digits;
  }
  return hex;
}

inline std::string hex64(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016" PRIx64, value);
  return text;
}

// Writes the picture as an indexed PNG into the build folder for a look; says where.
inline std::string keepPicture(const Surface& s, std::string_view folder, std::string_view name) {
  const std::filesystem::path dir = std::filesystem::path(VV_TEST_OUTPUT_DIR) / folder;
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / (std::string(name) + ".png");
  const auto written = writePng(s, file);
  return written ? "the picture is kept as " + file.string()
                 : "could not keep the picture: " + written.failure().message;
}

// Whether the picture has the pinned digest. Otherwise keeps it as `name`.png in the build
// folder and says which rows first differ.
inline ::testing::AssertionResult matchesPin(const Surface& s, std::uint64_t digest,
                                             std::string_view locator, std::string_view name) {
  const std::uint64_t actual = pictureDigest(s);
  if (actual == digest) return ::testing::AssertionSuccess();
  const std::string actualLocator = bandLocator(s);
  auto failure = ::testing::AssertionFailure();
  failure << name << ": digest " << hex64(actual) << ", pinned " << hex64(digest) << "\n";
  int band = 0;
  while (band < kBands && locator.size() == actualLocator.size() &&
         locator.substr(static_cast<std::size_t>(4 * band), 4) ==
             std::string_view(actualLocator).substr(static_cast<std::size_t>(4 * band), 4)) {
    ++band;
  }
  if (band < kBands) {
    failure << "first difference in rows " << bandStart(s, band) << ".."
            << bandStart(s, band + 1) - 1 << " (band " << band << " of " << kBands << ")\n";
  } else {
    failure << "every band's locator agrees: the change is in the size or too small to place\n";
  }
  failure << keepPicture(s, "pinned", name);
  return failure;
}

}  // namespace vv::digest
