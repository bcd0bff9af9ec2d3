#include "page/page_outputs.h"

#include <string>

#include "encode/indexed_png.h"
#include "page/page_host.h"

namespace vv {
namespace {

constexpr const char* kNoFiles = "this build writes no files";

Failure noFiles(ExitStatus status, const char* option = "") {
  return Failure{status, std::string(option) + kNoFiles};
}

}  // namespace

Result<> PageOutputs::checkOutputs(const Options& options) const {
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

Result<> PageOutputs::checkFallbackOutput(const std::filesystem::path& /*path*/) const {
  return noFiles(ExitStatus::kFailed);
}

Result<> PageOutputs::writeTextFile(const std::filesystem::path& /*path*/,
                                    std::string_view /*text*/) const {
  return noFiles(ExitStatus::kFailed);
}

Result<> PageOutputs::writeScreenshot(const Surface& /*surface*/,
                                      const std::filesystem::path& /*path*/) const {
  return noFiles(ExitStatus::kFailed);
}

Result<std::string> PageOutputs::keepPicture(const Surface& picture,
                                             std::string_view fileName) const {
  offerDownload(encodeIndexedPng(picture), fileName);
  return "downloaded " + std::string(fileName);
}

Result<std::unique_ptr<FrameRecorder>> PageOutputs::openRecorder(
    const std::filesystem::path& /*target*/, int /*width*/, int /*height*/) const {
  return noFiles(ExitStatus::kFailed);
}

}  // namespace vv
