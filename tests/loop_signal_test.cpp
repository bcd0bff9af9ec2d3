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

#include "app/program.h"
#include "export/temporary_files.h"
#include "native/native_host.h"
#include "tests/pictures_directory_variable.h"
#include "tests/scratch_directory.h"
#include "tests/scripted_window.h"

namespace vv {
namespace {

using namespace std::chrono_literals;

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
      // The user presses r at the first key poll; once a file has appeared in the folder (the
      // loop's temporary file), the program gets the signal. Each poll takes a millisecond, as
      // a retrace would.
      const auto giveUpAt = std::chrono::steady_clock::now() + 60s;
      KeyScript script{{{1, {Key{'r'}}}},
                       {},
                       [&](KeyQueue& keys, long) {
                         if (!std::filesystem::is_empty(dir_)) ::kill(::getpid(), signal);
                         if (std::chrono::steady_clock::now() > giveUpAt) keys.push(keys::kEscape);
                       },
                       1ms};
      ScriptedWindowRecord record;
      runProgram("va_vazuv", {"--dist1", "100"}, ProgramStreams{in, out, err},
                 NativeHost(scriptedWindowOn({320, 600, 32, 60}, std::move(script), record)));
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
