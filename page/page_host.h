#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "app/address_options.h"
#include "app/host.h"
#include "page/page_outputs.h"

namespace vv {

// The page's parts: its canvas, downloads for the pictures kept (and refusals for files),
// and the loops the r key keeps made by the page's worker and downloaded.
class PageHost final : public Host {
 public:
  ScreenChoice openScreen(const Options& options) const override;
  const FileOutputs& files() const override { return outputs_; }
  std::unique_ptr<SteadyLoopJob> startSteadyLoop(const Model& model, int width,
                                                 int height) const override;

  // Tells the page of a slip in its address, which it then takes out of the address.
  void tellSlip(const AddressSlip& slip) const;

 private:
  PageOutputs outputs_;
};

// Offers `bytes` to the user as a download named `fileName` (the browser asks or saves it
// in its downloads folder).
void offerDownload(std::span<const std::uint8_t> bytes, std::string_view fileName);

// Tells the page that the program has ended with exit status `status`: the page keeps the
// last picture on the canvas and says that a reload starts again.
void announceProgramEnd(int status);

}  // namespace vv
