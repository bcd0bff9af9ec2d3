/*
 * Streams the loop's GIF into a new file through two callbacks, the first opening the file and the
 * second appending each part, and commits it when the writer is done.
 */
#include "native/steady_loop_file.h"

#include <optional>
#include <string_view>

#include "app/run_outputs.h"
#include "app/steady_loop_gif.h"
#include "export/output_file.h"

namespace vv {

Result<std::string> saveSteadyLoopGif(const Model& model, int width, int height,
                                      const std::filesystem::path& folder,
                                      const StopRequested& stopped) {
  // Empty until the opening callback has succeeded: the write callback and the commit below both
  // dereference it, so neither may come before that.
  std::optional<OutputFile> file;
  const SteadyLoopGifTarget target{
      [&]() -> Result<> {
        auto opened = OutputFile::openNew(folder, keptLoopName(model.Dist1));
        if (!opened) return opened.failure();
        file.emplace(std::move(*opened));
        return {};
      },
      [&](std::span<const std::uint8_t> part) {
        return file->write(
            std::string_view(reinterpret_cast<const char*>(part.data()), part.size()));
      },
  };
  // A failure or a stop returns here, ahead of the commit.
  if (auto written = writeSteadyLoopGif(model, width, height, target, stopped); !written) {
    return written.failure();
  }
  if (auto committed = file->commit(); !committed) return committed.failure();
  return file->path().string();
}

}  // namespace vv
