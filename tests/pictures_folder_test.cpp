/*
 * Runs picturesFolder over a table of made-up homes and compares the folder it picks with the
 * expected one. Each case fills three containers, and environment() wraps them in callbacks that
 * answer for variables, file contents and existing folders. The cases go down the order of
 * precedence, with lines and values that must be skipped on the way, and end at the current
 * directory when nothing applies.
 */
#include "export/pictures_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace vv {
namespace {

namespace fs = std::filesystem;

// A made-up home: its environment, its files and its folders.
struct MadeUpHome {
  std::map<std::string, std::string> variables;
  std::map<std::string, std::string> files;
  std::set<std::string> folders;

  // The callbacks capture this, so the home must outlive the returned environment and must not
  // move; the cases array sees to that in the test. A missing variable or file gives nullopt,
  // which is not the same as an empty one.
  UserEnvironment environment() const {
    return {
        [this](std::string_view name) -> std::optional<std::string> {
          const auto found = variables.find(std::string(name));
          if (found == variables.end()) return std::nullopt;
          return found->second;
        },
        [this](const fs::path& path) -> std::optional<std::string> {
          // Found by exact spelling: a path built as /home/u//.config/user-dirs.dirs would miss
          // the entry for kUserDirs.
          const auto found = files.find(path.string());
          if (found == files.end()) return std::nullopt;
          return found->second;
        },
        [this](const fs::path& path) { return folders.count(path.string()) > 0; },
    };
  }
};

// Where the file is expected when HOME is /home/u and XDG_CONFIG_HOME is unset.
constexpr const char* kUserDirs = "/home/u/.config/user-dirs.dirs";

// What xdg-user-dirs-update writes, comments and the other folders included.
constexpr const char* kWrittenByXdgUserDirs =
    "# This file is written by xdg-user-dirs-update\n"
    "# XDG_PICTURES_DIR=\"/commented/out\"\n"
    "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
    "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
    "XDG_VIDEOS_DIR=\"$HOME/Videos\"\n";

TEST(PicturesFolder, FollowsTheVariableThenUserDirsThenPicturesThenTheCurrentDirectory) {
  struct Case {
    const char* what;
    MadeUpHome home;
    const char* folder;
  };
  const std::map<std::string, std::string> home{{"HOME", "/home/u"}};
  const auto withHome = [&home](std::map<std::string, std::string> more) {
    // insert keeps keys that are already there, so a HOME passed in by a case would win over the
    // common one.
    more.insert(home.begin(), home.end());
    return more;
  };
  // Folders named by the variable or the file are expected even though no case lists them as
  // existing, while ~/Pictures counts only when it is listed. Where /home/u/Pictures is listed
  // beside a valid line for Bilder, it shows that the file comes first. The case without HOME also
  // lists a relative "Pictures", which would catch a path joined to an empty home.
  const Case cases[] = {
      {"the variable before the file",
       {withHome({{"XDG_PICTURES_DIR", "/media/shots"}}), {{kUserDirs, kWrittenByXdgUserDirs}}, {}},
       "/media/shots"},
      {"the variable naming the home is passed over",
       {withHome({{"XDG_PICTURES_DIR", "/home/u/"}}), {{kUserDirs, kWrittenByXdgUserDirs}}, {}},
       "/home/u/Bilder"},
      {"a relative variable is ignored",
       {withHome({{"XDG_PICTURES_DIR", "Pictures"}}), {}, {"/home/u/Pictures"}},
       "/home/u/Pictures"},
      {"$HOME in the file, among comments and other folders",
       {home, {{kUserDirs, kWrittenByXdgUserDirs}}, {"/home/u/Pictures"}},
       "/home/u/Bilder"},
      {"an absolute path with blanks and the shell's escapes",
       {home, {{kUserDirs, "  XDG_PICTURES_DIR = \"/data/My \\\"Shots\\\"\" # mine\n"}}, {}},
       "/data/My \"Shots\""},
      {"the file under XDG_CONFIG_HOME",
       {withHome({{"XDG_CONFIG_HOME", "/etc/u"}}),
        {{"/etc/u/user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/pictures\"\n"},
         {kUserDirs, kWrittenByXdgUserDirs}},
        {}},
       "/srv/pictures"},
      {"the last line decides",
       {home,
        {{kUserDirs, "XDG_PICTURES_DIR=\"/first\"\nXDG_PICTURES_DIR=\"$HOME/second\"\n"}},
        {}},
       "/home/u/second"},
      {"$HOME alone turns the folder off",
       {home,
        {{kUserDirs, "XDG_PICTURES_DIR=\"/first\"\nXDG_PICTURES_DIR=\"$HOME\"\n"}},
        {"/home/u/Pictures"}},
       "/home/u/Pictures"},
      {"$HOME/ turns it off too, with no ~/Pictures",
       {home, {{kUserDirs, "XDG_PICTURES_DIR=\"$HOME/\"\n"}}, {}},
       "."},
      {"lines that are not the pictures folder's",
       {home,
        {{kUserDirs,
          "XDG_PICTURES_DIR=\"relative/shots\"\n"
          "XDG_PICTURES_DIR=\"$HOMEPAGE/shots\"\n"
          "XDG_PICTURES_DIRS=\"/shots\"\n"
          "XDG_PICTURES_DIR=/unquoted\n"
          "XDG_PICTURES_DIR=\"/unclosed\n"}},
        {"/home/u/Pictures"}},
       "/home/u/Pictures"},
      {"no file, ~/Pictures present", {home, {}, {"/home/u/Pictures"}}, "/home/u/Pictures"},
      {"no file, no ~/Pictures", {home, {}, {"/home/u/Photos"}}, "."},
      {"no home: $HOME lines and ~/Pictures mean nothing",
       {{{"XDG_CONFIG_HOME", "/etc/u"}},
        {{"/etc/u/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"}},
        {"/home/u/Pictures", "Pictures"}},
       "."},
  };
  for (const Case& c : cases) {
    // Compared as paths, element by element: doubled separators make no difference, but a trailing
    // slash does.
    EXPECT_EQ(picturesFolder(c.home.environment()), fs::path(c.folder)) << c.what;
  }
}

}  // namespace
}  // namespace vv
