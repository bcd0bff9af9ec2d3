#pragma once

#include <optional>
#include <string>

#include "app/command_line.h"
#include "console/backend.h"

namespace vv {

// The pixels the composition covers, from the window's top-left corner.
inline constexpr int kCompositionWidth = 1280;
inline constexpr int kCompositionHeight = 1010;

// The line the program writes to standard output before its window opens, e.g.
// "1920=width x1080=height x32=depth\r\n".
std::string sizeLine(const DesktopMode& desktop);

// The aspect of the three crank ovals for a desktop size: c x (width / height in single
// precision) for the desktop sizes that have a correction factor c, else 0, which gives
// the ovals drawCircle's default aspect like every other circle.
double ovalAspectFor(int screenW, int screenH);

// What a window of `frame` pixels (each shown zoom x zoom) cuts off the composition, as a
// note for the user, worded where the options were given (--fit shows all); nothing when
// the whole composition shows.
std::optional<std::string> cutOffNote(const DesktopMode& frame, int zoom, Wording wording);

}  // namespace vv
