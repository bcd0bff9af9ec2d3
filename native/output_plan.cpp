/*
 * Finds the first problem in the outputs the options name and turns it into a bad-usage failure.
 * Formats are checked first, then clashes between the screenshot and the recording, then whether
 * each target can be written. Each helper returns a message, or nothing when its check passes, and
 * the first message found stops the later checks.
 */
#include "native/output_plan.h"

#include "app/drawing_format.h"
#include "app/sweep_format.h"
#include "base/message.h"
#include "export/output_target.h"
#include "native/recording.h"

namespace vv {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> checkScreenshotFormat(const fs::path& screenshot) {
  if (hasExtension(screenshot, ".png")) return std::nullopt;
  return message("option --screenshot: cannot write ", screenshot.string(),
                 ": only PNG pictures can be written; give a name ending in .png");
}

std::optional<std::string> checkRecordFormat(const fs::path& record, std::optional<long> frames) {
  switch (recordFormat(record)) {
    case RecordFormat::kUnsupported:
      return message("option --record: cannot record to ", record.string(),
                     ": give FILE.gif for an animated GIF or a directory for PNG frames");
    case RecordFormat::kGif:
      // An absent frame count compares unequal to 0 and passes, so only an explicit --frames 0 is
      // refused. For PNG frames a count of 0 is accepted.
      if (frames == 0) return "option --record: a GIF needs at least one frame, not --frames 0";
      break;
    case RecordFormat::kPngFrames:
      break;
  }
  return std::nullopt;
}

// The screenshot must not land on the recording or on one of its frames.
std::optional<std::string> checkDistinct(const fs::path& screenshot, const fs::path& record) {
  // Both formats have passed by now, so the screenshot ends in .png and the recording is a GIF or
  // a directory. The two can still coincide, for example when an existing directory called out.png
  // is given to both options.
  const fs::path shot = resolvedOutputPath(screenshot);
  const fs::path recording = resolvedOutputPath(record);
  if (shot == recording)
    return message("option --screenshot: ", screenshot.string(), " is also the --record output");
  // Only a direct child of the recording directory with a frame's name clashes: with --record
  // shots, shots/frame-0001.png is refused and shots/final.png passes. The number of frames asked
  // for is not consulted, so shots/frame-9999.png is refused even for a short recording.
  if (recordFormat(record) == RecordFormat::kPngFrames && shot.parent_path() == recording &&
      isFrameFileName(shot.filename().string()))
    return message("option --screenshot: ", screenshot.string(),
                   " is one of the frames --record writes");
  return std::nullopt;
}

std::optional<std::string> checkWritable(std::string_view option, const fs::path& target) {
  if (auto writable = checkFileOutput(target); !writable)
    return message("option ", option, ": cannot write ", target.string(), ": ",
                   writable.failure().message);
  return std::nullopt;
}

std::optional<std::string> checkRecordWritable(const fs::path& record) {
  if (recordFormat(record) == RecordFormat::kGif) return checkWritable("--record", record);
  if (auto writable = checkDirectoryOutput(record); !writable)
    return message("option --record: cannot record into ", record.string(), ": ",
                   writable.failure().message);
  return std::nullopt;
}

std::optional<std::string> firstOutputProblem(const Options& options) {
  // What is asked for first, then whether the system lets it be written.
  std::optional<std::string> error;
  if (options.sweep && sweepFormat(*options.sweep) == SweepFormat::kUnsupported) {
    error = message("option --sweep: cannot write ", *options.sweep,
                    ": give FILE.csv, FILE.png for the chart, or - for standard output");
  }
  if (!error && options.drawing && drawingFormat(*options.drawing) == DrawingFormat::kUnsupported) {
    error =
        message("option --drawing: cannot write ", *options.drawing, ": give FILE.dxf or FILE.svg");
  }
  if (!error && options.screenshot) error = checkScreenshotFormat(*options.screenshot);
  if (!error && options.record) error = checkRecordFormat(*options.record, options.frames);
  if (!error && options.screenshot && options.record)
    error = checkDistinct(*options.screenshot, *options.record);
  // Each file named (the recording may be a directory of frames).
  for (const NamedFile& named : filesNamed(options)) {
    // Stops before the next target is probed and keeps the first message from being overwritten,
    // possibly by an empty result.
    if (error) break;
    error = named.option == "--record" ? checkRecordWritable(named.file)
                                       : checkWritable(named.option, named.file);
  }
  return error;
}

}  // namespace

Result<> checkOutputs(const Options& options) {
  if (auto problem = firstOutputProblem(options))
    return Failure{ExitStatus::kBadUsage, std::move(*problem)};
  return {};
}

}  // namespace vv
