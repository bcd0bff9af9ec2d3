// The file outputs of a build without file writing (the browser page): the page names no
// output, so these are reached only by a command line that does, which is then refused.

#include "app/file_outputs.h"
#include "app/frame_recorder.h"

namespace vv {
namespace {

constexpr const char* kNoFiles = "this build writes no files";

}  // namespace

std::optional<std::string> checkOutputTarget(const std::filesystem::path& /*path*/) {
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

std::variant<std::unique_ptr<FrameRecorder>, std::string> FrameRecorder::open(
    const std::filesystem::path& /*target*/, int /*width*/, int /*height*/) {
  return std::string(kNoFiles);
}

}  // namespace vv
