#include "platform/sdl_lost_display.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vv {
namespace {

// Xlib's handler receives no data of ours, so the program's name waits here: written
// once when the handler is installed, only read afterwards.
char programNameForHandler[64] = "";

int onLostDisplay(Display* display) {
  const char* name = display != nullptr ? XDisplayString(display) : "";
  std::fprintf(stderr, "%s: lost the connection to display %s\n", programNameForHandler, name);
  std::exit(1);  // Xlib would exit anyway if the handler returned
}

}  // namespace

void exitWhenDisplayLost(std::string_view programName) {
  const std::size_t length = std::min(programName.size(), sizeof programNameForHandler - 1);
  std::copy_n(programName.data(), length, programNameForHandler);
  programNameForHandler[length] = '\0';
  XSetIOErrorHandler(onLostDisplay);
}

}  // namespace vv
