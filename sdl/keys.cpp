/*
 * Turns one SDL event into queued keys, or none: key-downs supply control and extended keys, text
 * input supplies characters.
 */
#include "sdl/keys.h"

#include <SDL2/SDL_events.h>

namespace vv {

void queueKeyEvent(const SDL_Event& event, KeyQueue& keys) {
  if (event.type == SDL_KEYDOWN) {
    const SDL_Keycode keycode = event.key.keysym.sym;
    const std::uint16_t modifiers = event.key.keysym.mod;
    if (isFullscreenToggle(keycode, modifiers)) return;
    if (const auto key = keyForKeyDown(keycode, modifiers)) keys.push(*key);
  } else if (event.type == SDL_TEXTINPUT) {
    for (const std::uint8_t code : cp437FromUtf8(event.text.text)) keys.push(Key{code, false});
  } else if (event.type == SDL_MOUSEWHEEL) {
    const WheelKeys wheel =
        keysForWheel(event.wheel.y, event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED);
    // Stops at the first refused push: with room for two keys, a count of five queues two.
    for (int left = wheel.count; left > 0 && keys.push(wheel.key); --left) {
    }
  }
}

}  // namespace vv
