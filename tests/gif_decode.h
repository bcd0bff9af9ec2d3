#pragma once

// Decoding of recorded GIFs for tests, with giflib, composited as a viewer shows them.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "raster/palette.h"
#include "raster/surface.h"

namespace vv {

// A picture as the viewer shows it: colours, not indices (a GIF may renumber them).
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  friend bool operator==(const RgbPicture&, const RgbPicture&) = default;
};

// The colours `surface` shows through `palette`.
inline RgbPicture coloursOf(const Surface& surface, const Palette& palette) {
  RgbPicture picture{surface.width(), surface.height(), {}};
  for (const ColourIndex index : surface.pixels()) picture.pixels.push_back(palette[index]);
  return picture;
}

// Where two pictures first differ, for a failure message.
inline std::string firstDifference(const RgbPicture& expected, const RgbPicture& actual) {
  if (expected.width != actual.width || expected.height != actual.height) return "size differs";
  for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
    const Rgb e = expected.pixels[i];
    const Rgb a = actual.pixels[i];
    if (e == a) continue;
    std::ostringstream text;
    text << "first difference at (" << i % static_cast<std::size_t>(expected.width) << ", "
         << i / static_cast<std::size_t>(expected.width) << "): expected (" << int{e.r} << ","
         << int{e.g} << "," << int{e.b} << "), decoded (" << int{a.r} << "," << int{a.g} << ","
         << int{a.b} << ")";
    return text.str();
  }
  return "equal";
}

struct DecodedGif {
  bool loopsForever = false;
  std::vector<RgbPicture> frames;  // each composited onto the one before
  std::vector<GifImageDesc> rects;
  std::vector<GraphicsControlBlock> controls;
  std::vector<int> colourTableSizes;  // of the table each image is coded with
  std::vector<bool> localTables;      // whether that table is the image's own
  std::vector<int> minCodeSizes;      // of each image's LZW data
};

inline bool isLoopForever(const SavedImage& image) {
  for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
    const ExtensionBlock& id = image.ExtensionBlocks[i];
    const ExtensionBlock& data = image.ExtensionBlocks[i + 1];
    if (id.Function == APPLICATION_EXT_FUNC_CODE && id.ByteCount == 11 &&
        std::memcmp(id.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3 &&
        data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0) {
      return true;
    }
  }
  return false;
}

// The minimum code size byte of each image, read from the file itself (giflib keeps it
// to itself): the byte after each image descriptor and its local colour table.
inline std::vector<int> minCodeSizesIn(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(file);
  }
  std::vector<int> sizes;
  auto tableBytes = [](std::uint8_t flags) {
    return (flags & 0x80) != 0 ? std::size_t{3} << ((flags & 7) + 1) : 0;
  };
  if (bytes.size() < 13) return sizes;
  std::size_t at = 13 + tableBytes(bytes[10]);
  auto skipSubBlocks = [&] {
    while (at < bytes.size() && bytes[at] != 0) at += bytes[at] + 1u;
    ++at;
  };
  while (at < bytes.size() && bytes[at] != 0x3B) {
    if (bytes[at] == 0x21) {
      at += 2;
      skipSubBlocks();
    } else if (bytes[at] == 0x2C && at + 10 < bytes.size()) {
      at += 10 + tableBytes(bytes[at + 9]);
      if (at >= bytes.size()) break;
      sizes.push_back(bytes[at++]);
      skipSubBlocks();
    } else {
      break;
    }
  }
  return sizes;
}

// Decodes `path` with giflib and composites every frame as a viewer does: disposal 1
// keeps the previous frame, transparent pixels let it show through.
inline DecodedGif decodeGif(const std::filesystem::path& path) {
  DecodedGif decoded;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (gif == nullptr) {
    ADD_FAILURE() << "cannot open " << path << ": " << GifErrorString(error);
    return decoded;
  }
  if (DGifSlurp(gif) != GIF_OK) {
    ADD_FAILURE() << "cannot decode " << path << ": " << GifErrorString(gif->Error);
    DGifCloseFile(gif, &error);
    return decoded;
  }
  decoded.loopsForever = gif->ImageCount > 0 && isLoopForever(gif->SavedImages[0]);

  RgbPicture canvas{gif->SWidth, gif->SHeight,
                    std::vector<Rgb>(static_cast<std::size_t>(gif->SWidth) * gif->SHeight)};
  for (int n = 0; n < gif->ImageCount; ++n) {
    const SavedImage& image = gif->SavedImages[n];
    GraphicsControlBlock control{};
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif, n, &control);
    const GifImageDesc& rect = image.ImageDesc;
    const ColorMapObject* table = rect.ColorMap != nullptr ? rect.ColorMap : gif->SColorMap;
    if (table == nullptr) {
      ADD_FAILURE() << "image " << n << " has no colour table";
      break;
    }
    for (int y = 0; y < rect.Height; ++y) {
      for (int x = 0; x < rect.Width; ++x) {
        const int pixel = image.RasterBits[y * rect.Width + x];
        if (pixel == control.TransparentColor) continue;
        if (pixel >= table->ColorCount) {
          ADD_FAILURE() << "image " << n << ": index " << pixel << " outside its colour table";
          continue;
        }
        const GifColorType c = table->Colors[pixel];
        canvas.pixels[static_cast<std::size_t>(rect.Top + y) * gif->SWidth + rect.Left + x] =
            Rgb{c.Red, c.Green, c.Blue};
      }
    }
    decoded.frames.push_back(canvas);
    decoded.rects.push_back(rect);
    decoded.controls.push_back(control);
    decoded.colourTableSizes.push_back(table->ColorCount);
    decoded.localTables.push_back(rect.ColorMap != nullptr);
  }
  DGifCloseFile(gif, &error);
  decoded.minCodeSizes = minCodeSizesIn(path);
  // A transparent index must be an entry of the image's table that its codes can write;
  // pixels that equal it are never looked up above, so it is checked here, as a strict
  // decoder would.
  for (std::size_t n = 0; n < decoded.controls.size(); ++n) {
    const int transparent = decoded.controls[n].TransparentColor;
    if (transparent == NO_TRANSPARENT_COLOR) continue;
    if (transparent >= decoded.colourTableSizes[n])
      ADD_FAILURE() << "image " << n << ": transparent index " << transparent
                    << " outside its colour table of " << decoded.colourTableSizes[n];
    if (n < decoded.minCodeSizes.size() && transparent >= 1 << decoded.minCodeSizes[n])
      ADD_FAILURE() << "image " << n << ": transparent index " << transparent
                    << " beyond the reach of its " << decoded.minCodeSizes[n] << "-bit codes";
  }
  return decoded;
}

}  // namespace vv
