#pragma once

#include <cstddef>
#include <string>

#include "console/key_queue.h"

namespace vv {

// What one key did to the line being edited.
struct LineEdit {
  static constexpr std::size_t kNothingChanged = static_cast<std::size_t>(-1);

  bool done = false;  // Enter or line feed: the line is complete
  // The first character index whose cell must be redrawn (up to the longer of the old and
  // new line), or kNothingChanged when only the caret moved or the key was ignored.
  std::size_t firstChanged = kNothingChanged;
  bool leave = false;  // Escape on an empty line: the user asks to leave the prompt
};

// The editing of one typed line from keys, without any screen: characters 32..255 are
// inserted at the caret; Backspace deletes left of it, Delete under it (nothing at the
// end); Left/Right move it by one, Home/End to the ends, Up/Down by one screen row of
// `rowLength` characters, clamped to the line; Tab inserts blanks up to the next
// multiple of kTabStop; Esc clears the line, and on an empty line reports `leave` (changing
// nothing); Enter or line feed ends it. Other control
// characters, other extended keys and the close request are ignored.
// Tab moves the caret to the next multiple of this many characters.
inline constexpr int kTabStop = 8;

class LineEditor {
 public:
  explicit LineEditor(int rowLength) : rowLength_(rowLength > 0 ? std::size_t(rowLength) : 0) {}

  LineEdit apply(Key key);

  const std::string& text() const { return text_; }
  std::size_t caret() const { return caret_; }

 private:
  LineEdit insert(std::size_t count, char ch);
  LineEdit applyExtended(std::uint8_t scanCode);

  std::size_t rowLength_;
  std::string text_;
  std::size_t caret_ = 0;
};

}  // namespace vv
