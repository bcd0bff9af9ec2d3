#include "page/page_host.h"

#include "page/page_loop.h"
#include "web/canvas_backend.h"

// The page side, in page.js (through Module.onOptionRefused).
extern "C" {
void vv_page_option_refused(const char* option, const char* value, const char* problem,
                            const char* allowed);
}

namespace vv {

ScreenChoice PageHost::openScreen(const Options& /*options*/) const {
  return std::make_unique<WebBackend>();
}

void PageHost::optionRefused(const OptionRefusal& refusal) const {
  vv_page_option_refused(refusal.option.c_str(), refusal.value.c_str(), refusal.problem.c_str(),
                         refusal.allowed.c_str());
}

std::unique_ptr<SteadyLoopJob> PageHost::startSteadyLoop(const Model& model, int width,
                                                         int height) const {
  return startPageLoop(model, width, height);
}

}  // namespace vv
