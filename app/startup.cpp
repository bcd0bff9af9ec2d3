#include "app/startup.h"

#include <array>

#include "export/message.h"

namespace vv {

std::string sizeLine(const DesktopMode& desktop) {
  return message(desktop.width, "=width x", desktop.height, "=height x", desktop.bitsPerPixel,
                 "=depth\r\n");
}

double ovalAspectFor(int screenW, int screenH) {
  struct Correction {
    int width;
    int height;
    double factor;
  };
  // Desktops whose pixels are known not to be square get the crank ovals corrected.
  static constexpr std::array<Correction, 6> kCorrections{{
      {1920, 1080, 0.5625},
      {1280, 960, 0.7971014492753623},
      {1280, 1024, 0.7971014492753623},
      {1024, 768, 0.7971014492753623},
      {1152, 864, 0.7971014492753623},
      {1280, 768, 0.7971014492753623},
  }};
  for (const Correction& c : kCorrections) {
    if (c.width == screenW && c.height == screenH) {
      const float screenRatio = static_cast<float>(screenW) / static_cast<float>(screenH);
      return c.factor * static_cast<double>(screenRatio);
    }
  }
  return 0.0;
}

}  // namespace vv
