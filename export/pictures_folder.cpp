#include "export/pictures_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace vv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR";

// "/home/u/" names the folder "/home/u", and so do "/home/u/." and "/home/./u".
fs::path normalFolder(const fs::path& path) {
  fs::path folder = path.lexically_normal();
  if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
  return folder;
}

// The value of the variable `name` when it is an absolute path; the base directory rules
// ignore relative ones.
std::optional<fs::path> absoluteVariable(const UserEnvironment& environment,
                                         std::string_view name) {
  const std::optional<std::string> value = environment.variable(name);
  if (!value || !fs::path(*value).is_absolute()) return std::nullopt;
  return normalFolder(*value);
}

// `folder`, unless it is the home directory, which xdg-user-dirs uses to turn it off.
std::optional<fs::path> unlessHome(const fs::path& folder, const std::optional<fs::path>& home) {
  if (home && normalFolder(folder) == *home) return std::nullopt;
  return normalFolder(folder);
}

// The folder an `XDG_PICTURES_DIR="$HOME/..."` or `XDG_PICTURES_DIR="/..."` line names,
// "$HOME" replaced by `home`; nothing for any other line (comments included), and for a
// "$HOME" line when the home is unknown.
std::optional<fs::path> picturesLine(std::string_view line, const std::optional<fs::path>& home) {
  const auto skipBlanks = [&line] {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  };
  const auto take = [&line](std::string_view word) {
    if (!line.starts_with(word)) return false;
    line.remove_prefix(word.size());
    return true;
  };
  skipBlanks();
  if (!take(kPicturesKey)) return std::nullopt;
  skipBlanks();
  if (!take("=")) return std::nullopt;
  skipBlanks();
  if (!take("\"")) return std::nullopt;
  std::string folder;
  if (take("$HOME")) {
    if (!home || !(line.starts_with('/') || line.starts_with('"'))) return std::nullopt;
    folder = home->string();
  } else if (!line.starts_with('/')) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') return fs::path(folder);
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    folder += line[i];
  }
  return std::nullopt;  // no closing quote
}

// The folder user-dirs.dirs names: its last XDG_PICTURES_DIR line decides, as when a
// shell reads the file.
std::optional<fs::path> configuredFolder(const UserEnvironment& environment,
                                         const std::optional<fs::path>& home) {
  fs::path configHome;
  if (auto folder = absoluteVariable(environment, "XDG_CONFIG_HOME")) {
    configHome = *folder;
  } else if (home) {
    configHome = *home / ".config";
  } else {
    return std::nullopt;
  }
  const std::optional<std::string> text = environment.readFile(configHome / "user-dirs.dirs");
  if (!text) return std::nullopt;
  std::optional<fs::path> named;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    if (auto folder = picturesLine(line, home)) named = std::move(folder);
  }
  if (!named) return std::nullopt;
  return unlessHome(*named, home);
}

}  // namespace

fs::path picturesFolder(const UserEnvironment& environment) {
  const std::optional<fs::path> home = absoluteVariable(environment, "HOME");
  if (auto folder = absoluteVariable(environment, kPicturesKey)) {
    if (auto usable = unlessHome(*folder, home)) return *usable;
  }
  if (auto folder = configuredFolder(environment, home)) return *folder;
  if (home && environment.isDirectory(*home / "Pictures")) return *home / "Pictures";
  return ".";
}

UserEnvironment systemUserEnvironment() {
  return {
      [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
      },
      [](const fs::path& path) -> std::optional<std::string> {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
      },
      [](const fs::path& path) {
        std::error_code error;
        return fs::is_directory(path, error);
      },
  };
}

fs::path picturesFolder() {
  const fs::path folder = picturesFolder(systemUserEnvironment());
  if (folder != ".") return folder;
  std::error_code error;
  fs::path current = fs::current_path(error);
  return error ? folder : current;
}

}  // namespace vv
