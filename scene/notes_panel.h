#pragma once

#include <array>
#include <string_view>

#include "console/screen.h"
#include "model/model.h"
#include "raster/draw.h"
#include "scene/frame_state.h"

namespace vv {

// One coloured bar of the comparison notes and the note line drawn right after it (none when
// `text` is empty).
struct NoteBar {
  PointF barFrom;
  PointF barTo;
  ColourIndex barColour;
  PointF textAt;
  ColourIndex textColour;
  std::string_view text;
};

// The comparison notes in the bottom-left corner, in drawing order. The bars share their border
// rows, so a later bar repaints the last row of the one above; the first note waits for the
// three bars drawn before it.
inline constexpr std::array<NoteBar, 7> kComparisonNotes{{
    {{13, 949}, {625, 959}, 80, {}, 0, ""},
    {{250, 989}, {625, 999}, 81, {}, 0, ""},
    {{13, 999},
     {625, 1005},
     82,
     {17, 950},
     0,
     "Comparing Waveform's @ left with right:The Waveforms can never be in  phase."},
    {{13, 959},
     {625, 969},
     80,
     {17, 960},
     0,
     "The shapes are not Sinewaves but  fit  the  Soliton  waveform's  description"},
    {{13, 969},
     {625, 979},
     80,
     {17, 970},
     0,
     "with it's hump shape.  See Wave shapes Near Max. &  Min. of  Pivot ( Dist1 )"},
    {{13, 979}, {625, 989}, 81, {17, 980}, 0, "to Crank Centre"},
    {{13, 989}, {250, 999}, 8, {17, 990}, 15, "Max Dist1 =110 & Min Dist1=70"},
}};

// One line of the proof and disclaimer column, at x = xCenterBig - 318 in white.
struct ColumnLine {
  int y;
  std::string_view text;
};

// The proof and disclaimer column in the bottom box of the right-hand panel. The gap between
// y = 910 and 970 holds the distortion note, drawn later with the caption font.
inline constexpr std::array<ColumnLine, 7> kDisclaimerColumn{{
    {880, "PROOF of this TwineWave Principle is best done  Manually  with a CAD Program  or"},
    {890, " by hand drawing. THE Svastika sign's Mathemathical CALC POINT center is the key"},
    {900, " from which real co-oords are calculated in the QK Program.   The  Svastika  are"},
    {910, " revealed NOT as Mystical but with ONLY a PURE GEOMETRICAL/MATHEMATICAL meaning."},
    {970, "DISCLAIMER 01: NO  glorification  of  this  well  known  BABILONIAN  symbol  are"},
    {980, " intended. Not Religious. Neither Racialistic (as from the 1930's onward)  since"},
    {990, " it should be  noted  that the QK are  introduced  by  an  African  from Africa."},
}};

// The comparison notes on their coloured bars and the proof and disclaimer column.
void drawNotesPanel(Screen& screen, const Model& model, const FrameState& frame);

}  // namespace vv
