#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vv {

// Writes `contents` to `path` so that the file appears complete or not at all: through a
// temporary file in the same directory, renamed onto `path` once written. Returns an error
// message naming the path on failure, after removing the temporary file.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view contents);

// Whether a file could be created at `path`: its directory exists and is writable. Lets a
// run refuse an unusable output before it draws anything. Returns the reason when not.
std::optional<std::string> checkWritableTarget(const std::filesystem::path& path);

}  // namespace vv
