#pragma once

#include <string_view>

namespace vv {

// When the connection to the X display breaks (the server ends or the network goes),
// Xlib cannot go on and ends the process. Installed before the window system starts (it
// does nothing unless that runs on X), this makes that end the program's own: one line on standard
// error,
// "<programName>: lost the connection to display <name>", and exit status 1 through
// exit(), so that exit handlers still run (they remove the temporary files of outputs).
// A protocol error on a window that no longer exists (BadWindow), which the window system's
// messages can cause while the program quits, is ignored instead of ending the program.
void exitWhenDisplayLost(std::string_view programName);

}  // namespace vv
