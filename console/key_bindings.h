#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/key_queue.h"

namespace vv {

// What a key does while the animation runs.
enum class KeyAction {
  kNone,              // consumed and ignored
  kQuit,              // end the program
  kPauseOrResume,     // hold the frame's picture until pressed again
  kStep,              // show the next frame and hold it
  kStepBack,          // show the frame before and hold it
  kToggleFullscreen,  // the window's own: it switches at once, whatever the program does
  kDist1Up,           // Dist1 + 1, and the run starts again with it
  kDist1Down,         // Dist1 - 1
  kDist1PageUp,       // Dist1 + 10
  kDist1PageDown,     // Dist1 - 10
  kPromptDist1,       // the prompt again, as at start-up, for a new Dist1
  kFaster,            // half the hold
  kSlower,            // twice the hold
  kNormalPace,        // the hold of eleven retraces again
  kKeepPicture,       // save the picture on screen
  kKeepLoop,          // save the seamless loop of the run on screen, made beside the animation
  kToggleFit,         // the window's picture fitted to the desktop, or 1:1
  kShowKeys,          // the key table over the picture, or no more
  kShowSineFit,       // how close the traced waves come to a sine, over the picture, or no more
  kShowOverlay,       // the left twine wave moved onto the right one, over the picture, or no more
  kKeepDrawing,       // save the linkage at the step on screen as a drawing for a CAD program
  kSetDist1,          // Dist1 = the value the request carries (keys::dist1Request), no key's
  kSetCrankStep,      // show the crank step the request carries (keys::crankStepRequest)
  // The pointer's drags on the linkage, listed with the keys; the frame loop reads the
  // pointer's events (keys::pointerPress) itself, so no key does these.
  kDragDist1,  // the crank centre or the pivot dragged up or down: Dist1 follows
  kTurnCrank,  // the crank pin dragged round: the crank step nearest the pointer shows
};

// A key as the keyboard gives it, and whether Alt was held with it. The default chord
// (code 0) stands for no key.
struct KeyChord {
  Key key;
  bool alt = false;

  friend bool operator==(const KeyChord&, const KeyChord&) = default;
};

// One key, or a group of keys that act alike, as the help lists it.
struct KeyHelp {
  std::string keys;     // "Space", "Left, Right"
  std::string meaning;  // said with the limits of the values it changes
};

// A key of the table and the name the help gives it ("Up", "left click"). The name is empty
// for a key that the help names with another of its row ("S" is named by "s"), and a name
// given twice in a group ("wheel", for both ways a wheel turns) is listed once.
struct NamedChord {
  KeyChord chord;
  std::string_view name;
};

// One row of the animation's keys: the keys that do `action`, and their help. Its help's
// keys are the names of its chords and of the rows without help text after it, which are
// listed with it ("Up, Down").
struct KeyBinding {
  KeyHelp help;  // empty for a row listed with the row before
  KeyAction action;
  std::array<NamedChord, 2> chords;  // unused places hold the default chord, unnamed
  std::int32_t dist1Step = 0;        // the change of Dist1 that `action` asks for
};

// The keys of the running animation in the order the help lists them: the one table that
// the frame loop acts on, the window switches full screen by, the page's toolbar is made
// from, and --help (with it the manual page), the key overlay and the README describe. The page's
// key mapping drops the full-screen chord by it too, but the page's own key handler asks for full
// screen on Alt+Enter itself: a browser grants it only inside the handler of the key's event,
// before the program sees the key.
std::span<const KeyBinding> animationKeys();

// What `chord` does while the animation runs: kNone for a key the table does not name and for
// the pointer's events; kSetDist1 for a Dist1 request and kSetCrankStep for a crank step
// request, which no key of the table makes.
KeyAction actionOfKey(KeyChord chord);

// The names of the keys of the first row that does `action`, as the help says them
// ("Space, left click", "Down"); empty when no row does it.
std::string keyNamesOf(KeyAction action);

// The change of Dist1 that `action` asks for, as its rows say: 0 for actions that leave
// Dist1 alone.
std::int32_t dist1StepOf(KeyAction action);

}  // namespace vv
