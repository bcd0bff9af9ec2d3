#include "app/program.h"

#include <chrono>
#include <optional>
#include <sstream>

#include "app/atomic_file.h"
#include "app/frame_loop.h"
#include "app/frame_recorder.h"
#include "app/message.h"
#include "app/parameter_input.h"
#include "app/progress.h"
#include "app/startup.h"
#include "display/headless_backend.h"
#include "display/png_writer.h"
#include "model/build_model.h"
#include "model/tables_csv.h"
#include "model/valid_range.h"
#include "scene/initial_traces.h"

namespace vv {
namespace {

constexpr DesktopMode kHeadlessDesktop{1920, 1080, 32, 60};
constexpr long kOneCrankTurn = 24;  // frames
constexpr const char* kFallbackRecording = "va_vazuv.gif";

// A recording that fails mid-run ends the run; the frame loop has no error
// path.
struct OutputFailed {
  std::string message;
};

// Where Dist1 comes from when it is not typed into a window.
struct Dist1Line {
  std::string line;
};

std::optional<Dist1Line> dist1LineFrom(const Options& options, ProgramStreams& streams) {
  if (options.dist1) return Dist1Line{std::to_string(*options.dist1)};
  if (streams.inIsTerminal) streams.err << kDist1Prompt << std::flush;
  std::string line;
  if (!std::getline(streams.in, line)) line.clear();  // no input reads as an empty line: 0
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return Dist1Line{line};
}

int writeTables(const Options& options, ProgramStreams& streams, std::string_view programName) {
  const auto source = dist1LineFrom(options, streams);
  Screen scratch(8,
                 8);  // the conversion is readInteger's; its echo is not shown
  KeyQueue keys;
  HeadlessBackend backend(kHeadlessDesktop);
  typeLine(keys, source->line);
  const std::int32_t Dist1 = promptDist1(scratch, keys, backend);
  if (!isDist1InRange(Dist1)) {
    streams.err << programName << ": Dist1 " << Dist1 << " is out of range; it must lie between "
                << kDist1Min << " and " << kDist1Max << "\n";
    return 2;
  }
  std::ostringstream csv;
  writeTablesCsv(csv, buildModel(Dist1, 0.0).tables);
  if (*options.tables == "-") {
    streams.out << csv.str() << std::flush;
    return 0;
  }
  if (auto error = writeFileAtomically(*options.tables, csv.str())) {
    streams.err << programName << ": " << *error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int runProgram(std::string_view programName, const std::vector<std::string_view>& args,
               ProgramStreams streams, const WindowFactory& openWindow) {
  auto parsed = parseCommandLine(args);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    streams.err << programName << ": " << *error << "\n";
    return 2;
  }
  Options options = std::get<Options>(std::move(parsed));
  if (options.help) {
    streams.out << usageText(programName);
    return 0;
  }
  if (options.version) {
    streams.out << "va_vazuv " << VV_VERSION << "\n";
    return 0;
  }
  if (options.tables) return writeTables(options, streams, programName);

  // Outputs named on the command line are checked before anything is drawn or
  // written.
  if (options.screenshot) {
    if (auto error = checkWritableTarget(*options.screenshot)) {
      streams.err << programName << ": option --screenshot: " << *error << "\n";
      return 2;
    }
  }

  std::unique_ptr<Backend> backend;
  bool headless = options.headless;
  if (!headless) {
    auto window = openWindow(options);
    if (auto* why = std::get_if<std::string>(&window)) {
      headless = true;
      std::string recording;
      if (!options.record && !options.screenshot) {
        options.record = kFallbackRecording;
        if (!options.frames) options.frames = kOneCrankTurn;
        recording = message(", recording ", *options.frames, " frames to ", kFallbackRecording);
      }
      streams.err << programName << ": " << *why << "; rendering headless instead" << recording
                  << "\n";
    } else {
      backend = std::get<std::unique_ptr<Backend>>(std::move(window));
    }
  }
  if (headless) {
    DesktopMode desktop = kHeadlessDesktop;
    if (options.width) desktop = {*options.width, *options.height, 32, 60};
    backend = std::make_unique<HeadlessBackend>(desktop);
    if (!options.frames) options.frames = kOneCrankTurn;
  }

  // Start-up: the desktop, the size line, the oval aspect, the window.
  DesktopMode desktop = backend->queryDesktop();
  if (options.width) {
    desktop.width = *options.width;
    desktop.height = *options.height;
  }
  std::unique_ptr<FrameRecorder> recorder;
  if (options.record) {
    auto opened = FrameRecorder::open(*options.record, desktop.width, desktop.height);
    if (auto* error = std::get_if<std::string>(&opened)) {
      streams.err << programName << ": option --record: " << *error << "\n";
      return 2;
    }
    recorder = std::get<std::unique_ptr<FrameRecorder>>(std::move(opened));
  }
  streams.out << sizeLine(desktop) << std::flush;
  const double ovalAspect = ovalAspectFor(desktop.width, desktop.height);
  if (auto error = backend->openScreen(desktop.width, desktop.height)) {
    streams.err << programName << ": " << *error << "\n";
    return 1;
  }
  Screen screen(desktop.width, desktop.height);
  KeyQueue keys;

  // Dist1: typed into the window, or given as if typed.
  std::int32_t Dist1 = 0;
  if (headless || options.dist1) {
    typeLine(keys, dist1LineFrom(options, streams)->line);
    Dist1 = promptDist1(screen, keys, *backend);
    if (!isDist1InRange(Dist1)) {
      streams.err << programName << ": Dist1 " << Dist1 << " is out of range; it must lie between "
                  << kDist1Min << " and " << kDist1Max << "\n";
      return 2;
    }
  } else {
    Dist1 = readDist1(screen, keys, *backend);
  }

  const Model model = buildModel(Dist1, ovalAspect);
  drawInitialTraces(screen.surface, model);

  Progress progress(streams.err, streams.errIsTerminal && (headless || recorder != nullptr),
                    options.frames);
  FrameLoopOptions loop;
  loop.maxFrames = options.frames;
  loop.onHold = [&](const Surface& surface, long frame) {
    if (recorder) {
      if (auto error = recorder->addFrame(surface, frame)) throw OutputFailed{*error};
    }
    progress.frameDone(frame);
  };
  int status = 0;
  try {
    status = runFrameLoop(screen, keys, *backend, model, loop);
  } catch (const OutputFailed& failure) {
    progress.finish();
    streams.err << programName << ": " << failure.message << "\n";
    return 1;
  }
  progress.finish();

  if (recorder) {
    if (auto error = recorder->finish()) {
      streams.err << programName << ": " << *error << "\n";
      return 1;
    }
  }
  if (options.screenshot) {
    if (auto error = writePng(screen.surface, *options.screenshot)) {
      streams.err << programName << ": " << *error << "\n";
      return 1;
    }
  }
  return status;
}

}  // namespace vv
