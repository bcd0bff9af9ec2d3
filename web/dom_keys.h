#pragma once

// Turns the browser's key-down events into the window's keys, as the SDL window does with
// its own events: the page hands over each event's key value (KeyboardEvent.key, e.g. "a",
// "Enter", "ArrowUp") and which modifiers were held. Plain values only, so the mapping is
// checked natively; the browser backend feeds it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/key_queue.h"

namespace vv {

// The modifiers of a key-down event as bits: the page is told them when the canvas opens.
namespace dom_modifiers {
inline constexpr std::uint8_t kAlt = 1;
inline constexpr std::uint8_t kCtrl = 2;
inline constexpr std::uint8_t kMeta = 4;
inline constexpr std::uint8_t kAltGraph = 8;
}  // namespace dom_modifiers

// True for the key-down event that switches between window and full screen, as the
// animation's key table says (Alt+Enter); the page acts on it itself, and it gives no key.
bool isDomFullscreenToggle(std::string_view key, std::uint8_t modifiers);

// The key value and the modifier bits of that event, as the page's key handler looks for
// it: a browser grants full screen only while the key's event is handled.
struct DomChord {
  std::string_view key;
  std::uint8_t modifiers = 0;
};
DomChord domFullscreenToggle();

// The key value of a key-down event that gives `key` alone: the named key's word, "F1".."F10",
// or the printable ASCII character; empty for a key no key-down event gives (the mouse's,
// the window's close button) or that is no plain ASCII character.
std::string domKeyOf(Key key);

// The keys of one key-down event of key value `key`. A named key (a word such as "Escape")
// gives Escape, Enter, Backspace, Tab or an extended key (arrows, Insert, Delete, Home, End,
// Page Up, Page Down, F1..F10, with any modifiers; the keypad's keys arrive already named by
// what Num Lock makes of them); other named keys give nothing. A character key value gives
// its code page 437 characters, unless Ctrl or Meta is held without AltGr (a shortcut, not
// typing). Alt+Enter gives nothing.
std::vector<Key> keysForDomKey(std::string_view key, std::uint8_t modifiers);

}  // namespace vv
