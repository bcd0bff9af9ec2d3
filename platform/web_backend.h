#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend.h"
#include "platform/shown_picture.h"

namespace vv {

// The browser page's canvas, for the program compiled to WebAssembly. As with the SDL
// window, the program's Surface reaches the canvas only when the program waits, only when
// something changed, and then only the changed rectangle goes through the palette. The
// page's key-down events become keys through keysForDomKey; Alt+Enter, which switches the
// page in and out of full screen, is the page's own. A tap is Space, or at the prompt
// brings up the on-screen keyboard. Every wait hands control back to the browser
// (Asyncify) until the next animation frame, a key or the caret's next blink.
//
// The page side lives in web_backend.js; it must run in a page that sets Module.canvas
// (and Module.fitCanvas to false for a canvas shown 1:1 rather than fitted).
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
  std::optional<std::string> openScreen(int width, int height) override;
  // Puts what changed on the canvas and yields until the browser's next animation frame
  // (1000/60 ms while the page is hidden and the browser gives none).
  void waitVSync(const Surface& surface, KeyQueue& keys) override;
  void pumpEvents(const Surface& surface, KeyQueue& keys) override;
  // Puts the surface with a blinking caret on the canvas and yields until a key arrives.
  // Always true: the page can always deliver another key.
  // While the caret shows (the Dist1 prompt), a tap on the page brings up the on-screen
  // keyboard, whose typing becomes the prompt's keys; otherwise a tap is Space.
  bool waitForKeys(const Surface& surface, KeyQueue& keys, std::optional<Caret> caret) override;
  // The page's title says the run status, and its address gets dist1=<Dist1> (the other
  // query keys kept), so that the address shares what the canvas shows.
  void showRunStatus(const RunStatus& status) override;
  // Switches the canvas between fitted into the viewport and shown 1:1 (cut off where the
  // viewport is smaller); the program's pixels stay as they are.
  void toggleFit() override;

 private:
  // Tells the page whether the program waits at the prompt, once per change.
  void setPrompting(bool prompting);
  void takeKeys(KeyQueue& keys);
  void present(const Surface& surface, std::optional<Caret> caret);
  void convertRect(const Surface& surface, PixelRect rect);
  void putRect(PixelRect rect);
  // The program's time between its waits (its composition) and the time presenting takes,
  // frame by frame (one key poll a frame), which the page keeps for developers.
  void startBusy();
  void endBusy();

  int width_ = 0;
  int height_ = 0;
  std::optional<ShownPicture> shown_;         // what the canvas holds, once open
  std::vector<std::uint32_t> rgba_;           // the canvas pixels, bytes R, G, B, A
  std::array<std::uint32_t, 256> palette_{};  // the palette as canvas pixels
  std::optional<Caret> caretOnScreen_;        // the caret drawn over the canvas now

  double busySince_ = 0;       // when the program last got control back, in ms
  double frameComposeMs_ = 0;  // the program's time since the last key poll
  double framePresentMs_ = 0;  // presenting since the last key poll
  bool polled_ = false;        // a key poll has begun a frame's timing
  bool prompting_ = false;     // waiting for keys with a caret, as the page was last told
};

// Offers `bytes` to the user as a download named `fileName` (the browser asks or saves it
// in its downloads folder).
void offerDownload(std::span<const std::uint8_t> bytes, std::string_view fileName);

// Tells the page that the program has ended with exit status `status`: the page keeps the
// last picture on the canvas and says that a reload starts again.
void announceProgramEnd(int status);

}  // namespace vv
