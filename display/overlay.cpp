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

// A box with a border around `lines` of text, its top-left corner at (left, top).
void drawTextBox(Surface& picture, int left, int top, const std::vector<std::string>& lines,
                 std::size_t columns) {
  const int width = static_cast<int>(columns) * kCellSize + 2 * kMargin;
  const int height = static_cast<int>(lines.size()) * kCellSize + 2 * kMargin;
  const PointF from{static_cast<float>(left), static_cast<float>(top)};
  const PointF to{static_cast<float>(left + width - 1), static_cast<float>(top + height - 1)};
  fillBox(picture, from, to, kBoxColour);
  drawBox(picture, from, to, kBorderColour);
  for (std::size_t row = 0; row < lines.size(); ++row) {
    drawText(picture,
             {static_cast<float>(left + kMargin),
              static_cast<float>(top + kMargin + static_cast<int>(row) * kCellSize)},
             lines[row], kTextColour);
  }
}

std::size_t widest(const std::vector<std::string>& lines) {
  std::size_t columns = 0;
  for (const std::string& line : lines) columns = std::max(columns, line.size());
  return columns;
}

}  // namespace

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
  if (!Dist1) {
    sineFit_.reset();
    return;
  }
  if (!sweep_) sweep_ = sweepSineFit(kDist1Min, kDist1Max);
  sineFit_ = isDist1InRange(*Dist1) ? sweep_->at(*Dist1) : fitTracedWaves(buildModel(*Dist1, 0.0));
}

void Overlay::animationStarted(std::uint64_t nowMs) {
  if (started_) return;
  started_ = true;
  hintEndsAtMs_ = nowMs + kHintMs;
}

const Surface& Overlay::over(const Surface& frame, std::uint64_t nowMs) {
  const bool hint = hintShownAt(nowMs) && !keysShown_ && !sineFit_;
  if (!keysShown_ && !sineFit_ && !hint) return frame;
  if (!composed_ || composed_->width() != frame.width() || composed_->height() != frame.height()) {
    composed_.emplace(frame.width(), frame.height());
  }
  std::copy(frame.pixels().begin(), frame.pixels().end(), composed_->pixels().begin());
  if (sineFit_) drawSineFitPanel(*composed_, *sineFit_, *sweep_);
  if (keysShown_) {
    if (keyLines_.empty()) keyLines_ = keyTableLines(animationKeys());
    const std::size_t columns = widest(keyLines_);
    const int width = static_cast<int>(columns) * kCellSize + 2 * kMargin;
    const int height = static_cast<int>(keyLines_.size()) * kCellSize + 2 * kMargin;
    drawTextBox(*composed_, std::max(0, (frame.width() - width) / 2),
                std::max(0, (frame.height() - height) / 2), keyLines_, columns);
  } else if (hint) {
    const std::vector<std::string> line{std::string(kHint)};
    const int width = static_cast<int>(kHint.size()) * kCellSize + 2 * kMargin;
    drawTextBox(*composed_, std::max(0, (frame.width() - width) / 2), 2 * kCellSize, line,
                kHint.size());
  }
  return *composed_;
}

}  // namespace vv
