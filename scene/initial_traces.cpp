#include "scene/initial_traces.h"

#include <cstdint>

#include "raster/draw.h"
#include "scene/frame_state.h"

namespace vv {

void drawInitialTraces(Surface& target, const Model& model) {
  const StepTables& t = model.tables;

  fillBox(target, {628.0f, 3.0f}, {1276.0f, 874.0f}, 7);
  fillBox(target, {static_cast<float>(model.xCenterBig - 319), 919.0f}, {1275.0f, 968.0f}, 80);

  // The x of both free points against time, time running down the waveform grid.
  for (int i = 1; i <= kStepCount; ++i) {
    const std::int32_t traceRow = traceRowStep * (i - 1);
    const float y = static_cast<float>(yTraceOrigin + traceRow);
    drawCircle(target, {static_cast<float>(t.xRBig[i]), y}, static_cast<float>(model.rInitRight),
               15, 0.0f);
    drawCircle(target, {static_cast<float>(t.xLBig[i]), y}, static_cast<float>(model.rInitLeft), 15,
               0.0f);
  }
}

}  // namespace vv
