/*
 * Joins the program to its browser page: the canvas is its screen, and slips, downloads and the
 * exit status go out through C functions that the page's script provides.
 */
#include "page/page_host.h"

#include <string>

#include "page/page_loop.h"
#include "web/canvas_backend.h"

// The page side, in page_host.js (and page.js's Module.onAddressSlip and onProgramEnd).
extern "C" {
void vv_page_address_slip(const char* key, const char* reason);
void vv_page_download(const std::uint8_t* bytes, int size, const char* fileName);
void vv_page_program_ended(int status);
}

namespace vv {

ScreenChoice PageHost::openScreen(const Options& /*options*/) const {
  return std::make_unique<WebBackend>();
}

void PageHost::tellSlip(const AddressSlip& slip) const {
  vv_page_address_slip(slip.key.c_str(), slip.reason.c_str());
}

std::unique_ptr<SteadyLoopJob> PageHost::startSteadyLoop(const Model& model, int width,
                                                         int height) const {
  return startPageLoop(model, width, height);
}

void offerDownload(std::span<const std::uint8_t> bytes, std::string_view fileName) {
  // The view may lack a closing null, so the name is copied for the call. The bytes can be the
  // caller's temporary, as in keepPicture, so neither pointer is good once this returns.
  vv_page_download(bytes.data(), static_cast<int>(bytes.size()), std::string(fileName).c_str());
}

void announceProgramEnd(int status) {
  vv_page_program_ended(status);
}

}  // namespace vv
