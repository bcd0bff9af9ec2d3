#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "console/backend.h"
#include "console/picture_layer.h"
#include "display/pacer.h"
#include "display/pixel_conversion.h"
#include "display/presenter.h"

namespace vv {

// The browser page's canvas, for the program compiled to WebAssembly. As with the SDL
// window, the program's Surface reaches the canvas only when the program waits, only when
// something changed, and then only the changed tiles go through the palette, in one call to
// the page. The page's key-down events become keys through keysForDomKey; Alt+Enter, which
// switches the page in and out of full screen, is the page's own. A tap is Space, or at the
// prompt brings up the on-screen keyboard.
//
// The browser's animation frames are the retraces. A wait for one shows nothing new, so it
// is put off (a BasicPacer on the frames' beat) and the program hands control back to
// the browser (Asyncify) only before the next thing the user can see or do: a hold costs
// one timer to its end and one animation frame, in which the next picture is drawn, instead
// of an animation frame per retrace. A hidden page (document.hidden) stops there, at the
// end of the hold, and goes on from it when shown again. Waits for keys hand control back
// until a key arrives or the caret's next blink.
//
// The page side lives in canvas_backend.js (the canvas), page_input.js (keys, taps, the
// prompt's field) and picture_layers.js (the layers over the picture); the page's own
// controls, the toolbar below the canvas and the key table (made from the key table,
// page_controls.h) and the prompt card, are the page's (page/), which links them in. It must
// run in a page that sets Module.canvas (and Module.fitCanvas to false for a canvas shown 1:1
// rather than fitted).
class WebBackend final : public Backend {
 public:
  WebBackend();
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  // The screen size the browser reports, in CSS pixels; 32 bits per pixel (the canvas
  // holds RGBA) and no refresh rate (the browser reports none).
  DesktopMode queryDesktop() override;
  // Sizes the canvas to width x height, clears it to ColourIndex 0 and starts taking keys.
  Result<> openScreen(int width, int height) override;
  // Puts what changed on the canvas, at the animation frame that ends the retraces owed
  // before, and owes the next retrace.
  void waitVSync(const Surface& surface, KeyQueue& keys) override;
  // Sleeps off the retraces owed and takes the keys that came.
  void pumpEvents(KeyQueue& keys) override;
  // Sleeps off the retraces owed, puts the surface with a blinking caret on the canvas and
  // yields until a key arrives (see waitForKeysBlinking). Always true: the page can always deliver
  // another key. While the caret shows (the Dist1 prompt), a tap on the page brings up the
  // on-screen keyboard, whose typing becomes the prompt's keys; otherwise a tap is Space.
  bool waitForKeys(const Surface& surface, KeyQueue& keys, std::optional<Caret> caret) override;
  // The page's title says the run status, and its address gets dist1=<Dist1> (the other
  // query keys kept), so that the address shares what the canvas shows.
  void showRunStatus(const RunStatus& status) override;
  // The key table over the canvas, as the page's own text, or no more.
  bool showKeys(bool shown) override;
  // The run's layers, drawn by the program as the window shows them, over the canvas as
  // pictures of the page's own (picture_layers.js): a panel at the device's own pixels, a
  // layer in the picture's pixels scaled as the canvas is; or none. The canvas keeps the
  // program's frame as it is.
  bool showLayers(std::span<const PictureLayer> layers) override;
  // The page's canvases for the layers, made ahead of their first showing.
  void prepareLayers(std::span<const PictureLayer> layers) override;
  // While a hold's retraces are owed with time to spare (see kSparedMs).
  bool hasTimeToSpare() override;
  // Switches the canvas between fitted into the viewport and shown 1:1 (cut off where the
  // viewport is smaller); the program's pixels stay as they are.
  void toggleFit() override;
  // The page's prompt card says the prompt's words, and why a value was refused, readably
  // (page/prompt_card.js); the canvas shows the prompt as ever.
  void askingForDist1(std::string_view prompt, std::string_view refusal) override;
  // The canvas shows the pointer as a hand over a point it can take hold of (CSS cursors).
  void showPointerShape(PointerShape shape) override;
  // The toolbar's crank slider follows the step on screen, unless a pointer holds it.
  void showCrankStep(std::int32_t step) override;
  // The prompt's field (the card's while it shows) holds the line as the program has it.
  void lineEdited(std::string_view line) override;

 private:
  struct KeyWait;  // the page's keys, canvas and sleep, as waitForKeysBlinking uses them

  // Tells the page whether the program waits at the prompt, once per change.
  void setPrompting(bool prompting);
  void takeKeys(KeyQueue& keys);
  // Puts the changed tiles and the caret on the canvas, after the retraces owed.
  void present(const Surface& surface, std::optional<Caret> caret);
  // Hands control to the browser until the animation frame whose picture shows at the
  // retrace that ends the waits owed (and, while the page is hidden, until it is shown):
  // when what is drawn now would show too early, or the browser has waited too long (see
  // BasicPacer::settle).
  void settle();
  // The program's time between its waits (its composition) and the time presenting takes,
  // frame by frame (one key poll a frame), which the page keeps for developers.
  void startBusy();
  void endBusy();

  int width_ = 0;
  int height_ = 0;
  std::optional<Presenter> presenter_;       // what the canvas shows, once open
  std::vector<std::uint32_t> rgba_;          // the canvas pixels, bytes R, G, B, A
  std::vector<PixelRect> puts_;              // the rectangles of rgba_ to put on the canvas
  std::vector<std::uint32_t> layerRgba_;     // the layers' pixels as the page shows them
  std::vector<std::string> shownPanels_;     // the names of the panels the layers show
  PixelTable palette_;                       // the palette as canvas pixels
  std::optional<BasicPacer<double>> pacer_;  // on the animation frames, once open

  double busySince_ = 0;        // when the program last got control back, in ms
  double frameComposeMs_ = 0;   // the program's time since the last key poll
  double framePresentMs_ = 0;   // presenting since the last key poll
  double pictureShownAt_ = 0;   // the retrace at which the latest picture showed, in ms
  bool polled_ = false;         // a key poll has begun a frame's timing
  bool prompting_ = false;      // waiting for keys with a caret, as the page was last told
  std::int32_t crankStep_ = 0;  // the crank step the toolbar was last told
};

}  // namespace vv
