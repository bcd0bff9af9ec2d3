#include "scene/explanatory_texts.h"

namespace vv {

void drawExplanatoryTexts(Screen& /*screen*/, const Model& /*model*/, const FrameState& /*frame*/) {
}

}  // namespace vv
