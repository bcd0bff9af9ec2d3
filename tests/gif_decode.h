#pragma once

// Decoding of recorded GIFs for tests, with giflib, composited as a viewer shows them.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "raster/palette.h"
#include "raster/surface.h"

namespace vv {

struct DecodedGif {
  Palette palette{};
  bool loopsForever = false;
  std::vector<Surface> frames;  // each composited onto the one before
  std::vector<GifImageDesc> rects;
  std::vector<GraphicsControlBlock> controls;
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
  if (DGifSlurp(gif) != GIF_OK || gif->SColorMap == nullptr || gif->SColorMap->ColorCount != 256) {
    ADD_FAILURE() << "cannot decode " << path << " or it has no 256-colour table";
    DGifCloseFile(gif, &error);
    return decoded;
  }
  for (int i = 0; i < 256; ++i) {
    const GifColorType c = gif->SColorMap->Colors[i];
    decoded.palette[i] = Rgb{c.Red, c.Green, c.Blue};
  }
  decoded.loopsForever = gif->ImageCount > 0 && isLoopForever(gif->SavedImages[0]);

  Surface canvas(gif->SWidth, gif->SHeight, static_cast<ColourIndex>(gif->SBackGroundColor));
  for (int n = 0; n < gif->ImageCount; ++n) {
    const SavedImage& image = gif->SavedImages[n];
    GraphicsControlBlock control{};
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif, n, &control);
    const GifImageDesc& rect = image.ImageDesc;
    for (int y = 0; y < rect.Height; ++y) {
      for (int x = 0; x < rect.Width; ++x) {
        const int pixel = image.RasterBits[y * rect.Width + x];
        if (pixel != control.TransparentColor) {
          canvas.at(rect.Left + x, rect.Top + y) = static_cast<ColourIndex>(pixel);
        }
      }
    }
    decoded.frames.push_back(canvas);
    decoded.rects.push_back(rect);
    decoded.controls.push_back(control);
  }
  DGifCloseFile(gif, &error);
  return decoded;
}

}  // namespace vv
