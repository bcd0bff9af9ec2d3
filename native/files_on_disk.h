#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/file_outputs.h"
#include "base/result.h"
#include "raster/surface.h"

namespace vv {

// Saves `picture` as an indexed PNG named `fileName` in the user's pictures folder
// (XDG_PICTURES_DIR, else ~/Pictures when it exists, else the current directory), never
// over an existing file: "-2", "-3", ... go before the extension where the name is taken.
// Returns the path written.
Result<std::string> keepPictureInPicturesFolder(const Surface& picture, std::string_view fileName);

// The native build's outputs, written through the export library's output files: every
// file appears complete or not at all. The pictures the s key keeps go to the user's
// pictures folder, or to `keepPicture` when one is given.
class FilesOnDisk final : public FileOutputs {
 public:
  explicit FilesOnDisk(PictureKeeper keepPicture = {});

  Result<> checkOutputs(const Options& options) const override;
  Result<> checkFallbackOutput(const std::filesystem::path& path) const override;
  Result<> writeTextFile(const std::filesystem::path& path, std::string_view text) const override;
  Result<> writeScreenshot(const Surface& surface,
                           const std::filesystem::path& path) const override;
  Result<std::string> keepPicture(const Surface& picture, std::string_view fileName) const override;
  Result<std::string> keepFile(std::string_view bytes, std::string_view fileName) const override;
  Result<std::unique_ptr<FrameRecorder>> openRecorder(const std::filesystem::path& target,
                                                      int width, int height) const override;

 private:
  PictureKeeper keepPicture_;
};

}  // namespace vv
