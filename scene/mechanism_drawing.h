#pragma once

#include <cstdint>

#include "console/screen.h"
#include "model/model.h"
#include "scene/frame_state.h"

namespace vv {

// The linkage at frame.stepIndex, drawn twice: at triple scale on the right-hand panel (mount,
// fixed guides, lever and crank, construction legs, projections, the step's trace marks and
// waveform bars) and at unit scale on the left side, shifted so that its pivot stands on the
// twine-wave axis. Returns unitShift, the shift of the unit-scale x coordinates
// (xCenter1 - xWaveAxis), which the erase pass of the same frame needs.
[[nodiscard]] std::int32_t drawMechanism(Screen& screen, const Model& model,
                                         const FrameState& frame);

}  // namespace vv
