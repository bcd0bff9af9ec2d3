// Every drawing operation driven by random arguments on small surfaces: coordinates
// mostly around the surface and now and then any float (NaN, infinities, huge values),
// colours, masks, radii and aspects of a few surface sizes. The surface's bounds asserts
// and the sanitizers catch any write outside it and any undefined conversion.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "fuzz/fuzz_input.h"
#include "raster/draw.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vv::FuzzInput in(data, size);
  const int width = 1 + in.take<std::uint8_t>() % 48;
  const int height = 1 + in.take<std::uint8_t>() % 48;
  vv::Surface surface(width, height, in.take<std::uint8_t>());
  for (int op = 0; op < 16 && !in.empty(); ++op) {
    const auto which = in.take<std::uint8_t>() % 7;
    const vv::PointF a{in.coordinate(width), in.coordinate(height)};
    const vv::PointF b{in.coordinate(width), in.coordinate(height)};
    const auto colour = in.take<std::uint8_t>();
    switch (which) {
      case 0:
        vv::drawLine(surface, a, b, colour, in.take<std::uint16_t>());
        break;
      case 1:
        vv::drawBox(surface, a, b, colour);
        break;
      case 2:
        vv::fillBox(surface, a, b, colour);
        break;
      case 3: {
        // Aspects from 0 (the default) to 4 in 1/64 steps, and their odd cases.
        constexpr float kOddAspects[] = {std::numeric_limits<float>::quiet_NaN(),
                                         std::numeric_limits<float>::infinity(), -1.5f, 1e-30f};
        const float radius = in.size(std::max(width, height));
        const auto aspectKind = in.take<std::uint8_t>();
        const float aspect = aspectKind % 16 == 0 ? kOddAspects[aspectKind / 16 % 4]
                                                  : in.take<std::uint8_t>() / 64.0f;
        vv::drawCircle(surface, a, radius, colour, aspect);
        break;
      }
      case 4:
        vv::floodFill(surface, a, colour, in.take<std::uint8_t>());
        break;
      case 5: {
        std::string text(in.take<std::uint8_t>() % 8, '\0');
        for (char& c : text) c = static_cast<char>(in.take<std::uint8_t>());
        vv::drawText(surface, a, text, colour);
        break;
      }
      case 6: {
        auto image =
            vv::FontImage::create(in.take<std::int16_t>() % 64, in.take<std::int16_t>() % 16);
        if (image) vv::drawLine(image->pixels(), a, b, colour, 0xFFFF);
        break;
      }
    }
  }
  return 0;
}
