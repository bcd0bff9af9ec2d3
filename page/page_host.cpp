#include "page/page_host.h"

#include "page/page_loop.h"
#include "web/canvas_backend.h"

// The page side, in page.js (through Module.onAddressSlip).
extern "C" {
void vv_page_address_slip(const char* key, const char* reason);
}

namespace vv {

ScreenChoice PageHost::openScreen(const Options& /*options*/) const {
  return std::make_unique<WebBackend>();
}

void PageHost::tellSlip(const AddressSlip& slip) const {
  vv_page_address_slip(slip.key.c_str(), slip.reason.c_str());
}

std::unique_ptr<LoopJob> PageHost::startLoop(const Model& model, int width, int height) const {
  return startPageLoop(model, width, height);
}

}  // namespace vv
