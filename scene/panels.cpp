#include "scene/panels.h"

namespace vv {

void drawPanels(Screen& /*screen*/, const Model& /*model*/, const FrameState& /*frame*/) {}

}  // namespace vv
