// The table of the running animation's keys: what each key a user presses does, and a table
// that stays whole (every key bound once, every action reachable, every help row naming the
// keys it binds).
#include "console/key_bindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vv {
namespace {

struct Pressed {
  const char* name;
  KeyChord chord;
  KeyAction action;
};

// What the README and --help promise for each key, written out here on its own so that a
// row bound to the wrong action, or a key lost from a row, fails.
const std::vector<Pressed>& promisedKeys() {
  static const std::vector<Pressed> promised{
      {"Space", {Key{' '}}, KeyAction::kPauseOrResume},
      {"left click", {keys::kLeftClick}, KeyAction::kPauseOrResume},
      {"Right", {keys::kRight}, KeyAction::kStep},
      {"Left", {keys::kLeft}, KeyAction::kStepBack},
      // The drags are listed with the keys; the frame loop reads the pointer itself.
      {"drag hub or pivot", {keys::pointerPress(0, 0, 0)}, KeyAction::kNone},
      {"drag crank pin", {keys::pointerMove(0, 0)}, KeyAction::kNone},
      {"Up", {keys::kUp}, KeyAction::kDist1Up},
      {"Down", {keys::kDown}, KeyAction::kDist1Down},
      {"Page Up", {keys::kPageUp}, KeyAction::kDist1PageUp},
      {"Page Down", {keys::kPageDown}, KeyAction::kDist1PageDown},
      {"wheel", {keys::kWheelAway}, KeyAction::kDist1Up},
      {"wheel", {keys::kWheelToward}, KeyAction::kDist1Down},
      {"Enter", {keys::kEnter}, KeyAction::kPromptDist1},
      {"]", {Key{']'}}, KeyAction::kFaster},
      {"+", {Key{'+'}}, KeyAction::kFaster},
      {"[", {Key{'['}}, KeyAction::kSlower},
      {"-", {Key{'-'}}, KeyAction::kSlower},
      {"Backspace", {keys::kBackspace}, KeyAction::kNormalPace},
      {"s", {Key{'s'}}, KeyAction::kKeepPicture},
      {"S", {Key{'S'}}, KeyAction::kKeepPicture},
      {"r", {Key{'r'}}, KeyAction::kKeepLoop},
      {"R", {Key{'R'}}, KeyAction::kKeepLoop},
      {"f", {Key{'f'}}, KeyAction::kToggleFit},
      {"F", {Key{'F'}}, KeyAction::kToggleFit},
      {"F1", {keys::kF1}, KeyAction::kShowKeys},
      {"?", {Key{'?'}}, KeyAction::kShowKeys},
      {"a", {Key{'a'}}, KeyAction::kShowSineFit},
      {"A", {Key{'A'}}, KeyAction::kShowSineFit},
      {"o", {Key{'o'}}, KeyAction::kShowOverlay},
      {"O", {Key{'O'}}, KeyAction::kShowOverlay},
      {"d", {Key{'d'}}, KeyAction::kKeepDrawing},
      {"D", {Key{'D'}}, KeyAction::kKeepDrawing},
      {"Escape", {keys::kEscape}, KeyAction::kQuit},
      {"Alt+Enter", {keys::kEnter, true}, KeyAction::kToggleFullscreen},
      {"close button", {keys::kCloseRequest}, KeyAction::kNone},
  };
  return promised;
}

TEST(KeyBindings, EveryKeyDoesWhatItsHelpPromises) {
  for (const Pressed& pressed : promisedKeys()) {
    EXPECT_EQ(actionOfKey(pressed.chord), pressed.action) << pressed.name;
  }
  // Keys the table does not name, or names only with another modifier, do nothing.
  const KeyChord unbound[] = {{},
                              {Key{'b'}},
                              {Key{'q'}},
                              {keys::kHome},
                              {keys::pointerPress(5, 7, 8)},
                              {keys::pointerRelease(5, 7)},
                              {Key{0x3C, true}},
                              {Key{'s'}, true},
                              {Key{' '}, true},
                              {keys::kUp, true}};
  for (const KeyChord& chord : unbound) {
    EXPECT_EQ(actionOfKey(chord), KeyAction::kNone)
        << "code " << int{chord.key.code} << (chord.key.extended ? " extended" : "")
        << (chord.alt ? " with Alt" : "");
  }
}

// Each chord of the table is promised above, and bound in one row only (a second row would
// never be reached); every action but kNone has a row.
TEST(KeyBindings, TheTableBindsEachKeyOnceAndReachesEveryAction) {
  std::vector<KeyChord> bound;
  std::set<KeyAction> actions;
  for (const KeyBinding& binding : animationKeys()) {
    actions.insert(binding.action);
    for (const auto& [chord, name] : binding.chords) {
      if (chord == KeyChord{}) continue;
      EXPECT_EQ(std::count(bound.begin(), bound.end(), chord), 0)
          << "code " << int{chord.key.code} << " bound twice";
      bound.push_back(chord);
    }
  }
  EXPECT_EQ(bound.size(), promisedKeys().size());
  for (const Pressed& pressed : promisedKeys()) {
    EXPECT_EQ(std::count(bound.begin(), bound.end(), pressed.chord), 1) << pressed.name;
  }
  for (const KeyAction action :
       {KeyAction::kQuit, KeyAction::kPauseOrResume, KeyAction::kStep, KeyAction::kStepBack,
        KeyAction::kDragDist1, KeyAction::kTurnCrank, KeyAction::kToggleFullscreen,
        KeyAction::kDist1Up, KeyAction::kDist1Down, KeyAction::kDist1PageUp,
        KeyAction::kDist1PageDown, KeyAction::kPromptDist1, KeyAction::kFaster, KeyAction::kSlower,
        KeyAction::kNormalPace, KeyAction::kKeepPicture, KeyAction::kKeepLoop,
        KeyAction::kToggleFit, KeyAction::kShowKeys, KeyAction::kShowSineFit,
        KeyAction::kShowOverlay, KeyAction::kKeepDrawing}) {
    EXPECT_EQ(actions.count(action), 1u) << "action " << static_cast<int>(action);
  }
}

// Every key is named as the README promises it, or (a capital letter, which acts as its
// small one) left unnamed; a help row's keys are named exactly: its own and those of the
// rows without help after it.
TEST(KeyBindings, EveryHelpRowNamesTheKeysItBinds) {
  const auto rows = animationKeys();
  ASSERT_FALSE(rows.empty());
  ASSERT_FALSE(rows.front().help.keys.empty()) << "the first row needs help";
  for (std::size_t row = 0; row < rows.size();) {
    const KeyHelp& help = rows[row].help;
    EXPECT_FALSE(help.meaning.empty()) << help.keys;
    std::set<std::string> named;
    std::set<std::string> boundHere;
    do {
      for (const auto& [chord, name] : rows[row].chords) {
        if (chord == KeyChord{}) continue;
        const auto promised =
            std::find_if(promisedKeys().begin(), promisedKeys().end(),
                         [&](const Pressed& pressed) { return pressed.chord == chord; });
        ASSERT_NE(promised, promisedKeys().end()) << "a chord of row " << row << " is not promised";
        // A capital letter is the same key as its small one.
        std::string small = promised->name;
        if (small.size() == 1) small[0] = static_cast<char>(std::tolower(small[0]));
        boundHere.insert(small);
        if (name.empty()) {
          EXPECT_NE(small, promised->name) << "only a capital letter goes unnamed";
        } else {
          EXPECT_EQ(name, promised->name);
          named.insert(std::string(name));
        }
      }
      ++row;
    } while (row < rows.size() && rows[row].help.keys.empty());
    EXPECT_EQ(named, boundHere) << "help row \"" << help.keys << "\"";
  }
}

// The keys that move Dist1 say by how much, every row of an action alike; no other key does.
TEST(KeyBindings, EachActionSaysItsDist1Step) {
  const std::map<KeyAction, std::int32_t> steps{{KeyAction::kDist1Up, 1},
                                                {KeyAction::kDist1Down, -1},
                                                {KeyAction::kDist1PageUp, 10},
                                                {KeyAction::kDist1PageDown, -10}};
  for (const KeyBinding& binding : animationKeys()) {
    const auto step = steps.find(binding.action);
    EXPECT_EQ(binding.dist1Step, step == steps.end() ? 0 : step->second)
        << "action " << static_cast<int>(binding.action);
    EXPECT_EQ(dist1StepOf(binding.action), binding.dist1Step);
  }
}

}  // namespace
}  // namespace vv
