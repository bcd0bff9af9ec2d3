// The program run as a user meets it: a process of its own started in a scratch
// directory, its outputs aimed at devices, FIFOs and links, ended by signals, short of
// memory or started with descriptors closed. Whatever happens, an existing output is
// never damaged and no temporary file stays behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <thread>

#include "tests/child_program.h"
#include "tests/scratch_directory.h"

namespace vv {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro, Clang through __has_feature. The latter is used in
// a branch of its own because a compiler without it could not parse the call.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// A small, quick headless run.
std::vector<std::string> headless(std::vector<std::string> more) {
  // The given --dist1 keeps the run from asking for the value on standard input. The caller's
  // options come last, so args.back() in a failure message names the case's own output.
  std::vector<std::string> args{"--headless", "--dist1", "5", "--size", "64x48"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

ChildSetup started(std::vector<std::string> args) {
  ChildSetup setup;
  setup.args = std::move(args);
  return setup;
}
ChildSetup closing(std::vector<std::string> args, int fd) {
  ChildSetup setup = started(std::move(args));
  setup.closedDescriptors = {fd};
  return setup;
}
// With SIGPIPE ignored, a write to a pipe without a reader fails with EPIPE, which the program can
// report; otherwise the signal ends the process before it can say anything.
ChildSetup writingTo(std::vector<std::string> args, int fd, bool ignoreSigpipe = false) {
  ChildSetup setup = started(std::move(args));
  setup.stdoutFd = fd;
  setup.ignoreSigpipe = ignoreSigpipe;
  return setup;
}

// Uses lstat, so a symbolic link is reported as a link and not as the file it points to.
mode_t typeOf(const fs::path& path) {
  struct stat status {};
  ::lstat(path.c_str(), &status);
  return status.st_mode & S_IFMT;
}

// Runs the child in dir_, whose names the tests compare with what should be left. The directory
// handed to ChildProgram lies outside it, so nothing put there is mistaken for a file the program
// left behind.
class ProgramProcess : public ScratchDirectory {
 protected:
  void SetUp() override {
    ScratchDirectory::SetUp();
    // Appending to the string makes a sibling of dir_, not an entry in it. The base class must
    // have set up dir_ first.
    io_ = dir_.string() + "-io";
    fs::remove_all(io_);
    fs::create_directories(io_);
  }
  void TearDown() override {
    fs::remove_all(io_);
    ScratchDirectory::TearDown();
  }

  // Starts the child and waits for its end. A test that has to act while the child runs builds its
  // ChildProgram itself.
  ChildEnd run(ChildSetup setup) {
    setup.workDir = dir_;
    ChildProgram child(setup, io_);
    return child.wait();
  }
  ChildEnd run(std::vector<std::string> args) { return run(started(std::move(args))); }

  // A device node like /dev/null (minor 3) or /dev/full (minor 7), made in the scratch
  // directory so that no test writes to a real /dev path.
  void makeMemoryDevice(const std::string& name, unsigned minor) {
    // On Linux, major number 1 is the memory devices. A failed ASSERT here returns from this
    // helper only; the calling test goes on.
    ASSERT_EQ(::mknod(path(name).c_str(), S_IFCHR | 0666, makedev(1, minor)), 0);
  }

  fs::path io_;
};

TEST_F(ProgramProcess, DevicesAreWrittenInPlaceAndAFullOneEndsTheRun) {
  if (::geteuid() != 0) GTEST_SKIP() << "making device nodes needs root";
  for (const char* name : {"null", "null.png", "null.gif"}) makeMemoryDevice(name, 3);
  for (const char* name : {"full", "full.png", "full.gif"}) makeMemoryDevice(name, 7);
  struct Case {
    std::vector<std::string> args;
    int exitStatus;
    std::string err;
  };
  const std::string full = ": No space left on device\n";
  const Case cases[] = {
      {{"--dist1", "5", "--tables", "null"}, 0, ""},
      {headless({"--frames", "2", "--record", "null.gif", "--screenshot", "null.png"}), 0, ""},
      {{"--dist1", "5", "--tables", "full"}, 1, "va_vazuv: cannot write full" + full},
      {headless({"--frames", "2", "--screenshot", "full.png"}), 1,
       "va_vazuv: cannot write full.png" + full},
      {headless({"--frames", "2", "--record", "full.gif"}), 1,
       "va_vazuv: cannot write full.gif" + full},
  };
  for (const Case& c : cases) {
    const ChildEnd end = run(c.args);
    EXPECT_EQ(end.exitStatus, c.exitStatus) << c.args.back() << ": " << end.err;
    EXPECT_EQ(end.err, c.err);
  }
  // A program that wrote a temporary file and renamed it over the output would have left a regular
  // file in the node's place. Six names, two devices times three, also mean that no temporary file
  // remains.
  for (const std::string& name : names()) EXPECT_EQ(typeOf(path(name)), S_IFCHR) << name;
  EXPECT_EQ(names().size(), 6u);
}

TEST_F(ProgramProcess, AFifoWithAReaderAndALinkAreWrittenThrough) {
  ASSERT_EQ(::mkfifo(path("fifo.gif").c_str(), 0600), 0);
  std::string fromFifo;
  // Opening a FIFO for writing waits for a reader, so the reading end needs a thread of its own
  // while the child runs.
  std::thread reader([&] { fromFifo = read(path("fifo.gif")); });
  write(path("real.png"), "old");
  fs::create_symlink("real.png", path("link.png"));

  const ChildEnd end =
      run(headless({"--frames", "2", "--record", "fifo.gif", "--screenshot", "link.png"}));
  // The thread writes fromFifo, so it must have ended before the string is examined.
  reader.join();
  EXPECT_EQ(end.exitStatus, 0) << end.err;
  EXPECT_EQ(fromFifo.substr(0, 6), "GIF89a");
  EXPECT_EQ(typeOf(path("fifo.gif")), S_IFIFO);
  EXPECT_EQ(typeOf(path("link.png")), S_IFLNK);
  // The PNG signature has one byte before the letters, hence the offset of 1. Finding them in the
  // target while the link is still a link shows that the output went through it.
  EXPECT_EQ(read(path("real.png")).substr(1, 3), "PNG");
  EXPECT_EQ(names(), (std::set<std::string>{"fifo.gif", "link.png", "real.png"}));
}

TEST_F(ProgramProcess, EachEndingSignalRemovesTheTemporaryFileAndEndsTheRunAsItWould) {
  write(path("keep.gif"), "old");
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    // So many frames that the run is still recording when the signal arrives.
    ChildSetup setup = started(headless({"--frames", "100000000", "--record", "keep.gif"}));
    setup.workDir = dir_;
    ChildProgram child(setup, io_);
    // Mid-recording: once the temporary file of the GIF exists.
    const auto recording = [&] { return names().size() > 1; };
    // Waits at most 600 * 50 ms = 30 s for a second name to appear beside keep.gif.
    for (int tries = 0; tries < 600 && !recording(); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // An EXPECT and not an ASSERT, so that the child is still signalled and waited for when this
    // fails.
    EXPECT_TRUE(recording()) << "no temporary file appeared";
    ::kill(child.pid(), signal);
    const ChildEnd end = child.wait();
    // The child must die of the signal itself, not exit with a status, so that its parent can tell
    // what ended it.
    EXPECT_EQ(end.signal, signal) << end.err;
    EXPECT_EQ(names(), std::set<std::string>{"keep.gif"}) << strsignal(signal);
    EXPECT_EQ(read(path("keep.gif")), "old");
  }
}

TEST_F(ProgramProcess, FailuresOfStandardOutputAreReported) {
  // A pipe whose reading end is closed before a child starts, so that a write to it finds no
  // reader.
  int brokenPipe[2];
  ASSERT_EQ(::pipe(brokenPipe), 0);
  ::close(brokenPipe[0]);
  struct Case {
    ChildSetup setup;
    int exitStatus;
    int signal;
    std::string err;
  };
  // The two broken pipe cases differ in whether SIGPIPE is ignored: ignored, the run reports the
  // error and exits with 1; otherwise the signal ends it silently and there is no exit status,
  // shown as -1.
  std::vector<Case> cases = {
      {closing({"--dist1", "5", "--tables", "-"}, 1), 1, 0,
       "va_vazuv: cannot write standard output: Bad file descriptor\n"},
      {writingTo({"--dist1", "5", "--tables", "-"}, brokenPipe[1], true), 1, 0,
       "va_vazuv: cannot write standard output: Broken pipe\n"},
      {writingTo({"--help"}, brokenPipe[1]), -1, SIGPIPE, ""},
  };
  // Stays -1 without root, when the full device cannot be made and its cases are left out. Once
  // open, it must stay so until the loop has run the children that write to it.
  int full = -1;
  if (::geteuid() == 0) {
    makeMemoryDevice("full", 7);
    full = ::open(path("full").c_str(), O_WRONLY);
    for (const char* flag : {"--help", "--version"})
      cases.push_back({writingTo({flag}, full), 1, 0,
                       "va_vazuv: cannot write standard output: No space left on device\n"});
  }
  for (Case& c : cases) {
    const ChildEnd end = run(c.setup);
    EXPECT_EQ(end.exitStatus, c.exitStatus) << c.setup.args[0] << ": " << end.err;
    EXPECT_EQ(end.signal, c.signal);
    EXPECT_EQ(end.err, c.err);
  }
  ::close(brokenPipe[1]);
  if (full >= 0) ::close(full);
}

TEST_F(ProgramProcess, ClosedDescriptorsReceiveNoOutput) {
  // With standard output closed, no file may take its place: the size line fails
  // instead of landing in the GIF, before anything is created.
  const ChildEnd end = run(closing(headless({"--frames", "2", "--record", "x.gif"}), 1));
  EXPECT_EQ(end.exitStatus, 1);
  EXPECT_EQ(end.err, "va_vazuv: cannot write standard output: Bad file descriptor\n");
  EXPECT_TRUE(names().empty());

  // Spelled out without headless(), which would supply --dist1: the run has to look for the value
  // on the closed standard input.
  const ChildEnd noInput = run(closing({"--headless", "--size", "64x48", "--record", "x.gif"}, 0));
  EXPECT_EQ(noInput.exitStatus, 2);
  EXPECT_EQ(noInput.err, "va_vazuv: no Dist1 given: use --dist1 N or type it on standard input\n");
  EXPECT_TRUE(names().empty());

  // Losing standard error does not fail the run, and the GIF must still begin with its own header
  // and not with a message.
  EXPECT_EQ(run(closing(headless({"--frames", "2", "--record", "x.gif"}), 2)).exitStatus, 0);
  EXPECT_EQ(read(path("x.gif")).substr(0, 6), "GIF89a");
}

TEST_F(ProgramProcess, RunningOutOfMemoryIsAMessageAndLeavesNothing) {
  if (kAddressSanitizer)
    GTEST_SKIP() << "AddressSanitizer ends the program itself when an allocation fails";
  write(path("big.gif"), "old");
  // Too little for the 256 MiB screen; enough for the screen but not for the recording.
  for (const rlim_t mebibytes : {200, 400}) {
    ChildSetup setup = started({"--headless", "--dist1", "5", "--size", "16384x16384", "--frames",
                                "2", "--record", "big.gif"});
    // The limit is in bytes: 200 << 20 is 209715200. The screen takes 16384 * 16384 bytes = 256
    // MiB, so 200 cannot hold it, while 400 leaves less than 144 MiB for everything else. Both
    // failures must give the same message.
    setup.addressSpaceLimit = mebibytes << 20;
    const ChildEnd end = run(setup);
    EXPECT_EQ(end.exitStatus, 1) << mebibytes;
    EXPECT_EQ(end.err, "va_vazuv: not enough memory for a 16384 x 16384 screen\n");
    EXPECT_EQ(names(), std::set<std::string>{"big.gif"});
    EXPECT_EQ(read(path("big.gif")), "old");
  }
}

}  // namespace
}  // namespace vv
