#pragma once

#include <cstdint>

#include "console/screen.h"
#include "model/model.h"
#include "scene/frame_state.h"

namespace vv {

// What the erase pass carries from one frame to the next: the row offset of its echo loop,
// which every pass of that loop starts and ends at 0.
struct EchoState {
  std::int32_t echoRow = 0;
};

// The pass after the hold: draws the crosshair through the unit-scale pivot; erases every
// element of drawMechanism that moves with the step, the leader line and the three point
// labels by drawing them again in the background beneath (7 on the right-hand panel, 0 on the
// left side); leaves the step's trails on the waveform grid; draws the resultant wave of all
// steps; and plots the step's samples of the unit-scale twine waves. `unitShift` is the value
// drawMechanism returned in the same frame.
void eraseMechanism(Screen& screen, const Model& model, const FrameState& frame,
                    std::int32_t unitShift, EchoState& echo);

}  // namespace vv
