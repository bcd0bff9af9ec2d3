#include "app/drawing_format.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vv {

DrawingFormat drawingFormat(const std::filesystem::path& drawing) {
  std::string extension = drawing.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".dxf") return DrawingFormat::kDxf;
  if (extension == ".svg") return DrawingFormat::kSvg;
  return DrawingFormat::kUnsupported;
}

}  // namespace vv
