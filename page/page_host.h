#pragma once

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
  std::unique_ptr<LoopJob> startLoop(const Model& model, int width, int height) const override;

  // Tells the page of a slip in its address, which it then takes out of the address.
  void tellSlip(const AddressSlip& slip) const;

 private:
  PageOutputs outputs_;
};

}  // namespace vv
