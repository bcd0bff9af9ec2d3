#include "native/native_host.h"

#include <utility>

#include "export/pictures_folder.h"
#include "native/steady_loop_thread.h"

namespace vv {

NativeHost::NativeHost(WindowFactory openWindow, PictureKeeper keepPicture)
    : openWindow_(std::move(openWindow)), files_(std::move(keepPicture)) {}

ScreenChoice NativeHost::openScreen(const Options& options) const {
  return openWindow_(options);
}

std::unique_ptr<SteadyLoopJob> NativeHost::startSteadyLoop(const Model& model, int width,
                                                           int height) const {
  // The folder is chosen here, on the frame loop's thread, as the s key chooses it.
  return startSteadyLoopThread(model, width, height, picturesFolder());
}

}  // namespace vv
