#include "app/program.h"

#include <new>
#include <optional>
#include <sstream>

#include "animation/frame_loop.h"
#include "animation/parameter_input.h"
#include "animation/steady_loop.h"
#include "app/dist1_source.h"
#include "app/file_outputs.h"
#include "app/frame_recorder.h"
#include "app/output_plan.h"
#include "app/progress.h"
#include "app/result.h"
#include "app/run_plan.h"
#include "app/startup.h"
#include "app/usage_text.h"
#include "console/headless_backend.h"
#include "console/read_integer.h"
#include "export/message.h"
#include "model/build_model.h"
#include "model/tables_csv.h"
#include "model/valid_range.h"
#include "scene/initial_traces.h"

namespace vv {
namespace {

// How far ahead --loop looks for the picture to repeat: the frame counters together
// repeat every 2520 frames (24 steps, 7 colours, 45 lamps), and the traces are complete
// well within the first of those periods.
constexpr long kLoopSearchFrames = 2 * 2520;

// The lines a run writes on standard error, each starting with the program's name: notes on
// what it does, and the one line that says why it failed.
struct Messages {
  std::ostream& err;
  std::string_view programName;

  void note(std::string_view text) const { err << programName << ": " << text << "\n"; }
};

// The exit status of a run that ended with `result`, its failure said on standard error.
int exitStatusOf(const Result<>& result, const Messages& messages) {
  if (result) return static_cast<int>(ExitStatus::kSuccess);
  messages.note(result.failure().message);
  return static_cast<int>(result.failure().status);
}

Result<> printHelpOrVersion(const Options& options, std::string_view programName,
                            std::ostream& out) {
  if (options.help) out << usageText(programName);
  if (!options.help) out << "va_vazuv " << VV_VERSION << "\n";
  return flushStandardOutput(out);
}

// Dist1 from one line of standard input, asked for with the prompt when a user types it.
Result<std::string> readDist1FromInput(ProgramStreams& streams) {
  if (streams.inIsTerminal) streams.err << kDist1Prompt << std::flush;
  return readDist1Line(streams.in);
}

// A line of standard input is taken as readInteger takes a typed line; out of range it is
// refused, quoting the line as typed.
Result<std::int32_t> dist1InRange(std::int32_t Dist1, std::string_view line) {
  if (!isDist1InRange(Dist1)) return Failure{ExitStatus::kBadUsage, dist1LineOutOfRange(line)};
  return Dist1;
}

// --tables: the coordinate tables of the Dist1 given, as CSV, without drawing anything.
Result<> writeTables(const Options& options, ProgramStreams& streams) {
  std::optional<std::int32_t> Dist1 = options.dist1;
  if (!Dist1) {
    const auto line = readDist1FromInput(streams);
    if (!line) return line.failure();
    const auto inRange = dist1InRange(lineToInteger(*line), *line);
    if (!inRange) return inRange.failure();
    Dist1 = *inRange;
  }
  std::ostringstream csv;
  writeTablesCsv(csv, buildModel(*Dist1, 0.0).tables);
  if (*options.tables != "-") return writeTextFile(*options.tables, csv.str());
  streams.out << csv.str();
  return flushStandardOutput(streams.out);
}

// The window the run is shown in, or none: --headless asks for none, and without any
// display the run goes on headless (said in a note once the plan is known). A display
// that is set but cannot be opened fails the run.
struct WindowChoice {
  std::unique_ptr<Backend> window;
  std::optional<std::string> noDisplay;  // why the run falls back to headless
};

Result<WindowChoice> openWindowIfAsked(const Options& options, const WindowFactory& openWindow) {
  if (options.headless) return WindowChoice{};
  auto opened = openWindow(options);
  if (auto* window = std::get_if<std::unique_ptr<Backend>>(&opened))
    return WindowChoice{std::move(*window), std::nullopt};
  NoWindow& why = std::get<NoWindow>(opened);
  if (!why.renderHeadless) return Failure{ExitStatus::kFailed, std::move(why.reason)};
  return WindowChoice{nullptr, std::move(why.reason)};
}

// Dist1 as the plan says to take it: typed into the window (nothing when the user leaves
// the prompt with Escape on an empty line), or given as if typed (--dist1, or a line of
// standard input).
Result<std::optional<std::int32_t>> acceptDist1(const RunPlan& plan, Screen& screen, KeyQueue& keys,
                                                Backend& backend, ProgramStreams& streams) {
  switch (plan.dist1Source) {
    case Dist1Source::kWindowPrompt:
      return readDist1(screen, keys, backend);
    case Dist1Source::kOption:
      showDist1AsTyped(screen, *plan.dist1);
      return plan.dist1;
    case Dist1Source::kStandardInput:
      break;
  }
  const auto line = readDist1FromInput(streams);
  if (!line) return line.failure();
  const auto Dist1 = dist1InRange(promptDist1TypedAhead(screen, keys, backend, *line), *line);
  if (!Dist1) return Dist1.failure();
  return std::optional<std::int32_t>(*Dist1);
}

// The frames a recording keeps, from `first` on, renumbered from 1 there; and the frame
// the run stops after, if any.
struct RecordedFrames {
  long first = 1;
  std::optional<long> last;
};

// --loop: the frames of one period of the steady animation, found by rendering ahead
// off-screen from the screen as the frame loop will find it.
Result<RecordedFrames> findLoopToRecord(const Screen& screen, const Model& model,
                                        const Messages& messages) {
  const auto loop = findSteadyLoop(screen, model, kLoopSearchFrames);
  if (!loop) {
    return Failure{ExitStatus::kFailed, message("the picture does not repeat within ",
                                                kLoopSearchFrames, " frames; nothing recorded")};
  }
  const long last = loop->firstFrame + loop->length - 1;
  if (loop->length == 1) {
    messages.note(message("the picture stays the same from frame ", loop->firstFrame,
                          " on; recording that frame"));
  } else {
    messages.note(message("the picture repeats every ", loop->length, " frames from frame ",
                          loop->firstFrame, " on; recording frames ", loop->firstFrame, " to ",
                          last));
  }
  return RecordedFrames{loop->firstFrame, last};
}

// The name a picture kept with the s key gets: va_vazuv-dist1-100-frame-46.png.
std::string keptPictureName(std::int32_t Dist1, long frame) {
  return message("va_vazuv-dist1-", Dist1, "-frame-", frame, ".png");
}

// What a run hands on besides the screen: the picture held last, for --screenshot, and the
// pictures the s key asks for.
struct PictureOutputs {
  std::optional<Surface> lastHeld;
  PictureKeeper keep;
};

// Runs the frame loop, handing each held frame to the recorder and the progress line. A
// recording that fails stops the loop and fails the run; a picture that cannot be kept is
// said, and the run goes on.
Result<> animate(Screen& screen, KeyQueue& keys, Backend& backend, const Model& model,
                 FrameRecorder* recorder, const RecordedFrames& recorded, Progress& progress,
                 const RunPlan& plan, PictureOutputs& pictures, const Messages& messages) {
  Result<> recording;
  long held = 0;
  FrameLoopOptions loop;
  loop.maxFrames = recorded.last;
  loop.onHold = [&](const Surface& surface, long frame) {
    held = frame;
    if (recorder && frame >= recorded.first) {
      recording = recorder->addFrame(surface, frame - recorded.first + 1);
      if (!recording) return false;
    }
    if (plan.screenshot) pictures.lastHeld = surface;
    progress.frameDone(frame);
    return true;
  };
  loop.onKeepPicture = [&](const Surface& picture, std::int32_t Dist1, long frame) {
    const auto kept = pictures.keep(picture, keptPictureName(Dist1, frame));
    messages.note(kept ? "saved the picture as " + *kept : kept.failure().message);
  };
  runFrameLoop(screen, keys, backend, model, loop);
  progress.finish();
  if (!recording) return recording;
  if (plan.loop && held < *recorded.last) {
    return Failure{ExitStatus::kFailed, message("the run ended before the loop was complete; ",
                                                plan.record->string(), " not written")};
  }
  return {};
}

// Completes the recording and writes the screenshot: the last frame as it was shown during
// its hold, or the start-up picture when no frame was shown.
Result<> finishOutputs(FrameRecorder* recorder, const Surface& screen,
                       const PictureOutputs& pictures, const RunPlan& plan) {
  if (recorder) {
    if (auto finished = recorder->finish(); !finished) return finished;
  }
  if (plan.screenshot) return writeScreenshot(pictures.lastHeld.value_or(screen), *plan.screenshot);
  return {};
}

// The run on its backend, from the size line to the finished outputs. Nothing is
// created before Dist1 is accepted.
Result<> run(const RunPlan& plan, Backend& backend, ProgramStreams& streams,
             const Messages& messages, const PictureKeeper& keepPicture) {
  const DesktopMode& desktop = plan.desktop;
  if (!plan.headless && !plan.fit) {
    if (auto note = cutOffNote(desktop, plan.zoom)) messages.note(*note);
  }
  streams.out << sizeLine(desktop);
  if (auto flushed = flushStandardOutput(streams.out); !flushed) return flushed;
  const double ovalAspect = ovalAspectFor(desktop.width, desktop.height);
  if (auto error = backend.openScreen(desktop.width, desktop.height))
    return Failure{ExitStatus::kFailed, *error};
  Screen screen(desktop.width, desktop.height);
  KeyQueue keys;

  const auto Dist1 = acceptDist1(plan, screen, keys, backend, streams);
  if (!Dist1) return Dist1.failure();
  if (!*Dist1) return {};  // the user left the prompt

  std::unique_ptr<FrameRecorder> recorder;
  if (plan.record) {
    auto opened = FrameRecorder::open(*plan.record, desktop.width, desktop.height);
    if (!opened) return opened.failure();
    recorder = std::move(*opened);
  }

  const Model model = buildModel(**Dist1, ovalAspect);
  drawInitialTraces(screen.surface, model);
  RecordedFrames recorded{1, plan.frames};
  if (plan.loop) {
    const auto loop = findLoopToRecord(screen, model, messages);
    if (!loop) return loop.failure();
    recorded = *loop;
  }

  Progress progress(streams.err, streams.errIsTerminal && (plan.headless || recorder),
                    recorded.last);
  PictureOutputs pictures{std::nullopt, keepPicture};
  if (!pictures.keep) pictures.keep = keepPictureInPicturesFolder;
  if (auto animated = animate(screen, keys, backend, model, recorder.get(), recorded, progress,
                              plan, pictures, messages);
      !animated)
    return animated;
  return finishOutputs(recorder.get(), screen.surface, pictures, plan);
}

// The program's steps: parse, check the outputs, choose the screen, plan, run.
Result<> runSteps(const std::vector<std::string_view>& args, ProgramStreams& streams,
                  const WindowFactory& openWindow, const PictureKeeper& keepPicture,
                  const Messages& messages) {
  const auto options = parseCommandLine(args);
  if (!options) return options.failure();
  if (options->help || options->version)
    return printHelpOrVersion(*options, messages.programName, streams.out);
  // Outputs named on the command line are checked before anything is drawn or written.
  if (auto checked = checkOutputs(*options); !checked) return checked;
  if (options->tables) return writeTables(*options, streams);

  auto chosen = openWindowIfAsked(*options, openWindow);
  if (!chosen) return chosen.failure();
  std::optional<DesktopMode> windowDesktop;
  if (chosen->window) windowDesktop = chosen->window->queryDesktop();
  const RunPlan plan = planRun(*options, windowDesktop, chosen->noDisplay.has_value());
  if (chosen->noDisplay) messages.note(*chosen->noDisplay + "; " + headlessPlanNote(plan));
  // Checked like an option's output, but without blaming an option nobody gave.
  if (plan.recordIsFallback) {
    if (auto checked = checkFallbackOutput(*plan.record); !checked) return checked;
  }
  std::unique_ptr<Backend> backend = std::move(chosen->window);
  if (!backend) backend = std::make_unique<HeadlessBackend>(plan.desktop);
  try {
    return run(plan, *backend, streams, messages, keepPicture);
  } catch (const std::bad_alloc&) {
    // Everything the run had created is gone by now: the unwinding removed it.
    return Failure{ExitStatus::kFailed, message("not enough memory for a ", plan.desktop.width,
                                                " x ", plan.desktop.height, " screen")};
  }
}

}  // namespace

int runProgram(std::string_view programName, const std::vector<std::string_view>& args,
               ProgramStreams streams, const WindowFactory& openWindow,
               const PictureKeeper& keepPicture) {
  const Messages messages{streams.err, programName};
  return exitStatusOf(runSteps(args, streams, openWindow, keepPicture, messages), messages);
}

}  // namespace vv
