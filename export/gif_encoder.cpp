#include "export/gif_encoder.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "export/changed_rect.h"
#include "export/symbol_plan.h"

namespace vv {
namespace {

void putWord(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putColours(std::vector<std::uint8_t>& out, const ColourTable& table) {
  for (const Rgb c : table.entries) out.insert(out.end(), {c.r, c.g, c.b});
}

// NETSCAPE2.0 application extension with loop count 0: repeat forever.
void putLoopForever(std::vector<std::uint8_t>& out) {
  static constexpr std::uint8_t kLoop[] = {0x21, 0xFF, 11,  'N', 'E', 'T', 'S', 'C', 'A', 'P',
                                           'E',  '2',  '.', '0', 3,   1,   0,   0,   0};
  out.insert(out.end(), std::begin(kLoop), std::end(kLoop));
}

// Graphic control extension: no disposal (the next frame paints over this one), the delay
// and the transparent index, if any.
void putControl(std::vector<std::uint8_t>& out, int delayCs, std::optional<int> transparent) {
  constexpr std::uint8_t kDoNotDispose = 1 << 2;
  out.insert(out.end(), {0x21, 0xF9, 4});
  out.push_back(static_cast<std::uint8_t>(kDoNotDispose | (transparent ? 1 : 0)));
  putWord(out, delayCs);
  out.push_back(static_cast<std::uint8_t>(transparent.value_or(0)));
  out.push_back(0);
}

}  // namespace

GifEncoder::GifEncoder(int width, int height, const Palette& palette, int delayCs)
    : width_(width), height_(height), palette_(palette), delayCs_(delayCs) {
  assert(width >= 1 && width <= 65535 && height >= 1 && height <= 65535);
}

void GifEncoder::addFrame(const Surface& frame, std::vector<std::uint8_t>& out) {
  assert(frame.width() == width_ && frame.height() == height_);
  const Surface* previous = previous_ ? &*previous_ : nullptr;
  std::optional<PixelRect> changed = PixelRect{0, 0, width_, height_};
  if (previous) changed = changedRect(*previous, frame);
  // When nothing changed, one unchanged pixel still gives the frame its delay.
  const PixelRect rect = changed.value_or(PixelRect{0, 0, 1, 1});
  const RectContents contents = contentsOf(previous, frame, rect);

  const int changedCount = static_cast<int>(
      std::count(contents.changedColours.begin(), contents.changedColours.end(), true));
  // A transparent index needs an entry no changed pixel uses; with all 256 in use there is
  // none, and the unchanged pixels are written as themselves.
  const bool transparency = contents.anyUnchanged && changedCount < 256;

  if (!previous) {
    global_.emplace(contents.changedColours, palette_, 0);
    out.insert(out.end(), {'G', 'I', 'F', '8', '9', 'a'});
    putWord(out, width_);
    putWord(out, height_);
    constexpr std::uint8_t kGlobalTable = 0x80;
    constexpr std::uint8_t kEightBitColour = 7 << 4;
    out.push_back(static_cast<std::uint8_t>(kGlobalTable | kEightBitColour | (global_->bits - 1)));
    out.push_back(0);  // background: the first frame covers the screen
    out.push_back(0);  // no aspect ratio
    putColours(out, *global_);
    putLoopForever(out);
  }

  const Numbering numbering =
      numberingFor(*global_, contents.changedColours, transparency, palette_);
  const ColourTable& table = numbering.local ? *numbering.local : *global_;

  // The rectangle's pixels as table entries. An unchanged pixel is free to be written
  // transparent, or must be when its colour is not in the table.
  rectPixels_.clear();
  rectUnchanged_.clear();
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const auto now = frame.row(y).subspan(static_cast<std::size_t>(rect.x),
                                          static_cast<std::size_t>(rect.width));
    if (!numbering.transparent) {
      for (const ColourIndex pixel : now)
        rectPixels_.push_back(static_cast<std::uint8_t>(table.entryOf[pixel]));
      continue;
    }
    const auto old = previous->row(y).subspan(static_cast<std::size_t>(rect.x),
                                              static_cast<std::size_t>(rect.width));
    const auto transparent = static_cast<std::uint8_t>(*numbering.transparent);
    for (std::size_t x = 0; x < now.size(); ++x) {
      const int entry = table.entryOf[now[x]];
      const bool unchanged = old[x] == now[x];
      if (unchanged && (entry < 0 || entry == transparent)) {
        rectPixels_.push_back(transparent);
        rectUnchanged_.push_back(0);
      } else {
        rectPixels_.push_back(static_cast<std::uint8_t>(entry));
        rectUnchanged_.push_back(unchanged ? 1 : 0);
      }
    }
  }

  putControl(out, delayCs_, numbering.transparent);
  out.push_back(0x2C);  // image descriptor
  putWord(out, rect.x);
  putWord(out, rect.y);
  putWord(out, rect.width);
  putWord(out, rect.height);
  if (numbering.local) {
    constexpr std::uint8_t kLocalTable = 0x80;
    out.push_back(static_cast<std::uint8_t>(kLocalTable | (numbering.local->bits - 1)));
    putColours(out, *numbering.local);
  } else {
    out.push_back(0);
  }
  if (numbering.transparent) {
    planSymbols(rectPixels_, rectUnchanged_, static_cast<std::uint8_t>(*numbering.transparent));
  }
  lzw_.encode(rectPixels_, minCodeSizeFor(numbering.codeBits), out);

  if (previous_) {
    std::copy(frame.pixels().begin(), frame.pixels().end(), previous_->pixels().begin());
  } else {
    previous_ = frame;
  }
}

void GifEncoder::finish(std::vector<std::uint8_t>& out) {
  assert(previous_);
  out.push_back(0x3B);
}

}  // namespace vv
