#include "app/program.h"

#include <chrono>
#include <optional>
#include <sstream>

#include "app/file_outputs.h"
#include "app/frame_loop.h"
#include "app/frame_recorder.h"
#include "app/parameter_input.h"
#include "app/progress.h"
#include "app/startup.h"
#include "app/usage_text.h"
#include "export/message.h"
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
  if (auto error = writeTextFile(*options.tables, csv.str())) {
    streams.err << programName << ": " << *error << "\n";
    return 1;
  }
  return 0;
}

// The backend a run animates on: the window, or the headless screen when --headless asks
// for it or no display is set.
struct ChosenBackend {
  std::unique_ptr<Backend> backend;
  bool headless = false;
};

// What a run without a window does instead, in plain words.
std::string headlessPlan(const Options& options) {
  if (!options.record && !options.screenshot)
    return message("recording one crank turn (", kOneCrankTurn, " frames) to ", kFallbackRecording,
                   " in the current directory");
  const long frames = options.frames.value_or(kOneCrankTurn);
  std::string plan =
      message("running ", frames, frames == 1 ? " frame" : " frames", " without a window, ");
  if (options.record) plan += message("recording to ", options.record->string());
  if (options.record && options.screenshot) plan += " and ";
  if (options.screenshot)
    plan += message("writing the last picture to ", options.screenshot->string());
  return plan;
}

// Opens the window unless the run is headless. Without any display the run falls back to
// rendering headless and, unless the user named an output, records one crank turn. A
// display that is set but cannot be opened ends the run: nothing returned, one line said.
std::optional<ChosenBackend> chooseBackend(Options& options, const WindowFactory& openWindow,
                                           ProgramStreams& streams, std::string_view programName) {
  if (!options.headless) {
    auto window = openWindow(options);
    if (auto* opened = std::get_if<std::unique_ptr<Backend>>(&window))
      return ChosenBackend{std::move(*opened), false};
    const NoWindow& why = std::get<NoWindow>(window);
    if (!why.renderHeadless) {
      streams.err << programName << ": " << why.reason << "\n";
      return std::nullopt;
    }
    streams.err << programName << ": " << why.reason << "; " << headlessPlan(options) << "\n";
    if (!options.record && !options.screenshot) options.record = kFallbackRecording;
  }
  DesktopMode desktop = kHeadlessDesktop;
  if (options.width) desktop = {*options.width, *options.height, 32, 60};
  if (!options.frames) options.frames = kOneCrankTurn;
  return ChosenBackend{std::make_unique<HeadlessBackend>(desktop), true};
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

// How the run goes on after the Dist1 step: with its value, or ending with an exit status.
struct EndRun {
  int status;
};

// Dist1 typed into the window, or given as if typed (--dist1 or standard input). Escape
// on the window's empty prompt ends the run normally (status 0); a value given otherwise
// and out of range is refused with a message (status 2).
std::variant<std::int32_t, EndRun> acceptDist1(Screen& screen, KeyQueue& keys, Backend& backend,
                                               bool typedInWindow, const Options& options,
                                               ProgramStreams& streams,
                                               std::string_view programName) {
  if (typedInWindow) {
    const auto Dist1 = readDist1(screen, keys, backend);
    if (!Dist1) return EndRun{0};
    return *Dist1;
  }
  typeLine(keys, dist1LineFrom(options, streams)->line);
  const std::int32_t Dist1 = promptDist1(screen, keys, backend);
  if (!isDist1InRange(Dist1)) {
    streams.err << programName << ": Dist1 " << Dist1 << " is out of range; it must lie between "
                << kDist1Min << " and " << kDist1Max << "\n";
    return EndRun{2};
  }
  return Dist1;
}

// Runs the frame loop, handing each held frame to the recorder and the progress line.
// Returns the loop's status, or 1 after saying why a recording failed.
int animate(Screen& screen, KeyQueue& keys, Backend& backend, const Model& model,
            FrameRecorder* recorder, Progress& progress, const Options& options,
            ProgramStreams& streams, std::string_view programName) {
  FrameLoopOptions loop;
  loop.maxFrames = options.frames;
  loop.onHold = [&](const Surface& surface, long frame) {
    if (recorder) {
      if (auto error = recorder->addFrame(surface, frame)) throw OutputFailed{*error};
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
  if (!error && options.screenshot) error = writeScreenshot(lastPicture, *options.screenshot);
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
    if (auto error = checkOutputTarget(*options.screenshot)) {
      streams.err << programName << ": option --screenshot: " << *error << "\n";
      return 2;
    }
  }

  auto chosen = chooseBackend(options, openWindow, streams, programName);
  if (!chosen) return 1;
  Backend& backend = *chosen->backend;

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
  if (!chosen->headless) {
    if (auto note = cutOffNote(desktop, options.zoom))
      streams.err << programName << ": " << *note << "\n";
  }
  streams.out << sizeLine(desktop) << std::flush;
  const double ovalAspect = ovalAspectFor(desktop.width, desktop.height);
  if (auto error = backend.openScreen(desktop.width, desktop.height)) {
    streams.err << programName << ": " << *error << "\n";
    return 1;
  }
  Screen screen(desktop.width, desktop.height);
  KeyQueue keys;

  const bool typedInWindow = !chosen->headless && !options.dist1;
  const auto accepted =
      acceptDist1(screen, keys, backend, typedInWindow, options, streams, programName);
  if (const auto* end = std::get_if<EndRun>(&accepted)) return end->status;

  const Model model = buildModel(std::get<std::int32_t>(accepted), ovalAspect);
  drawInitialTraces(screen.surface, model);

  Progress progress(streams.err, streams.errIsTerminal && (chosen->headless || recorder),
                    options.frames);
  const int status = animate(screen, keys, backend, model, recorder.get(), progress, options,
                             streams, programName);
  if (status != 0) return status;
  if (const int failed =
          finishOutputs(recorder.get(), screen.surface, options, streams, programName))
    return failed;
  return status;
}

}  // namespace vv
