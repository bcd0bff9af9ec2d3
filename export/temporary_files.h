#pragma once

#include <string>

namespace vv {

// The temporary files of a run. Every output file is written under a temporary name
// beside its target and renamed onto it (or, when new, given a free name) at the end;
// while it exists it is recorded here, so that a run ended early (by a signal, or by
// losing its display) still removes it. Any thread may create and rename them (the loop that
// the r key keeps is written beside the animation).

// Creates a new file from the mkstemp pattern `name`, whose XXXXXX become the name
// chosen, and records it. Returns the open descriptor (close-on-exec), or -1 with errno
// set.
int createTemporaryFile(std::string& name);

// Renames the temporary file `name` onto `target` and forgets it. Returns 0 or errno.
int renameTemporaryFile(const std::string& name, const std::string& target);

// Gives the temporary file `name` the new name `target`, unless anything at all holds that
// name already (a file, a folder, a link, even a dangling one), and forgets it. Taking the
// name is one step of the file system, so a file that appears there meanwhile is never
// replaced. Returns 0, or errno: EEXIST when the name is taken. The temporary file stays
// recorded when this fails.
int claimNameForTemporaryFile(const std::string& name, const std::string& target);

// Removes the temporary file `name` and forgets it.
void removeTemporaryFile(const std::string& name);

// Removes every temporary file recorded. Async-signal-safe.
void removeTemporaryFiles();

// Installs the clean-up for the whole process: SIGINT, SIGTERM, SIGHUP and SIGPIPE
// remove the temporary files and then end the process as that signal does by default (a
// signal ignored at start stays ignored), and exit() removes them too. Call once, before
// any window system library installs handlers of its own.
void removeTemporaryFilesOnExitAndSignals();

}  // namespace vv
