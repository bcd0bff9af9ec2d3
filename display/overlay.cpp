/*
 * Builds what lies over a frame in two ways, chosen by each layer's scale. Layers in the picture's
 * pixels are merged by pictureOf into a cached copy of the frame; screen-scale ones, with the key
 * table or the hint, are listed by panelsAt as separate panels. For such a panel, panelArea gives
 * the screen rectangle, and renderPanel writes parts of it and needs that same rectangle and
 * factor. Both paths read the run's layers kept by showRunLayers, which point at their pixels
 * rather than hold them.
 */
#include "display/overlay.h"

#include <algorithm>
#include <string_view>

#include "console/screen.h"
#include "raster/draw.h"

namespace vv {
namespace {

constexpr ColourIndex kBoxColour = 1;      // blue
constexpr ColourIndex kBorderColour = 15;  // white
constexpr ColourIndex kTextColour = 15;
constexpr int kMargin = kCellSize;  // between the border and the text
constexpr std::string_view kHint = "F1 shows the keys";
constexpr std::string_view kKeysTitle = "Keys (F1 or Escape hides them)";
constexpr int kHintInset = 2 * kCellSize;  // the hint's distance from the picture's top

// Where a length `length` goes along a side of `room` pixels from `start`, aligned as `align`,
// `inset` away from the edge it is aligned to; at `start` when it does not fit.
int placeAlong(PanelAlign align, int start, int room, int length, int inset) {
  int offset = 0;
  switch (align) {
    case PanelAlign::kStart:
      offset = inset;
      break;
    case PanelAlign::kCentre:
      offset = (room - length) / 2;
      break;
    case PanelAlign::kEnd:
      offset = room - length - inset;
      break;
  }
  // The upper bound is raised to 0 when the length exceeds the room, since std::clamp needs its
  // bounds in order. An inset larger than the spare room is cut: room 100, length 90 and inset 16
  // give offset 10 at the start side and 0 at the end side.
  return start + std::clamp(offset, 0, std::max(0, room - length));
}

}  // namespace

// Placed in whole panel pixels from the picture's corner, so that at a zoom's factor the
// panel's blocks lie on the frame's.
PixelRect panelArea(const PictureLayer& panel, PixelRect picture, int factor) {
  const int width = panel.pixels->width();
  const int height = panel.pixels->height();
  // With a picture 640 wide, factor 2 and a centred panel 160 wide, the room is 320 panel pixels
  // and the offset 80, so the panel starts 160 screen pixels in and is 320 wide. `factor` must be
  // at least 1.
  return {picture.x + factor * placeAlong(panel.across, 0, picture.width / factor, width,
                                          panel.insetAcross),
          picture.y +
              factor * placeAlong(panel.down, 0, picture.height / factor, height, panel.insetDown),
          width * factor, height * factor};
}

void renderPanel(const Surface& panel, PixelRect area, int factor, PixelRect part,
                 const PixelTable& table, std::uint32_t* dest, std::size_t destStride) {
  const auto width = static_cast<std::size_t>(part.width);
  for (int y = part.y; y < part.y + part.height; ++y, dest += destStride) {
    // Offsets count from `area`, not `part`, so a part that begins in the middle of a block still
    // picks the right panel pixel.
    const ColourIndex* row = panel.row((y - area.y) / factor).data();
    for (std::size_t x = 0; x < width; ++x) {
      dest[x] = table[row[(part.x - area.x + static_cast<int>(x)) / factor]];
    }
  }
}

Surface textPanel(std::span<const std::string> lines) {
  std::size_t columns = 0;
  for (const std::string& line : lines) columns = std::max(columns, line.size());
  const int width = static_cast<int>(columns) * kCellSize + 2 * kMargin;
  const int height = static_cast<int>(lines.size()) * kCellSize + 2 * kMargin;
  Surface panel(width, height, kBoxColour);
  drawBox(panel, {0, 0}, {static_cast<float>(width - 1), static_cast<float>(height - 1)},
          kBorderColour);
  for (std::size_t row = 0; row < lines.size(); ++row) {
    drawText(panel,
             {static_cast<float>(kMargin),
              static_cast<float>(kMargin + static_cast<int>(row) * kCellSize)},
             lines[row], kTextColour);
  }
  return panel;
}

std::vector<std::string> Overlay::keyTableLines(std::span<const KeyBinding> bindings) {
  std::size_t keysColumns = 0;
  for (const KeyBinding& binding : bindings)
    keysColumns = std::max(keysColumns, binding.help.keys.size());
  std::vector<std::string> lines{std::string(kKeysTitle), ""};
  for (const KeyBinding& binding : bindings) {
    if (binding.help.keys.empty()) continue;
    std::string line(binding.help.keys);
    // Never cuts the key text, as the width is the longest one plus two: with a longest of 6, each
    // meaning starts at column 8.
    line.resize(keysColumns + 2, ' ');
    // A meaning of several lines (the help's '\n') goes on in the same column.
    for (const char c : binding.help.meaning) {
      if (c != '\n') {
        line += c;
        continue;
      }
      lines.push_back(line);
      line.assign(keysColumns + 2, ' ');
    }
    lines.push_back(line);
  }
  return lines;
}

void Overlay::showRunLayers(std::span<const PictureLayer> layers) {
  runLayers_.assign(layers.begin(), layers.end());
  picturesLaid_ = std::any_of(layers.begin(), layers.end(), [](const PictureLayer& layer) {
    return layer.scale == LayerScale::kPicture;
  });
  // Makes pictureOf build its copy again even for an unchanged frame. Redrawing a layer's pixels
  // in place does not set this, so a picture-scale layer must be handed in again to show its new
  // pixels.
  layersStale_ = true;
}

// Where a layer's pixel is its clear colour, the frame shows through.
const Surface& Overlay::pictureOf(const Surface& frame) {
  if (!picturesLaid_) return frame;
  // A copy made here holds no frame yet, so it skips the reuse test and goes on to be filled.
  if (!withLayers_ || withLayers_->width() != frame.width() ||
      withLayers_->height() != frame.height()) {
    withLayers_.emplace(frame.width(), frame.height());
  } else if (!layersStale_ && &frame == laidOver_ && frame.revision() == laidOverRevision_) {
    return *withLayers_;  // nothing drawn since: the copy as it was
  }
  std::copy(frame.pixels().begin(), frame.pixels().end(), withLayers_->pixels().begin());
  for (const PictureLayer& layer : runLayers_) {
    if (layer.scale != LayerScale::kPicture) continue;
    // Clipped to the layer's own surface and to the frame, so the rows and subspans below stay
    // inside both. Layer and frame share coordinates; later layers cover earlier ones.
    const PixelRect area =
        insideRect(insideRect(layer.area, {0, 0, layer.pixels->width(), layer.pixels->height()}),
                   {0, 0, frame.width(), frame.height()});
    for (int y = area.y; y < area.y + area.height; ++y) {
      const auto from = layer.pixels->row(y).subspan(static_cast<std::size_t>(area.x),
                                                     static_cast<std::size_t>(area.width));
      const auto to = withLayers_->row(y).subspan(static_cast<std::size_t>(area.x));
      for (std::size_t x = 0; x < from.size(); ++x) {
        if (from[x] != layer.clear) to[x] = from[x];
      }
    }
  }
  // The address alone would miss a frame redrawn in place, hence the revision beside it.
  laidOver_ = &frame;
  laidOverRevision_ = frame.revision();
  layersStale_ = false;
  return *withLayers_;
}

void Overlay::animationStarted(std::uint64_t nowMs) {
  if (started_) return;
  started_ = true;
  hintEndsAtMs_ = nowMs + kHintMs;
}

std::span<const PictureLayer> Overlay::panelsAt(std::uint64_t nowMs) {
  shown_.clear();
  for (const PictureLayer& layer : runLayers_) {
    if (layer.scale == LayerScale::kScreen) shown_.push_back(layer);
  }
  // Comes after the run's panels so that the key table is drawn on top. The hint gives way to run
  // layers of either scale, not just to panels.
  if (keysShown_) {
    if (!keyTable_) keyTable_ = textPanel(keyTableLines(animationKeys()));
    shown_.push_back({&*keyTable_, PanelAlign::kCentre, PanelAlign::kCentre, 0});
  } else if (runLayers_.empty() && hintShownAt(nowMs)) {
    if (!hint_) hint_ = textPanel(std::vector{std::string(kHint)});
    shown_.push_back({&*hint_, PanelAlign::kCentre, PanelAlign::kStart, 0, kHintInset});
  }
  return shown_;
}

}  // namespace vv
