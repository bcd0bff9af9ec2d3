#include "display/overlay.h"

#include <algorithm>
#include <string_view>

#include "analysis/sine_fit_panel.h"
#include "console/dist1_range.h"
#include "console/screen.h"
#include "model/build_model.h"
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
// The sine fit's distance from the picture's left and top: below the composition's title bar
// at 1:1, and on its left side, clear of the waveform grid it draws the fitted sine on.
constexpr int kSineFitLeft = 2 * kCellSize;
constexpr int kSineFitTop = 5 * kCellSize;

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
  return start + std::clamp(offset, 0, std::max(0, room - length));
}

}  // namespace

// Placed in whole panel pixels from the picture's corner, so that at a zoom's factor the
// panel's blocks lie on the frame's.
PixelRect panelArea(const OverlayPanel& panel, PixelRect picture, int factor) {
  const int width = panel.pixels->width();
  const int height = panel.pixels->height();
  return {picture.x + factor * placeAlong(panel.across, 0, picture.width / factor, width,
                                          panel.insetAcross),
          picture.y +
              factor * placeAlong(panel.down, 0, picture.height / factor, height, panel.insetDown),
          width * factor, height * factor};
}

PixelRect insideRect(PixelRect rect, PixelRect bounds) {
  const int x1 = std::max(rect.x, bounds.x);
  const int y1 = std::max(rect.y, bounds.y);
  const int x2 = std::min(rect.x + rect.width, bounds.x + bounds.width);
  const int y2 = std::min(rect.y + rect.height, bounds.y + bounds.height);
  if (x1 >= x2 || y1 >= y2) return {};
  return {x1, y1, x2 - x1, y2 - y1};
}

void renderPanel(const Surface& panel, PixelRect area, int factor, PixelRect part,
                 const PixelTable& table, std::uint32_t* dest, std::size_t destStride) {
  const auto width = static_cast<std::size_t>(part.width);
  for (int y = part.y; y < part.y + part.height; ++y, dest += destStride) {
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

void Overlay::showSineFit(std::optional<std::int32_t> Dist1) {
  fittedSineStale_ = true;
  if (!Dist1) {
    sineFit_.reset();
    return;
  }
  prepareSineFit();
  sineFit_ = isDist1InRange(*Dist1) ? sweep_->at(*Dist1) : fitTracedWaves(buildModel(*Dist1, 0.0));
  drawSineFitPanel(*sineFitPanel_, *sineFit_, *sweep_);
}

void Overlay::prepareSineFit() {
  if (!sweep_) sweep_ = sweepSineFit(kDist1Min, kDist1Max);
  if (!sineFitPanel_) sineFitPanel_.emplace(kSineFitPanelWidth, kSineFitPanelHeight);
}

const Surface& Overlay::pictureOf(const Surface& frame) {
  if (!sineFit_) return frame;
  if (!withFittedSine_ || withFittedSine_->width() != frame.width() ||
      withFittedSine_->height() != frame.height()) {
    withFittedSine_.emplace(frame.width(), frame.height());
  } else if (!fittedSineStale_ && &frame == fittedOver_ &&
             frame.revision() == fittedOverRevision_) {
    return *withFittedSine_;  // nothing drawn since: the copy as it was
  }
  std::copy(frame.pixels().begin(), frame.pixels().end(), withFittedSine_->pixels().begin());
  drawFittedSine(*withFittedSine_, (*sineFit_)[TracedWave::kResultant]);
  fittedOver_ = &frame;
  fittedOverRevision_ = frame.revision();
  fittedSineStale_ = false;
  return *withFittedSine_;
}

void Overlay::animationStarted(std::uint64_t nowMs) {
  if (started_) return;
  started_ = true;
  hintEndsAtMs_ = nowMs + kHintMs;
}

std::span<const OverlayPanel> Overlay::panelsAt(std::uint64_t nowMs) {
  shown_.clear();
  if (sineFit_) {
    shown_.push_back(
        {&*sineFitPanel_, PanelAlign::kStart, PanelAlign::kStart, kSineFitLeft, kSineFitTop});
  }
  if (keysShown_) {
    if (!keyTable_) keyTable_ = textPanel(keyTableLines(animationKeys()));
    shown_.push_back({&*keyTable_, PanelAlign::kCentre, PanelAlign::kCentre, 0});
  } else if (!sineFit_ && hintShownAt(nowMs)) {
    if (!hint_) hint_ = textPanel(std::vector{std::string(kHint)});
    shown_.push_back({&*hint_, PanelAlign::kCentre, PanelAlign::kStart, 0, kHintInset});
  }
  return shown_;
}

}  // namespace vv
