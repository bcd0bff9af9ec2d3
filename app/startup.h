#pragma once

#include <string>

#include "console/backend.h"

namespace vv {

// The line the program writes to standard output before its window opens, e.g.
// "1920=width x1080=height x32=depth\r\n".
std::string sizeLine(const DesktopMode& desktop);

// The aspect of the three crank ovals for a desktop size: c x (width / height in single
// precision) for the desktop sizes that have a correction factor c, else 0, which gives
// the ovals drawCircle's default aspect like every other circle.
double ovalAspectFor(int screenW, int screenH);

}  // namespace vv
