#pragma once

#include <memory>

#include "app/host.h"
#include "native/files_on_disk.h"

namespace vv {

// The native build's parts: the window `openWindow` opens (the SDL window in the program,
// a test's own in the tests), files written to disk, and the loops the r key keeps made on
// a thread and saved in the user's pictures folder.
class NativeHost final : public Host {
 public:
  explicit NativeHost(WindowFactory openWindow, PictureKeeper keepPicture = {});

  ScreenChoice openScreen(const Options& options) const override;
  const FileOutputs& files() const override { return files_; }
  std::unique_ptr<SteadyLoopJob> startSteadyLoop(const Model& model, int width,
                                                 int height) const override;

 private:
  WindowFactory openWindow_;
  FilesOnDisk files_;
};

}  // namespace vv
