#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "app/frame_recorder.h"
#include "base/result.h"
#include "raster/surface.h"

namespace vv {

// Keeps a picture the user asked for (the s key) under `fileName`, e.g.
// "va_vazuv-dist1-100-frame-46.png": returns where it went, for a note, or why it could not.
using PictureKeeper =
    std::function<Result<std::string>(const Surface& picture, std::string_view fileName)>;

// The files a run writes besides showing the screen, as the build writes them: the native
// build into files, the browser page as downloads (and refusals for what a page cannot
// write). Every failure but checkOutputs' ends the run with ExitStatus::kFailed.
class FileOutputs {
 public:
  virtual ~FileOutputs() = default;

  // Checks the outputs the options name before anything is drawn, created or written; fails
  // as a bad usage with one line naming the option and what is wrong.
  virtual Result<> checkOutputs(const Options& options) const = 0;

  // Whether the recording no option named could be created at `path`.
  virtual Result<> checkFallbackOutput(const std::filesystem::path& path) const = 0;

  // Writes `text` to `path`, complete or not at all.
  virtual Result<> writeTextFile(const std::filesystem::path& path,
                                 std::string_view text) const = 0;

  // Writes the screen as an indexed PNG, complete or not at all.
  virtual Result<> writeScreenshot(const Surface& surface,
                                   const std::filesystem::path& path) const = 0;

  // Keeps a picture the s key asked for (see PictureKeeper).
  virtual Result<std::string> keepPicture(const Surface& picture,
                                          std::string_view fileName) const = 0;

  // Keeps `bytes` the d key asked for as a new file `fileName` beside the pictures the s key
  // keeps, never over one that exists: returns where it went, for a note, or why it could not.
  virtual Result<std::string> keepFile(std::string_view bytes, std::string_view fileName) const = 0;

  // Opens the recorder for `target` (a .gif file or a directory, created when missing) for
  // frames of width x height; fails when the target is unusable.
  virtual Result<std::unique_ptr<FrameRecorder>> openRecorder(const std::filesystem::path& target,
                                                              int width, int height) const = 0;
};

}  // namespace vv
