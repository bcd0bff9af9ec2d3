#pragma once

#include "display/screen.h"
#include "model/model.h"
#include "scene/frame_state.h"

namespace vv {

// The waveform grid, the 24-row coordinate table and the wave captions and notes.
void drawWaveformGrid(Screen& screen, const Model& model, const FrameState& frame);

}  // namespace vv
