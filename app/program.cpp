#include "app/program.h"

#include <new>
#include <optional>
#include <sstream>

#include "animation/frame_loop.h"
#include "animation/steady_loop.h"
#include "app/dist1_source.h"
#include "app/file_outputs.h"
#include "app/frame_recorder.h"
#include "app/output_plan.h"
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
// How far ahead --loop looks for the picture to repeat: the frame counters together
// repeat every 2520 frames (24 steps, 7 colours, 45 lamps), and the traces are complete
// well within the first of those periods.
constexpr long kLoopSearchFrames = 2 * 2520;

// A recording that fails mid-run ends the run; the frame loop has no error
// path.
struct OutputFailed {
  std::string message;
};

// Says what went wrong, on one line of standard error, and gives the exit status.
int fail(ProgramStreams& streams, std::string_view programName, std::string_view what, int status) {
  streams.err << programName << ": " << what << "\n";
  return status;
}

// The user left the window's Dist1 prompt with Escape on an empty line: the run ends
// normally.
struct LeftPrompt {};

// Dist1 typed into the window, or given as if typed (--dist1 or a line of standard
// input): a value given that way and out of range is refused, quoting the text as typed.
std::variant<std::int32_t, Dist1Refusal, LeftPrompt> acceptDist1(Screen& screen, KeyQueue& keys,
                                                                 Backend& backend,
                                                                 bool typedInWindow,
                                                                 const Options& options,
                                                                 ProgramStreams& streams) {
  if (typedInWindow) {
    const auto Dist1 = readDist1(screen, keys, backend);
    if (!Dist1) return LeftPrompt{};
    return *Dist1;
  }
  std::string line;
  if (options.dist1) {
    line = std::to_string(*options.dist1);
  } else {
    if (streams.inIsTerminal) streams.err << kDist1Prompt << std::flush;
    auto read = readDist1Line(streams.in);
    if (auto* refused = std::get_if<Dist1Refusal>(&read)) return *refused;
    line = std::get<std::string>(std::move(read));
  }
  const std::int32_t Dist1 = promptDist1TypedAhead(screen, keys, backend, line);
  if (!isDist1InRange(Dist1)) return Dist1Refusal{dist1LineOutOfRange(line)};
  return Dist1;
}

int writeTables(const Options& options, ProgramStreams& streams, std::string_view programName) {
  // The conversion is readInteger's; its echo is not shown.
  Screen scratch(8, 8);
  KeyQueue keys;
  HeadlessBackend backend(kHeadlessDesktop);
  const auto Dist1 = acceptDist1(scratch, keys, backend, false, options, streams);
  if (auto* refused = std::get_if<Dist1Refusal>(&Dist1))
    return fail(streams, programName, refused->message, 2);
  std::ostringstream csv;
  writeTablesCsv(csv, buildModel(std::get<std::int32_t>(Dist1), 0.0).tables);
  std::optional<std::string> error;
  if (*options.tables == "-") {
    streams.out << csv.str();
    error = flushStandardOutput(streams.out);
  } else {
    error = writeTextFile(*options.tables, csv.str());
  }
  return error ? fail(streams, programName, *error, 1) : 0;
}

// The backend a run animates on: the window, or the headless screen when --headless asks
// for it or no window can be opened.
struct ChosenBackend {
  std::unique_ptr<Backend> backend;
  bool headless = false;
  bool recordsFallback = false;  // the recording no option asked for, in va_vazuv.gif
};

// What a run without a window does instead, in plain words.
std::string headlessPlan(const Options& options) {
  if (!options.record && !options.screenshot) {
    if (options.frames == 0) return "nothing to render without a window (--frames 0)";
    return message("recording one crank turn (", kOneCrankTurn, " frames) to ", kFallbackRecording,
                   " in the current directory");
  }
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
// rendering headless and, unless the user named an output or no frame, records one crank
// turn. A display that is set but cannot be opened ends the run: nothing returned, one
// line said.
std::optional<ChosenBackend> chooseBackend(Options& options, const WindowFactory& openWindow,
                                           ProgramStreams& streams, std::string_view programName) {
  bool fallback = false;
  if (!options.headless) {
    auto window = openWindow(options);
    if (auto* opened = std::get_if<std::unique_ptr<Backend>>(&window))
      return ChosenBackend{std::move(*opened), false};
    const NoWindow& why = std::get<NoWindow>(window);
    if (!why.renderHeadless) {
      fail(streams, programName, why.reason, 1);
      return std::nullopt;
    }
    streams.err << programName << ": " << why.reason << "; " << headlessPlan(options) << "\n";
    if (!options.record && !options.screenshot && options.frames != 0) {
      options.record = kFallbackRecording;
      fallback = true;
    }
  }
  DesktopMode desktop = kHeadlessDesktop;
  if (options.width) desktop = {*options.width, *options.height, 32, 60};
  if (!options.frames && !options.loop) options.frames = kOneCrankTurn;
  return ChosenBackend{std::make_unique<HeadlessBackend>(desktop), true, fallback};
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
    return fail(streams, programName, failure.message, 1);
  }
}

// Completes the recording and writes the screenshot of the last picture.
std::optional<std::string> finishOutputs(FrameRecorder* recorder, const Surface& lastPicture,
                                         const Options& options) {
  if (recorder) {
    if (auto error = recorder->finish()) return error;
  }
  if (options.screenshot) return writeScreenshot(lastPicture, *options.screenshot);
  return std::nullopt;
}

// The run on its backend, from the size line to the finished outputs. Nothing is
// created before Dist1 is accepted.
int run(ChosenBackend& chosen, const DesktopMode& desktop, Options& options,
        ProgramStreams& streams, std::string_view programName) {
  Backend& backend = *chosen.backend;
  if (!chosen.headless) {
    if (auto note = cutOffNote(desktop, options.zoom))
      streams.err << programName << ": " << *note << "\n";
  }
  streams.out << sizeLine(desktop);
  if (auto error = flushStandardOutput(streams.out)) return fail(streams, programName, *error, 1);
  const double ovalAspect = ovalAspectFor(desktop.width, desktop.height);
  if (auto error = backend.openScreen(desktop.width, desktop.height))
    return fail(streams, programName, *error, 1);
  Screen screen(desktop.width, desktop.height);
  KeyQueue keys;

  const bool typedInWindow = !chosen.headless && !options.dist1;
  const auto Dist1 = acceptDist1(screen, keys, backend, typedInWindow, options, streams);
  if (std::holds_alternative<LeftPrompt>(Dist1)) return 0;
  if (auto* refused = std::get_if<Dist1Refusal>(&Dist1))
    return fail(streams, programName, refused->message, 2);

  std::unique_ptr<FrameRecorder> recorder;
  if (options.record) {
    auto opened = FrameRecorder::open(*options.record, desktop.width, desktop.height);
    if (auto* error = std::get_if<std::string>(&opened))
      return fail(streams, programName, *error, 1);
    recorder = std::get<std::unique_ptr<FrameRecorder>>(std::move(opened));
  }

  const Model model = buildModel(std::get<std::int32_t>(Dist1), ovalAspect);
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
  if (auto error = finishOutputs(recorder.get(), screen.surface, options))
    return fail(streams, programName, *error, 1);
  return status;
}

}  // namespace

int runProgram(std::string_view programName, const std::vector<std::string_view>& args,
               ProgramStreams streams, const WindowFactory& openWindow) {
  auto parsed = parseCommandLine(args);
  if (auto* error = std::get_if<std::string>(&parsed)) return fail(streams, programName, *error, 2);
  Options options = std::get<Options>(std::move(parsed));
  if (options.help || options.version) {
    if (options.help) streams.out << usageText(programName);
    if (!options.help) streams.out << "va_vazuv " << VV_VERSION << "\n";
    if (auto error = flushStandardOutput(streams.out)) return fail(streams, programName, *error, 1);
    return 0;
  }
  // Outputs named on the command line are checked before anything is drawn or written.
  if (auto error = checkOutputs(options)) return fail(streams, programName, *error, 2);
  if (options.tables) return writeTables(options, streams, programName);

  auto chosen = chooseBackend(options, openWindow, streams, programName);
  if (!chosen) return 1;
  if (chosen->recordsFallback) {
    // Checked like an option's output, but without blaming an option nobody gave.
    if (auto why = checkFallbackOutput(kFallbackRecording))
      return fail(streams, programName, message("cannot write ", kFallbackRecording, ": ", *why),
                  1);
  }
  const DesktopMode desktop = desktopFor(*chosen->backend, options);
  try {
    return run(*chosen, desktop, options, streams, programName);
  } catch (const std::bad_alloc&) {
    // Everything the run had created is gone by now: the unwinding removed it.
    return fail(
        streams, programName,
        message("not enough memory for a ", desktop.width, " x ", desktop.height, " screen"), 1);
  }
}

}  // namespace vv
