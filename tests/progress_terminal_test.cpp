// The progress line as a user sees it: the program itself, its standard error on a
// pseudo-terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

namespace vv {
namespace {

struct TerminalRun {
  int status = -1;
  std::string shown;  // what the terminal received
};

// Runs the program with standard input and error on a new pseudo-terminal and standard
// output discarded.
TerminalRun runOnATerminal(std::vector<std::string> args) {
  TerminalRun run;
  int terminal = -1;
  const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child < 0) {
    ADD_FAILURE() << "forkpty: " << std::strerror(errno);
    return run;
  }
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    std::vector<char*> argv{const_cast<char*>(VV_PROGRAM)};
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(VV_PROGRAM, argv.data());
    ::_exit(127);
  }
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(terminal, buffer, sizeof buffer);
    if (got > 0) {
      run.shown.append(buffer, static_cast<std::size_t>(got));
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // EIO once the program has ended and closed its side
    }
  }
  ::close(terminal);
  int status = 0;
  ::waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Each update rewrites the line in place: "\rframe N of 3  R frames/s ", N counting the
// frames done, the last update for frame 3 itself; the line ends when the run does (the
// terminal shows the newline as "\r\n").
TEST(ProgressOnATerminal, CountsFramesDoneOfTheTotal) {
  const TerminalRun run =
      runOnATerminal({"--headless", "--dist1", "1", "--size", "640x480", "--frames", "3"});
  ASSERT_EQ(run.status, 0) << run.shown;
  const std::regex line(R"((\rframe ([0-9]+) of 3  [0-9]+\.[0-9] frames/s )+\r\n)");
  ASSERT_TRUE(std::regex_match(run.shown, line)) << "the terminal shows: " << run.shown;
  std::vector<int> counted;
  const std::regex update(R"(\rframe ([0-9]+) of 3)");
  for (auto it = std::sregex_iterator(run.shown.begin(), run.shown.end(), update);
       it != std::sregex_iterator(); ++it) {
    counted.push_back(std::stoi((*it)[1]));
  }
  ASSERT_FALSE(counted.empty());
  EXPECT_EQ(counted.front(), 1);
  EXPECT_EQ(counted.back(), 3);
  EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
}

}  // namespace
}  // namespace vv
