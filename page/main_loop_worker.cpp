// The page's loop maker, run in a worker beside the page (page/loop_worker.js): the seamless
// loop of a Dist1 as the GIF that a run without a window records with --loop and --record,
// made in memory and handed back to the page, which offers it as a download.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "animation/steady_loop_frames.h"
#include "encode/gif_encoder.h"
#include "model/build_model.h"
#include "raster/palette.h"

extern "C" {

// The GIF of the loop of Dist1 on a width x height screen laid out with ovalAspect, in
// memory the caller frees, its length in *size; null (and 0) when the picture does not
// repeat. The link exports it by name.
std::uint8_t* vv_loop_gif(int dist1, int width, int height, double ovalAspect, int* size) {
  *size = 0;
  const vv::Model model = vv::buildModel(dist1, ovalAspect);
  std::optional<vv::GifEncoder> gif;
  const auto loop =
      vv::renderSteadyLoop(model, width, height, [&](const vv::Surface& frame, long /*number*/) {
        if (!gif) {
          gif.emplace(width, height, vv::defaultPalette(), vv::kGifFrameDelayCs);
        }
        gif->addFrame(frame);
        return true;
      });
  if (!loop || !gif) return nullptr;
  std::vector<std::uint8_t> bytes;
  while (gif->writeNextPart(bytes)) {
  }
  auto* out = static_cast<std::uint8_t*>(std::malloc(bytes.size()));
  if (out == nullptr) return nullptr;
  std::memcpy(out, bytes.data(), bytes.size());
  *size = static_cast<int>(bytes.size());
  return out;
}

}  // extern "C"
