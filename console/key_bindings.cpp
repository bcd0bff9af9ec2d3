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
    KeyBinding{{"Up, Down", "Dist1 one more or one less (-123..123), starting again"},
               KeyAction::kDist1Up,
               {KeyChord{keys::kUp}}},
    KeyBinding{{}, KeyAction::kDist1Down, {KeyChord{keys::kDown}}},
    KeyBinding{{"Page Up, Page Down", "Dist1 ten more or ten less"},
               KeyAction::kDist1PageUp,
               {KeyChord{keys::kPageUp}}},
    KeyBinding{{}, KeyAction::kDist1PageDown, {KeyChord{keys::kPageDown}}},
    KeyBinding{{"Enter", "type a new Dist1 at the prompt, as at start-up"},
               KeyAction::kPromptDist1,
               {KeyChord{keys::kEnter}}},
    KeyBinding{{"], +", "faster: half the hold (down to 1 retrace)"},
               KeyAction::kFaster,
               {KeyChord{Key{']'}}, KeyChord{Key{'+'}}}},
    KeyBinding{{"[, -", "slower: twice the hold (up to 88 retraces)"},
               KeyAction::kSlower,
               {KeyChord{Key{'['}}, KeyChord{Key{'-'}}}},
    KeyBinding{{"Backspace", "the normal pace: a hold of 11 retraces"},
               KeyAction::kNormalPace,
               {KeyChord{keys::kBackspace}}},
    KeyBinding{{"s", "save the picture on screen as a PNG in the pictures folder"},
               KeyAction::kKeepPicture,
               {KeyChord{Key{'s'}}, KeyChord{Key{'S'}}}},
    KeyBinding{{"f", "fit the composition to the screen, or show it 1:1"},
               KeyAction::kToggleFit,
               {KeyChord{Key{'f'}}, KeyChord{Key{'F'}}}},
    KeyBinding{{"Escape", "quit"}, KeyAction::kQuit, {KeyChord{keys::kEscape}}},
    KeyBinding{{"Alt+Enter", "switch between window and full screen"},
               KeyAction::kToggleFullscreen,
               {kAltEnter}},
    KeyBinding{{"close button", "ignored: the window stays until Escape, as its title says"},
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
