#pragma once

#include <optional>

#include "animation/frame_loop.h"
#include "console/backend.h"
#include "console/key_queue.h"
#include "console/screen.h"
#include "model/model.h"

namespace vv {

// Starts the run again as a fresh start would with the Dist1 the keys asked for: the window
// cleared to black and the text cursor back at the top, the prompt with the value as if
// typed (or, for the prompt key, typed by the user as at start-up), the model of that
// Dist1 and the start-up drawing (panel backgrounds, initial trace dots). `ovalAspect` is
// the desktop's, as before. Nothing when the user leaves the prompt with Escape on an
// empty line.
std::optional<Model> startAgain(Screen& screen, KeyQueue& keys, Backend& backend,
                                const RestartRequest& request, double ovalAspect);

}  // namespace vv
