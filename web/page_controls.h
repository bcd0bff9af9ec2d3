#pragma once

// The page's toolbar, made from the animation's key table: each control does what a key of
// the table does, and says which keys those are. Plain values only, so the toolbar's
// wiring is checked natively; the browser backend hands it to the page.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/key_bindings.h"

namespace vv {

// What a toolbar control does when used: hands the program the key value `domKey`, as a
// key-down event would, or acts on the page itself: fits the canvas or shows it 1:1, switches
// full screen (as their keys do there), or shares the page's address (which no key does).
enum class PageControlUse { kKey, kFit, kFullscreen, kShare };

// The role of a control as the page is told it: "key", "fit", "fullscreen", "share".
std::string_view pageControlRoleName(PageControlUse use);

// One button of the toolbar.
struct PageControl {
  std::string_view id;          // the page's handle for it, and the name of its icon
  std::string_view name;        // what a screen reader says, and the tests find it by
  std::string_view pausedName;  // its name while the run is paused, when that differs
  KeyAction action;             // what it does: what the keys `keys` do
  PageControlUse use;
  std::string domKey;     // the key value handed to the program
  std::string keys;       // the keys that do the same, as the help names them
  bool atPrompt = false;  // usable while the program waits at the Dist1 prompt
};

// The toolbar's buttons, in the order the page shows them.
std::vector<PageControl> pageControls();

// The slider that sets Dist1: its range, and the keys that move Dist1 by a step (one and
// ten, up and down), as the wheel over the picture hands them over. A move of the slider
// asks the program for the value it lands on (keys::dist1Request), once.
struct Dist1Slider {
  std::string_view name;
  std::string keys;  // the keys that move Dist1, as the help names them
  std::int32_t min = 0;
  std::int32_t max = 0;
  struct StepKey {
    std::int32_t step;
    std::string domKey;
  };
  std::vector<StepKey> stepKeys;  // the largest step first
};
Dist1Slider dist1Slider();

// The slider that turns the crank: the crank step in degrees (0 for step 1, 15 a step), and
// the drag that does the same on the picture, as the help names it. Set, it asks the program
// for that step of the turn on screen (keys::crankStepRequest), once; it follows the frame
// shown.
struct CrankSlider {
  std::string_view name;
  std::string keys;
  std::int32_t maxDegrees = 0;
  std::int32_t stepDegrees = 0;
};
CrankSlider crankSlider();

// The rows of the key table the page lists: those of keys that the page has (not the
// window's close button).
std::vector<KeyHelp> pageKeyRows();

}  // namespace vv
