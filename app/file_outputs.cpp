#include "app/file_outputs.h"

#include "export/fd_stream.h"
#include "export/output_file.h"
#include "export/output_target.h"
#include "export/png_writer.h"

namespace vv {

std::optional<std::string> checkFallbackOutput(const std::filesystem::path& path) {
  return checkFileOutput(path);
}

std::optional<std::string> writeTextFile(const std::filesystem::path& path, std::string_view text) {
  return writeOutputFile(path, text);
}

std::optional<std::string> writeScreenshot(const Surface& surface,
                                           const std::filesystem::path& path) {
  return writePng(surface, path);
}

std::optional<std::string> flushStandardOutput(std::ostream& out) {
  if (out.flush()) return std::nullopt;
  return "cannot write standard output: " + streamFailureReason(out);
}

}  // namespace vv
