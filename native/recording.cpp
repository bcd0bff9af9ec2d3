/*
 * Decides from a target's name, and from whether it is an existing directory, how a recording is
 * stored, and makes the recorder that stores it. One recorder passes its frames to a single GIF,
 * the other writes each frame as its own PNG in the target directory. Building and recognising
 * frame names share the same prefix, suffix and digit count, so changing one of these constants
 * keeps both in step.
 */
#include "native/recording.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "base/message.h"
#include "export/gif_writer.h"
#include "export/png_writer.h"

namespace vv {
namespace {

// DIR/frame-0001.png, DIR/frame-0002.png, ...: each frame one indexed PNG.
class PngSequenceRecorder final : public FrameRecorder {
 public:
  explicit PngSequenceRecorder(std::filesystem::path dir) : dir_(std::move(dir)) {}

  Result<> addFrame(const Surface& surface, long frame) override {
    return writePng(surface, dir_ / frameFileName(frame));
  }
  // Nothing is left to do, as addFrame has already written each picture to its own file.
  Result<> finish() override { return {}; }

 private:
  std::filesystem::path dir_;
};

class GifFileRecorder final : public FrameRecorder {
 public:
  explicit GifFileRecorder(GifRecorder gif) : gif_(std::move(gif)) {}

  Result<> addFrame(const Surface& surface, long /*frame*/) override {
    return gif_.addFrame(surface);
  }
  Result<> finish() override { return gif_.finish(); }

 private:
  GifRecorder gif_;
};

constexpr std::string_view kFramePrefix = "frame-";
constexpr std::string_view kFrameSuffix = ".png";
constexpr std::size_t kFrameDigits = 4;  // at least: numbers past 9999 grow longer

// stat follows links, so a link to a directory counts; a missing path makes it fail and gives
// false.
bool isDirectory(const std::filesystem::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

bool hasExtension(const std::filesystem::path& path, std::string_view wanted) {
  const std::string extension = path.extension().string();
  // Only the path's side is lowered, so an upper-case `wanted` would never match. Passing both
  // ends makes the lengths count too, and the cast is needed because tolower is undefined for
  // negative char values.
  return std::equal(
      extension.begin(), extension.end(), wanted.begin(), wanted.end(),
      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

RecordFormat recordFormat(const std::filesystem::path& record) {
  // Tested first because "-" has no extension and would otherwise count as a directory.
  if (record == "-") return RecordFormat::kUnsupported;
  if (hasExtension(record, ".gif")) return RecordFormat::kGif;
  // A name such as run.1 is taken as a directory only if one already exists there; otherwise its
  // extension makes it unsupported.
  if (!record.has_filename() || !record.has_extension() || isDirectory(record))
    return RecordFormat::kPngFrames;
  return RecordFormat::kUnsupported;
}

std::string frameFileName(long frame) {
  std::string number = std::to_string(frame);
  // 7 becomes 0007, while 12345 is left as it is.
  if (number.size() < kFrameDigits) number.insert(0, kFrameDigits - number.size(), '0');
  return std::string(kFramePrefix) + number + std::string(kFrameSuffix);
}

bool isFrameFileName(std::string_view name) {
  if (!name.starts_with(kFramePrefix) || !name.ends_with(kFrameSuffix)) return false;
  // The prefix and suffix cannot overlap, so the subtraction never wraps; frame-.png leaves an
  // empty number, which the length test refuses.
  const std::string_view number =
      name.substr(kFramePrefix.size(), name.size() - kFramePrefix.size() - kFrameSuffix.size());
  return number.size() >= kFrameDigits &&
         std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Result<std::unique_ptr<FrameRecorder>> openFrameRecorder(const std::filesystem::path& target,
                                                         int width, int height) {
  if (recordFormat(target) == RecordFormat::kGif) {
    auto gif = GifRecorder::open(target, width, height, defaultPalette());
    if (!gif) return gif.failure();
    return std::make_unique<GifFileRecorder>(std::move(*gif));
  }
  std::error_code ec;
  std::filesystem::create_directories(target, ec);
  if (ec || !std::filesystem::is_directory(target))
    return Failure{ExitStatus::kFailed,
                   message("cannot record into directory ", target.string(), ": ",
                           ec ? ec.message() : std::string("not a directory"))};
  return std::make_unique<PngSequenceRecorder>(target);
}

}  // namespace vv
