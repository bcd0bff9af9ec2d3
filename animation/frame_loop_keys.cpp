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
};

// Keys that count together with those queued after them.
bool countsTogether(KeyAction action) {
  return dist1StepOf(action) != 0 || action == KeyAction::kSetDist1 ||
         action == KeyAction::kFaster || action == KeyAction::kSlower ||
         action == KeyAction::kNormalPace;
}

KeyAction actionOf(Key key) {
  return actionOfKey(KeyChord{key});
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

// Does what `key` does to the run `target` shows.
KeyOutcome perform(Key key, const KeyTarget& target, Backend& backend, FrameLoopState& state) {
  const KeyAction action = actionOf(key);
  const std::int32_t step = dist1StepOf(action);
  if (step != 0 || action == KeyAction::kSetDist1) {
    const std::int32_t from = state.restart.Dist1.value_or(state.Dist1);
    const std::int32_t wanted = action == KeyAction::kSetDist1 ? key.value : from + step;
    const std::int32_t to = std::clamp(wanted, kDist1Min, kDist1Max);
    if (to != state.Dist1) {
      state.restart.Dist1 = to;
    } else {
      state.restart.Dist1.reset();
    }
    return KeyOutcome::kNothing;
  }
  switch (action) {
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
    if (!next || !countsTogether(actionOf(*next))) return;
    keys.pop();
    perform(*next, target, backend, state);
  }
}

// Does what `key` does, with the keys that count together with it.
KeyOutcome performKey(Key key, const KeyTarget& target, KeyQueue& keys, Backend& backend,
                      FrameLoopState& state) {
  KeyOutcome outcome = perform(key, target, backend, state);
  if (countsTogether(actionOf(key))) takeKeysThatCountTogether(target, keys, backend, state);
  if (outcome == KeyOutcome::kNothing && state.restart.Dist1) outcome = KeyOutcome::kRestart;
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
