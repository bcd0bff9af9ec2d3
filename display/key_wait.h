#pragma once

#include <cstdint>
#include <optional>

#include "console/backend.h"
#include "console/key_queue.h"
#include "display/presenter.h"

namespace vv {

// A wait for keys with the caret blinking: shows the picture with the caret as caretBlinkAt
// says (on at once, so it shows where the next key goes), sleeps until a key may have come or
// the caret blinks, and so on until keys have come. Returns true then, false when no key can
// ever arrive.
//
// The display lends its keys, its picture and its sleep, as an object with
//   Time nowMs();                  its clock, in milliseconds
//   bool takeKeys(KeyQueue& keys); gathers the keys that came; false when none ever can
//   void show(std::optional<Caret> caret);  shows the picture with that caret (none: hidden)
//   void sleep(std::uint32_t msToBlink, bool blinking);
//                                  sleeps until a key may have come, or msToBlink pass; when
//                                  nothing blinks (no caret) the display may wait for a key alone
template <typename Display>
bool waitForKeysBlinking(Display& display, KeyQueue& keys, std::optional<Caret> caret) {
  const auto start = display.nowMs();
  for (;;) {
    const bool more = display.takeKeys(keys);
    if (!keys.empty()) return true;
    if (!more) return false;
    const auto elapsed = static_cast<std::uint64_t>(display.nowMs() - start);
    const CaretBlink blink = caretBlinkAt(caret, elapsed);
    display.show(blink.shown);
    display.sleep(blink.msToBlink, caret.has_value());
  }
}

}  // namespace vv
