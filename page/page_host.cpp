#include "page/page_host.h"

#include <string>

#include "page/page_loop.h"
#include "web/canvas_backend.h"

// The page side, in page_host.js (and page.js's Module.onOptionRefused and onProgramEnd).
extern "C" {
void vv_page_option_refused(const char* option, const char* value, const char* problem,
                            const char* allowed);
void vv_page_download(const std::uint8_t* bytes, int size, const char* fileName);
void vv_page_program_ended(int status);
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

void offerDownload(std::span<const std::uint8_t> bytes, std::string_view fileName) {
  vv_page_download(bytes.data(), static_cast<int>(bytes.size()), std::string(fileName).c_str());
}

void announceProgramEnd(int status) {
  vv_page_program_ended(status);
}

}  // namespace vv
