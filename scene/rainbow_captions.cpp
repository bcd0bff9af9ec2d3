#include "scene/rainbow_captions.h"

namespace vv {

void drawRainbowCaptions(Screen& /*screen*/, const Model& /*model*/, const FrameState& /*frame*/) {}

}  // namespace vv
