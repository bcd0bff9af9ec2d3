#pragma once

#include <filesystem>

namespace vv {

// What --drawing writes, by the name it is given.
enum class DrawingFormat {
  kDxf,          // FILE.dxf (any case)
  kSvg,          // FILE.svg (any case)
  kUnsupported,  // any other name
};
DrawingFormat drawingFormat(const std::filesystem::path& drawing);

}  // namespace vv
