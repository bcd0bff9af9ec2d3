#pragma once

// The page's worker that makes the seamless loop of a run (the program built for it,
// va_vazuv_loop.wasm), beside the animation, and the download of what it made.

#include <cstdint>
#include <string_view>

namespace vv {

enum class PageLoopState {
  kIdle,        // no loop asked for yet
  kMaking,      // the worker makes the loop
  kDownloaded,  // the last loop is offered as a download
  kFailed,      // the last loop was not made
};

// Has the worker make the loop of Dist1 on a width x height screen laid out with
// `ovalAspect`, then offers it as the download `fileName`.
void startPageLoop(std::int32_t Dist1, int width, int height, double ovalAspect,
                   std::string_view fileName);

// Calls off the loop being made.
void stopPageLoop();

PageLoopState pageLoopState();

}  // namespace vv
