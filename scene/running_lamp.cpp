#include "scene/running_lamp.h"

#include <cstdint>

#include "raster/draw.h"
#include "scene/pixel_point.h"

namespace vv {
namespace {

constexpr std::int32_t kLampStep = 10;     // pixels between consecutive lamps
constexpr std::int32_t kLampRunEnd = 450;  // lampPos after the last lamp of a run

// One lamp: a ring of radius 2 in 15 with the default aspect, filled with 89.
void drawLamp(Surface& s, PointF centre) {
  drawCircle(s, centre, 2, 15, 0.0f);
  floodFill(s, centre, 89, 15);
}

}  // namespace

void drawRunningLamp(Screen& screen, FrameState& frame) {
  Surface& s = screen.surface;
  drawLamp(s, pixelPoint(622, std::int64_t{frame.lampPos} + 130));
  frame.lampPos += kLampStep;
  if (frame.lampPos >= kLampRunEnd) {
    drawLamp(s, pixelPoint(620, 580));
    drawLamp(s, pixelPoint(615, 590));
    drawLamp(s, pixelPoint(610, 600));
    frame.lampPos = 0;
  }
}

}  // namespace vv
