/*
 * Carries out the program's file outputs on disk by handing each request to the export and native
 * helpers and passing their failures back as results. Texts, screenshots and recordings go to the
 * path the caller names, while kept files, and kept pictures by default, go into the pictures
 * folder. The one piece of state is the function that keeps pictures, fixed at construction.
 */
#include "native/files_on_disk.h"

#include <utility>

#include "base/message.h"
#include "export/output_file.h"
#include "export/output_target.h"
#include "export/pictures_folder.h"
#include "export/png_writer.h"
#include "native/output_plan.h"
#include "native/recording.h"

namespace vv {

Result<std::string> keepPictureInPicturesFolder(const Surface& picture, std::string_view fileName) {
  auto saved = savePngAsNewFile(picture, picturesFolder(), fileName);
  if (!saved) return saved.failure();
  return saved->string();
}

FilesOnDisk::FilesOnDisk(PictureKeeper keepPicture) : keepPicture_(std::move(keepPicture)) {
  // An empty keeper is replaced here, so keepPicture can call it without testing it first.
  if (!keepPicture_) keepPicture_ = keepPictureInPicturesFolder;
}

Result<> FilesOnDisk::checkOutputs(const Options& options) const {
  // The qualified name selects the free function; unqualified, the call would find this member and
  // recurse without end.
  return vv::checkOutputs(options);
}

Result<> FilesOnDisk::checkFallbackOutput(const std::filesystem::path& path) const {
  if (auto writable = checkFileOutput(path); !writable)
    return failed(message("cannot write ", path.string(), ": ", writable.failure().message));
  return {};
}

Result<> FilesOnDisk::writeTextFile(const std::filesystem::path& path,
                                    std::string_view text) const {
  return writeOutputFile(path, text);
}

Result<> FilesOnDisk::writeScreenshot(const Surface& surface,
                                      const std::filesystem::path& path) const {
  return writePng(surface, path);
}

Result<std::string> FilesOnDisk::keepPicture(const Surface& picture,
                                             std::string_view fileName) const {
  return keepPicture_(picture, fileName);
}

Result<std::string> FilesOnDisk::keepFile(std::string_view bytes, std::string_view fileName) const {
  auto opened = OutputFile::openNew(picturesFolder(), fileName);
  if (!opened) return opened.failure();
  // The bytes must be written before the commit; a failure in either step is returned in place of
  // the path.
  if (auto written = opened->write(bytes); !written) return written.failure();
  if (auto committed = opened->commit(); !committed) return committed.failure();
  return opened->path().string();
}

Result<std::unique_ptr<FrameRecorder>> FilesOnDisk::openRecorder(
    const std::filesystem::path& target, int width, int height) const {
  return openFrameRecorder(target, width, height);
}

}  // namespace vv
