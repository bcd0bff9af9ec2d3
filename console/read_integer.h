#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/key_queue.h"
#include "console/screen.h"

namespace vv {

// readInteger: writes `prompt` at the text cursor in the current colours, edits one
// line in place from the keys (see LineEditor; waiting on `backend` whenever the queue is
// empty), echoing it in the current colours from where the prompt ended and wrapping and
// scrolling like printAt; the caret is only passed to the backend, never drawn. Writes a
// newline when Enter or a line feed ends the line (or when the backend reports that no
// key can arrive any more) and converts the line with lineToInteger.
std::int32_t readInteger(Screen& screen, KeyQueue& keys, Backend& backend, std::string_view prompt);

// readInteger for a prompt that can be left: Escape on an empty line returns nothing at
// once, leaving the screen as it is (Escape on a non-empty line still clears it).
std::optional<std::int32_t> readIntegerOrLeave(Screen& screen, KeyQueue& keys, Backend& backend,
                                               std::string_view prompt);

// The conversion of a typed line to an integer: leading blanks and tabs skipped; the
// field ends at a blank, tab or comma outside double quotes, at the end of the line or
// after 22 characters; a field with a point is a decimal real rounded half to even;
// &H, &O, &B lead hexadecimal, octal and binary numbers; otherwise an optional sign and
// decimal digits, 0 when no digit follows. Values beyond the 32-bit range saturate to
// its ends; &H, &O and &B numbers are magnitudes, so &HFFFFFFFF gives 2147483647 rather
// than wrapping to -1.
std::int32_t lineToInteger(std::string_view line);

// pollKey: gathers pending window events and returns the oldest key as text (empty when
// none is queued). Never waits.
std::string pollKey(KeyQueue& keys, Backend& backend);

// pollKey's key as it was pressed rather than as text.
std::optional<Key> pollKeyPress(KeyQueue& keys, Backend& backend);

}  // namespace vv
