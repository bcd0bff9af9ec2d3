#pragma once

#include "animation/frame_loop.h"

namespace vv {

// The keys of the running animation, read at a frame's key poll and during a paused hold,
// and done as the key table says (console/key_bindings.h).
//
// Keys that change Dist1 or the pace and arrive before the next hold count together:
// after such a key the queued keys of the same kind are taken at once, so holding Up
// starts the run again once per hold, with the latest Dist1, not once per repeat. Dist1
// stays within -123..123; at a limit its key does nothing.

// The key poll at the end of a running frame: one key, with those that count together
// with it. kQuit for Escape, kRestart when the run is to start again, else kGoOn (Space
// and Right leave the next frame paused).
FrameLoopEnd pollFrameLoopKeys(const Surface& surface, const Model& model, KeyQueue& keys,
                               Backend& backend, FrameLoopState& state, const KeepRequests& keep);

// The paused hold: the held picture stays shown while the backend answers the window,
// until a key lets the frame go on (kGoOn: Right keeps the pause for the next frame, Space
// ends it), Escape ends the program (kQuit) or a key starts the run again (kRestart). The
// s key keeps the held picture at once. When no key can ever arrive the pause ends.
//
// The r key hands the run's model (`model`) to keep.loop, which makes its seamless loop
// beside the animation; each key poll, and a paused hold before it takes or waits for each
// key, asks it what the title is to say of that loop.
FrameLoopEnd holdWhilePaused(const Surface& surface, const Model& model, KeyQueue& keys,
                             Backend& backend, FrameLoopState& state, const KeepRequests& keep);

}  // namespace vv
