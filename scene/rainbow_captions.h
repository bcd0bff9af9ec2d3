#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "console/screen.h"
#include "model/model.h"
#include "raster/font_image.h"
#include "scene/frame_state.h"

namespace vv {

// The caption font: the built-in glyphs of codes 32..127, 8 pixels wide each, side by side in
// an image of room for 144 glyphs, every glyph in its own colour of the 24-hue ring.
inline constexpr int kRainbowFontWidth = 1152;
inline constexpr int kRainbowFontHeight = 9;
inline constexpr int kRainbowFirstCode = 32;
inline constexpr int kRainbowLastCode = 127;

// The colour of character `code` in the caption font: the hue ring 56..79, so consecutive codes
// take consecutive hues and every 24th code repeats one.
constexpr ColourIndex rainbowGlyphColour(int code) {
  return static_cast<ColourIndex>(code % 24 + 56);
}

// Builds the caption font; no font when the image cannot be created.
std::optional<FontImage> buildRainbowFont();

// The caption font of the run, built once on first use; null when it could not be built.
const FontImage* rainbowFont();

// One line of the distortion note, drawn with the built-in font at x = xCenterBig - 317.
struct NoteLine {
  int y;
  ColourIndex colour;
  std::string_view text;
};

// The distortion note: five lines in the gap of the disclaimer column, black and dark grey in
// turn.
inline constexpr std::array<NoteLine, 5> kDistortionNote{{
    {920, 0, "At a Dist1 value close to maximum or minimum , a  distortion   can   be  seen on"},
    {930, 8, "the 90 degree alignment of the lines crossing from the 4 corner's of the Square."},
    {940, 0, "This is due to the screen pixel ratio that is more easily noticed when  the OVAL"},
    {950, 8, "shape the rotation  actually follow on screen  become  clear.  Also note a small"},
    {960, 0, "SineWave discrepency in shape due to rounding off to integer value for co-oords."},
}};

// The four captions of the framed box in the left half.
inline constexpr std::string_view kPurposeCaption = "FOR PURPOSE OF QK READ";
inline constexpr std::string_view kCommentCaption = "COMMENT IN SOURCE CODE";
inline constexpr std::string_view kFromLineCaption = " FROM THE Line ABOUT :";
inline constexpr std::string_view kDateCaption = " 8th of February 2004";

// Draws the distortion note and the four captions of the framed box, in rainbowFont().
void drawRainbowCaptions(Screen& screen, const Model& model, const FrameState& frame);

// The same drawing with a given caption font; with no font (nullptr) the captions drawn in it
// are left out and the rest is drawn as usual.
void drawRainbowCaptionsWith(Screen& screen, const Model& model, const FontImage* rainbowFont);

}  // namespace vv
