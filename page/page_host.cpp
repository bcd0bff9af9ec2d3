#include "page/page_host.h"

#include "page/page_loop.h"
#include "web/canvas_backend.h"

namespace vv {

ScreenChoice PageHost::openScreen(const Options& /*options*/) const {
  return std::make_unique<WebBackend>();
}

std::unique_ptr<LoopJob> PageHost::startLoop(const Model& model, int width, int height) const {
  return startPageLoop(model, width, height);
}

}  // namespace vv
