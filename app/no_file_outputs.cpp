// The file outputs of a build without file writing (the browser page): the page names no
// output, so these are reached only by a command line that does, which is then refused.

#include "app/file_outputs.h"
#include "app/frame_recorder.h"
#include "app/output_plan.h"

namespace vv {
namespace {

constexpr const char* kNoFiles = "this build writes no files";

}  // namespace

std::optional<std::string> checkOutputs(const Options& options) {
  if (options.screenshot) return std::string("option --screenshot: ") + kNoFiles;
  if (options.record) return std::string("option --record: ") + kNoFiles;
  if (options.tables && *options.tables != "-") return std::string("option --tables: ") + kNoFiles;
  return std::nullopt;
}

std::optional<std::string> checkFallbackOutput(const std::filesystem::path& /*path*/) {
  return kNoFiles;
}

std::optional<std::string> writeTextFile(const std::filesystem::path& /*path*/,
                                         std::string_view /*text*/) {
  return kNoFiles;
}

std::optional<std::string> writeScreenshot(const Surface& /*surface*/,
                                           const std::filesystem::path& /*path*/) {
  return kNoFiles;
}

std::optional<std::string> flushStandardOutput(std::ostream& out) {
  if (out.flush()) return std::nullopt;
  return std::string("cannot write standard output");
}

std::variant<std::unique_ptr<FrameRecorder>, std::string> FrameRecorder::open(
    const std::filesystem::path& /*target*/, int /*width*/, int /*height*/) {
  return std::string(kNoFiles);
}

}  // namespace vv
