#include "scene/notes_panel.h"

namespace vv {

void drawNotesPanel(Screen& /*screen*/, const Model& /*model*/, const FrameState& /*frame*/) {}

}  // namespace vv
