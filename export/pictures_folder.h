#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vv {

// What the choice of the pictures folder reads: the environment, one configuration file
// and whether a folder exists. The system's own are systemUserEnvironment(); tests make
// up a home.
struct UserEnvironment {
  // The value of the environment variable `name`; nothing when it is unset.
  std::function<std::optional<std::string>(std::string_view name)> variable;
  // The text of the file `path`; nothing when it cannot be read.
  std::function<std::optional<std::string>(const std::filesystem::path& path)> readFile;
  // Whether `path` is a directory, following links.
  std::function<bool(const std::filesystem::path& path)> isDirectory;
};

// The user's pictures folder as xdg-user-dirs sets it up, the first of:
// - $XDG_PICTURES_DIR, when it is an absolute path;
// - the last XDG_PICTURES_DIR="..." line of $XDG_CONFIG_HOME/user-dirs.dirs (by default
//   ~/.config/user-dirs.dirs) whose value is "$HOME/..." or an absolute path, with the
//   shell's backslash escapes;
// - ~/Pictures, when it is a directory;
// - the current directory, ".".
// A folder that is the home directory itself is how xdg-user-dirs turns the pictures
// folder off: it is passed over. A named folder need not exist: saving there then says so.
std::filesystem::path picturesFolder(const UserEnvironment& environment);

// The environment of this process (read only) and its file system.
UserEnvironment systemUserEnvironment();

// The pictures folder of the user running this process, the current directory given as
// an absolute path.
std::filesystem::path picturesFolder();

}  // namespace vv
