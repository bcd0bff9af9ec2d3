#include "native/native_host.h"

#include <utility>

#include "export/pictures_folder.h"
#include "native/loop_thread.h"

namespace vv {

NativeHost::NativeHost(WindowFactory openWindow, PictureKeeper keepPicture)
    : openWindow_(std::move(openWindow)), files_(std::move(keepPicture)) {}

ScreenChoice NativeHost::openScreen(const Options& options) const {
  return openWindow_(options);
}

std::unique_ptr<LoopJob> NativeHost::startLoop(const Model& model, int width, int height) const {
  // The folder is chosen here, on the frame loop's thread, as the s key chooses it.
  return startLoopThread(model, width, height, picturesFolder());
}

}  // namespace vv
