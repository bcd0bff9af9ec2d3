#pragma once

#include <cstdint>

#include "model/model.h"

namespace vv {

// The counters of the frame loop. The set-up before the first frame sets their start values;
// after that advanceFrame alone moves them on, once a frame, right after the running lamp. The
// drawing steps only read them (the waveform grid walks the trace rows on a copy of traceRow).
// During frame n, up to the running lamp:
// stepIndex = ((n-1) mod 24) + 1, traceRow = 12 (stepIndex-1), waveTime = 5 (stepIndex-1),
// cycleColour = 1 + 2 ((n-1) mod 7), lampPos = 10 ((n-1) mod 45).
struct FrameState {
  std::int32_t stepIndex = 1;
  std::int32_t traceRow = 0;
  std::int32_t waveTime = 0;
  std::int32_t cycleColour = 1;
  std::int32_t lampPos = 0;
};

// Constants of the twine-wave traces, fixed before the first frame.
inline constexpr std::int32_t waveTimeStep = 5;   // advance of waveTime per frame
inline constexpr std::int32_t yWaveOrigin = 410;  // where the twine-wave traces begin
inline constexpr std::int32_t xWaveAxis = 300;    // x of the vertical twine-wave axis
inline constexpr std::int32_t xTimeRef = 400;     // base x of the traces that run rightwards
inline constexpr std::int32_t yWaveEnd = yWaveOrigin + 440;  // lower end of the axis

// The colours the erase pass cycles through, one a frame: 1, 3, ..., 13, then 1 again.
inline constexpr std::int32_t kFirstCycleColour = 1;
inline constexpr std::int32_t kCycleColourStep = 2;
inline constexpr std::int32_t kCycleColourEnd = 14;  // cycleColour wraps here
inline constexpr std::int32_t kCycleColourCount =
    (kCycleColourEnd - kFirstCycleColour + kCycleColourStep - 1) / kCycleColourStep;

// The big traces on the waveform grid wrap to its top row after the last step's row (their
// rows, yTraceOrigin and traceRowStep, are the model's).
inline constexpr std::int32_t traceRowEnd = kStepCount * traceRowStep;  // traceRow wraps here

}  // namespace vv
