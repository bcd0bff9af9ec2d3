// Each step of a frame drawn alone, on a window of a colour the composition never uses, and
// pinned by digest (tests/frame_digest.h): the pixels it touches and the colours it leaves in
// them. Where a whole frame's pin says that a frame changed, this table says which step did.
//
// How the table was obtained: each step's output when the table was written, from a program
// whose frames had been compared pixel by pixel with an independent reference rendering. A
// change that alters a row is a fault unless it sets out to change the picture; the failing
// test prints the new row and keeps the picture as a PNG for review.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"
#include "model/build_model.h"
#include "raster/draw.h"
#include "scene/explanatory_texts.h"
#include "scene/mechanism_drawing.h"
#include "scene/mechanism_erasing.h"
#include "scene/notes_panel.h"
#include "scene/panels.h"
#include "scene/rainbow_captions.h"
#include "scene/running_lamp.h"
#include "scene/waveform_grid.h"
#include "tests/frame_at.h"
#include "tests/frame_digest.h"

namespace vv {
namespace {

enum class Layer { panels, texts, mechanism, erase, notes, lamp, rainbow, grid, fixedSteps };

// As the table names them.
constexpr const char* kLayerNames[] = {"kPanels", "kTexts",   "kMechanism", "kErase",     "kNotes",
                                       "kLamp",   "kRainbow", "kGrid",      "kFixedSteps"};

// A colour the composition never uses: what a step leaves in it, it has not touched.
constexpr ColourIndex kUntouched = 250;
constexpr double kOvalAspect1280x1024 = 0.9963768115942029;

struct PinnedLayer {
  Layer layer;
  std::int32_t Dist1;
  int frame;  // frame n of the run (1..24): stepIndex n, lampPos 10 (n - 1)
  int width, height;
  std::uint64_t digest;
  std::string_view locator;
};

constexpr Layer kPanels = Layer::panels, kTexts = Layer::texts, kMechanism = Layer::mechanism,
                kErase = Layer::erase, kNotes = Layer::notes, kLamp = Layer::lamp,
                kRainbow = Layer::rainbow, kGrid = Layer::grid, kFixedSteps = Layer::fixedSteps;

const PinnedLayer kPinnedLayers[] = {
    // clang-format off
    // Panels: the labels follow the step; at Dist1 0, step 7 "R.FREE" lies wholly above the
    // window and is clipped away.
    {kPanels, 100, 1, 1280, 1024, 0xa19082e68e7709b5,
     "8f16238f0585c5af6b95cddfd0016b956b956b956b956b956b956b956b956b95"
     "6b956b956b956b956b956b956b956b956b956b956b957bc8058505850585a28b"},
    {kPanels, -50, 13, 1280, 1024, 0xc31143f87beabed5,
     "8f16238f0585c5af6b956b956b956b956b956b956b956b956b956b956b958825"
     "6b956b956b956b956b956b956b956b956b956b956b957bc8058505850585a28b"},
    {kPanels, 0, 7, 1280, 1024, 0xe87ec7e396580c1b,
     "8f16238f0585c5af6b95e69c6b956b956b956b956b956b95b8236b956b956b95"
     "6b956b956b956b956b956b956b956b956b956b956b957bc8058505850585a28b"},
    // Texts: the captions move down with the pivot for Dist1 < 0; Dist1 1 puts the midpoint
    // caption on a half row.
    {kTexts, 100, 1, 1280, 1024, 0xa1b388e8531820a2,
     "8b112c81523a7abd1858c6f833ead1af2695b25211c6a0830e3d1488aa89aa89"
     "aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89"},
    {kTexts, -50, 13, 1280, 1024, 0x946ef06d46448d40,
     "8b112c81523ab1eb85b1173efe37ce0989b66f062cdf2be40460c2543d2611b1"
     "a003aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89"},
    {kTexts, 1, 24, 1280, 1024, 0xb8e6eac58d99b6bc,
     "8b112c81523a5ea413bc1e026491d1af583ab25211c6a0830e3daa89aa89aa89"
     "aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89"},
    // The linkage and, over it, the erase pass, at steps across the turn and both signs.
    {kMechanism, 100, 1, 1280, 1024, 0x1b0c5633a1610bd9,
     "aa89aa89aa89c532100c98dcd8ea90df31becd453b557ea718a3bbf5949d0983"
     "37a2be47711adada4c9242b6660c05236357635709caaa89aa89aa89aa89aa89"},
    {kMechanism, -50, 13, 1280, 1024, 0xbf3e2667bc7e191e,
     "aa89aa89aa89aa89aa8903be163e977af55c0b1f41dcee5be832a780aa5bea56"
     "b5fae2d89c4a9c4a9c4a9c4a4b5e5cd6e3ea6c8d635763576357635763576357"},
    {kMechanism, 0, 7, 1280, 1024, 0x353e5387b6510f64,
     "43582270c3b6784448367d2cb468c21300399d1140c4dce9b30c9a94e7d8e7d8"
     "e7d850ec0fa4eacc701e3799635763576357635709caaa89aa89aa89aa89aa89"},
    {kMechanism, 123, 24, 1280, 1024, 0xacae82ca50d7066e,
     "aa89aa89aa8928e166a2387431b057626fbc4fe179f3e651f12b3511c8618710"
     "62b1a7fa9eac2a6516121307a3f2068523e8e36673ffaa89aa89aa89aa89aa89"},
    {kErase, 100, 1, 1280, 1024, 0x553dcad9e0960d3b,
     "aa89aa89aa8926fb3e0da55310f481b8195af4bb46b5d4b9c14d749bdfc1d632"
     "3a66269f83e14e8654144a8f9295d8d082aa27f6750056e5aa89aa89aa89aa89"},
    {kErase, -50, 13, 1280, 1024, 0x5236fa54fd7f06b8,
     "aa89aa89aa89aa8951e64ab3bd17c07dfcc8195334965d8b9c8a3d232d2c9e75"
     "be9569d22467fa01e7e3592f0f49d4d2cd01d17df7cbb7e06357635763576357"},
    {kErase, 0, 7, 1280, 1024, 0x54bd16a654b07d8a,
     "748d7a14b6bd969f721d26a8dd1a10c01c7b39b6bdccac75843b0d817b937b93"
     "7b934dc3a4a2df315949da926d2d42baf9456598758656e5aa89aa89aa89aa89"},
    {kErase, 123, 24, 1280, 1024, 0xbab4e6c65e5e06ab,
     "aa89aa89aa891a5964d5777ce36e6eb7e94d2f2b3a54249b9475f6df2efa8fcb"
     "73c6c6381dd09365c84e3a9a4b25ab6e91e8e7e38aaa56e5aa89aa89aa89aa89"},
    // The notes, the first lamp and the rainbow captions.
    {kNotes, 100, 1, 1280, 1024, 0x68bae0a283718331,
     "aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89"
     "aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa894230e50b5802c0be6f0f"},
    {kLamp, 100, 1, 1280, 1024, 0x9126b45485324756,
     "aa89aa89aa89aa89458baa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89"
     "aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89"},
    {kRainbow, 100, 1, 1280, 1024, 0x6a820ac2ce58bf9a,
     "aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa8974ef1974175daa89"
     "aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89ebbe2b9f66d1aa89"},
    // The grid from trace row 0 and from trace row 144; its table prints the offsets.
    {kGrid, 100, 1, 1280, 1024, 0x5d17e96a3b88495d,
     "aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89f3de"
     "3786ae33ce9c98c7ee04fbbc08ff8b19202dac6e0713ae90aa89aa89aa89aa89"},
    {kGrid, -50, 13, 1280, 1024, 0x099c910b30428461,
     "aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89aa89f3de"
     "3786fb1e434c7d576c27ec8c998ec1d3e963f95ad9e6ae90aa89aa89aa89aa89"},
    // Everything but the linkage on a window smaller than the composition.
    {kFixedSteps, -123, 5, 640, 480, 0x5a50dd85c57c8598,
     "7fd79a052c87934ee5a7be3c82b5b098b828ed0afce1a6114c71201a0335ddfc"
     "43ff60036c6eae00d4e9da49c2a6b4a804b128804c3f8f473496018b3b59db55"},
    // clang-format on
};

FrameState frameOf(int n) {
  FrameState frame = frameAt(n);
  frame.lampPos = 10 * (n - 1);
  return frame;
}

void drawLayer(Layer layer, Screen& screen, const Model& model, const FrameState& frame) {
  switch (layer) {
    case Layer::panels:
      return drawPanels(screen, model, frame);
    case Layer::texts:
      return drawExplanatoryTexts(screen, model, frame);
    case Layer::mechanism:
      (void)drawMechanism(screen, model, frame);
      return;
    case Layer::erase: {  // the erase pass over the step's linkage
      const std::int32_t unitShift = drawMechanism(screen, model, frame);
      EchoState echo;
      return eraseMechanism(screen, model, frame, unitShift, echo);
    }
    case Layer::notes:
      return drawNotesPanel(screen, model, frame);
    case Layer::lamp:
      return drawRunningLamp(screen, frame);
    case Layer::rainbow:
      return drawRainbowCaptions(screen, model, frame);
    case Layer::grid:
      return drawWaveformGrid(screen, model, frame);
    case Layer::fixedSteps:  // everything but the linkage, clipped to a small window
      drawPanels(screen, model, frame);
      drawExplanatoryTexts(screen, model, frame);
      drawNotesPanel(screen, model, frame);
      drawRunningLamp(screen, frame);
      drawRainbowCaptions(screen, model, frame);
      return drawWaveformGrid(screen, model, frame);
  }
}

std::string nameOf(const PinnedLayer& pin) {
  std::ostringstream name;
  name << kLayerNames[static_cast<int>(pin.layer)] + 1 << "-Dist1_" << pin.Dist1 << "-frame_"
       << pin.frame << "-" << pin.width << "x" << pin.height;
  return name.str();
}

std::string rowOf(const PinnedLayer& pin, const Surface& s) {
  const std::string locator = digest::bandLocator(s);
  std::ostringstream row;
  row << "{" << kLayerNames[static_cast<int>(pin.layer)] << ", " << pin.Dist1 << ", " << pin.frame
      << ", " << pin.width << ", " << pin.height << ", " << digest::hex64(digest::pictureDigest(s))
      << ",\n \"" << locator.substr(0, 64) << "\"\n \"" << locator.substr(64) << "\"},";
  return row.str();
}

TEST(SceneLayers, EachStepDrawsAsPinned) {
  for (const PinnedLayer& pin : kPinnedLayers) {
    SCOPED_TRACE(nameOf(pin));
    Screen screen(pin.width, pin.height);
    fillBox(screen.surface, {0, 0}, {pin.width - 1.0f, pin.height - 1.0f}, kUntouched);
    drawLayer(pin.layer, screen, buildModel(pin.Dist1, kOvalAspect1280x1024), frameOf(pin.frame));
    EXPECT_TRUE(digest::matchesPin(screen.surface, pin.digest, pin.locator, nameOf(pin)))
        << "\nif the new picture is intended, its row reads:\n"
        << rowOf(pin, screen.surface);
  }
}

// Beside the digests, which stay the authority: pixels of each step that a reviewer can check
// against the composition by eye, each with what it shows. Same window, untouched colour and
// frames as the table above; at Dist1 100 and frame 1 the trace-circle centre T and the free
// points L and R stand at (950, 186), (689, 186) and (1211, 186), the pivot at (950, 120), and
// the unit-scale linkage, shifted 180 to the left, pivots at (300, 610).
struct LayerProbe {
  int x, y;
  ColourIndex colour;
  std::string_view shows;
};

struct ProbedLayer {
  Layer layer;
  std::int32_t Dist1;
  int frame;
  std::vector<LayerProbe> probes;
};

const ProbedLayer kProbedLayers[] = {
    // clang-format off
    {kPanels, 100, 1, {
        {0, 500, 84, "the stripe's first fill"},
        {6, 500, 83, "the next fill wins the column the two share"},
        {13, 500, 80, "the stripe's last column"},
        {14, 500, kUntouched, "right of the stripe"},
        {16, 0, 80, "the title bar's top-left corner"},
        {623, 34, 80, "its bottom-right corner, right of the titles' last cell"},
        {700, 2, 5, "the right-hand panel's outer frame"},
        {700, 3, 15, "the top box's white frame"},
        {700, 4, 5, "the top box's inner frame"},
        {700, 5, kUntouched, "the panel's grey is painted before the first frame, not here"},
        {1216, 201, 15, "the R of R.FREE at R + (5, 15): its top bar, 6 pixels"},
        {1222, 201, kUntouched, "right of that bar"},
    }},
    {kTexts, 100, 1, {
        {24, 135, 153, "the listing's first header bar"},
        {22, 133, 15, "the listing's white outer frame"},
        {23, 134, 5, "its magenta inner frame"},
        {22, 393, 15, "the outer frame's bottom-left corner"},
        {23, 395, 5, "the inner frame's, two rows lower"},
        {727, 155, 8, "the leader line's first dash"},
        {735, 155, kUntouched, "its first gap, 8 pixels on"},
        {850, 155, 8, "the sloping part's first pixel, at the corner"},
    }},
    {kMechanism, 100, 1, {
        {960, 145, 131, "the pivot mount's fill"},
        {960, 150, 8, "the mount's base, 30 below the pivot"},
        {950, 100, 15, "the centre line's first dash, 20 above the pivot"},
        {950, 104, kUntouched, "its first gap"},
        {950, 700, 15, "the centre line, solid over the waveform grid"},
        {800, 568, 53, "the left free point's waveform bar on trace row 0"},
        {800, 570, kUntouched, "the bar is 2 rows high"},
        {1100, 569, 64, "the right free point's bar"},
        {244, 710, 7, "the unit-scale crank circle, radius 56 about (300, 710)"},
        {356, 710, 7, "its right side"},
    }},
    {kErase, 100, 1, {
        {300, 865, 7, "the crosshair's upright ends at y = 865"},
        {300, 866, kUntouched, "below it"},
        {295, 610, 11, "the crosshair's left arm starts 5 left of the pivot"},
        {305, 610, 11, "its right arm, 5 right of it"},
        {800, 568, 7, "the left waveform bar erased in the panel's grey"},
        {1216, 201, 7, "the R of R.FREE erased in the panel's grey"},
        {950, 711, 15, "the resultant mark of step 13 (row 712), filled"},
        {213, 410, 12, "the left twine-wave sample, x = 300 - 87 at time 0"},
        {387, 410, 9, "the right one, x = 300 + 87"},
    }},
    {kNotes, 100, 1, {
        {13, 949, 80, "the first note bar's top-left corner"},
        {626, 949, kUntouched, "right of the bars"},
        {250, 995, 8, "the last bar repaints the column it shares with the one beside it"},
        {251, 995, 81, "that bar"},
        {625, 1005, 82, "the bottom bar's lower-right corner"},
        {13, 1006, kUntouched, "below the bars"},
    }},
    {kLamp, 100, 1, {
        {622, 130, 89, "the lamp at (622, lampPos + 130), lampPos 0"},
        {622, 128, 15, "its ring, 2 above the centre"},
        {622, 140, kUntouched, "no lamp 10 lower yet"},
    }},
    {kRainbow, 100, 1, {
        {418, 398, 15, "the caption box's frame"},
        {419, 399, 8, "its fill"},
        {417, 398, kUntouched, "left of the box"},
        {427, 405, 78, "the F of the first caption in the hue of code 70: 56 + 70 mod 24"},
        {428, 406, 15, "its white copy, one pixel right and down"},
    }},
    {kGrid, 100, 1, {
        {650, 568, 81, "the grid's top-left corner"},
        {1250, 568, 81, "top right"},
        {650, 844, 81, "bottom left: the last trace row, 276 below"},
        {1250, 844, 81, "bottom right"},
        {649, 568, kUntouched, "left of the grid"},
        {650, 845, kUntouched, "below it"},
        {974, 702, 81, "the first vertical right of the centre, 24 out"},
        {950, 702, kUntouched, "no vertical in the centre strip"},
        {1236, 568, 15, "the 0 of step label 01, at x = 1235 on row 0"},
    }},
    // clang-format on
};

TEST(SceneLayers, ProbesShowWhatEachStepDraws) {
  for (const ProbedLayer& probed : kProbedLayers) {
    SCOPED_TRACE(::testing::Message() << kLayerNames[static_cast<int>(probed.layer)] + 1
                                      << ", Dist1 " << probed.Dist1 << ", frame " << probed.frame);
    Screen screen(1280, 1024);
    fillBox(screen.surface, {0, 0}, {1279, 1023}, kUntouched);
    drawLayer(probed.layer, screen, buildModel(probed.Dist1, kOvalAspect1280x1024),
              frameOf(probed.frame));
    for (const LayerProbe& probe : probed.probes) {
      EXPECT_EQ(int{screen.surface.at(probe.x, probe.y)}, int{probe.colour})
          << "(" << probe.x << ", " << probe.y << "): " << probe.shows;
    }
  }
}

}  // namespace
}  // namespace vv
