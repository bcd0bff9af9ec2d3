/*
 * Answers requests for output without writing a file: the two keep methods pass their bytes to
 * offerDownload and return a line saying so, while the methods that would need a file return the
 * refusal that noFiles builds.
 */
#include "page/page_outputs.h"

#include <string>
#include <vector>

#include "encode/indexed_png.h"
#include "page/page_host.h"

namespace vv {
namespace {

constexpr const char* kNoFiles = "this build writes no files";

// `option` goes in front of the refusal as it stands, so the caller supplies its own colon and
// space.
Failure noFiles(ExitStatus status, const std::string& option = "") {
  return Failure{status, option + kNoFiles};
}

}  // namespace

Result<> PageOutputs::checkOutputs(const Options& options) const {
  const std::vector<NamedFile> files = filesNamed(options);
  // One refusal is enough to stop the run, so just the first file named is reported, in the form
  // "option X: this build writes no files".
  if (!files.empty())
    return noFiles(ExitStatus::kBadUsage, "option " + std::string(files.front().option) + ": ");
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
  // offerDownload returns nothing, so this line means that the picture was offered, not that the
  // browser stored it.
  return "downloaded " + std::string(fileName);
}

Result<std::string> PageOutputs::keepFile(std::string_view bytes, std::string_view fileName) const {
  offerDownload({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, fileName);
  return "downloaded " + std::string(fileName);
}

Result<std::unique_ptr<FrameRecorder>> PageOutputs::openRecorder(
    const std::filesystem::path& /*target*/, int /*width*/, int /*height*/) const {
  return noFiles(ExitStatus::kFailed);
}

}  // namespace vv
