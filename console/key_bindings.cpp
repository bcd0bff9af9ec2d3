#include "console/key_bindings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "console/dist1_range.h"
#include "console/pace.h"

namespace vv {
namespace {

// A key and the name the help gives it; an unnamed one is named by another of its row.
NamedChord chord(Key key, std::string_view name = {}, bool alt = false) {
  return {KeyChord{key, alt}, name};
}

// A row: what it does, its keys, the help's meaning (empty for a row listed with the row
// before) and the change of Dist1 it asks for.
KeyBinding row(KeyAction action, std::array<NamedChord, 2> chords, std::string meaning,
               std::int32_t dist1Step = 0) {
  return KeyBinding{KeyHelp{{}, std::move(meaning)}, action, chords, dist1Step};
}

// The help's keys of each row with help: the names of its chords and of the rows listed with
// it, each name once.
std::vector<KeyBinding> withHelpKeys(std::vector<KeyBinding> rows) {
  std::size_t helpRow = 0;
  std::vector<std::string_view> names;
  for (std::size_t at = 0; at < rows.size(); ++at) {
    if (!rows[at].help.meaning.empty()) {
      helpRow = at;
      names.clear();
    }
    for (const NamedChord& named : rows[at].chords) {
      if (named.name.empty() || std::find(names.begin(), names.end(), named.name) != names.end())
        continue;
      std::string& keys = rows[helpRow].help.keys;
      if (!names.empty()) keys += ", ";
      keys += named.name;
      names.push_back(named.name);
    }
  }
  return rows;
}

// The key table, its help said with the limits the keys move within. A key added here is
// acted on, listed by --help and the key overlay, and named on the page's toolbar at once.
std::vector<KeyBinding> makeAnimationKeys() {
  const std::string dist1Range = std::to_string(kDist1Min) + ".." + std::to_string(kDist1Max);
  const std::string fastest = std::to_string(kPaceHoldRetraces.front());
  const std::string slowest = std::to_string(kPaceHoldRetraces.back());
  const std::string normal = std::to_string(kNormalHoldRetraces);
  using A = KeyAction;
  return withHelpKeys({
      row(A::kPauseOrResume, {chord(Key{' '}, "Space"), chord(keys::kLeftClick, "left click")},
          "pause, holding the frame's picture; again to resume"),
      row(A::kStep, {chord(keys::kRight, "Right")},
          "show the next frame and hold it (pauses if running)"),
      row(A::kStepBack, {chord(keys::kLeft, "Left")},
          "show the frame before and hold it (pauses if running)"),
      row(A::kDist1Up, {chord(keys::kUp, "Up")},
          "Dist1 one more or one less (" + dist1Range + "), starting again", 1),
      row(A::kDist1Down, {chord(keys::kDown, "Down")}, {}, -1),
      row(A::kDist1PageUp, {chord(keys::kPageUp, "Page Up")}, "Dist1 ten more or ten less", 10),
      row(A::kDist1PageDown, {chord(keys::kPageDown, "Page Down")}, {}, -10),
      row(A::kDist1Up, {chord(keys::kWheelAway, "wheel")},
          "Dist1 one more a notch away from you, one less towards you", 1),
      row(A::kDist1Down, {chord(keys::kWheelToward, "wheel")}, {}, -1),
      // The crank centre is the hub the crank turns on.
      row(A::kDragDist1, {chord(keys::pointerPress(0, 0, 0), "drag hub or pivot")},
          "up or down: Dist1 follows (" + dist1Range + "), starting again"),
      row(A::kTurnCrank, {chord(keys::pointerMove(0, 0), "drag crank pin")},
          "round the crank: that step of the turn shows, held"),
      row(A::kPromptDist1, {chord(keys::kEnter, "Enter")},
          "type a new Dist1 at the prompt, as at start-up"),
      row(A::kFaster, {chord(Key{']'}, "]"), chord(Key{'+'}, "+")},
          "faster: half the hold (down to " + fastest + " retrace)"),
      row(A::kSlower, {chord(Key{'['}, "["), chord(Key{'-'}, "-")},
          "slower: twice the hold (up to " + slowest + " retraces)"),
      row(A::kNormalPace, {chord(keys::kBackspace, "Backspace")},
          "the normal pace: a hold of " + normal + " retraces"),
      row(A::kKeepPicture, {chord(Key{'s'}, "s"), chord(Key{'S'})},
          "save the picture on screen as a PNG in the pictures folder"),
      row(A::kKeepLoop, {chord(Key{'r'}, "r"), chord(Key{'R'})},
          "save the seamless loop as a GIF in the pictures folder"),
      row(A::kToggleFit, {chord(Key{'f'}, "f"), chord(Key{'F'})},
          "fit the composition to the screen, or show it 1:1"),
      row(A::kShowKeys, {chord(keys::kF1, "F1"), chord(Key{'?'}, "?")},
          "show these keys over the picture; F1 or Escape hides them"),
      row(A::kShowSineFit, {chord(Key{'a'}, "a"), chord(Key{'A'})},
          "how close the waves come to a sine; a or Escape hides it"),
      row(A::kShowOverlay, {chord(Key{'o'}, "o"), chord(Key{'O'})},
          "left twine wave moved onto the right; o or Escape hides it"),
      row(A::kKeepDrawing, {chord(Key{'d'}, "d"), chord(Key{'D'})},
          "save the linkage as DXF and SVG drawings (pictures folder)"),
      row(A::kQuit, {chord(keys::kEscape, "Escape")},
          "quit (while the keys or a panel show: hide them)"),
      row(A::kToggleFullscreen, {chord(keys::kEnter, "Alt+Enter", true)},
          "switch between window and full screen"),
      row(A::kNone, {chord(keys::kCloseRequest, "close button")},
          "ignored: the window stays until Escape, as its title says"),
  });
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
  if (keys::isPointerEvent(chord.key)) return KeyAction::kNone;
  if (keys::isDist1Request(chord.key) && !chord.alt) return KeyAction::kSetDist1;
  if (keys::isCrankStepRequest(chord.key) && !chord.alt) return KeyAction::kSetCrankStep;
  // Iterator algorithms rather than std::ranges ones: the browser build's library lacks them.
  const auto& keys = table();
  const auto found = std::find_if(keys.begin(), keys.end(), [&](const KeyBinding& binding) {
    return std::any_of(binding.chords.begin(), binding.chords.end(),
                       [&](const NamedChord& named) { return named.chord == chord; });
  });
  return found == keys.end() ? KeyAction::kNone : found->action;
}

namespace {

const KeyBinding* firstRowOf(KeyAction action) {
  const auto& keys = table();
  const auto found = std::find_if(keys.begin(), keys.end(), [&](const KeyBinding& binding) {
    return binding.action == action;
  });
  return found == keys.end() ? nullptr : &*found;
}

}  // namespace

std::string keyNamesOf(KeyAction action) {
  std::string names;
  const KeyBinding* row = firstRowOf(action);
  if (row == nullptr) return names;
  for (const NamedChord& named : row->chords) {
    if (named.name.empty()) continue;
    if (!names.empty()) names += ", ";
    names += named.name;
  }
  return names;
}

std::int32_t dist1StepOf(KeyAction action) {
  const KeyBinding* row = firstRowOf(action);
  return row == nullptr ? 0 : row->dist1Step;
}

}  // namespace vv
