// Any keys, at any moment relative to the holds, through the running animation: it never
// crashes, and every picture it holds is the picture a fresh run with the Dist1 in effect
// holds at the same frame counted from its last start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "animation/frame_loop.h"
#include "animation/parameter_input.h"
#include "console/headless_backend.h"
#include "fuzz/fuzz_input.h"
#include "model/build_model.h"
#include "scene/frame_state.h"
#include "scene/initial_traces.h"

namespace {

// A small window keeps each frame cheap; the composition is clipped at its edges. It is as
// tall as the composition's rows of text (52): on a shorter screen the texts below it print
// at the bottom row and scroll the whole screen, line after line, every frame. A frame
// costs about a millisecond whatever the window (most of it the texts' glyphs), so each
// input runs only as many frames as the erase pass's colours take to come round once, and
// one more to hold the picture after: keys can go into any of them, and several into one.
constexpr int kWidth = 320;
constexpr int kHeight = 416;
constexpr long kMaxFrames = vv::kCycleColourCount + 1;

// The keys of the running animation, and a few others. Enter is left out: what the user
// types at its prompt (refused values, edits) shows on the screen, as at start-up.
constexpr vv::Key kKeys[] = {
    vv::keys::kUp,       vv::keys::kDown,      vv::keys::kPageUp,
    vv::keys::kPageDown, vv::Key{' '},         vv::keys::kRight,
    vv::Key{']'},        vv::Key{'+'},         vv::Key{'['},
    vv::Key{'-'},        vv::keys::kBackspace, vv::Key{'s'},
    vv::Key{'f'},        vv::Key{'A'},         vv::keys::kCloseRequest,
    vv::keys::kEscape,
};

void check(bool condition) {
  if (!condition) std::abort();
}

// The standard library's hash, which the fuzzer does not instrument: a loop of our own over
// the pixels would call the fuzzer's comparison hooks for every one.
std::uint64_t digestOf(const vv::Surface& surface) {
  const auto pixels = surface.pixels();
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size()));
}

vv::Screen startScreen(const vv::Model& model) {
  vv::Screen screen(kWidth, kHeight);
  vv::showDist1AsTyped(screen, model.Dist1);
  vv::drawInitialTraces(screen.surface, model);
  return screen;
}

// The pictures a fresh run of each Dist1 holds, computed once each, as far as asked.
class FreshRuns {
 public:
  std::uint64_t held(std::int32_t Dist1, long frame) {
    std::vector<std::uint64_t>& known = runs_[Dist1];
    if (static_cast<long>(known.size()) < frame) {
      known.clear();
      const vv::Model model = vv::buildModel(Dist1, 0.0);
      vv::Screen screen = startScreen(model);
      vv::KeyQueue keys;
      vv::HeadlessBackend backend({kWidth, kHeight, 32, 60});
      vv::FrameLoopOptions options;
      options.maxFrames = kMaxFrames;
      options.onHold = [&](const vv::Surface& surface, long) {
        known.push_back(digestOf(surface));
        return true;
      };
      (void)vv::runFrameLoop(screen, keys, backend, model, options);
    }
    return known[static_cast<std::size_t>(frame - 1)];
  }

 private:
  std::map<std::int32_t, std::vector<std::uint64_t>> runs_;
};

class Window : public vv::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  void showRunStatus(const vv::RunStatus& status) override { Dist1 = status.Dist1; }
  std::int32_t Dist1 = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vv::FuzzInput in(data, size);
  const auto Dist1 = static_cast<std::int32_t>(in.take<std::uint8_t>() % 247) - 123;
  // Each key goes either into the queue during the hold of a frame (the next key's frame
  // is the same or a later one) or to the keys pressed while the program waits for one.
  std::map<long, std::vector<vv::Key>> atHold;
  std::deque<vv::Key> whenWaiting;
  long frame = 1;
  while (!in.empty() && frame <= kMaxFrames) {
    const auto byte = in.take<std::uint8_t>();
    const vv::Key key = kKeys[byte % std::size(kKeys)];
    switch ((byte / std::size(kKeys)) % 4) {
      case 0:
        ++frame;
        [[fallthrough]];
      case 1:
        atHold[frame].push_back(key);
        break;
      default:
        whenWaiting.push_back(key);
        break;
    }
  }

  // What a fresh run holds depends on nothing but its Dist1, so the runs are kept from one
  // input to the next rather than made again for each.
  static FreshRuns fresh;
  const vv::Model model = vv::buildModel(Dist1, 0.0);
  vv::Screen screen = startScreen(model);
  vv::KeyQueue keys;
  Window window({kWidth, kHeight, 32, 60}, whenWaiting);
  long sinceStart = 0;
  std::int32_t runDist1 = Dist1;
  vv::FrameLoopOptions options;
  options.maxFrames = kMaxFrames;
  options.onHold = [&](const vv::Surface& surface, long heldFrame) {
    const std::uint64_t picture = digestOf(surface);
    if (window.Dist1 == runDist1 && picture == fresh.held(runDist1, sinceStart + 1)) {
      ++sinceStart;
    } else {
      // The run started again: its first frame.
      runDist1 = window.Dist1;
      check(picture == fresh.held(runDist1, 1));
      sinceStart = 1;
    }
    for (const vv::Key key : atHold[heldFrame]) keys.push(key);
    return true;
  };
  options.keep.picture = [&](const vv::Surface& picture, std::int32_t keptDist1, long keptFrame) {
    check(keptDist1 == runDist1 && keptFrame >= 1);
    check(digestOf(picture) == fresh.held(keptDist1, keptFrame));
  };
  (void)vv::runFrameLoop(screen, keys, window, model, options);
  return 0;
}
