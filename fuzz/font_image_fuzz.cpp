// drawText with random bytes as a font image: a broken image draws nothing, and no
// byte of it makes drawText read outside the image or write outside the target.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "raster/draw.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vv::FuzzInput in(data, size);
  std::array<std::uint8_t, 4> header{};
  for (auto& byte : header) byte = in.take<std::uint8_t>();
  // Mostly a header that agrees with the pixels, so the glyph walk gets exercised.
  const bool honest = in.take<std::uint8_t>() % 4 != 0;
  const int width = 1 + in.take<std::uint8_t>() % 40;
  const int height = 1 + in.take<std::uint8_t>() % 10;
  if (honest) {
    const std::uint16_t first = static_cast<std::uint16_t>(1 | (width << 3));
    header = {static_cast<std::uint8_t>(first & 0xFF), static_cast<std::uint8_t>(first >> 8),
              static_cast<std::uint8_t>(height & 0xFF), static_cast<std::uint8_t>(height >> 8)};
  }
  vv::Surface pixels(width, height);
  for (auto& p : pixels.pixels()) p = in.take<std::uint8_t>();
  const vv::FontImage font(header, std::move(pixels));

  std::string text(in.take<std::uint8_t>() % 12, '\0');
  for (char& c : text) c = static_cast<char>(in.take<std::uint8_t>());
  vv::Surface target(1 + in.take<std::uint8_t>() % 32, 1 + in.take<std::uint8_t>() % 32);
  const vv::PointF at{in.coordinate(target.width()), in.coordinate(target.height())};
  vv::drawText(target, at, text, font);
  if (!font.isUsableFont()) {
    for (const auto p : target.pixels())
      if (p != 0) __builtin_trap();  // a broken image must draw nothing
  }
  return 0;
}
