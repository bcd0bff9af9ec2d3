#include "animation/frame_loop_keys.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "console/dist1_range.h"
#include "console/key_bindings.h"
#include "console/read_integer.h"

namespace vv {
namespace {

// What a key leaves the frame loop to do.
enum class KeyOutcome {
  kNothing,  // the key is done (or ignored)
  kQuit,
  kPause,    // running: hold the next frame
  kResume,   // paused: run on
  kStep,     // paused: let this frame finish and hold the next
  kRestart,  // start the run again (state.restart says how)
  kSeek,     // show another frame of the run (state.seek says which)
};

KeyAction actionOf(Key key) {
  return actionOfKey(KeyChord{key});
}

// Keys that count together with those queued after them: those of Dist1 and the pace, the
// crank slider's and the pointer's moves.
bool countsTogether(Key key) {
  const KeyAction action = actionOf(key);
  return dist1StepOf(action) != 0 || action == KeyAction::kSetDist1 ||
         action == KeyAction::kFaster || action == KeyAction::kSlower ||
         action == KeyAction::kNormalPace || action == KeyAction::kSetCrankStep ||
         (keys::isPointerEvent(key) && key.code == keys::kPointerMoveCode);
}

// Dist1 `wanted`, within its range, for the restart: none when the run has it already.
void askForDist1(FrameLoopState& state, std::int32_t wanted) {
  const std::int32_t to = std::clamp(wanted, kDist1Min, kDist1Max);
  if (to != state.Dist1) {
    state.restart.Dist1 = to;
  } else {
    state.restart.Dist1.reset();
  }
}

// Frame `frame` of the run, shown paused: none when it is the one held already.
void askForFrame(FrameLoopState& state, long frame) {
  if (state.settings.paused && frame == state.frameOfRun()) {
    state.seek.reset();
  } else {
    state.seek = frame;
  }
}

// The crank step of the frame on screen: the run's frames go round from step 1.
std::int32_t stepOnScreen(const FrameLoopState& state) {
  return static_cast<std::int32_t>((state.frameOfRun() - 1) % kStepCount) + 1;
}

// The frame of crank step `step` within the turn of the frame on screen.
long frameOfStep(const FrameLoopState& state, std::int32_t step) {
  return state.frameOfRun() - stepOnScreen(state) + std::clamp(step, 1, kStepCount);
}

void setPace(FrameLoopState& state, Backend& backend, int holdRetraces) {
  if (state.settings.holdRetraces == holdRetraces) return;
  state.settings.holdRetraces = holdRetraces;
  backend.showRunStatus(runStatusOf(state));
}

void showKeys(FrameLoopState& state, Backend& backend, bool shown) {
  if (state.settings.keysShown == shown) return;
  state.settings.keysShown = backend.showKeys(shown) && shown;
}

// Lays the views over the picture that `wanted` names (the sine fit, the overlay comparison);
// what the backend cannot show stays hidden, and the key that asked does nothing.
void showLayers(FrameLoopState& state, Backend& backend, const Model& model, LayersShown wanted) {
  AnimationSettings& settings = state.settings;
  if (settings.layersShown == wanted || settings.layers == nullptr) return;
  settings.layersShown = settings.layers->show(backend, model, wanted);
}

// What the keys act on besides the frame loop's state: the run's picture and model, and where the
// keep keys hand what they keep.
struct KeyTarget {
  const Surface& surface;
  const Model& model;
  const KeepRequests& keep;
};

// The title follows what becomes of a loop being made.
void followLoop(FrameLoopState& state, Backend& backend, const KeepRequests& keep) {
  if (keep.loop == nullptr) return;
  std::string status = keep.loop->loopStatus();
  if (status == state.settings.loopStatus) return;
  state.settings.loopStatus = std::move(status);
  backend.showRunStatus(runStatusOf(state));
}

// The pointer shows whether it can take hold of what lies under it, or holds it.
void showPointerOver(const KeyTarget& target, Backend& backend, FrameLoopState& state, Key at) {
  PointerHold& hold = state.settings.pointer;
  PointerShape shape = PointerShape::kGrabbing;
  if (!hold.grip) {
    const bool over =
        gripAt(target.model, stepOnScreen(state), at.x, at.y, keys::kMouseReach).has_value();
    shape = over ? PointerShape::kGrab : PointerShape::kArrow;
  }
  if (shape == hold.shape) return;
  hold.shape = shape;
  backend.showPointerShape(shape);
}

// A click, where the pointer holds nothing to drag: pause, or resume.
KeyOutcome click(const FrameLoopState& state) {
  return state.settings.paused ? KeyOutcome::kResume : KeyOutcome::kPause;
}

// Does what an event of the pointer does: a press on a point of the linkage takes hold of
// it (on the crank pin pausing the run at the frame on screen), a press elsewhere clicks; a
// move drags what it holds; a release lets go, a click when it did not move.
KeyOutcome performPointer(Key key, const KeyTarget& target, Backend& backend,
                          FrameLoopState& state) {
  PointerHold& hold = state.settings.pointer;
  switch (key.code) {
    case keys::kPointerPressCode:
      hold.grip = gripAt(target.model, stepOnScreen(state), key.x, key.y, key.value);
      hold.moved = false;
      showPointerOver(target, backend, state, key);
      if (!hold.grip) return click(state);
      if (hold.grip->point == GripPoint::kCrankPin) askForFrame(state, state.frameOfRun());
      return KeyOutcome::kNothing;
    case keys::kPointerMoveCode:
      if (!hold.grip) break;
      hold.moved = true;
      if (hold.grip->point == GripPoint::kCrankPin) {
        askForFrame(state,
                    frameOfStep(state, crankStepOfDrag(target.model, *hold.grip, key.x, key.y)));
      } else {
        askForDist1(state, dist1OfDrag(*hold.grip, key.y));
      }
      return KeyOutcome::kNothing;
    case keys::kPointerReleaseCode: {
      const bool clicked = hold.grip && !hold.moved && hold.grip->point != GripPoint::kCrankPin;
      hold.grip.reset();
      showPointerOver(target, backend, state, key);
      if (clicked) return click(state);
      return KeyOutcome::kNothing;
    }
    default:
      break;
  }
  showPointerOver(target, backend, state, key);
  return KeyOutcome::kNothing;
}

// Does what `key` does to the run `target` shows.
KeyOutcome perform(Key key, const KeyTarget& target, Backend& backend, FrameLoopState& state) {
  if (keys::isPointerEvent(key)) return performPointer(key, target, backend, state);
  const KeyAction action = actionOf(key);
  const std::int32_t step = dist1StepOf(action);
  if (step != 0 || action == KeyAction::kSetDist1) {
    const std::int32_t from = state.restart.Dist1.value_or(state.Dist1);
    askForDist1(state, action == KeyAction::kSetDist1 ? key.value : from + step);
    return KeyOutcome::kNothing;
  }
  switch (action) {
    case KeyAction::kStepBack:
      askForFrame(state, std::max(1L, state.frameOfRun() - 1));
      break;
    case KeyAction::kSetCrankStep:
      askForFrame(state, frameOfStep(state, key.value));
      break;
    case KeyAction::kQuit:
      // Escape first hides the keys, the sine fit and the overlay comparison when they show; it
      // quits only once nothing does.
      if (!state.settings.keysShown && !state.settings.layersShown.any()) return KeyOutcome::kQuit;
      showKeys(state, backend, false);
      showLayers(state, backend, target.model, {});
      break;
    case KeyAction::kShowKeys:
      showKeys(state, backend, !state.settings.keysShown);
      break;
    case KeyAction::kShowSineFit:
      showLayers(state, backend, target.model,
                 {!state.settings.layersShown.sineFit, state.settings.layersShown.overlay});
      break;
    case KeyAction::kShowOverlay:
      showLayers(state, backend, target.model,
                 {state.settings.layersShown.sineFit, !state.settings.layersShown.overlay});
      break;
    case KeyAction::kPauseOrResume:
      return state.settings.paused ? KeyOutcome::kResume : KeyOutcome::kPause;
    case KeyAction::kStep:
      return state.settings.paused ? KeyOutcome::kStep : KeyOutcome::kPause;
    case KeyAction::kPromptDist1:
      // The prompt is typed on the picture itself; the views over it come back with the new run.
      showKeys(state, backend, false);
      if (state.settings.layersShown.any()) state.settings.layers->show(backend, target.model, {});
      state.restart.prompt = true;
      return KeyOutcome::kRestart;
    case KeyAction::kFaster:
      setPace(state, backend, fasterHold(state.settings.holdRetraces));
      break;
    case KeyAction::kSlower:
      setPace(state, backend, slowerHold(state.settings.holdRetraces));
      break;
    case KeyAction::kNormalPace:
      setPace(state, backend, kNormalHoldRetraces);
      break;
    case KeyAction::kKeepPicture:
      // Paused, the picture on screen is the held one; running, it is the next hold's.
      if (!state.settings.paused) {
        state.keepNextPicture = true;
      } else if (target.keep.picture) {
        target.keep.picture(target.surface, state.Dist1, state.frameOfRun());
      }
      break;
    case KeyAction::kKeepDrawing:
      // The step of the picture s keeps: paused, the held one's; running, the next hold's.
      if (target.keep.drawing) target.keep.drawing(target.model, state.frame.stepIndex);
      break;
    case KeyAction::kKeepLoop:
      if (target.keep.loop != nullptr) {
        target.keep.loop->makeLoop(target.model);
        followLoop(state, backend, target.keep);
      }
      break;
    case KeyAction::kToggleFit:
      backend.toggleFit();
      break;
    case KeyAction::kToggleFullscreen:  // the window has switched already
    case KeyAction::kNone:
    default:
      break;
  }
  return KeyOutcome::kNothing;
}

// After a key that counts together with others: takes the queued keys of that kind too.
void takeKeysThatCountTogether(const KeyTarget& target, KeyQueue& keys, Backend& backend,
                               FrameLoopState& state) {
  for (;;) {
    const auto next = keys.peek();
    if (!next || !countsTogether(*next)) return;
    keys.pop();
    perform(*next, target, backend, state);
  }
}

// Does what `key` does, with the keys that count together with it.
KeyOutcome performKey(Key key, const KeyTarget& target, KeyQueue& keys, Backend& backend,
                      FrameLoopState& state) {
  KeyOutcome outcome = perform(key, target, backend, state);
  if (countsTogether(key)) takeKeysThatCountTogether(target, keys, backend, state);
  if (outcome == KeyOutcome::kNothing && state.restart.Dist1) outcome = KeyOutcome::kRestart;
  if (outcome == KeyOutcome::kNothing && state.seek) outcome = KeyOutcome::kSeek;
  return outcome;
}

}  // namespace

FrameLoopEnd pollFrameLoopKeys(const Surface& surface, const Model& model, KeyQueue& keys,
                               Backend& backend, FrameLoopState& state, const KeepRequests& keep) {
  followLoop(state, backend, keep);
  if (state.settings.layers != nullptr) state.settings.layers->prepareAhead(backend);
  const auto key = pollKeyPress(keys, backend);
  if (!key) return FrameLoopEnd::kGoOn;
  switch (performKey(*key, KeyTarget{surface, model, keep}, keys, backend, state)) {
    case KeyOutcome::kQuit:
      return FrameLoopEnd::kQuit;
    case KeyOutcome::kRestart:
      return FrameLoopEnd::kRestart;
    case KeyOutcome::kPause:
      state.settings.paused = true;
      backend.showRunStatus(runStatusOf(state));
      break;
    case KeyOutcome::kSeek:
      state.settings.paused = true;
      backend.showRunStatus(runStatusOf(state));
      return FrameLoopEnd::kSeek;
    default:
      break;
  }
  return FrameLoopEnd::kGoOn;
}

FrameLoopEnd holdWhilePaused(const Surface& surface, const Model& model, KeyQueue& keys,
                             Backend& backend, FrameLoopState& state, const KeepRequests& keep) {
  const KeyTarget target{surface, model, keep};
  for (;;) {
    followLoop(state, backend, keep);
    const auto key = keys.pop();
    if (!key && state.settings.layers != nullptr && state.settings.layers->moving()) {
      // The overlay comparison's marks move on while the picture is held.
      state.settings.layers->advance(backend);
      backend.waitVSync(surface, keys);
      continue;
    }
    if (!key) {
      if (backend.waitForKeys(surface, keys, std::nullopt)) continue;
      state.settings.paused = false;
      backend.showRunStatus(runStatusOf(state));
      return FrameLoopEnd::kGoOn;
    }
    switch (performKey(*key, target, keys, backend, state)) {
      case KeyOutcome::kQuit:
        return FrameLoopEnd::kQuit;
      case KeyOutcome::kRestart:
        return FrameLoopEnd::kRestart;
      case KeyOutcome::kSeek:
        return FrameLoopEnd::kSeek;
      case KeyOutcome::kResume:
        state.settings.paused = false;
        backend.showRunStatus(runStatusOf(state));
        return FrameLoopEnd::kGoOn;
      case KeyOutcome::kStep:
        return FrameLoopEnd::kGoOn;
      default:
        break;
    }
  }
}

}  // namespace vv
