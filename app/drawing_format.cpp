/*
 * Chooses the format from the last extension alone, without touching the disk: "a.svg.txt" and a
 * bare ".svg" are both unsupported.
 */
#include "app/drawing_format.h"

#include <string>

#include "app/file_extension.h"

namespace vv {

DrawingFormat drawingFormat(const std::filesystem::path& drawing) {
  const std::string extension = lowercaseExtension(drawing);
  if (extension == ".dxf") return DrawingFormat::kDxf;
  if (extension == ".svg") return DrawingFormat::kSvg;
  return DrawingFormat::kUnsupported;
}

}  // namespace vv
