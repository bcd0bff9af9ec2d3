#include "export/png_writer.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>

#include "export/file_mode.h"
#include "export/temp_name.h"

namespace vv {
namespace {

// The open temporary file; removed again unless the write was committed.
class TempFile {
 public:
  // A hidden name beside the target keeps the final rename on one file system.
  explicit TempFile(const std::filesystem::path& target) : name_(tempPatternBeside(target)) {
    const int fd = ::mkstemp(name_.data());
    if (fd < 0) {
      error_ = std::strerror(errno);
      name_.clear();
      return;
    }
    // mkstemp makes the file private; the picture is meant to be shared like any other.
    ::fchmod(fd, outputFileMode());
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
      error_ = std::strerror(errno);
      ::close(fd);
    }
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (file_ != nullptr) std::fclose(file_);
    if (!name_.empty()) std::remove(name_.c_str());
  }

  std::FILE* file() const { return file_; }
  const std::string& error() const { return error_; }

  // Closes the file and renames it to `target`; an error message when that fails.
  std::optional<std::string> commit(const std::filesystem::path& target) {
    std::FILE* file = std::exchange(file_, nullptr);
    if (std::fclose(file) != 0) return std::strerror(errno);
    std::error_code error;
    std::filesystem::rename(name_, target, error);
    if (error) return error.message();
    name_.clear();
    return std::nullopt;
  }

 private:
  std::string name_;
  std::FILE* file_ = nullptr;
  std::string error_;
};

struct PngWriteStruct {
  PngWriteStruct() : png(png_create_write_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning)) {
    if (png != nullptr) info = png_create_info_struct(png);
  }
  PngWriteStruct(const PngWriteStruct&) = delete;
  PngWriteStruct& operator=(const PngWriteStruct&) = delete;
  ~PngWriteStruct() { png_destroy_write_struct(&png, info != nullptr ? &info : nullptr); }

  // libpng reports errors through this and then longjmps back into encode().
  static void onError(png_structp png, png_const_charp message) {
    auto* self = static_cast<PngWriteStruct*>(png_get_error_ptr(png));
    std::snprintf(self->message, sizeof self->message, "%s", message);
    png_longjmp(png, 1);
  }
  static void onWarning(png_structp, png_const_charp) {}

  png_structp png = nullptr;
  png_infop info = nullptr;
  char message[256] = "";
};

// Everything that can fail inside libpng. Only trivially destructible objects live in
// this frame, so the longjmp of the error path skips no destructor.
bool encode(PngWriteStruct& writer, std::FILE* file, const Surface& surface,
            const Palette& palette) {
  png_structp png = writer.png;
  png_infop info = writer.info;
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(surface.width()),
               static_cast<png_uint_32>(surface.height()), 8, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[256];
  for (int i = 0; i < 256; ++i) {
    const Rgb& rgb = palette[static_cast<std::size_t>(i)];
    colours[i] = {rgb.r, rgb.g, rgb.b};
  }
  png_set_PLTE(png, info, colours, 256);
  png_write_info(png, info);
  for (int y = 0; y < surface.height(); ++y) png_write_row(png, surface.row(y).data());
  png_write_end(png, info);
  return true;
}

std::string failure(const std::filesystem::path& path, const std::string& reason) {
  return "cannot write " + path.string() + ": " + reason;
}

}  // namespace

std::optional<std::string> writePng(const Surface& surface, const std::filesystem::path& path,
                                    const Palette& palette) {
  TempFile temp(path);
  if (temp.file() == nullptr) return failure(path, temp.error());
  PngWriteStruct writer;
  if (writer.info == nullptr) return failure(path, "out of memory");
  if (!encode(writer, temp.file(), surface, palette)) return failure(path, writer.message);
  if (std::fflush(temp.file()) != 0 || std::ferror(temp.file())) {
    return failure(path, std::strerror(errno));
  }
  if (auto error = temp.commit(path)) return failure(path, *error);
  return std::nullopt;
}

}  // namespace vv
