#include "app/program.h"

#include <chrono>
#include <optional>
#include <sstream>

#include "app/frame_loop.h"
#include "app/frame_recorder.h"
#include "app/parameter_input.h"
#include "app/progress.h"
#include "app/startup.h"
#include "app/steady_loop.h"
#include "export/atomic_file.h"
#include "export/message.h"
#include "export/png_writer.h"
#include "model/build_model.h"
#include "model/tables_csv.h"
#include "model/valid_range.h"
#include "platform/headless_backend.h"
#include "scene/initial_traces.h"

namespace vv {
namespace {

constexpr DesktopMode kHeadlessDesktop{1920, 1080, 32, 60};
constexpr long kOneCrankTurn = 24;  // frames
constexpr const char* kFallbackRecording = "va_vazuv.gif";
// How far ahead --loop looks for the picture to repeat: the frame counters together
// repeat every 2520 frames (24 steps, 7 colours, 45 lamps), and the traces are complete
// well within the first of those periods.
constexpr long kLoopSearchFrames = 2 * 2520;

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

// The backend a run animates on: the window, or the headless screen when --headless asks
// for it or no window can be opened.
struct ChosenBackend {
  std::unique_ptr<Backend> backend;
  bool headless = false;
};

// Opens the window unless the run is headless. Without a window the run falls back to
// rendering headless and, unless the user named an output, records one crank turn.
ChosenBackend chooseBackend(Options& options, const WindowFactory& openWindow,
                            ProgramStreams& streams, std::string_view programName) {
  if (!options.headless) {
    auto window = openWindow(options);
    if (auto* opened = std::get_if<std::unique_ptr<Backend>>(&window))
      return {std::move(*opened), false};
    std::string recording;
    if (!options.record && !options.screenshot) {
      options.record = kFallbackRecording;
      if (!options.frames) options.frames = kOneCrankTurn;
      recording = message(", recording ", *options.frames, " frames to ", kFallbackRecording);
    }
    streams.err << programName << ": " << std::get<std::string>(window)
                << "; rendering headless instead" << recording << "\n";
  }
  DesktopMode desktop = kHeadlessDesktop;
  if (options.width) desktop = {*options.width, *options.height, 32, 60};
  if (!options.frames && !options.loop) options.frames = kOneCrankTurn;
  return {std::make_unique<HeadlessBackend>(desktop), true};
}

// The desktop the composition is laid out for: the backend's, or --size.
DesktopMode desktopFor(Backend& backend, const Options& options) {
  DesktopMode desktop = backend.queryDesktop();
  if (options.width) {
    desktop.width = *options.width;
    desktop.height = *options.height;
  }
  return desktop;
}

// Dist1 typed into the window, or given as if typed (--dist1 or standard input); a value
// given that way and out of range is refused with a message (nothing).
std::optional<std::int32_t> acceptDist1(Screen& screen, KeyQueue& keys, Backend& backend,
                                        bool typedInWindow, const Options& options,
                                        ProgramStreams& streams, std::string_view programName) {
  if (typedInWindow) return readDist1(screen, keys, backend);
  typeLine(keys, dist1LineFrom(options, streams)->line);
  const std::int32_t Dist1 = promptDist1(screen, keys, backend);
  if (!isDist1InRange(Dist1)) {
    streams.err << programName << ": Dist1 " << Dist1 << " is out of range; it must lie between "
                << kDist1Min << " and " << kDist1Max << "\n";
    return std::nullopt;
  }
  return Dist1;
}

// Which frames of the run are recorded: from `first` on, renumbered from 1 there; and how
// many frames the run has held so far.
struct RecordedFrames {
  long first = 1;
  long held = 0;
};

// --loop: the frames of one period of the steady animation, found by rendering ahead
// off-screen from the screen as the frame loop will find it. The run stops after them.
std::optional<RecordedFrames> chooseLoop(const Screen& screen, const Model& model, Options& options,
                                         ProgramStreams& streams, std::string_view programName) {
  const auto loop = findSteadyLoop(screen, model, kLoopSearchFrames);
  if (!loop) {
    streams.err << programName << ": the picture does not repeat within " << kLoopSearchFrames
                << " frames; nothing recorded\n";
    return std::nullopt;
  }
  options.frames = loop->firstFrame + loop->length - 1;
  if (loop->length == 1) {
    streams.err << programName << ": the picture stays the same from frame " << loop->firstFrame
                << " on; recording that frame\n";
  } else {
    streams.err << programName << ": the picture repeats every " << loop->length
                << " frames from frame " << loop->firstFrame << " on; recording frames "
                << loop->firstFrame << " to " << *options.frames << "\n";
  }
  return RecordedFrames{loop->firstFrame, 0};
}

// Runs the frame loop, handing each held frame to the recorder and the progress line.
// Returns the loop's status, or 1 after saying why a recording failed.
int animate(Screen& screen, KeyQueue& keys, Backend& backend, const Model& model,
            FrameRecorder* recorder, RecordedFrames& recorded, Progress& progress,
            const Options& options, ProgramStreams& streams, std::string_view programName) {
  FrameLoopOptions loop;
  loop.maxFrames = options.frames;
  loop.onHold = [&](const Surface& surface, long frame) {
    recorded.held = frame;
    if (recorder && frame >= recorded.first) {
      if (auto error = recorder->addFrame(surface, frame - recorded.first + 1))
        throw OutputFailed{*error};
    }
    progress.frameDone(frame);
  };
  try {
    const int status = runFrameLoop(screen, keys, backend, model, loop);
    progress.finish();
    return status;
  } catch (const OutputFailed& failure) {
    progress.finish();
    streams.err << programName << ": " << failure.message << "\n";
    return 1;
  }
}

// Completes the recording and writes the screenshot of the last picture.
int finishOutputs(FrameRecorder* recorder, const Surface& lastPicture, const Options& options,
                  ProgramStreams& streams, std::string_view programName) {
  std::optional<std::string> error;
  if (recorder) error = recorder->finish();
  if (!error && options.screenshot) error = writePng(lastPicture, *options.screenshot);
  if (error) {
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

  // Outputs named on the command line are checked before anything is drawn or written.
  if (options.screenshot) {
    if (auto error = checkWritableTarget(*options.screenshot)) {
      streams.err << programName << ": option --screenshot: " << *error << "\n";
      return 2;
    }
  }

  ChosenBackend chosen = chooseBackend(options, openWindow, streams, programName);
  Backend& backend = *chosen.backend;

  // Start-up: the desktop, the size line, the oval aspect, the window.
  const DesktopMode desktop = desktopFor(backend, options);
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
  if (auto error = backend.openScreen(desktop.width, desktop.height)) {
    streams.err << programName << ": " << *error << "\n";
    return 1;
  }
  Screen screen(desktop.width, desktop.height);
  KeyQueue keys;

  const bool typedInWindow = !chosen.headless && !options.dist1;
  const auto Dist1 =
      acceptDist1(screen, keys, backend, typedInWindow, options, streams, programName);
  if (!Dist1) return 2;

  const Model model = buildModel(*Dist1, ovalAspect);
  drawInitialTraces(screen.surface, model);
  RecordedFrames recorded;
  if (options.loop) {
    const auto loop = chooseLoop(screen, model, options, streams, programName);
    if (!loop) return 1;
    recorded = *loop;
  }

  Progress progress(streams.err, streams.errIsTerminal && (chosen.headless || recorder),
                    options.frames);
  const int status = animate(screen, keys, backend, model, recorder.get(), recorded, progress,
                             options, streams, programName);
  if (status != 0) return status;
  if (options.loop && recorded.held < *options.frames) {
    streams.err << programName << ": the run ended before the loop was complete; "
                << *options.record << " not written\n";
    return 1;
  }
  if (const int failed =
          finishOutputs(recorder.get(), screen.surface, options, streams, programName))
    return failed;
  return status;
}

}  // namespace vv
