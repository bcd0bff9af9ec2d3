#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "display/backend.h"
#include "display/key_queue.h"
#include "display/screen.h"

namespace vv {

// readInteger: writes `prompt` at the text cursor in the current colours, edits one
// line in place from the keys (waiting on `backend` whenever the queue is empty), writes
// a newline when Enter or a line feed ends it (or when no key can arrive any more) and
// converts the line with lineToInteger.
std::int32_t readInteger(Screen& screen, KeyQueue& keys, Backend& backend,
                         std::string_view prompt);

// The conversion of a typed line to an integer: leading blanks and tabs skipped; the
// field ends at a blank, tab or comma outside double quotes, at the end of the line or
// after 22 characters; a field with a point is a decimal real rounded half to even;
// &H, &O, &B lead hexadecimal, octal and binary numbers; otherwise an optional sign and
// decimal digits, 0 when no digit follows. Values beyond 32 bits saturate.
std::int32_t lineToInteger(std::string_view line);

// pollKey: gathers pending window events and returns the oldest key as text (empty when
// none is queued). Never waits.
std::string pollKey(const Surface& surface, KeyQueue& keys, Backend& backend);

}  // namespace vv
