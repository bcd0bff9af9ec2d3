#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/run_defaults.h"
#include "console/backend.h"

namespace vv {

// Where a run takes Dist1 from.
enum class Dist1Source {
  kOption,         // --dist1: shown at the prompt as if typed
  kStandardInput,  // one line of standard input, typed at the prompt as read
  kWindowPrompt,   // typed by the user into the window
};

// What a run does, derived once from the options and the window that could be opened, and
// read by every step after.
struct RunPlan {
  bool headless = false;  // renders without a window
  DesktopMode desktop;    // the desktop the composition is laid out for
  int zoom = 1;           // the window shows each frame pixel as zoom x zoom
  bool fit = false;       // the window shows the frame scaled to fit the desktop
  Dist1Source dist1Source = Dist1Source::kWindowPrompt;
  std::optional<std::int32_t> dist1;  // the value of --dist1
  std::optional<std::filesystem::path> record;
  bool recordIsFallback = false;  // the recording no option asked for, made without a display
  std::optional<std::filesystem::path> screenshot;
  // The run stops after this many frames; without it only Escape stops it. With --loop the
  // loop's search sets it to the last frame of the period recorded.
  std::optional<long> frames;
  bool loop = false;  // record one period of the steady animation
  // The first frame the recording keeps (counted from 1), renumbered 1 there: later than
  // the first once --loop has found where the period starts.
  long firstRecordedFrame = 1;
};

// The plan of a run on the window whose desktop is `windowDesktop`, or headless without
// one: without a display at all (`displayMissing`) a run that names no output records one
// crank turn to kFallbackRecording, and a headless run stops after one crank turn unless
// --frames or --loop says otherwise.
RunPlan planRun(const Options& options, std::optional<DesktopMode> windowDesktop,
                bool displayMissing);

// What a run without a window does, in plain words, for the note that says so.
std::string headlessPlanNote(const RunPlan& plan);

}  // namespace vv
