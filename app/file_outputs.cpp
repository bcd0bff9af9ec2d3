#include "app/file_outputs.h"

#include "export/fd_stream.h"
#include "export/message.h"
#include "export/output_file.h"
#include "export/output_target.h"
#include "export/pictures_folder.h"
#include "export/png_writer.h"

namespace vv {

Result<> checkFallbackOutput(const std::filesystem::path& path) {
  if (auto why = checkFileOutput(path))
    return Failure{ExitStatus::kFailed, message("cannot write ", path.string(), ": ", *why)};
  return {};
}

Result<> writeTextFile(const std::filesystem::path& path, std::string_view text) {
  return failsWith(ExitStatus::kFailed, writeOutputFile(path, text));
}

Result<> writeScreenshot(const Surface& surface, const std::filesystem::path& path) {
  return failsWith(ExitStatus::kFailed, writePng(surface, path));
}

Result<std::string> keepPictureInPicturesFolder(const Surface& picture, std::string_view fileName) {
  auto saved = savePngAsNewFile(picture, picturesFolder(), fileName);
  if (auto* error = std::get_if<std::string>(&saved)) return Failure{ExitStatus::kFailed, *error};
  return std::get<std::filesystem::path>(saved).string();
}

Result<> flushStandardOutput(std::ostream& out) {
  if (out.flush()) return {};
  return Failure{ExitStatus::kFailed, "cannot write standard output: " + streamFailureReason(out)};
}

}  // namespace vv
