/*
 * Hands text and pictures to the export code and passes its failures back unchanged, except that
 * the fallback check puts the path in front.
 */
#include "app/file_outputs.h"

#include "base/message.h"
#include "export/fd_stream.h"
#include "export/output_file.h"
#include "export/output_target.h"
#include "export/pictures_folder.h"
#include "export/png_writer.h"

namespace vv {

Result<> checkFallbackOutput(const std::filesystem::path& path) {
  if (auto writable = checkFileOutput(path); !writable)
    return failed(message("cannot write ", path.string(), ": ", writable.failure().message));
  return {};
}

Result<> writeTextFile(const std::filesystem::path& path, std::string_view text) {
  return writeOutputFile(path, text);
}

Result<> writeScreenshot(const Surface& surface, const std::filesystem::path& path) {
  return writePng(surface, path);
}

// The path comes from the saved file, not from `fileName`, so a note names where the picture
// really went.
Result<std::string> keepPictureInPicturesFolder(const Surface& picture, std::string_view fileName) {
  auto saved = savePngAsNewFile(picture, picturesFolder(), fileName);
  if (!saved) return saved.failure();
  return saved->string();
}

// Buffered output can fail as late as this flush; an earlier write error also shows here, since
// flushing does not clear it.
Result<> flushStandardOutput(std::ostream& out) {
  if (out.flush()) return {};
  return failed("cannot write standard output: " + streamFailureReason(out));
}

}  // namespace vv
