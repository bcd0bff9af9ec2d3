// A signal that ends the program while the r key's loop is written on a thread of its own
// removes the loop's temporary file, whichever thread it lands on, and the program ends as
// that signal ends it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "app/program.h"
#include "console/headless_backend.h"
#include "export/temporary_files.h"
#include "native/native_host.h"
#include "tests/pictures_directory_variable.h"
#include "tests/scratch_directory.h"

namespace vv {
namespace {

using namespace std::chrono_literals;

// A window whose user presses r at the first key poll and then, once a file has appeared in
// `folder` (the loop's temporary file), sends the program `signal`. Each poll takes a
// millisecond, as a retrace would.
class SignallingWindow final : public HeadlessBackend {
 public:
  SignallingWindow(std::filesystem::path folder, int signal)
      : HeadlessBackend(DesktopMode{320, 600, 32, 60}),
        folder_(std::move(folder)),
        signal_(signal) {}

  void pumpEvents(KeyQueue& keys) override {
    std::this_thread::sleep_for(1ms);
    if (++polls_ == 1) keys.push(Key{'r'});
    if (!std::filesystem::is_empty(folder_)) ::kill(::getpid(), signal_);
    if (std::chrono::steady_clock::now() > giveUpAt_) keys.push(keys::kEscape);
  }

 private:
  std::filesystem::path folder_;
  int signal_;
  long polls_ = 0;
  const std::chrono::steady_clock::time_point giveUpAt_ = std::chrono::steady_clock::now() + 60s;
};

class LoopUnderSignal : public ScratchDirectory {};

TEST_F(LoopUnderSignal, AnEndingSignalWhileTheLoopIsWrittenLeavesNothing) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // What main does before the run.
      removeTemporaryFilesOnExitAndSignals();
      const PicturesDirectoryVariable folder(dir_.string());
      std::istringstream in;
      std::ostringstream out;
      std::ostringstream err;
      runProgram("va_vazuv", {"--dist1", "100"}, ProgramStreams{in, out, err},
                 NativeHost([&](const Options&) -> ScreenChoice {
                   return std::make_unique<SignallingWindow>(dir_, signal);
                 }));
      ::_exit(3);  // the signal never came, or did not end the program
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
        << "the program ended with status " << status;
    EXPECT_TRUE(names().empty()) << "left " << *names().begin();
  }
}

}  // namespace
}  // namespace vv
