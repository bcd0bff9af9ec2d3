#include "export/png_writer.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "export/output_file.h"

namespace vv {
namespace {

// Why a picture libpng could not find the memory for is not written.
constexpr std::string_view kOutOfMemory = "not enough memory to encode the picture";

// libpng's state for one picture, with its errors, allocations and output routed here.
struct PngWriteStruct {
  explicit PngWriteStruct(OutputFile& file)
      : file(file),
        png(png_create_write_struct_2(PNG_LIBPNG_VER_STRING, this, onError, onWarning, this,
                                      allocate, release)) {
    if (png != nullptr) info = png_create_info_struct(png);
    if (png != nullptr) png_set_write_fn(png, this, writeBytes, flushNothing);
  }
  PngWriteStruct(const PngWriteStruct&) = delete;
  PngWriteStruct& operator=(const PngWriteStruct&) = delete;
  ~PngWriteStruct() { png_destroy_write_struct(&png, info != nullptr ? &info : nullptr); }

  static PngWriteStruct& of(png_structp png) {
    return *static_cast<PngWriteStruct*>(png_get_io_ptr(png));
  }

  // libpng reports errors through this and then longjmps back into encode().
  static void onError(png_structp png, png_const_charp text) {
    auto* self = static_cast<PngWriteStruct*>(png_get_error_ptr(png));
    self->libpngError = text;
    png_longjmp(png, 1);
  }
  static void onWarning(png_structp, png_const_charp) {}

  static png_voidp allocate(png_structp png, png_alloc_size_t size) {
    void* memory = std::malloc(size);
    if (memory == nullptr) static_cast<PngWriteStruct*>(png_get_mem_ptr(png))->outOfMemory = true;
    return memory;
  }
  static void release(png_structp, png_voidp memory) { std::free(memory); }

  static void writeBytes(png_structp png, png_bytep data, png_size_t length) {
    if (!of(png).put(data, length)) png_error(png, "write failed");
  }
  // Everything is flushed once, when the file is committed.
  static void flushNothing(png_structp) {}

  // Hands bytes to the file and keeps its message on failure, which names the system's
  // reason. No object of this frame outlives it, so png_error may longjmp afterwards.
  bool put(const png_bytep data, png_size_t length) {
    auto written = file.write(std::string_view(reinterpret_cast<const char*>(data), length));
    if (!written) writeFailure = written.failure();
    return written.ok();
  }

  OutputFile& file;
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::optional<Failure> writeFailure;  // the file's failure to take the bytes
  std::string libpngError;
  bool outOfMemory = false;
};

// Everything that can fail inside libpng. Only trivially destructible objects live in
// this frame, so the longjmp of the error path skips no destructor.
bool encode(PngWriteStruct& writer, const Surface& surface, const Palette& palette) {
  png_structp png = writer.png;
  png_infop info = writer.info;
  if (setjmp(png_jmpbuf(png))) return false;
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

// Encodes `surface` into the open output `file`, which the caller commits.
Result<> encodeInto(OutputFile& file, const Surface& surface, const Palette& palette) {
  PngWriteStruct writer(file);
  if (writer.info != nullptr && encode(writer, surface, palette)) return {};
  if (writer.info == nullptr || writer.outOfMemory) return failed(file.abandon(kOutOfMemory));
  if (writer.writeFailure) return *writer.writeFailure;
  return failed(file.abandon(writer.libpngError));
}

}  // namespace

Result<> writePng(const Surface& surface, const std::filesystem::path& path,
                  const Palette& palette) {
  auto opened = OutputFile::open(path);
  if (!opened) return opened.failure();
  if (auto encoded = encodeInto(*opened, surface, palette); !encoded) return encoded;
  return opened->commit();
}

Result<std::filesystem::path> savePngAsNewFile(const Surface& surface,
                                               const std::filesystem::path& folder,
                                               std::string_view fileName, const Palette& palette) {
  auto opened = OutputFile::openNew(folder, fileName);
  if (!opened) return opened.failure();
  if (auto encoded = encodeInto(*opened, surface, palette); !encoded) return encoded.failure();
  if (auto committed = opened->commit(); !committed) return committed.failure();
  return opened->path();
}

}  // namespace vv
