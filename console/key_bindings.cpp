#include "console/key_bindings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "console/dist1_range.h"
#include "console/pace.h"

namespace vv {
namespace {

constexpr KeyChord kAltEnter{keys::kEnter, true};

// The key table, its help said with the limits the keys move within.
std::vector<KeyBinding> makeAnimationKeys() {
  const std::string dist1Range = std::to_string(kDist1Min) + ".." + std::to_string(kDist1Max);
  const std::string fastest = std::to_string(kPaceHoldRetraces.front());
  const std::string slowest = std::to_string(kPaceHoldRetraces.back());
  const std::string normal = std::to_string(kNormalHoldRetraces);
  return {
      KeyBinding{{"Space, left click", "pause, holding the frame's picture; again to resume"},
                 KeyAction::kPauseOrResume,
                 {KeyChord{Key{' '}}, KeyChord{keys::kLeftClick}}},
      KeyBinding{{"Right", "show the next frame and hold it (pauses if running)"},
                 KeyAction::kStep,
                 {KeyChord{keys::kRight}}},
      KeyBinding{{"Up, Down", "Dist1 one more or one less (" + dist1Range + "), starting again"},
                 KeyAction::kDist1Up,
                 {KeyChord{keys::kUp}}},
      KeyBinding{{}, KeyAction::kDist1Down, {KeyChord{keys::kDown}}},
      KeyBinding{{"Page Up, Page Down", "Dist1 ten more or ten less"},
                 KeyAction::kDist1PageUp,
                 {KeyChord{keys::kPageUp}}},
      KeyBinding{{}, KeyAction::kDist1PageDown, {KeyChord{keys::kPageDown}}},
      KeyBinding{{"wheel", "Dist1 one more a notch away from you, one less towards you"},
                 KeyAction::kDist1Up,
                 {KeyChord{keys::kWheelAway}}},
      KeyBinding{{}, KeyAction::kDist1Down, {KeyChord{keys::kWheelToward}}},
      KeyBinding{{"Enter", "type a new Dist1 at the prompt, as at start-up"},
                 KeyAction::kPromptDist1,
                 {KeyChord{keys::kEnter}}},
      KeyBinding{{"], +", "faster: half the hold (down to " + fastest + " retrace)"},
                 KeyAction::kFaster,
                 {KeyChord{Key{']'}}, KeyChord{Key{'+'}}}},
      KeyBinding{{"[, -", "slower: twice the hold (up to " + slowest + " retraces)"},
                 KeyAction::kSlower,
                 {KeyChord{Key{'['}}, KeyChord{Key{'-'}}}},
      KeyBinding{{"Backspace", "the normal pace: a hold of " + normal + " retraces"},
                 KeyAction::kNormalPace,
                 {KeyChord{keys::kBackspace}}},
      KeyBinding{{"s", "save the picture on screen as a PNG in the pictures folder"},
                 KeyAction::kKeepPicture,
                 {KeyChord{Key{'s'}}, KeyChord{Key{'S'}}}},
      KeyBinding{{"r", "save the seamless loop as a GIF in the pictures folder"},
                 KeyAction::kKeepLoop,
                 {KeyChord{Key{'r'}}, KeyChord{Key{'R'}}}},
      KeyBinding{{"f", "fit the composition to the screen, or show it 1:1"},
                 KeyAction::kToggleFit,
                 {KeyChord{Key{'f'}}, KeyChord{Key{'F'}}}},
      KeyBinding{{"F1, ?", "show these keys over the picture; F1 or Escape hides them"},
                 KeyAction::kShowKeys,
                 {KeyChord{keys::kF1}, KeyChord{Key{'?'}}}},
      KeyBinding{{"a", "how close the waves come to a sine; a or Escape hides it"},
                 KeyAction::kShowSineFit,
                 {KeyChord{Key{'a'}}, KeyChord{Key{'A'}}}},
      KeyBinding{{"Escape", "quit (while the keys or the sine fit show: hide them)"},
                 KeyAction::kQuit,
                 {KeyChord{keys::kEscape}}},
      KeyBinding{{"Alt+Enter", "switch between window and full screen"},
                 KeyAction::kToggleFullscreen,
                 {kAltEnter}},
      KeyBinding{{"close button", "ignored: the window stays until Escape, as its title says"},
                 KeyAction::kNone,
                 {KeyChord{keys::kCloseRequest}}},
  };
}

const std::vector<KeyBinding>& table() {
  static const std::vector<KeyBinding> keys = makeAnimationKeys();
  return keys;
}

}  // namespace

std::span<const KeyBinding> animationKeys() {
  return table();
}

KeyAction actionOfKey(KeyChord chord) {
  if (chord == KeyChord{}) return KeyAction::kNone;
  // Iterator algorithms rather than std::ranges ones: the browser build's library lacks them.
  const auto& keys = table();
  const auto found = std::find_if(keys.begin(), keys.end(), [&](const KeyBinding& binding) {
    return std::find(binding.chords.begin(), binding.chords.end(), chord) != binding.chords.end();
  });
  return found == keys.end() ? KeyAction::kNone : found->action;
}

std::int32_t dist1StepOf(KeyAction action) {
  switch (action) {
    case KeyAction::kDist1Up:
      return 1;
    case KeyAction::kDist1Down:
      return -1;
    case KeyAction::kDist1PageUp:
      return 10;
    case KeyAction::kDist1PageDown:
      return -10;
    default:
      return 0;
  }
}

}  // namespace vv
