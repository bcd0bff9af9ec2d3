#pragma once

#include "console/screen.h"
#include "scene/frame_state.h"

namespace vv {

// The running lamp: a dot of colour 89 ringed in 15 at (622, lampPos + 130), then lampPos
// advances by 10. When it reaches 450 (after the lamp at y = 570) three more lamps bend the
// column to the left, at (620, 580), (615, 590) and (610, 600), and lampPos starts again at
// 0. Lamps are never erased; later ones are drawn over the earlier.
void drawRunningLamp(Screen& screen, FrameState& frame);

}  // namespace vv
