/*
 * Works out how a new picture, caret and panels differ from what a display last showed. present
 * compares the three separately, returns nothing when all agree and no repaint is due, and
 * otherwise records the new state at once, as though already shown.
 */
#include "display/presenter.h"

#include <algorithm>

#include "display/caret_look.h"

namespace vv {

namespace {

bool samePanels(std::span<const PictureLayer> panels,
                const std::vector<std::pair<PictureLayer, std::uint64_t>>& shown) {
  // Given both ends, std::equal also fails when the counts differ.
  return std::equal(panels.begin(), panels.end(), shown.begin(), shown.end(),
                    [](const PictureLayer& panel, const auto& before) {
                      return panel == before.first && panel.pixels->revision() == before.second;
                    });
}

}  // namespace

std::optional<Presentation> Presenter::present(const Surface& picture, std::optional<Caret> caret,
                                               std::span<const PictureLayer> panels) {
  Presentation presentation;
  presentation.panels = panels;
  presentation.panelsChanged = !samePanels(panels, panelsShown_);
  presentation.changed = shown_.takeChanges(picture);
  presentation.whole = whole_;
  presentation.caret = caret;
  const bool caretMoved = caret != caretShown_;
  if (!whole_ && presentation.changed.empty() && !caretMoved && !presentation.panelsChanged) {
    return std::nullopt;
  }
  if (presentation.panelsChanged) {
    panelsShown_.clear();
    for (const PictureLayer& panel : panels)
      panelsShown_.emplace_back(panel, panel.pixels->revision());
  }
  if (caretMoved && caretShown_) {
    // Must run before caretShown_ is overwritten below, as it needs the old caret's place.
    presentation.uncovered = insidePicture(caretUnderline(*caretShown_), width(), height());
  }
  // Stays false for a caret that went; `uncovered` alone handles that.
  presentation.caretToDraw = caret && (caretMoved || whole_ || !presentation.changed.empty());
  caretShown_ = caret;
  whole_ = false;
  return presentation;
}

CaretBlink caretBlinkAt(std::optional<Caret> caret, std::uint64_t elapsedMs) {
  const bool on = (elapsedMs / kCaretBlinkMs) % 2 == 0;
  // The wait is at least 1 ms: were kCaretBlinkMs 250, 600 ms elapsed would give phase 2, shown,
  // with 150 ms left.
  return {on ? caret : std::nullopt,
          static_cast<std::uint32_t>(kCaretBlinkMs - elapsedMs % kCaretBlinkMs)};
}

}  // namespace vv
