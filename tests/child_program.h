#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vv {

// How the program is started as a process of its own, the way a shell would start it.
struct ChildSetup {
  std::vector<std::string> args;       // after the program's name
  std::filesystem::path workDir;       // its current directory
  std::string input;                   // standard input
  std::optional<int> stdoutFd;         // standard output instead of a capture file
  std::vector<int> closedDescriptors;  // closed when it starts
  std::optional<rlim_t> addressSpaceLimit;
  bool ignoreSigpipe = false;
};

// How it ended.
struct ChildEnd {
  int exitStatus = -1;  // when it exited
  int signal = 0;       // when a signal ended it
  std::string out;      // standard output, unless it went elsewhere
  std::string err;
};

// The program (VV_PROGRAM) running as a child process; standard input, output and error
// go through files in `ioDir`, apart from the directory it writes its outputs to.
class ChildProgram {
 public:
  ChildProgram(const ChildSetup& setup, const std::filesystem::path& ioDir)
      : in_(ioDir / "in"), out_(ioDir / "out"), err_(ioDir / "err") {
    std::ofstream(in_, std::ios::binary) << setup.input;
    // Everything the child needs is prepared before fork: after it, only system calls.
    std::vector<std::string> argv{VV_PROGRAM};
    argv.insert(argv.end(), setup.args.begin(), setup.args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) startChild(setup, pointers.data());
  }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  pid_t pid() const { return pid_; }

  ChildEnd wait() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    ChildEnd end;
    if (WIFEXITED(status)) end.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    end.out = read(out_);
    end.err = read(err_);
    return end;
  }

 private:
  [[noreturn]] void startChild(const ChildSetup& setup, char* const* argv) const {
    const int in = ::open(in_.c_str(), O_RDONLY);
    const int out =
        setup.stdoutFd ? *setup.stdoutFd : ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || err < 0 || ::chdir(setup.workDir.c_str()) != 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    for (const int fd : {in, out, err}) {
      if (fd > 2) ::close(fd);
    }
    for (const int fd : setup.closedDescriptors) ::close(fd);
    if (setup.addressSpaceLimit) {
      const rlimit limit{*setup.addressSpaceLimit, *setup.addressSpaceLimit};
      ::setrlimit(RLIMIT_AS, &limit);
    }
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) ::signal(signal, SIG_DFL);
    if (setup.ignoreSigpipe) ::signal(SIGPIPE, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execv(argv[0], argv);
    ::_exit(127);
  }

  static std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path in_;
  std::filesystem::path out_;
  std::filesystem::path err_;
  pid_t pid_ = -1;
};

}  // namespace vv
