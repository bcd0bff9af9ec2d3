#include "web/page_controls.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "console/dist1_range.h"
#include "model/model.h"
#include "web/dom_keys.h"

namespace vv {
namespace {

// The keys that only a window has.
bool isWindowOnly(const KeyChord& chord) {
  return chord.key == keys::kCloseRequest;
}

// The first row of the key table that does `action`, as an index.
std::size_t rowOf(KeyAction action) {
  const auto bindings = animationKeys();
  return static_cast<std::size_t>(
      std::find_if(bindings.begin(), bindings.end(),
                   [&](const KeyBinding& binding) { return binding.action == action; }) -
      bindings.begin());
}

// The key value of the first key that does `action`.
std::string domKeyOfAction(KeyAction action) {
  return domKeyOf(animationKeys()[rowOf(action)].chords[0].chord.key);
}

PageControl control(std::string_view id, std::string_view name, KeyAction action,
                    PageControlUse use = PageControlUse::kKey, bool atPrompt = false) {
  return {id, name, {}, action, use, domKeyOfAction(action), keyNamesOf(action), atPrompt};
}

// A control of the page alone, which no key does.
PageControl pageOnly(std::string_view id, std::string_view name) {
  return {id, name, {}, KeyAction::kNone, PageControlUse::kShare, {}, {}, true};
}

}  // namespace

std::vector<PageControl> pageControls() {
  PageControl pause = control("pause", "Pause", KeyAction::kPauseOrResume);
  pause.pausedName = "Resume";
  // Fit and full screen are the page's own, as their keys are there: they also work while
  // the program waits at the prompt, and a browser grants full screen only while the
  // control's own event is handled.
  return {
      control("dist1-down", "Dist1 -1", KeyAction::kDist1Down),
      control("dist1-up", "Dist1 +1", KeyAction::kDist1Up),
      pause,
      control("step-back", "Previous frame", KeyAction::kStepBack),
      control("step", "Next frame", KeyAction::kStep),
      control("slower", "Slower", KeyAction::kSlower),
      control("faster", "Faster", KeyAction::kFaster),
      control("save", "Save picture", KeyAction::kKeepPicture),
      control("save-loop", "Save loop", KeyAction::kKeepLoop),
      control("fit", "Fit", KeyAction::kToggleFit, PageControlUse::kFit, true),
      control("fullscreen", "Full screen", KeyAction::kToggleFullscreen,
              PageControlUse::kFullscreen, true),
      control("keys", "Keys", KeyAction::kShowKeys),
      control("sine-fit", "Sine fit", KeyAction::kShowSineFit),
      control("overlay-comparison", "Overlay comparison", KeyAction::kShowOverlay),
      control("save-drawing", "Save drawing", KeyAction::kKeepDrawing),
      // The page's address, which says Dist1, to the system's share sheet or the clipboard.
      pageOnly("share", "Share"),
  };
}

std::string_view pageControlRoleName(PageControlUse use) {
  switch (use) {
    case PageControlUse::kFit:
      return "fit";
    case PageControlUse::kFullscreen:
      return "fullscreen";
    case PageControlUse::kShare:
      return "share";
    case PageControlUse::kKey:
      break;
  }
  return "key";
}

Dist1Slider dist1Slider() {
  Dist1Slider slider{"Dist1", {}, kDist1Min, kDist1Max, {}};
  for (const KeyBinding& binding : animationKeys()) {
    if (binding.dist1Step == 0) continue;
    // Each step once, by the first key of a key-down event that makes it.
    const std::string domKey = domKeyOf(binding.chords[0].chord.key);
    if (!domKey.empty() &&
        std::none_of(slider.stepKeys.begin(), slider.stepKeys.end(),
                     [&](const auto& key) { return key.step == binding.dist1Step; }))
      slider.stepKeys.push_back({binding.dist1Step, domKey});
    // Named by the help rows of the keys that move Dist1: "Up, Down, Page Up, Page Down, ...".
    if (binding.help.keys.empty()) continue;
    if (!slider.keys.empty()) slider.keys += ", ";
    slider.keys += binding.help.keys;
  }
  std::stable_sort(
      slider.stepKeys.begin(), slider.stepKeys.end(),
      [](const auto& a, const auto& b) { return std::abs(a.step) > std::abs(b.step); });
  return slider;
}

CrankSlider crankSlider() {
  constexpr std::int32_t kTurnDegrees = 360;
  constexpr std::int32_t stepDegrees = kTurnDegrees / kStepCount;
  return {"Crank", keyNamesOf(KeyAction::kTurnCrank), kTurnDegrees - stepDegrees, stepDegrees};
}

std::vector<KeyHelp> pageKeyRows() {
  std::vector<KeyHelp> rows;
  for (const KeyBinding& binding : animationKeys()) {
    if (binding.help.keys.empty()) continue;
    if (std::all_of(binding.chords.begin(), binding.chords.end(), [](const NamedChord& named) {
          return named.chord == KeyChord{} || isWindowOnly(named.chord);
        }))
      continue;
    rows.push_back(binding.help);
  }
  return rows;
}

}  // namespace vv
