/*
 * Clears the shared screen first, because the prompt and then the start-up drawing go onto that
 * same surface, and builds the model only once Dist1 is settled.
 */
#include "animation/fresh_start.h"

#include <algorithm>

#include "animation/parameter_input.h"
#include "model/build_model.h"
#include "scene/initial_traces.h"

namespace vv {

std::optional<Model> startAgain(Screen& screen, KeyQueue& keys, Backend& backend,
                                const RestartRequest& request, double ovalAspect) {
  const auto pixels = screen.surface.pixels();
  std::fill(pixels.begin(), pixels.end(), ColourIndex{0});
  screen.cursor = TextCursor{};
  std::optional<std::int32_t> Dist1 = request.Dist1;
  // A request without a value also prompts, so Dist1 is set past this block.
  if (request.prompt || !Dist1) {
    Dist1 = readDist1(screen, keys, backend);
    if (!Dist1) return std::nullopt;
  } else {
    showDist1AsTyped(screen, *Dist1);
  }
  Model model = buildModel(*Dist1, ovalAspect);
  drawInitialTraces(screen.surface, model);
  return model;
}

}  // namespace vv
