// The file outputs of a build without file writing (the browser page): the page names no
// output, so these are reached only by a command line that does, which is then refused.

#include "app/file_outputs.h"
#include "app/frame_recorder.h"
#include "app/output_plan.h"

namespace vv {
namespace {

constexpr const char* kNoFiles = "this build writes no files";

Failure noFiles(ExitStatus status, const char* option = "") {
  return Failure{status, std::string(option) + kNoFiles};
}

}  // namespace

Result<> checkOutputs(const Options& options) {
  if (options.screenshot) return noFiles(ExitStatus::kBadUsage, "option --screenshot: ");
  if (options.record) return noFiles(ExitStatus::kBadUsage, "option --record: ");
  if (options.tables && *options.tables != "-")
    return noFiles(ExitStatus::kBadUsage, "option --tables: ");
  if (options.analysis && *options.analysis != "-")
    return noFiles(ExitStatus::kBadUsage, "option --analysis: ");
  if (options.sweep && *options.sweep != "-")
    return noFiles(ExitStatus::kBadUsage, "option --sweep: ");
  return {};
}

Result<> checkFallbackOutput(const std::filesystem::path& /*path*/) {
  return noFiles(ExitStatus::kFailed);
}

Result<> writeTextFile(const std::filesystem::path& /*path*/, std::string_view /*text*/) {
  return noFiles(ExitStatus::kFailed);
}

Result<> writeScreenshot(const Surface& /*surface*/, const std::filesystem::path& /*path*/) {
  return noFiles(ExitStatus::kFailed);
}

Result<std::string> keepPictureInPicturesFolder(const Surface& /*picture*/,
                                                std::string_view /*fileName*/) {
  return noFiles(ExitStatus::kFailed);
}

Result<> flushStandardOutput(std::ostream& out) {
  if (out.flush()) return {};
  return Failure{ExitStatus::kFailed, "cannot write standard output"};
}

Result<std::unique_ptr<FrameRecorder>> FrameRecorder::open(const std::filesystem::path& /*target*/,
                                                           int /*width*/, int /*height*/) {
  return noFiles(ExitStatus::kFailed);
}

}  // namespace vv
