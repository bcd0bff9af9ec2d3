#include "animation/steady_loop.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "animation/frame_loop.h"
#include "console/headless_backend.h"

namespace vv {
namespace {

// A 64-bit digest of a picture, to compare frames without keeping them: the bytes taken
// eight at a time through a multiply-xorshift mix. Two different pictures of a run share a
// digest with odds of about one in 2^64 per pair.
std::uint64_t pictureDigest(const Surface& surface) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
  const auto pixels = surface.pixels();
  std::uint64_t digest = pixels.size();
  std::size_t i = 0;
  auto mix = [&](std::uint64_t word) {
    digest = (digest ^ word) * kMultiplier;
    digest ^= digest >> 29;
  };
  for (; i + 8 <= pixels.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, pixels.data() + i, 8);
    mix(word);
  }
  for (; i < pixels.size(); ++i) mix(pixels[i]);
  return digest;
}

}  // namespace

std::optional<SteadyLoop> findSteadyLoop(const Screen& start, const Model& model, long maxFrames,
                                         const StopRequested& stopped) {
  Screen screen = start;
  KeyQueue keys;
  HeadlessBackend backend(headlessDesktop(screen.surface.width(), screen.surface.height()));
  FrameLoopState state;
  prepareFirstFrame(screen, state);

  // digests[n - 1] is frame n's. For each period p, repeatsFrom[p] is the first frame of the
  // latest stretch in which every frame equals the one p frames later, up to the newest.
  std::vector<std::uint64_t> digests;
  std::vector<long> repeatsFrom(1, 0);
  std::optional<SteadyLoop> loop;
  const HoldObserver compare = [&](const Surface& surface, long frame) {
    digests.push_back(pictureDigest(surface));
    repeatsFrom.push_back(1);  // period `frame`, compared from the next frame on
    for (long period = 1; period < frame && !loop; ++period) {
      const auto p = static_cast<std::size_t>(period);
      if (digests[static_cast<std::size_t>(frame - 1 - period)] != digests.back()) {
        repeatsFrom[p] = frame - period + 1;
      } else if (frame - repeatsFrom[p] + 1 >= 2 * period) {
        loop = SteadyLoop{repeatsFrom[p], period};
      }
    }
    return true;
  };
  while (!loop && state.frameNumber < maxFrames) {
    if (stopped && stopped()) return std::nullopt;
    (void)runFrame(screen, keys, backend, model, state, compare);
  }
  return loop;
}

}  // namespace vv
