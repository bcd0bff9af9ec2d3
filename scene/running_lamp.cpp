#include "scene/running_lamp.h"

#include "raster/draw.h"
#include "scene/pixel_point.h"

namespace vv {
namespace {

// One lamp: a ring of radius 2 in 15 with the default aspect, filled with 89.
void drawLamp(Surface& s, PointF centre) {
  drawCircle(s, centre, 2, 15, kDefaultAspect);
  floodFill(s, centre, 89, 15);
}

}  // namespace

void drawRunningLamp(Screen& screen, const FrameState& frame) {
  Surface& s = screen.surface;
  drawLamp(s, pixelPoint(622, std::int64_t{frame.lampPos} + 130));
  if (isLastLampOfRun(frame.lampPos)) {
    drawLamp(s, pixelPoint(620, 580));
    drawLamp(s, pixelPoint(615, 590));
    drawLamp(s, pixelPoint(610, 600));
  }
}

}  // namespace vv
