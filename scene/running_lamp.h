#pragma once

#include <cstdint>

#include "console/screen.h"
#include "scene/frame_state.h"

namespace vv {

// The running lamp moves down a column at x = 622, one lamp per frame; after the last lamp of
// a run (lampPos 440, y = 570) the column bends left and the next run starts at lampPos 0.
inline constexpr std::int32_t kLampStep = 10;     // pixels between consecutive lamps
inline constexpr std::int32_t kLampRunEnd = 450;  // lampPos after the last lamp of a run
inline constexpr std::int32_t kLampPlaces = kLampRunEnd / kLampStep;  // lamps in a run

constexpr bool isLastLampOfRun(std::int32_t lampPos) {
  return lampPos + kLampStep >= kLampRunEnd;
}

// The lampPos of the next frame's lamp.
constexpr std::int32_t nextLampPos(std::int32_t lampPos) {
  return isLastLampOfRun(lampPos) ? 0 : lampPos + kLampStep;
}

// The lamp of frame.lampPos: a dot of colour 89 ringed in 15 at (622, lampPos + 130); after
// the last lamp of a run, three more that bend the column to the left, at (620, 580),
// (615, 590) and (610, 600). Lamps are never erased; later ones are drawn over the earlier.
void drawRunningLamp(Screen& screen, const FrameState& frame);

}  // namespace vv
