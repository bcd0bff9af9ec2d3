#include "scene/waveform_grid.h"

namespace vv {

void drawWaveformGrid(Screen& /*screen*/, const Model& /*model*/, const FrameState& /*frame*/) {}

}  // namespace vv
