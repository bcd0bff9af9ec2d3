#include "sdl/lost_display.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vv {
namespace {

// Xlib's handler receives no data of ours, so the program's name waits here: written
// once when the handler is installed, only read afterwards.
char programNameForHandler[64] = "";

// The handler of X protocol errors before ours (SDL's or Xlib's, which ends the process),
// written once when ours is installed.
XErrorHandler errorHandlerBefore = nullptr;

// A request on a window that is already gone (the window system's own messages racing the
// window's end as the program quits) is harmless: it is ignored rather than ending a run
// that was ending normally with status 1. Every other protocol error goes on as before.
int onProtocolError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow) return 0;
  return errorHandlerBefore != nullptr ? errorHandlerBefore(display, error) : 0;
}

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
  errorHandlerBefore = XSetErrorHandler(onProtocolError);
}

}  // namespace vv
