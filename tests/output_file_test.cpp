/*
 * Runs OutputFile, writeOutputFile and the path checks against real files, links, devices, FIFOs,
 * sockets and pipes. A regular file goes through open, write and commit, and until the commit its
 * bytes lie in a temporary file in the target's directory. Failures come back as values, which
 * failureOf turns into an optional message, with nullopt for success. Many tests end by comparing
 * names(), the entries of the scratch directory, with an exact set, so a temporary file left
 * behind makes them fail.
 */
#include "export/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "export/fd_stream.h"
#include "export/output_target.h"
#include "export/temporary_files.h"
#include "tests/failure_of.h"
#include "tests/scratch_directory.h"

namespace vv {
namespace {

namespace fs = std::filesystem;

// Root passes permission checks whatever the mode bits say, and may make device nodes, so some
// checks depend on it.
bool isRoot() {
  return ::geteuid() == 0;
}

// Uses lstat, so a symbolic link would give its own mode and not that of the file it leads to.
mode_t modeOf(const fs::path& path) {
  struct stat status {};
  ::lstat(path.c_str(), &status);
  return status.st_mode;
}

// A character device node in the scratch directory: minor 3 behaves as /dev/null, minor 7
// as /dev/full.
void makeMemoryDevice(const fs::path& path, unsigned minor) {
  ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)), 0) << std::strerror(errno);
}

// Everything a reader gets from the FIFO or socket descriptor `fd` until end of file.
std::string readAll(int fd) {
  // read gives 0 only once every writer has closed its end, so a thread in here finishes only
  // after the output under test has closed its descriptor. An error, being negative, ends the loop
  // too.
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  return text;
}

class OutputFileTest : public ScratchDirectory {};

TEST_F(OutputFileTest, ANewFileAppearsOnlyWhenCompleteWithTheUmasksPermissions) {
  // The umask belongs to the whole process. It stays set until after the commit, so it holds at
  // whichever step the file gets its mode, and is then put back for the other tests.
  const mode_t previousMask = ::umask(027);
  const fs::path target = path("tables.csv");
  auto opened = OutputFile::open(target);
  ASSERT_TRUE(opened.ok()) << opened.failure().message;
  OutputFile& file = *opened;
  ASSERT_EQ(failureOf(file.write("step,xC\n")), std::nullopt);
  EXPECT_FALSE(fs::exists(target)) << "nothing under the name before the commit";
  ASSERT_EQ(failureOf(file.commit()), std::nullopt);
  ::umask(previousMask);
  EXPECT_EQ(read(target), "step,xC\n");
  // A new file's usual 0666 less the umask 027 leaves 0640.
  EXPECT_EQ(modeOf(target) & 07777, 0640u);
  EXPECT_EQ(names(), std::set<std::string>{"tables.csv"});
}

TEST_F(OutputFileTest, AReplacedFileKeepsItsPermissionsAndIsUntouchedUntilTheCommit) {
  const fs::path target = path("shot.png");
  write(target, "old");
  ::chmod(target.c_str(), 0600);
  {
    // The inner block makes the destructor run before the checks: giving up a file must remove its
    // temporary file and leave the old bytes in place.
    auto opened = OutputFile::open(target);
    ASSERT_EQ(failureOf(opened->write("abandoned")), std::nullopt);
  }  // destroyed without a commit
  EXPECT_EQ(read(target), "old");
  EXPECT_EQ(names(), std::set<std::string>{"shot.png"});

  ASSERT_EQ(failureOf(writeOutputFile(target, "new")), std::nullopt);
  EXPECT_EQ(read(target), "new");
  // The new bytes arrive with the old file's 0600, not with the mode a new file would get from the
  // umask.
  EXPECT_EQ(modeOf(target) & 07777, 0600u);
  EXPECT_EQ(names(), std::set<std::string>{"shot.png"});
}

TEST_F(OutputFileTest, ASymbolicLinkIsFollowedToItsEndAndStaysALink) {
  fs::create_directory(path("real"));
  write(path("real/file.csv"), "old");
  // A relative link is read from the directory that holds the link, so the chain goes from
  // chain.csv to link.csv to real/file.csv. The dangling link's end does not exist until the write
  // creates it.
  fs::create_symlink("real/file.csv", path("link.csv"));
  fs::create_symlink("link.csv", path("chain.csv"));
  fs::create_symlink("real/new.csv", path("dangling.csv"));
  struct Case {
    const char* name;
    const char* target;
  };
  for (const Case& c : {Case{"link.csv", "real/file.csv"}, Case{"chain.csv", "real/file.csv"},
                        Case{"dangling.csv", "real/new.csv"}}) {
    // Each link's own name is the content written, so the second write to real/file.csv can be
    // told from the first.
    ASSERT_EQ(failureOf(writeOutputFile(path(c.name), c.name)), std::nullopt) << c.name;
    EXPECT_TRUE(fs::is_symlink(path(c.name))) << c.name;
    EXPECT_EQ(read(path(c.target)), c.name);
  }
  EXPECT_EQ(names(), (std::set<std::string>{"real", "link.csv", "chain.csv", "dangling.csv"}));
  // Just file.csv and new.csv: no temporary file stays in the directory where the links end
  // either.
  EXPECT_EQ(std::distance(fs::directory_iterator(path("real")), {}), 2);
}

TEST_F(OutputFileTest, DevicesAreWrittenInPlaceAndAFullOneSaysSo) {
  if (!isRoot()) GTEST_SKIP() << "making device nodes needs root";
  makeMemoryDevice(path("null"), 3);
  makeMemoryDevice(path("full"), 7);
  EXPECT_EQ(failureOf(writeOutputFile(path("null"), "bytes")), std::nullopt);
  EXPECT_EQ(failureOf(writeOutputFile(path("full"), "bytes")),
            "cannot write " + path("full").string() + ": No space left on device");
  // Still character devices: a commit that renamed a temporary file over them would have left
  // regular files here.
  EXPECT_TRUE(S_ISCHR(modeOf(path("null"))));
  EXPECT_TRUE(S_ISCHR(modeOf(path("full"))));
  EXPECT_EQ(names(), (std::set<std::string>{"null", "full"}));
}

TEST_F(OutputFileTest, AFifoAndASocketWithAReaderReceiveTheBytes) {
  const std::string bytes(100'000, 'x');  // more than a pipe holds at once

  const fs::path fifo = path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string fromFifo;
  // Opening a FIFO blocks until its other end is opened too, and a full pipe blocks the writer, so
  // the reader needs a thread of its own.
  std::thread fifoReader([&] {
    const int fd = ::open(fifo.c_str(), O_RDONLY);
    fromFifo = readAll(fd);
    ::close(fd);
  });
  EXPECT_EQ(failureOf(writeOutputFile(fifo, bytes)), std::nullopt);
  // The join must come before fromFifo is read, since the thread writes it.
  fifoReader.join();
  EXPECT_EQ(fromFifo, bytes);
  EXPECT_TRUE(S_ISFIFO(modeOf(fifo)));

  const fs::path socketPath = path("socket");
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address starts zeroed and the copy stops one byte short, so the path stays terminated.
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Listening before the write starts lets the connection queue even if the thread has not reached
  // accept yet.
  ASSERT_EQ(::listen(listener, 1), 0);
  std::string fromSocket;
  std::thread socketReader([&] {
    const int fd = ::accept(listener, nullptr, nullptr);
    fromSocket = readAll(fd);
    ::close(fd);
  });
  EXPECT_EQ(failureOf(writeOutputFile(socketPath, bytes)), std::nullopt);
  socketReader.join();
  ::close(listener);
  EXPECT_EQ(fromSocket, bytes);
  EXPECT_EQ(names(), (std::set<std::string>{"fifo", "socket"}));
}

TEST_F(OutputFileTest, AFailingStreamGivesTheSystemsReason) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);  // no reader: EPIPE once SIGPIPE is ignored
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  // Without this, the write to a pipe with no reader would end the test process by its signal
  // instead of returning EPIPE.
  sigaction(SIGPIPE, &ignore, &previous);
  std::optional<std::string> error;
  {
    FdStreamBuf buffer(ends[1]);
    std::ostream stream(&buffer);
    OutputFile out = OutputFile::toStream(stream, "standard output");
    error = failureOf(out.write("step,xC\n"));
    // A buffered stream may take the bytes and fail only when flushed, so the commit is asked as
    // well if the write reported nothing.
    if (!error) error = failureOf(out.commit());
  }
  sigaction(SIGPIPE, &previous, nullptr);
  ::close(ends[1]);
  EXPECT_EQ(error, "cannot write standard output: Broken pipe");
}

TEST_F(OutputFileTest, AnUnusableNameIsAnErrorWithTheReasonAndLeavesNothing) {
  fs::create_directory(path("dir"));
  write(path("file"), "kept");
  struct Case {
    fs::path name;
    const char* reason;
  };
  // The trailing slash of new/ names a directory even though nothing exists there. The check gives
  // the bare reason, while the write puts the path before it.
  for (const Case& c :
       {Case{path("missing/x.csv"), "No such file or directory"},
        Case{path("dir"), "Is a directory"}, Case{path("new") / "", "Is a directory"},
        Case{path("file/x.csv"), "Not a directory"}}) {
    EXPECT_EQ(failureOf(writeOutputFile(c.name, "x")),
              "cannot write " + c.name.string() + ": " + c.reason);
    EXPECT_EQ(failureOf(checkFileOutput(c.name)), std::string(c.reason)) << c.name;
  }
  EXPECT_EQ(names(), (std::set<std::string>{"dir", "file"}));
  EXPECT_EQ(read(path("file")), "kept");
}

TEST_F(OutputFileTest, TheCleanUpRemovesEveryTemporaryFileOfTheRun) {
  auto gif = OutputFile::open(path("turn.gif"));
  auto png = OutputFile::open(path("frame-0001.png"));
  ASSERT_TRUE(gif.ok());
  ASSERT_TRUE(png.ok());
  // Neither file is committed, so these two entries are the temporary files.
  EXPECT_EQ(names().size(), 2u);
  removeTemporaryFiles();  // what a signal does before the process ends
  // Both OutputFile objects are still alive here, so their destructors run later, when the files
  // are already gone.
  EXPECT_TRUE(names().empty());
}

TEST_F(OutputFileTest, DirectoryChecksLookAtTheNearestPartThatExists) {
  write(path("file"), "");
  fs::create_directory(path("dir"));
  EXPECT_EQ(failureOf(checkDirectoryOutput(path("dir"))), std::nullopt);
  // Neither new nor deeper exists, so the answer comes from the scratch directory above them.
  EXPECT_EQ(failureOf(checkDirectoryOutput(path("new/deeper/"))), std::nullopt);
  EXPECT_EQ(failureOf(checkDirectoryOutput(path("file"))), "Not a directory");
  EXPECT_EQ(failureOf(checkDirectoryOutput(path("file/sub"))), "Not a directory");
  if (!isRoot()) {
    // Read and search but no write permission: dir can be looked into, but nothing can be made in
    // it.
    fs::permissions(path("dir"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(failureOf(checkDirectoryOutput(path("dir/new"))), "Permission denied");
    EXPECT_EQ(failureOf(checkFileOutput(path("dir/x.png"))), "Permission denied");
  }
  // No entry called new: the checks create nothing.
  EXPECT_EQ(names(), (std::set<std::string>{"dir", "file"}));
}

TEST_F(OutputFileTest, ResolvedPathsTellTheSameOutputUnderTwoNames) {
  fs::create_directory(path("sub"));
  // x.png is never created, so the names must resolve alike even when the link dangles.
  fs::create_symlink("x.png", path("link.png"));
  EXPECT_EQ(resolvedOutputPath(path("sub/../x.png")), resolvedOutputPath(path("x.png")));
  EXPECT_EQ(resolvedOutputPath(path("link.png")), resolvedOutputPath(path("x.png")));
  EXPECT_EQ(resolvedOutputPath(path("frames/")), resolvedOutputPath(path("frames")));
  EXPECT_NE(resolvedOutputPath(path("sub/x.png")), resolvedOutputPath(path("x.png")));
}

}  // namespace
}  // namespace vv
