#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vv {

// The program's icon, for the window: the picture of the desktop icons (data/icons) at
// kProgramIconSize pixels square, 0xAARRGGBB, rows top to bottom.
inline constexpr int kProgramIconSize = 48;
inline constexpr std::size_t kProgramIconPixels = std::size_t{kProgramIconSize} * kProgramIconSize;
extern const std::array<std::uint32_t, kProgramIconPixels> kProgramIcon;

}  // namespace vv
