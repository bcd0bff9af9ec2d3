#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "export/fd_stream.h"
#include "export/temporary_files.h"
#include "native/configured_display.h"
#include "native/native_host.h"
#include "native/standard_descriptors.h"

#ifdef VV_HAVE_SDL
#include "sdl/window.h"
#endif

int main(int argc, char** argv) {
  vv::occupyClosedStandardDescriptors();
  // Before the window system starts, so that its libraries leave these signals to us.
  vv::removeTemporaryFilesOnExitAndSignals();

  // The window title and messages use the program file's name without directory
  // or extension.
  const std::string programName =
      argc > 0 ? std::filesystem::path(argv[0]).stem().string() : std::string("va_vazuv");
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);

  const vv::WindowFactory openWindow = [&](const vv::Options& options) -> vv::ScreenChoice {
    const auto display =
        vv::configuredDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (!display) {
      return vv::NoWindow{
          "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)",
          true};
    }
#ifdef VV_HAVE_SDL
    auto window =
        vv::SdlBackend::create({programName, options.fullscreen, options.zoom, options.fit});
    if (!window)
      return vv::NoWindow{"cannot open display " + *display + ": " + window.failure().message,
                          false};
    return std::unique_ptr<vv::Backend>(std::move(*window));
#else
    (void)options;
    return vv::NoWindow{"this build has no window support", true};
#endif
  };
  // Standard output is written through a buffer that keeps the reason a write failed.
  vv::FdStreamBuf outBuffer(STDOUT_FILENO);
  std::ostream out(&outBuffer);
  vv::ProgramStreams streams{std::cin, out, std::cerr, isatty(STDERR_FILENO) != 0,
                             isatty(STDIN_FILENO) != 0};
  streams.outFailureReason = vv::streamFailureReason;
  return vv::runProgram(programName, args, streams, vv::NativeHost(openWindow));
}
