/*
 * Forwards to C functions on the page side; the state comes back as an integer whose values must
 * follow the order of PageLoopState.
 */
#include "web/page_loop.h"

#include <string>

// The page side, in canvas_backend.js.
extern "C" {
void vv_page_make_loop(int dist1, int width, int height, double ovalAspect, const char* fileName);
void vv_page_stop_loop();
int vv_page_loop_state();
}

namespace vv {

void startPageLoop(std::int32_t Dist1, int width, int height, double ovalAspect,
                   std::string_view fileName) {
  // A string_view may lack a terminating null; this copy lives only until the call returns.
  vv_page_make_loop(Dist1, width, height, ovalAspect, std::string(fileName).c_str());
}

void stopPageLoop() {
  vv_page_stop_loop();
}

PageLoopState pageLoopState() {
  return static_cast<PageLoopState>(vv_page_loop_state());
}

}  // namespace vv
