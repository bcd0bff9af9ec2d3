#pragma once

#include "console/backend.h"
#include "console/headless_backend.h"
#include "model/model.h"

namespace vv {

// What a run does when the options leave it open, as the run plan decides it and --help says.

// Headless runs lay the composition out for this desktop unless --size names another.
inline constexpr DesktopMode kHeadlessDesktop = HeadlessBackend::kDefaultDesktop;
// --fit lays it out for this desktop unless --size names another: the composition's 1280 x
// 1010 pixels and a little room below, as on the desktops it was made for.
inline constexpr int kFitWidth = 1280;
inline constexpr int kFitHeight = 1024;
inline constexpr long kOneCrankTurn = kStepCount;  // frames
inline constexpr const char* kFallbackRecording = "va_vazuv.gif";

}  // namespace vv
