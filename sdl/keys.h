#pragma once

// Turns SDL keyboard and mouse events into the window's keys. The mapping itself is a set of pure
// functions on plain values (an SDL key code and modifier mask, UTF-8 text), so it can be
// checked without a window; only queueKeyEvent looks at an SDL_Event.

#include <SDL2/SDL_keycode.h>

#include <cstdint>
#include <optional>

#include "console/cp437.h"
#include "console/key_bindings.h"
#include "console/key_queue.h"

union SDL_Event;

namespace vv {

// The key that a key-down event of `keycode` stands for when it is not typed text: Escape,
// Enter (main and keypad), Backspace, Tab, and the extended keys (arrows, Insert, Delete,
// Home, End, Page Up, Page Down, F1..F10) as their PC scan codes. The keypad's digit and
// point keys count as the navigation keys printed on them while Num Lock is off (with it on
// they type digits, which arrive as text). None for every other key: character keys arrive
// as text input.
constexpr std::optional<Key> keyForKeyDown(SDL_Keycode keycode, std::uint16_t modifiers) {
  switch (keycode) {
    case SDLK_ESCAPE:
      return keys::kEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return keys::kEnter;
    case SDLK_BACKSPACE:
      return keys::kBackspace;
    case SDLK_TAB:
      return keys::kTab;
    case SDLK_UP:
      return keys::kUp;
    case SDLK_DOWN:
      return keys::kDown;
    case SDLK_LEFT:
      return keys::kLeft;
    case SDLK_RIGHT:
      return keys::kRight;
    case SDLK_INSERT:
      return keys::kInsert;
    case SDLK_DELETE:
      return keys::kDelete;
    case SDLK_HOME:
      return keys::kHome;
    case SDLK_END:
      return keys::kEnd;
    case SDLK_PAGEUP:
      return keys::kPageUp;
    case SDLK_PAGEDOWN:
      return keys::kPageDown;
    default:
      break;
  }
  if (keycode >= SDLK_F1 && keycode <= SDLK_F10) {
    return Key{static_cast<std::uint8_t>(keys::kF1.code + (keycode - SDLK_F1)), true};
  }
  if ((modifiers & KMOD_NUM) == 0) {
    switch (keycode) {
      case SDLK_KP_8:
        return keys::kUp;
      case SDLK_KP_2:
        return keys::kDown;
      case SDLK_KP_4:
        return keys::kLeft;
      case SDLK_KP_6:
        return keys::kRight;
      case SDLK_KP_0:
        return keys::kInsert;
      case SDLK_KP_PERIOD:
        return keys::kDelete;
      case SDLK_KP_7:
        return keys::kHome;
      case SDLK_KP_1:
        return keys::kEnd;
      case SDLK_KP_9:
        return keys::kPageUp;
      case SDLK_KP_3:
        return keys::kPageDown;
      default:
        break;
    }
  }
  return std::nullopt;
}

// True for the key-down event that switches between window and full screen, as the
// animation's key table says (Alt+Enter); it is consumed there and never queued.
inline bool isFullscreenToggle(SDL_Keycode keycode, std::uint16_t modifiers) {
  const auto key = keyForKeyDown(keycode, modifiers);
  return key &&
         actionOfKey(KeyChord{*key, (modifiers & KMOD_ALT) != 0}) == KeyAction::kToggleFullscreen;
}

// A movement of the wheel as keys: `count` times `key`, a notch each. SDL reports `y`
// positive away from the user, or the other way round when the system flips the wheel.
struct WheelKeys {
  Key key;
  int count = 0;
};
constexpr WheelKeys keysForWheel(int y, bool flipped) {
  const int notches = flipped ? -y : y;
  return {notches > 0 ? keys::kWheelAway : keys::kWheelToward, notches < 0 ? -notches : notches};
}

// The key of a mouse button pressed: the left one (or a tap) clicks, the others do nothing.
// The window queues the clicking button's presses and releases as the pointer's events.
constexpr std::optional<Key> keyForButton(std::uint8_t button) {
  if (button == 1) return keys::kLeftClick;  // SDL_BUTTON_LEFT
  return std::nullopt;
}

// Queues the keys of one keyboard or mouse event: key-down events (repeats of a held key
// included) by keyForKeyDown, text input by cp437FromUtf8, each notch of the wheel as
// kWheelAway or kWheelToward. Other events (the pointer's are the window's, which knows
// where the frame shows) and the full-screen toggle queue nothing. A key that finds the queue full
// is dropped.
void queueKeyEvent(const SDL_Event& event, KeyQueue& keys);

}  // namespace vv
