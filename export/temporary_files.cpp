#include "export/temporary_files.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace vv {
namespace {

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Global mutable state, which the program otherwise keeps only where a callback without
// arguments must find it (the X error handlers' program name and the handler before them, the
// page's key queue in web/page_input.js). A signal handler (and an exit handler) gets no arguments, so
// the names it must remove have to lie where it can find them, in fixed buffers because it may not
// allocate. A slot's name is written before `used` turns true and is left alone until `used` is
// false again, so a handler never reads half a name. Any thread may record and forget names (a
// loop is saved beside the animation), one at a time under `recording`; each does so with the
// ending signals held back, so that no handler runs on it meanwhile.
struct Slot {
  std::atomic<bool> used{false};
  char name[PATH_MAX];
};
static_assert(std::atomic<bool>::is_always_lock_free);

// A run writes at most a recording, one of its frames, a screenshot and a kept picture at
// the same time.
std::array<Slot, 8> slots;
std::mutex recording;
// Files being created that are not yet recorded: a handler on another thread waits for them
// (a few system calls) before removing the files recorded.
std::atomic<int> creating{0};
static_assert(std::atomic<int>::is_always_lock_free);

sigset_t endingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kEndingSignals) sigaddset(&set, signal);
  return set;
}

// Holds the ending signals back while a file exists that the record does not know of
// (between creating and recording it) or the other way round (between renaming or
// removing and forgetting it).
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    const sigset_t set = endingSignals();
    pthread_sigmask(SIG_BLOCK, &set, &previous_);
  }
  ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

void forget(const std::string& name) {
  for (Slot& slot : slots) {
    if (slot.used.load() && name == slot.name) slot.used.store(false);
  }
}

// Whether link(2) failed because the file system has no hard links (FAT, some network and
// FUSE file systems) rather than for a reason that any way of naming the file meets.
bool noHardLinks(int code) {
  return code == EPERM || code == ENOTSUP || code == EOPNOTSUPP || code == ENOSYS;
}

void onEndingSignal(int signal) {
  removeTemporaryFiles();
  // SA_RESETHAND has restored the default action; deliver the signal again with it, so
  // the process ends with the status that signal gives.
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
}

}  // namespace

int createTemporaryFile(std::string& name) {
  const EndingSignalsHeld held;
  const std::lock_guard lock(recording);
  Slot* free = nullptr;
  for (Slot& slot : slots) {
    if (!slot.used.load()) free = &slot;
  }
  if (free == nullptr || name.size() >= sizeof free->name) {
    errno = free == nullptr ? EMFILE : ENAMETOOLONG;
    return -1;
  }
  ++creating;
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) {
    std::memcpy(free->name, name.c_str(), name.size() + 1);
    free->used.store(true);
  }
  --creating;
  return fd;
}

int renameTemporaryFile(const std::string& name, const std::string& target) {
  const EndingSignalsHeld held;
  const std::lock_guard lock(recording);
  if (std::rename(name.c_str(), target.c_str()) != 0) return errno;
  forget(name);
  return 0;
}

int claimNameForTemporaryFile(const std::string& name, const std::string& target) {
  const EndingSignalsHeld held;
  const std::lock_guard lock(recording);
  if (::link(name.c_str(), target.c_str()) == 0) {
    ::unlink(name.c_str());
    forget(name);
    return 0;
  }
  if (!noHardLinks(errno)) return errno;
  // Without hard links the rename that refuses to replace is just as atomic.
  if (::renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
    // EINVAL: the file system knows no such rename either.
    return errno == EINVAL || errno == ENOSYS ? ENOTSUP : errno;
  }
  forget(name);
  return 0;
}

void removeTemporaryFile(const std::string& name) {
  const EndingSignalsHeld held;
  const std::lock_guard lock(recording);
  ::unlink(name.c_str());
  forget(name);
}

void removeTemporaryFiles() {
  while (creating.load() != 0) {
  }
  for (Slot& slot : slots) {
    if (slot.used.load()) ::unlink(slot.name);
  }
}

void removeTemporaryFilesOnExitAndSignals() {
  std::atexit([] { removeTemporaryFiles(); });
  struct sigaction action {};
  action.sa_handler = onEndingSignal;
  action.sa_mask = endingSignals();  // a second signal waits until the files are gone
  action.sa_flags = SA_RESETHAND;
  for (const int signal : kEndingSignals) {
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

}  // namespace vv
