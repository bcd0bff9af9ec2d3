#include "display/presenter.h"

#include "display/caret_look.h"

namespace vv {

std::optional<Presentation> Presenter::present(const Surface& picture, std::optional<Caret> caret) {
  Presentation presentation;
  presentation.changed = shown_.takeChanges(picture);
  presentation.whole = whole_;
  presentation.caret = caret;
  const bool caretMoved = caret != caretShown_;
  if (!whole_ && presentation.changed.empty() && !caretMoved) return std::nullopt;
  if (caretMoved && caretShown_) {
    presentation.uncovered = insidePicture(caretUnderline(*caretShown_), width(), height());
  }
  presentation.caretToDraw = caret && (caretMoved || whole_ || !presentation.changed.empty());
  caretShown_ = caret;
  whole_ = false;
  return presentation;
}

CaretBlink caretBlinkAt(std::optional<Caret> caret, std::uint64_t elapsedMs) {
  const bool on = (elapsedMs / kCaretBlinkMs) % 2 == 0;
  return {on ? caret : std::nullopt,
          static_cast<std::uint32_t>(kCaretBlinkMs - elapsedMs % kCaretBlinkMs)};
}

}  // namespace vv
