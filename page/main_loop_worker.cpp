// The page's loop maker, run in a worker beside the page (page/loop_worker.js): the seamless
// loop of a Dist1 as the GIF that a run without a window records with --loop and --record,
// made in memory and handed back to the page, which offers it as a download.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "app/steady_loop_gif.h"
#include "model/build_model.h"

extern "C" {

// The GIF of the loop of Dist1 on a width x height screen laid out with ovalAspect, in
// memory the caller frees, its length in *size; null (and 0) when the picture does not
// repeat. The link exports it by name.
std::uint8_t* vv_loop_gif(int dist1, int width, int height, double ovalAspect, int* size) {
  *size = 0;
  std::vector<std::uint8_t> bytes;
  const vv::SteadyLoopGifTarget inMemory{
      []() -> vv::Result<> { return {}; },
      [&](std::span<const std::uint8_t> part) -> vv::Result<> {
        bytes.insert(bytes.end(), part.begin(), part.end());
        return {};
      },
  };
  const vv::Model model = vv::buildModel(dist1, ovalAspect);
  if (!vv::writeSteadyLoopGif(model, width, height, inMemory)) return nullptr;
  auto* out = static_cast<std::uint8_t*>(std::malloc(bytes.size()));
  if (out == nullptr) return nullptr;
  std::memcpy(out, bytes.data(), bytes.size());
  *size = static_cast<int>(bytes.size());
  return out;
}

}  // extern "C"
