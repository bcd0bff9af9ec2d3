#include "app/file_outputs.h"

#include "export/atomic_file.h"
#include "export/png_writer.h"

namespace vv {

std::optional<std::string> checkOutputTarget(const std::filesystem::path& path) {
  return checkWritableTarget(path);
}

std::optional<std::string> writeTextFile(const std::filesystem::path& path, std::string_view text) {
  return writeFileAtomically(path, text);
}

std::optional<std::string> writeScreenshot(const Surface& surface,
                                           const std::filesystem::path& path) {
  return writePng(surface, path);
}

}  // namespace vv
