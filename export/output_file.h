#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "base/result.h"

namespace vv {

// One output of a run, written so that nothing already there is damaged and every
// failure is reported. Where the bytes go decides how:
// - a regular file, or a name where nothing exists yet, is written to a temporary file
//   beside it (beside the final target when the name is a symbolic link, which stays a
//   link), flushed to disk and renamed onto it once complete: it appears whole or not at
//   all. A replaced file keeps its permissions (and its owner, where the system allows);
//   a new one gets 0666 less the umask;
// - a new file that must replace nothing (openNew) is written to a temporary file the same
//   way and then takes a free name in one step (a hard link, or a rename that refuses to
//   replace where the file system has no hard links);
// - an existing device, FIFO or socket is opened (a socket connected to) and written in
//   place: /dev/null, /dev/stdout or a FIFO with a reader work, /dev/full fails;
// - a stream (standard output) is written and flushed.
// Every write, flush and close is checked; errors read "cannot write NAME: REASON" with
// the system's reason. An output destroyed before commit() leaves no temporary file.
class OutputFile {
 public:
  // Opens the output `name` for writing; fails saying why when it cannot be.
  static Result<OutputFile> open(const std::filesystem::path& name);

  // A new file named `fileName` in the folder `folder` that replaces nothing: commit() gives
  // it the first of fileName, then its numbered names "NAME-2.png", "NAME-3.png", ...
  // (numberedFileName), that nothing holds at the moment the file takes it, even a name
  // that something took while the file was written. Errors read "cannot save FILENAME in
  // FOLDER: REASON".
  static Result<OutputFile> openNew(const std::filesystem::path& folder, std::string_view fileName);

  // The output that `stream` stands for, called `name` in messages.
  static OutputFile toStream(std::ostream& stream, std::string name);

  OutputFile(OutputFile&&) noexcept;
  OutputFile& operator=(OutputFile&&) noexcept;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Appends `bytes`. After a failure every call returns that failure.
  Result<> write(std::string_view bytes);

  // Writes out what is buffered and completes the output: syncs and renames a file,
  // closes a device, flushes a stream. The output is spent afterwards.
  Result<> commit();

  // Gives the output up because its bytes cannot be made (an encoder failed for
  // `reason`): nothing is written, and the message is returned, now and by later calls.
  std::string abandon(std::string_view reason);

  // The output's name as given, as messages name it.
  const std::string& name() const;

  // Where the bytes of a file, device or socket go: the end of the links of the name, or,
  // once committed, the name an openNew file took. Empty for a stream.
  const std::filesystem::path& path() const;

 private:
  struct State;
  explicit OutputFile(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

// Writes `contents` to the output `name` as one OutputFile.
Result<> writeOutputFile(const std::filesystem::path& name, std::string_view contents);

}  // namespace vv
