#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "console/screen.h"
#include "model/model.h"
#include "scene/frame_state.h"

namespace vv {

// One caption or note of the waveform grid, at x = xCenterBig + dx.
struct GridCaption {
  std::int32_t dx;
  std::int32_t y;
  std::string_view text;
};

// The wave captions over the grid, the note under it and the two note columns above its halves,
// in drawing order, all white.
inline constexpr std::array<GridCaption, 16> kGridCaptions{{
    {118, 555, "RIGHT SIDE  TWINE  WAVE"},
    {-300, 555, "LEFT  SIDE  TWINE  WAVE"},
    {-85, 555, "RESULTANT = SINEWAVE "},
    {-300, 865, "SUBTRACT LEFT TwineWave FROM RIGHT TwineWave X-Co-oord = SINEWAVE Remainder"},
    {118, 495, "NOTE  the  1/24th PHASE"},
    {118, 505, "DIFFERENCE:-   Flip One"},
    {118, 515, "TWINE  Wave  Vertically"},
    {118, 525, "and Horizontally to see"},
    {118, 535, "an  overlay comparison."},
    {118, 545, "To Prove Use CAD Prgrm."},
    {-300, 495, "The  'Sudden' direction"},
    {-300, 505, "changes  in  one  Twine"},
    {-300, 515, "are exactly matched  to"},
    {-300, 525, "the  other  Twine  Wave"},
    {-300, 535, "when one is H/V-flipped"},
    {-300, 545, "&  1/24th phase shifted"},
}};

// The waveform grid, the 24-row coordinate table and the wave captions and notes. The grid is
// drawn from frame.traceRow (a multiple of 12 below 288) onwards; frame is not changed.
void drawWaveformGrid(Screen& screen, const Model& model, const FrameState& frame);

}  // namespace vv
