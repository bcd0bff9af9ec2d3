#include "scene/notes_panel.h"

#include <cstdint>

#include "scene/pixel_point.h"

namespace vv {

void drawNotesPanel(Screen& screen, const Model& model, const FrameState& /*frame*/) {
  Surface& s = screen.surface;

  // The bars are solid fills: fillBox has no style mask.
  for (const NoteBar& note : kComparisonNotes) {
    fillBox(s, note.barFrom, note.barTo, note.barColour);
    if (!note.text.empty()) drawText(s, note.textAt, note.text, note.textColour);
  }

  const std::int64_t xColumn = std::int64_t{model.xCenterBig} - 318;
  for (const ColumnLine& line : kDisclaimerColumn) {
    drawText(s, pixelPoint(xColumn, line.y), line.text, 15);
  }
}

}  // namespace vv
