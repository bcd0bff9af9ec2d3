#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "animation/linkage_grip.h"
#include "animation/run_layers.h"
#include "console/backend.h"
#include "console/key_queue.h"
#include "console/pace.h"
#include "console/screen.h"
#include "model/model.h"
#include "scene/frame_state.h"
#include "scene/mechanism_erasing.h"

namespace vv {

// Sees the picture as it stands during the hold of frame `frame` (counted from 1). Returns
// false to end the frame loop at once, before the hold (a recording that can no longer be
// written); true lets the frame go on.
using HoldObserver = std::function<bool(const Surface& surface, long frame)>;

// Keeps the picture on screen that the user asked for (the s key): the picture held during
// frame `frame` of the run with `Dist1`, counted from its start.
using PictureRequest = std::function<void(const Surface& picture, std::int32_t Dist1, long frame)>;

// Makes the seamless loop of a run beside the frame loop, for the r key. The frame loop only
// asks for it and lets the title say what becomes of it; how it is made, and where it goes,
// is the program's.
class SteadyLoopMaker {
 public:
  virtual ~SteadyLoopMaker() = default;
  // The r key during the run of `model`: starts making its loop, or says why not.
  virtual void makeLoop(const Model& model) = 0;
  // Asked at each key poll, and by a paused hold before it takes or waits for each key, on
  // the frame loop's thread: what the title is to say of the loop now ("making the loop",
  // where it went), empty when nothing.
  virtual std::string loopStatus() = 0;
};

// Keeps the linkage of the run of `model` at crank step `step` as a drawing (the d key).
using DrawingRequest = std::function<void(const Model& model, int step)>;

// Where the keys that keep something hand it: s the picture on screen, d the drawing of the
// linkage at its step, r the run's loop.
struct KeepRequests {
  PictureRequest picture;           // without one, s does nothing
  DrawingRequest drawing;           // without one, d does nothing
  SteadyLoopMaker* loop = nullptr;  // not owned; without one, r does nothing
};

// Why a frame, or the whole frame loop, ended.
enum class FrameLoopEnd {
  kGoOn,       // a frame only: the next frame follows
  kQuit,       // a key poll, or a paused hold, found Escape (or the user left the prompt)
  kLastFrame,  // the frame loop ran the frames it was asked for
  kStopped,    // the hold observer stopped it
  kRestart,    // a frame only: a key asked to start the run again (FrameLoopState::restart)
  kSeek,       // a frame only: a key or a drag asked for another frame (FrameLoopState::seek)
};

struct FrameLoopOptions {
  // The frame loop ends after the key poll of this frame, counting the frames held since it
  // began (restarts do not start the count again); 0 (or less) ends it right after the
  // set-up before the first frame. A frame a seek shows counts as one more. Without it only
  // Escape ends the frame loop.
  std::optional<long> maxFrames;
  // Called once per frame, before the first retrace of the hold, with the same count.
  HoldObserver onHold;
  // What the s and r keys keep.
  KeepRequests keep;
};

// How the run is to start again, as the keys asked.
struct RestartRequest {
  std::optional<std::int32_t> Dist1;  // with this Dist1, shown at the prompt as if typed
  bool prompt = false;                // with the Dist1 the user types at the prompt
};

// The pointer on the linkage: the point it holds down, and whether it has moved since the
// press (a press let go where it was is a click); how it shows.
struct PointerHold {
  std::optional<Grip> grip;
  bool moved = false;
  PointerShape shape = PointerShape::kArrow;  // as the window was last told
};

// What the keys and the loop being made set for the whole animation, which a restart of the
// run keeps as it is.
struct AnimationSettings {
  // Paused (Space), or stepping one frame at a time (Right): each frame's hold then lasts
  // until a key lets it go on. Pausing draws nothing, so every frame keeps its pixels.
  bool paused = false;
  int holdRetraces = kNormalHoldRetraces;  // the pace: retraces each frame's hold lasts
  bool keysShown = false;                  // the key table shows over the picture (F1)
  LayersShown layersShown;                 // the sine fit (a), the overlay comparison (o)
  RunLayers* layers = nullptr;             // what a and o show; not owned (none: they do nothing)
  std::string loopStatus;                  // what the title says of a loop being made
  PointerHold pointer;                     // a drag goes on across the restarts it makes
};

// What the frame loop carries from one frame to the next. A restart starts the run's part
// afresh; the frame count and the settings go on.
struct FrameLoopState {
  FrameState frame;
  EchoState echo;
  // Frames begun since the frame loop began, restarts included; the run's own frames are
  // counted from runBegan, the count when it started (again).
  long frameNumber = 0;
  long runBegan = 0;
  std::int32_t Dist1 = 0;        // the run's, which the Dist1 keys change
  bool keepNextPicture = false;  // s while running: keep the next frame's hold
  RestartRequest restart;        // the keys asked to start again
  std::optional<long> seek;      // the frame of the run a key or a drag asked to show
  bool shownAtOnce = false;      // the frame a seek shows: paused, its hold waits no retraces
  AnimationSettings settings;

  // The frame begun last, counted from 1 since the run started (again).
  long frameOfRun() const { return frameNumber - runBegan; }
};

// The run's status for the window's title.
RunStatus runStatusOf(const FrameLoopState& state);

// The set-up before the first frame: the counters' start values (traceRow and lampPos keep
// theirs, 0 at the start of a run) and the twine-wave axis (300, 410)-(300, 850) in 15, which
// is drawn only here.
void prepareFirstFrame(Screen& screen, FrameLoopState& state);

// One frame: panels, texts, the linkage, the hold, the erase pass, the notes, the running
// lamp, the counter update, the rainbow captions, the waveform grid and one key poll. The
// hold observer sees the frame with state.frameNumber. Returns kQuit when that poll found
// Escape, kStopped when the hold observer stopped the frame (before its hold), kRestart when
// keys asked to start again, kSeek when they asked for another frame of the run, else kGoOn.
// The keys act as animationKeys() says (see
// animation/frame_loop_keys.h).
[[nodiscard]] FrameLoopEnd runFrame(Screen& screen, KeyQueue& keys, Backend& backend,
                                    const Model& model, FrameLoopState& state,
                                    const HoldObserver& onHold = {}, const KeepRequests& keep = {});

// The counter update at the end of a frame: waveTime, stepIndex (1..24), cycleColour
// (1, 3, ..., 13), traceRow (0, 12, ..., 276) and lampPos (0, 10, ..., 440) move on to the
// next frame's values.
void advanceFrame(FrameState& frame);

// The animation from `model`'s start-up picture on `screen`: the set-up, then frames until
// a key poll finds Escape (or until options.maxFrames), or until the hold observer stops
// it. A key that changes Dist1 starts the run again as a fresh start with that value would
// (fresh_start.h), keeping the settings. A key or a drag that asks for another frame of the
// run (a step back, a turn of the crank by hand) shows it at once, paused, as the run drew
// it (run_history.h).
FrameLoopEnd runFrameLoop(Screen& screen, KeyQueue& keys, Backend& backend, const Model& model,
                          const FrameLoopOptions& options);

}  // namespace vv
