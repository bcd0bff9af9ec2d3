/*
 * Applies one key at a time to the text and caret. Each call reports from which character to
 * redraw, or that only the caret moved. The caret stays within 0..text_.size().
 */
#include "console/line_editor.h"

#include <algorithm>

namespace vv {

LineEdit LineEditor::insert(std::size_t count, char ch) {
  text_.insert(caret_, count, ch);
  const std::size_t from = caret_;
  caret_ += count;
  return {false, from};
}

LineEdit LineEditor::apply(Key key) {
  // Extended keys must branch off first: Delete's scan code 83 would otherwise be inserted as the
  // letter S.
  if (key.extended) return applyExtended(key.code);
  if (key.code >= 32) return insert(1, static_cast<char>(key.code));
  if (key == keys::kEnter || key == keys::kLineFeed) return {true, LineEdit::kNothingChanged};
  if (key == keys::kBackspace) {
    if (caret_ == 0) return {};
    --caret_;
    text_.erase(caret_, 1);
    return {false, caret_};
  }
  // Caret 5 gets 3 blanks; caret 8, already on a stop, gets a full 8.
  if (key == keys::kTab) return insert(kTabStop - caret_ % kTabStop, ' ');
  if (key == keys::kEscape) {
    if (text_.empty()) return {false, LineEdit::kNothingChanged, true};
    text_.clear();
    caret_ = 0;
    return {false, 0};
  }
  return {};
}

LineEdit LineEditor::applyExtended(std::uint8_t scanCode) {
  const Key key{scanCode, true};
  if (key == keys::kDelete) {
    // At the end of the line there is nothing to delete; the window has no sound to
    // beep with, so the key does nothing.
    if (caret_ == text_.size()) return {};
    text_.erase(caret_, 1);
    return {false, caret_};
  }
  if (key == keys::kLeft) {
    if (caret_ > 0) --caret_;
  } else if (key == keys::kRight) {
    if (caret_ < text_.size()) ++caret_;
  } else if (key == keys::kHome) {
    caret_ = 0;
  } else if (key == keys::kEnd) {
    caret_ = text_.size();
  } else if (key == keys::kUp) {
    // The index is unsigned, so the step is capped at caret_: with rows of 80, caret 30 goes to 0
    // instead of wrapping.
    caret_ -= std::min(caret_, rowLength_);
  } else if (key == keys::kDown) {
    caret_ = std::min(text_.size(), caret_ + rowLength_);
  }
  return {};
}

}  // namespace vv
