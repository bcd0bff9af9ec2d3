#include "app/program.h"

#include <new>
#include <optional>
#include <sstream>

#include "analysis/overlay_comparison.h"
#include "analysis/overlay_csv.h"
#include "analysis/sine_fit.h"
#include "analysis/sine_fit_csv.h"
#include "analysis/sweep_chart.h"
#include "animation/frame_loop.h"
#include "animation/parameter_input.h"
#include "animation/steady_loop.h"
#include "app/dist1_source.h"
#include "app/drawing_format.h"
#include "app/messages.h"
#include "app/run_outputs.h"
#include "app/run_plan.h"
#include "app/startup.h"
#include "app/steady_loop_keeper.h"
#include "app/sweep_format.h"
#include "app/usage_text.h"
#include "base/message.h"
#include "base/result.h"
#include "console/dist1_range.h"
#include "console/headless_backend.h"
#include "console/read_integer.h"
#include "encode/dxf_encoder.h"
#include "encode/svg_encoder.h"
#include "model/build_model.h"
#include "model/tables_csv.h"
#include "scene/initial_traces.h"
#include "scene/linkage_drawing.h"

namespace vv {
namespace {

// The exit status of a run that ended with `result`, its failure said on standard error.
int exitStatusOf(const Result<>& result, const Messages& messages) {
  if (result) return static_cast<int>(ExitStatus::kSuccess);
  messages.note(result.failure().message);
  return static_cast<int>(result.failure().status);
}

// Writes out what standard output holds; says why when a write to it failed.
Result<> flushStandardOutput(const ProgramStreams& streams) {
  if (streams.out.flush()) return {};
  if (!streams.outFailureReason) return failed("cannot write standard output");
  return failed("cannot write standard output: " + streams.outFailureReason(streams.out));
}

Result<> printHelpOrVersion(const Options& options, std::string_view programName,
                            const ProgramStreams& streams) {
  if (options.help) streams.out << usageText(programName);
  if (!options.help) streams.out << "va_vazuv " << VV_VERSION << "\n";
  return flushStandardOutput(streams);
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

// The Dist1 a table is written for: given with --dist1, else one line of standard input.
Result<std::int32_t> dist1GivenOrRead(const Options& options, ProgramStreams& streams) {
  if (options.dist1) return *options.dist1;
  const auto line = readDist1FromInput(streams);
  if (!line) return line.failure();
  return dist1InRange(lineToInteger(*line), *line);
}

// Text to `target`, a file written complete or not at all, or standard output for "-".
Result<> writeTextOutput(const std::string& target, const std::string& text,
                         ProgramStreams& streams, const FileOutputs& files) {
  if (target != "-") return files.writeTextFile(target, text);
  streams.out << text;
  return flushStandardOutput(streams);
}

// --tables and --analysis: the coordinate tables, or how close their traced waves come to a
// sine, of the Dist1 given, as CSV, without drawing anything.
Result<> writeDist1Table(const Options& options, ProgramStreams& streams,
                         const FileOutputs& files) {
  const auto Dist1 = dist1GivenOrRead(options, streams);
  if (!Dist1) return Dist1.failure();
  const Model model = buildModel(*Dist1, 0.0);
  std::ostringstream csv;
  if (options.tables) {
    writeTablesCsv(csv, model.tables);
    return writeTextOutput(*options.tables, csv.str(), streams, files);
  }
  writeSineFitCsv(csv, fitTracedWaves(model));
  return writeTextOutput(*options.analysis, csv.str(), streams, files);
}

// --proof: the overlay comparison of the Dist1 given, as CSV, without drawing anything.
Result<> writeProof(const Options& options, ProgramStreams& streams, const FileOutputs& files) {
  const auto Dist1 = dist1GivenOrRead(options, streams);
  if (!Dist1) return Dist1.failure();
  std::ostringstream csv;
  writeOverlayCsv(csv, compareOverlay(buildModel(*Dist1, 0.0)));
  return writeTextOutput(*options.proof, csv.str(), streams, files);
}

// --drawing: the linkage of the Dist1 given at the step asked for, as DXF or SVG.
Result<> writeDrawing(const Options& options, ProgramStreams& streams, const FileOutputs& files) {
  const auto Dist1 = dist1GivenOrRead(options, streams);
  if (!Dist1) return Dist1.failure();
  const CadDrawing drawing =
      linkageDrawing(buildModel(*Dist1, 0.0), options.step.value_or(1), kCompositionHeight);
  const std::filesystem::path target = *options.drawing;
  return files.writeTextFile(target, drawingFormat(target) == DrawingFormat::kDxf
                                         ? encodeDxf(drawing)
                                         : encodeSvg(drawing));
}

// --sweep: the distortions of every Dist1 the input accepts, as CSV or as the chart.
Result<> writeSweep(const std::string& target, ProgramStreams& streams, const FileOutputs& files) {
  const SineFitSweep sweep = sweepSineFit(kDist1Min, kDist1Max);
  if (sweepFormat(target) == SweepFormat::kPng)
    return files.writeScreenshot(sweepChartPicture(sweep), target);
  std::ostringstream csv;
  writeSweepCsv(csv, sweep);
  return writeTextOutput(target, csv.str(), streams, files);
}

// The window the run is shown in, or none: --headless asks for none, and without any
// display the run goes on headless (said in a note once the plan is known). A display
// that is set but cannot be opened fails the run.
struct WindowChoice {
  std::unique_ptr<Backend> window;
  std::optional<std::string> noDisplay;  // why the run falls back to headless
};

Result<WindowChoice> openWindowIfAsked(const Options& options, const Host& host) {
  if (options.headless) return WindowChoice{};
  auto opened = host.openScreen(options);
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

// --loop: the plan finished with one period of the steady animation to record, found by
// rendering ahead off-screen from the screen as the frame loop will find it.
Result<RunPlan> planLoop(RunPlan plan, const Screen& screen, const Model& model,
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
  plan.firstRecordedFrame = loop->firstFrame;
  plan.frames = last;
  return plan;
}

// The frame loop on `screen` until Escape or the plan's last frame, each hold and each kept
// picture handed to the run's outputs, which are then completed, and each loop the r key
// asks for to `loops`, which stops once the frame loop has.
Result<> animate(Screen& screen, KeyQueue& keys, Backend& backend, const Model& model,
                 RunOutputs& outputs, SteadyLoopKeeper& loops, std::optional<long> frames) {
  FrameLoopOptions loop;
  loop.maxFrames = frames;
  loop.onHold = [&](const Surface& surface, long frame) { return outputs.held(surface, frame); };
  loop.keep.picture = [&](const Surface& picture, std::int32_t Dist1, long frame) {
    outputs.keepPicture(picture, Dist1, frame);
  };
  loop.keep.drawing = [&](const Model& ofRun, int step) { outputs.keepDrawing(ofRun, step); };
  loop.keep.loop = &loops;
  runFrameLoop(screen, keys, backend, model, loop);
  loops.stop();
  return outputs.finish(screen.surface);
}

// The run on its backend, from the size line to the finished outputs. Nothing is
// created before Dist1 is accepted.
Result<> run(const RunPlan& plan, Backend& backend, ProgramStreams& streams,
             const Messages& messages, const Host& host) {
  const DesktopMode& desktop = plan.desktop;
  if (!plan.headless && !plan.fit) {
    if (auto note = cutOffNote(desktop, plan.zoom, messages.wording)) messages.note(*note);
  }
  streams.out << sizeLine(desktop);
  if (auto flushed = flushStandardOutput(streams); !flushed) return flushed;
  const double ovalAspect = ovalAspectFor(desktop.width, desktop.height);
  if (auto opened = backend.openScreen(desktop.width, desktop.height); !opened) return opened;
  Screen screen(desktop.width, desktop.height);
  KeyQueue keys;

  const auto Dist1 = acceptDist1(plan, screen, keys, backend, streams);
  if (!Dist1) return Dist1.failure();
  if (!*Dist1) return {};  // the user left the prompt

  const Model model = buildModel(**Dist1, ovalAspect);
  drawInitialTraces(screen.surface, model);
  auto planned = plan.loop ? planLoop(plan, screen, model, messages) : Result<RunPlan>(plan);
  if (!planned) return planned.failure();
  auto outputs = RunOutputs::open(*planned, host.files(), messages, streams.errIsTerminal);
  if (!outputs) return outputs.failure();
  SteadyLoopKeeper loops(
      [&host, &desktop](const Model& ofRun) {
        return host.startSteadyLoop(ofRun, desktop.width, desktop.height);
      },
      messages);
  return animate(screen, keys, backend, model, **outputs, loops, planned->frames);
}

// The program's steps after the parse: check the outputs, choose the screen, plan, run.
Result<> runSteps(const Result<Options>& options, ProgramStreams& streams, const Host& host,
                  const Messages& messages) {
  if (!options) return options.failure();
  if (options->help || options->version)
    return printHelpOrVersion(*options, messages.programName, streams);
  // Outputs named on the command line are checked before anything is drawn or written.
  const FileOutputs& files = host.files();
  if (auto checked = files.checkOutputs(*options); !checked) return checked;
  if (options->tables || options->analysis) return writeDist1Table(*options, streams, files);
  if (options->sweep) return writeSweep(*options->sweep, streams, files);
  if (options->proof) return writeProof(*options, streams, files);
  if (options->drawing) return writeDrawing(*options, streams, files);

  auto chosen = openWindowIfAsked(*options, host);
  if (!chosen) return chosen.failure();
  std::optional<DesktopMode> windowDesktop;
  if (chosen->window) windowDesktop = chosen->window->queryDesktop();
  const RunPlan plan = planRun(*options, windowDesktop, chosen->noDisplay.has_value());
  if (chosen->noDisplay) messages.note(*chosen->noDisplay + "; " + headlessPlanNote(plan));
  // Checked like an option's output, but without blaming an option nobody gave.
  if (plan.recordIsFallback) {
    if (auto checked = files.checkFallbackOutput(*plan.record); !checked) return checked;
  }
  std::unique_ptr<Backend> backend = std::move(chosen->window);
  if (!backend) backend = std::make_unique<HeadlessBackend>(plan.desktop);
  try {
    return run(plan, *backend, streams, messages, host);
  } catch (const std::bad_alloc&) {
    // Everything the run had created is gone by now: the unwinding removed it.
    return Failure{ExitStatus::kFailed, message("not enough memory for a ", plan.desktop.width,
                                                " x ", plan.desktop.height, " screen")};
  }
}

}  // namespace

int runProgram(std::string_view programName, const std::vector<std::string_view>& args,
               ProgramStreams streams, const Host& host) {
  return runProgram(programName, parseCommandLine(args), Wording::kCommandLine, streams, host);
}

int runProgram(std::string_view programName, const Result<Options>& options, Wording wording,
               ProgramStreams streams, const Host& host) {
  const Messages messages{streams.err, programName, wording};
  return exitStatusOf(runSteps(options, streams, host, messages), messages);
}

}  // namespace vv
