#include "encode/gif_encoder.h"

#include <algorithm>
#include <cassert>

#include "encode/changed_rect.h"
#include "encode/lzw_renumber.h"
#include "encode/symbol_plan.h"

namespace vv {
namespace {

void putWord(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// A colour table of `colours` padded with black to 1 << bits entries.
void putColours(std::vector<std::uint8_t>& out, const std::vector<ColourIndex>& colours,
                const Palette& palette, int bits) {
  for (const ColourIndex index : colours) {
    const Rgb c = palette[index];
    out.insert(out.end(), {c.r, c.g, c.b});
  }
  out.resize(out.size() + 3 * ((std::size_t{1} << bits) - colours.size()), 0);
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

void GifEncoder::addFrame(const Surface& frame) {
  assert(frame.width() == width_ && frame.height() == height_);
  assert(!global_);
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
  HeldImage image{rect, LocalColours(contents.changedColours, transparency), 2, {}};
  image.minCodeSize = minCodeSizeFor(image.colours.tableBits());
  const std::array<std::int16_t, 256> entryOf = image.colours.entryOf();

  // The rectangle's pixels as entries. An unchanged pixel is free to be written
  // transparent, or must be when its colour is not among the entries.
  rectPixels_.clear();
  rectUnchanged_.clear();
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const auto now = frame.row(y).subspan(static_cast<std::size_t>(rect.x),
                                          static_cast<std::size_t>(rect.width));
    if (!transparency) {
      for (const ColourIndex pixel : now)
        rectPixels_.push_back(static_cast<std::uint8_t>(entryOf[pixel]));
      continue;
    }
    const auto old = previous->row(y).subspan(static_cast<std::size_t>(rect.x),
                                              static_cast<std::size_t>(rect.width));
    const auto transparent = static_cast<std::uint8_t>(image.colours.transparentEntry());
    for (std::size_t x = 0; x < now.size(); ++x) {
      const int entry = entryOf[now[x]];
      const bool unchanged = old[x] == now[x];
      if (unchanged && entry < 0) {
        rectPixels_.push_back(transparent);
        rectUnchanged_.push_back(0);
      } else {
        rectPixels_.push_back(static_cast<std::uint8_t>(entry));
        rectUnchanged_.push_back(unchanged ? 1 : 0);
      }
    }
  }
  if (transparency) {
    planSymbols(rectPixels_, rectUnchanged_,
                static_cast<std::uint8_t>(image.colours.transparentEntry()));
  }
  codes_.clear();
  lzw_.encode(rectPixels_, image.minCodeSize, codes_);
  image.codes.assign(codes_.begin(), codes_.end());  // no spare capacity while held

  colourUse_.count(image.colours);
  held_.push_back(std::move(image));
  if (previous_) {
    std::copy(frame.pixels().begin(), frame.pixels().end(), previous_->pixels().begin());
  } else {
    previous_ = frame;
  }
}

bool GifEncoder::writeNextPart(std::vector<std::uint8_t>& out) {
  assert(!held_.empty());
  if (written_ == held_.size()) return false;
  if (written_ == 0) writeHeader(out);
  writeImage(held_[written_], out);
  held_[written_].codes = std::vector<std::uint8_t>();
  if (++written_ == held_.size()) {
    out.push_back(0x3B);  // trailer
    previous_.reset();
  }
  return true;
}

std::size_t GifEncoder::heldBytes() const {
  std::size_t bytes = held_.capacity() * sizeof(HeldImage);
  for (const HeldImage& image : held_)
    bytes += image.codes.capacity() + image.colours.colours.capacity();
  return bytes;
}

void GifEncoder::writeHeader(std::vector<std::uint8_t>& out) {
  global_.emplace(colourUse_);
  // The table covers every entry an image writes, its transparent one included.
  int entries = static_cast<int>(global_->colours().size());
  for (const HeldImage& image : held_) {
    if (const auto numbering = global_->numbering(image.colours, image.minCodeSize)) {
      for (const std::uint8_t entry : numbering->entryOfLocal)
        entries = std::max(entries, entry + 1);
    }
  }
  const int bits = tableBitsFor(entries);

  out.insert(out.end(), {'G', 'I', 'F', '8', '9', 'a'});
  putWord(out, width_);
  putWord(out, height_);
  constexpr std::uint8_t kGlobalTable = 0x80;
  constexpr std::uint8_t kEightBitColour = 7 << 4;
  out.push_back(static_cast<std::uint8_t>(kGlobalTable | kEightBitColour | (bits - 1)));
  out.push_back(0);  // background: the first frame covers the screen
  out.push_back(0);  // no aspect ratio
  putColours(out, global_->colours(), palette_, bits);
  putLoopForever(out);
}

void GifEncoder::writeImage(HeldImage& image, std::vector<std::uint8_t>& out) const {
  const std::optional<GlobalNumbering> numbering =
      global_->numbering(image.colours, image.minCodeSize);
  std::optional<int> transparent;
  if (numbering) {
    renumberSymbols(image.codes, image.minCodeSize, numbering->entryOfLocal);
    transparent = numbering->transparent;
  } else if (image.colours.transparent) {
    transparent = image.colours.transparentEntry();
  }

  putControl(out, delayCs_, transparent);
  out.push_back(0x2C);  // image descriptor
  putWord(out, image.rect.x);
  putWord(out, image.rect.y);
  putWord(out, image.rect.width);
  putWord(out, image.rect.height);
  if (numbering) {
    out.push_back(0);
  } else {
    constexpr std::uint8_t kLocalTable = 0x80;
    const int bits = image.colours.tableBits();
    out.push_back(static_cast<std::uint8_t>(kLocalTable | (bits - 1)));
    putColours(out, image.colours.colours, palette_, bits);
  }
  putImageData(image.minCodeSize, image.codes, out);
}

}  // namespace vv
