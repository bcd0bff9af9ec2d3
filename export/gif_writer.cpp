#include "export/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "export/lzw_pixel_chooser.h"
#include "export/output_file.h"

namespace vv {
namespace {

constexpr int kMaxGifWord = 65535;  // sizes and delays are 16-bit fields

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The smallest rectangle holding every pixel in which `before` and `after` differ, or
// nothing when they are equal. Both have the same size.
std::optional<Rect> changedRect(const Surface& before, const Surface& after) {
  const auto rowWidth = static_cast<std::size_t>(after.width());
  auto rowDiffers = [&](int y) {
    return std::memcmp(before.row(y).data(), after.row(y).data(), rowWidth) != 0;
  };
  int top = 0;
  while (top < after.height() && !rowDiffers(top)) ++top;
  if (top == after.height()) return std::nullopt;
  int bottom = after.height() - 1;
  while (!rowDiffers(bottom)) --bottom;

  int left = after.width();
  int right = -1;
  for (int y = top; y <= bottom; ++y) {
    const auto old = before.row(y);
    const auto now = after.row(y);
    int x = 0;
    while (x < left && old[x] == now[x]) ++x;
    left = std::min(left, x);
    x = after.width() - 1;
    while (x > right && old[x] == now[x]) --x;
    right = std::max(right, x);
  }
  return Rect{left, top, right - left + 1, bottom - top + 1};
}

// An index that no changed pixel of `rect` uses, to stand for "unchanged" in that
// rectangle: the smallest such index. There is none when the rectangle holds no
// unchanged pixel or the changed pixels use all 256 indices.
std::optional<ColourIndex> transparentIndex(const Surface& previous, const Surface& frame,
                                            Rect rect) {
  std::array<bool, 256> used{};
  bool anyUnchanged = false;
  for (int y = rect.top; y < rect.top + rect.height; ++y) {
    const auto old = previous.row(y);
    const auto now = frame.row(y);
    for (int x = rect.left; x < rect.left + rect.width; ++x) {
      if (old[x] == now[x]) {
        anyUnchanged = true;
      } else {
        used[now[x]] = true;
      }
    }
  }
  if (!anyUnchanged) return std::nullopt;
  const auto freeIndex = std::find(used.begin(), used.end(), false);
  if (freeIndex == used.end()) return std::nullopt;
  return static_cast<ColourIndex>(freeIndex - used.begin());
}

// giflib's sink: what it writes is collected in memory and written to the file after
// each frame, where a failure can be reported with its cause. Running out of memory is
// the only way it fails (no exception may cross giflib).
int appendToPending(GifFileType* gif, const GifByteType* bytes, int count) {
  auto* pending = static_cast<std::vector<GifByteType>*>(gif->UserData);
  try {
    pending->insert(pending->end(), bytes, bytes + count);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return count;
}

// giflib's words for an error. Running out of memory, which includes the sink's only
// write failure, is thrown as std::bad_alloc like any other allocation failure.
std::string describeGifError(int code) {
  if (code == E_GIF_ERR_NOT_ENOUGH_MEM || code == E_GIF_ERR_WRITE_FAILED) throw std::bad_alloc();
  const char* text = GifErrorString(code);
  return text != nullptr ? text : "giflib error " + std::to_string(code);
}

}  // namespace

struct GifRecorder::State {
  std::filesystem::path target;
  std::optional<OutputFile> file;  // empty once committed or discarded
  GifFileType* gif = nullptr;
  int width = 0;
  int height = 0;
  int delayCs = 0;
  std::vector<GifByteType> pending;  // encoded bytes not yet written to the file
  std::optional<Surface> previous;   // the last frame added, to find what changed
  std::optional<std::string> failure;
  // Scratch space of the frame being encoded, kept to save allocating it per frame.
  std::vector<std::uint8_t> rectPixels;
  std::vector<std::uint8_t> rectUnchanged;
  LzwPixelChooser chooser;

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() { discard(); }

  std::string error(std::string_view reason) const {
    return "cannot write " + target.string() + ": " + std::string(reason);
  }

  // Drops the encoder and the output, whose temporary file goes unless it was committed.
  void discard() {
    if (gif != nullptr) {
      int ignored = 0;
      EGifCloseFile(gif, &ignored);
      gif = nullptr;
    }
    file.reset();
  }

  // Encodes `frame` as the next image: the whole surface for the first frame, then the
  // rectangle that changed since `previous`, with its unchanged pixels written as the
  // transparent index where that compresses better. When nothing changed, one unchanged
  // pixel still gives the frame its delay.
  std::optional<std::string> encode(const Surface& frame) {
    std::optional<Rect> changed = Rect{0, 0, width, height};
    if (previous) changed = changedRect(*previous, frame);
    const Rect rect = changed.value_or(Rect{0, 0, 1, 1});
    std::optional<ColourIndex> transparent;
    if (changed && previous) transparent = transparentIndex(*previous, frame, rect);

    rectPixels.clear();
    rectUnchanged.clear();
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
      const auto row = frame.row(y).subspan(static_cast<std::size_t>(rect.left),
                                            static_cast<std::size_t>(rect.width));
      rectPixels.insert(rectPixels.end(), row.begin(), row.end());
      if (transparent) {
        const auto old = previous->row(y);
        for (int x = rect.left; x < rect.left + rect.width; ++x) {
          rectUnchanged.push_back(old[x] == row[x - rect.left] ? 1 : 0);
        }
      }
    }
    if (transparent) chooser.choose(rectPixels, rectUnchanged, *transparent);

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delayCs;
    control.TransparentColor = transparent ? *transparent : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_ERROR ||
        EGifPutImageDesc(gif, rect.left, rect.top, rect.width, rect.height, false, nullptr) ==
            GIF_ERROR) {
      return error(describeGifError(gif->Error));
    }
    for (int y = 0; y < rect.height; ++y) {
      const auto offset = static_cast<std::size_t>(y) * static_cast<std::size_t>(rect.width);
      if (EGifPutLine(gif, rectPixels.data() + offset, rect.width) == GIF_ERROR) {
        return error(describeGifError(gif->Error));
      }
    }
    return std::nullopt;
  }

  std::optional<std::string> flushPending() {
    if (auto failed = file->write(
            std::string_view(reinterpret_cast<const char*>(pending.data()), pending.size())))
      return failed;
    pending.clear();
    return std::nullopt;
  }
};

GifRecorder::GifRecorder(std::unique_ptr<State> state) : state_(std::move(state)) {}
GifRecorder::GifRecorder(GifRecorder&&) noexcept = default;
GifRecorder& GifRecorder::operator=(GifRecorder&&) noexcept = default;
GifRecorder::~GifRecorder() = default;

std::variant<GifRecorder, std::string> GifRecorder::open(const std::filesystem::path& target,
                                                         int width, int height,
                                                         const Palette& palette, int delayCs) {
  auto state = std::make_unique<State>();
  state->target = target;
  state->width = width;
  state->height = height;
  state->delayCs = delayCs;
  if (width < 1 || height < 1 || width > kMaxGifWord || height > kMaxGifWord) {
    return state->error("frame size " + std::to_string(width) + "x" + std::to_string(height) +
                        " is outside 1..65535");
  }
  if (delayCs < 0 || delayCs > kMaxGifWord) {
    return state->error("frame delay " + std::to_string(delayCs) + " is outside 0..65535");
  }
  auto opened = OutputFile::open(target);
  if (auto* failed = std::get_if<std::string>(&opened)) return *failed;
  state->file = std::get<OutputFile>(std::move(opened));

  int code = 0;
  state->gif = EGifOpen(&state->pending, appendToPending, &code);
  if (state->gif == nullptr) return state->error(describeGifError(code));
  EGifSetGifVersion(state->gif, true);

  std::array<GifColorType, 256> colours{};
  std::transform(palette.begin(), palette.end(), colours.begin(), [](Rgb c) {
    return GifColorType{c.r, c.g, c.b};
  });
  ColorMapObject* colourMap = GifMakeMapObject(256, colours.data());
  if (colourMap == nullptr) return state->error(describeGifError(E_GIF_ERR_NOT_ENOUGH_MEM));
  const int described = EGifPutScreenDesc(state->gif, width, height, 8, 0, colourMap);
  GifFreeMapObject(colourMap);
  if (described == GIF_ERROR) return state->error(describeGifError(state->gif->Error));

  // NETSCAPE2.0 application extension with loop count 0: repeat forever.
  static constexpr GifByteType kLoopId[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static constexpr GifByteType kLoopForever[] = {1, 0, 0};
  if (EGifPutExtensionLeader(state->gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(state->gif, sizeof kLoopId, kLoopId) == GIF_ERROR ||
      EGifPutExtensionBlock(state->gif, sizeof kLoopForever, kLoopForever) == GIF_ERROR ||
      EGifPutExtensionTrailer(state->gif) == GIF_ERROR) {
    return state->error(describeGifError(state->gif->Error));
  }
  if (auto failed = state->flushPending()) return *failed;
  return GifRecorder(std::move(state));
}

std::optional<std::string> GifRecorder::addFrame(const Surface& frame) {
  if (!state_) return "the GIF recorder is finished (or was moved from)";
  State& s = *state_;
  if (s.failure) return s.failure;
  if (frame.width() != s.width || frame.height() != s.height) {
    return s.error("frame of " + std::to_string(frame.width()) + "x" +
                   std::to_string(frame.height()) + " in a recording of " +
                   std::to_string(s.width) + "x" + std::to_string(s.height));
  }

  std::optional<std::string> failed = s.encode(frame);
  if (!failed) failed = s.flushPending();
  if (failed) {
    s.failure = failed;
    return failed;
  }
  if (s.previous) {
    std::copy(frame.pixels().begin(), frame.pixels().end(), s.previous->pixels().begin());
  } else {
    s.previous = frame;
  }
  return std::nullopt;
}

std::optional<std::string> GifRecorder::finish() {
  if (!state_) return "the GIF recorder is finished (or was moved from)";
  // The state is released on every path: on failure its destructor removes the file.
  const std::unique_ptr<State> state = std::move(state_);
  if (state->failure) return state->failure;
  if (!state->previous) return state->error("no frame was recorded");

  int code = 0;
  const int ended = EGifCloseFile(state->gif, &code);
  state->gif = nullptr;
  if (ended == GIF_ERROR) return state->error(describeGifError(code));
  if (auto failed = state->flushPending()) return failed;
  auto committed = state->file->commit();
  state->file.reset();
  return committed;
}

}  // namespace vv
