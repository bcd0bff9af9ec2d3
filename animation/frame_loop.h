#pragma once

#include <functional>
#include <optional>

#include "console/backend.h"
#include "console/key_queue.h"
#include "console/screen.h"
#include "model/model.h"
#include "scene/frame_state.h"
#include "scene/mechanism_erasing.h"

namespace vv {

// Vertical retraces for which each frame holds the freshly drawn linkage on screen.
inline constexpr int holdRetraces = 11;

// Sees the picture as it stands during the hold of frame `frame` (counted from 1). Returns
// false to end the loop at once, before the hold (a recording that can no longer be
// written); true lets the frame go on.
using HoldObserver = std::function<bool(const Surface& surface, long frame)>;

// Why a frame, or the whole loop, ended.
enum class LoopEnd {
  kGoOn,       // a frame only: the next frame follows
  kQuit,       // a key poll, or a paused hold, found Escape
  kLastFrame,  // the loop ran the frames it was asked for
  kStopped,    // the hold observer stopped it
};

struct FrameLoopOptions {
  // The loop ends with status 0 after the key poll of this frame; 0 (or less) ends it right
  // after the set-up before the first frame. Without it only Escape ends the loop.
  std::optional<long> maxFrames;
  // Called once per frame, before the first retrace of the hold.
  HoldObserver onHold;
};

// What the loop carries from one frame to the next.
struct FrameLoopState {
  FrameState frame;
  EchoState echo;
  long frameNumber = 0;  // frames begun so far
  // Paused (Space), or stepping one frame at a time (Right): each frame's hold then lasts
  // until a key lets it go on. Pausing draws nothing, so every frame keeps its pixels.
  bool paused = false;
};

// The set-up before the first frame: the counters' start values (traceRow and lampPos keep
// theirs, 0 at the start of a run) and the twine-wave axis (300, 410)-(300, 850) in 15, which
// is drawn only here.
void prepareFirstFrame(Screen& screen, FrameLoopState& state);

// One frame: panels, texts, the linkage, the hold, the erase pass, the notes, the running
// lamp, the counter update, the rainbow captions, the waveform grid and one key poll.
// Returns kQuit when that poll found Escape, kStopped when the hold observer stopped the
// frame (before its hold), else kGoOn. The keys act as animationKeys() says.
//
// The key poll also reads Space, which pauses, and Right, which steps: both leave the
// next frame's picture held after its eleven retraces. While held, the frame reads keys
// as they come: Space resumes, Right lets this frame finish and holds the next one,
// Escape ends it at once; other keys, the close request among them, are ignored. A
// frame that ends paused polls no key: keys pressed meanwhile wait for the next hold.
[[nodiscard]] LoopEnd runFrame(Screen& screen, KeyQueue& keys, Backend& backend, const Model& model,
                               FrameLoopState& state, const HoldObserver& onHold = {});

// The counter update at the end of a frame: waveTime, stepIndex (1..24), cycleColour
// (1, 3, ..., 13), traceRow (0, 12, ..., 276) and lampPos (0, 10, ..., 440) move on to the
// next frame's values.
void advanceFrame(FrameState& frame);

// The animation: the set-up, then frames until a key poll finds Escape (or until
// options.maxFrames), or until the hold observer stops it.
LoopEnd runFrameLoop(Screen& screen, KeyQueue& keys, Backend& backend, const Model& model,
                     const FrameLoopOptions& options);

}  // namespace vv
