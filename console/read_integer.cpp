#include "console/read_integer.h"

#include <algorithm>
#include <cstdint>

#include "console/line_editor.h"

namespace vv {
namespace {

// Shows the line being edited on the text grid, starting where the prompt left the
// cursor and wrapping like printAt. When the line or the caret reaches below the last
// row the grid scrolls and the line's start moves up with it (possibly above row 1,
// where its cells are no longer drawn).
class LineEcho {
 public:
  explicit LineEcho(Screen& screen)
      : screen_(screen),
        startRow_(screen.cursor.row),
        startColumn_(screen.cursor.column),
        columns_(screen.textColumns()) {}

  // Brings the caret and the end of the line into view, then redraws the cells from
  // `firstChanged` up to the longer of the old and the new line, blanking freed cells.
  void show(const std::string& text, std::size_t caret, std::size_t firstChanged) {
    if (columns_ == 0 || screen_.textRows() == 0) return;
    const std::size_t lastUsed = std::max(caret, text.empty() ? 0 : text.size() - 1);
    while (cellOf(lastUsed).row > screen_.textRows()) {
      scrollText(screen_);
      --startRow_;
    }
    if (firstChanged != LineEdit::kNothingChanged) {
      const std::size_t end = std::max(text.size(), drawnLength_);
      for (std::size_t i = firstChanged; i < end; ++i) {
        const std::uint8_t code = i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ';
        const Cell cell = cellOf(i);
        if (cell.row >= 1) putCell(screen_, static_cast<int>(cell.row), cell.column, code);
      }
    }
    drawnLength_ = text.size();
  }

  // The caret's cell, kept inside the grid, for the backend to mark.
  Caret caretCell(std::size_t caret) const {
    if (columns_ == 0 || screen_.textRows() == 0) return {};
    const Cell cell = cellOf(caret);
    return {static_cast<int>(std::clamp<std::int64_t>(cell.row, 1, screen_.textRows())),
            cell.column};
  }

  // Leaves the text cursor where printAt would have left it after writing `text`: just
  // past its last character (or at the start for an empty line).
  void placeCursorAfter(const std::string& text) {
    if (columns_ == 0 || screen_.textRows() == 0) return;
    if (text.empty()) {
      // The start may have moved up when the grid scrolled to show the caret.
      screen_.cursor.row = static_cast<int>(std::max<std::int64_t>(startRow_, 1));
      screen_.cursor.column = startColumn_;
      return;
    }
    const Cell last = cellOf(text.size() - 1);
    screen_.cursor.row = static_cast<int>(std::max<std::int64_t>(last.row, 1));
    screen_.cursor.column = last.column + 1;
  }

 private:
  struct Cell {
    std::int64_t row;
    int column;
  };

  Cell cellOf(std::size_t index) const {
    // startColumn_ may be columns_ + 1 (a prompt that filled its row): index 0 then lies
    // at column 1 of the next row, which the same arithmetic gives.
    const std::int64_t offset = std::int64_t{startColumn_ - 1} + static_cast<std::int64_t>(index);
    return {startRow_ + offset / columns_, static_cast<int>(offset % columns_) + 1};
  }

  Screen& screen_;
  std::int64_t startRow_;
  int startColumn_;
  int columns_;
  std::size_t drawnLength_ = 0;
};

// The editing loop of readInteger. With `escapeLeaves`, Escape on an empty line ends it
// without a line: the screen stays as it is and nothing is returned.
std::optional<std::string> editLine(Screen& screen, KeyQueue& keys, Backend& backend,
                                    std::string_view prompt, bool escapeLeaves) {
  printText(screen, prompt);
  LineEditor editor(screen.textColumns());
  LineEcho echo(screen);
  echo.show(editor.text(), editor.caret(), LineEdit::kNothingChanged);
  for (;;) {
    const auto key = keys.pop();
    if (!key) {
      // No key can come any more: the line ends as if Enter had been pressed.
      if (!backend.waitForKeys(screen.surface, keys, echo.caretCell(editor.caret()))) break;
      continue;
    }
    const LineEdit edit = editor.apply(*key);
    if (edit.leave && escapeLeaves) return std::nullopt;
    if (edit.done) break;
    echo.show(editor.text(), editor.caret(), edit.firstChanged);
    if (edit.firstChanged != LineEdit::kNothingChanged) backend.lineEdited(editor.text());
  }
  echo.placeCursorAfter(editor.text());
  newLine(screen);
  return editor.text();
}

}  // namespace

std::int32_t readInteger(Screen& screen, KeyQueue& keys, Backend& backend,
                         std::string_view prompt) {
  return lineToInteger(*editLine(screen, keys, backend, prompt, false));
}

std::optional<std::int32_t> readIntegerOrLeave(Screen& screen, KeyQueue& keys, Backend& backend,
                                               std::string_view prompt) {
  const auto line = editLine(screen, keys, backend, prompt, true);
  if (!line) return std::nullopt;
  return lineToInteger(*line);
}

}  // namespace vv
