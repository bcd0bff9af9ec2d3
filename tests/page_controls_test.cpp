#include "web/page_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/dist1_range.h"
#include "web/dom_keys.h"

namespace vv {
namespace {

// What the program does with the key value a control hands it.
KeyAction actionOfDomKey(const std::string& domKey) {
  const auto keys = keysForDomKey(domKey, 0);
  return keys.size() == 1 ? actionOfKey(KeyChord{keys[0]}) : KeyAction::kNone;
}

// Each button, in the toolbar's order, does what the keys its tooltip names do: the key it
// hands over is one of them; fit and full screen the page does itself.
TEST(PageControls, EachButtonDoesWhatTheKeysItNamesDo) {
  const struct {
    std::string name;
    std::string keys;
    KeyAction action;
    PageControlUse use;
    bool atPrompt;
  } expected[] = {
      {"Dist1 -1", "Down", KeyAction::kDist1Down, PageControlUse::kKey, false},
      {"Dist1 +1", "Up", KeyAction::kDist1Up, PageControlUse::kKey, false},
      {"Pause", "Space, left click", KeyAction::kPauseOrResume, PageControlUse::kKey, false},
      {"Previous frame", "Left", KeyAction::kStepBack, PageControlUse::kKey, false},
      {"Next frame", "Right", KeyAction::kStep, PageControlUse::kKey, false},
      {"Slower", "[, -", KeyAction::kSlower, PageControlUse::kKey, false},
      {"Faster", "], +", KeyAction::kFaster, PageControlUse::kKey, false},
      {"Save picture", "s", KeyAction::kKeepPicture, PageControlUse::kKey, false},
      {"Save loop", "r", KeyAction::kKeepLoop, PageControlUse::kKey, false},
      {"Fit", "f", KeyAction::kToggleFit, PageControlUse::kFit, true},
      {"Full screen", "Alt+Enter", KeyAction::kToggleFullscreen, PageControlUse::kFullscreen, true},
      {"Keys", "F1, ?", KeyAction::kShowKeys, PageControlUse::kKey, false},
      {"Sine fit", "a", KeyAction::kShowSineFit, PageControlUse::kKey, false},
      {"Overlay comparison", "o", KeyAction::kShowOverlay, PageControlUse::kKey, false},
      {"Save drawing", "d", KeyAction::kKeepDrawing, PageControlUse::kKey, false},
      {"Share", "", KeyAction::kNone, PageControlUse::kShare, true},
  };
  const auto controls = pageControls();
  ASSERT_EQ(controls.size(), std::size(expected));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const PageControl& control = controls[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(control.name, expected[i].name);
    EXPECT_EQ(control.keys, expected[i].keys);
    EXPECT_EQ(control.action, expected[i].action);
    EXPECT_EQ(control.use, expected[i].use);
    EXPECT_EQ(control.atPrompt, expected[i].atPrompt);
    if (control.use == PageControlUse::kKey) {
      EXPECT_EQ(actionOfDomKey(control.domKey), control.action) << control.domKey;
    }
  }
  EXPECT_EQ(controls[2].pausedName, "Resume");
}

// The slider spans Dist1's range and moves it by the keys' own steps, the largest first.
TEST(PageControls, TheSliderMovesDist1ByItsKeys) {
  const Dist1Slider slider = dist1Slider();
  EXPECT_EQ(slider.name, "Dist1");
  EXPECT_EQ(slider.min, kDist1Min);
  EXPECT_EQ(slider.max, kDist1Max);
  EXPECT_EQ(slider.keys, "Up, Down, Page Up, Page Down, wheel");
  ASSERT_EQ(slider.stepKeys.size(), 4U);
  std::vector<std::int32_t> steps;
  for (const auto& key : slider.stepKeys) {
    steps.push_back(key.step);
    EXPECT_EQ(dist1StepOf(actionOfDomKey(key.domKey)), key.step) << key.domKey;
  }
  EXPECT_EQ(steps, (std::vector<std::int32_t>{10, -10, 1, -1}));
}

// The crank slider sets the steps of a turn in degrees, as the drag of the crank pin does.
TEST(PageControls, TheCrankSliderGoesRoundATurnInTheCranksSteps) {
  const CrankSlider crank = crankSlider();
  EXPECT_EQ(crank.name, "Crank");
  EXPECT_EQ(crank.keys, "drag crank pin");
  EXPECT_EQ(crank.stepDegrees, 15);
  EXPECT_EQ(crank.maxDegrees, 345);
}

// The page lists every help row but the window's close button.
TEST(PageControls, TheKeyTableListsTheRowsOfThePagesKeys) {
  std::vector<std::string> listed;
  for (const KeyHelp& row : pageKeyRows()) listed.push_back(row.keys);
  std::vector<std::string> all;
  for (const KeyBinding& binding : animationKeys()) {
    if (!binding.help.keys.empty() && binding.help.keys != "close button")
      all.push_back(binding.help.keys);
  }
  EXPECT_EQ(listed, all);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), "close button"), 0);
}

}  // namespace
}  // namespace vv
