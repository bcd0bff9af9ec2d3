#include "console/key_bindings.h"

#include <algorithm>

namespace vv {
namespace {

constexpr KeyChord kAltEnter{keys::kEnter, true};

constexpr std::array kAnimationKeys{
    KeyBinding{{"Space", "pause, holding the frame's picture; again to resume"},
               KeyAction::kPauseOrResume,
               {KeyChord{Key{' '}}}},
    KeyBinding{{"Right", "show the next frame and hold it (pauses if running)"},
               KeyAction::kStep,
               {KeyChord{keys::kRight}}},
    KeyBinding{{"Escape", "quit"}, KeyAction::kQuit, {KeyChord{keys::kEscape}}},
    KeyBinding{{"Alt+Enter", "switch between window and full screen"},
               KeyAction::kToggleFullscreen,
               {kAltEnter}},
    KeyBinding{{"close button", "ignored: the window stays until Escape"},
               KeyAction::kNone,
               {KeyChord{keys::kCloseRequest}}},
};

}  // namespace

std::span<const KeyBinding> animationKeys() {
  return kAnimationKeys;
}

KeyAction actionOfKey(KeyChord chord) {
  if (chord == KeyChord{}) return KeyAction::kNone;
  // Iterator algorithms rather than std::ranges ones: the browser build's library lacks them.
  const auto found =
      std::find_if(kAnimationKeys.begin(), kAnimationKeys.end(), [&](const KeyBinding& binding) {
        return std::find(binding.chords.begin(), binding.chords.end(), chord) !=
               binding.chords.end();
      });
  return found == kAnimationKeys.end() ? KeyAction::kNone : found->action;
}

}  // namespace vv
