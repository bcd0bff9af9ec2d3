#pragma once

#include "app/file_outputs.h"

namespace vv {

// The page's outputs: a picture the s key keeps is offered as a download; the page names no
// other output, so the rest are reached only by a command line that does, which is then
// refused ("this build writes no files").
class PageOutputs final : public FileOutputs {
 public:
  Result<> checkOutputs(const Options& options) const override;
  Result<> checkFallbackOutput(const std::filesystem::path& path) const override;
  Result<> writeTextFile(const std::filesystem::path& path, std::string_view text) const override;
  Result<> writeScreenshot(const Surface& surface,
                           const std::filesystem::path& path) const override;
  Result<std::string> keepPicture(const Surface& picture, std::string_view fileName) const override;
  Result<std::string> keepFile(std::string_view bytes, std::string_view fileName) const override;
  Result<std::unique_ptr<FrameRecorder>> openRecorder(const std::filesystem::path& target,
                                                      int width, int height) const override;
};

}  // namespace vv
