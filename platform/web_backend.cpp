/*
 * Shows the program's surface on the page's canvas and turns the page's key presses into keys.
 * openScreen must succeed before waitVSync or waitForKeys, because both draw through shown_, which
 * it creates. These two take the waiting keys, present what changed and then wait in the page,
 * while pumpEvents only takes keys. Time between startBusy and endBusy counts as composing and
 * time inside present as presenting; pumpEvents closes both sums and starts new ones.
 */
#include "platform/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <span>

#include "platform/caret_look.h"
#include "platform/dom_keys.h"
#include "platform/run_title.h"
#include "raster/palette.h"

// The page side, in web_backend.js.
extern "C" {
void vv_page_screen_size(int* width, int* height);
int vv_page_open(int width, int height);
void vv_page_close();
// `rgba` is the first pixel of the whole frame, not of the rectangle to put.
void vv_page_put(const std::uint32_t* rgba, int frameWidth, int frameHeight, int x, int y, int w,
                 int h);
void vv_page_draw_caret(int x, int y, int w, int h, int level);
// Returns the modifiers of the next key, or a negative number when no key is left.
int vv_page_take_key(char* keyOut, int keySize);
void vv_page_wait_retrace();
void vv_page_wait_key(int ms);
void vv_page_note_frame_times(double composeMs, double presentMs);
void vv_page_program_ended(int status);
void vv_page_show_status(const char* title, int dist1);
void vv_page_toggle_fit();
void vv_page_prompting(int prompting);
void vv_page_download(const std::uint8_t* bytes, int size, const char* fileName);
}

namespace vv {
namespace {

// Longer than any key value the browser names ("AudioVolumeDown", a typed cluster).
constexpr int kKeyValueBytes = 64;

bool sameCaret(std::optional<Caret> a, std::optional<Caret> b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->row == b->row && a->column == b->column;
}

}  // namespace

WebBackend::WebBackend() {
  // Canvas pixels are bytes R, G, B, A in memory: little-endian words 0xAABBGGRR.
  const Palette& palette = defaultPalette();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // Red 0x12, green 0x34 and blue 0x56 give 0xFF563412, which lies in memory as 12 34 56 FF.
    palette_[i] = 0xFF000000u | std::uint32_t{palette[i].b} << 16 |
                  std::uint32_t{palette[i].g} << 8 | std::uint32_t{palette[i].r};
  }
}

WebBackend::~WebBackend() {
  vv_page_close();
}

DesktopMode WebBackend::queryDesktop() {
  int width = 0;
  int height = 0;
  vv_page_screen_size(&width, &height);
  return {width, height, 32, 0};
}

std::optional<std::string> WebBackend::openScreen(int width, int height) {
  if (width <= 0 || height <= 0) {
    return "cannot open a screen of " + std::to_string(width) + "x" + std::to_string(height);
  }
  if (vv_page_open(width, height) == 0) return "the page has no canvas to draw on";
  width_ = width;
  height_ = height;
  const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // A new ShownPicture holds index 0 everywhere, so rgba_ and the canvas must start in that colour
  // too: later only differences from it are sent.
  shown_.emplace(width, height);
  rgba_.assign(pixelCount, palette_[0]);
  putRect({0, 0, width, height});
  startBusy();
  return std::nullopt;
}

void WebBackend::waitVSync(const Surface& surface, KeyQueue& keys) {
  endBusy();
  setPrompting(false);
  takeKeys(keys);
  present(surface, std::nullopt);
  vv_page_wait_retrace();
  startBusy();
}

void WebBackend::pumpEvents(const Surface& /*surface*/, KeyQueue& keys) {
  endBusy();
  takeKeys(keys);
  // The sums run from one poll to the next; while polled_ is unset there is no earlier poll, so
  // they are dropped unreported.
  if (polled_) vv_page_note_frame_times(frameComposeMs_, framePresentMs_);
  polled_ = true;
  frameComposeMs_ = 0;
  framePresentMs_ = 0;
  startBusy();
}

bool WebBackend::waitForKeys(const Surface& surface, KeyQueue& keys, std::optional<Caret> caret) {
  endBusy();
  setPrompting(caret.has_value());
  // Each wait starts with the caret on, so it shows at once where the next key goes.
  const double start = emscripten_get_now();
  for (;;) {
    takeKeys(keys);
    if (!keys.empty()) break;
    const auto elapsed = static_cast<std::uint32_t>(emscripten_get_now() - start);
    const bool caretOn = (elapsed / kCaretBlinkMs) % 2 == 0;
    present(surface, caretOn ? caret : std::nullopt);
    // Asks to sleep just until the caret changes. If kCaretBlinkMs were 500, then at 1200 ms the
    // caret is on (1200 / 500 = 2, even) and 300 ms remain.
    vv_page_wait_key(static_cast<int>(kCaretBlinkMs - elapsed % kCaretBlinkMs));
  }
  startBusy();
  return true;
}

void WebBackend::showRunStatus(const RunStatus& status) {
  vv_page_show_status(runTitle(status).c_str(), status.Dist1);
}

void WebBackend::toggleFit() {
  vv_page_toggle_fit();
}

void WebBackend::setPrompting(bool prompting) {
  if (prompting == prompting_) return;
  prompting_ = prompting;
  vv_page_prompting(prompting ? 1 : 0);
}

void WebBackend::takeKeys(KeyQueue& keys) {
  char key[kKeyValueBytes];
  // One key from the page may become several in the queue, or none.
  for (int modifiers; (modifiers = vv_page_take_key(key, sizeof key)) >= 0;) {
    for (const Key typed : keysForDomKey(key, static_cast<std::uint8_t>(modifiers))) {
      keys.push(typed);
    }
  }
}

void WebBackend::present(const Surface& surface, std::optional<Caret> caret) {
  const double start = emscripten_get_now();
  // takeChanges already records these rectangles as shown, so each one must reach the canvas now;
  // the next call won't report it again.
  const auto changes = shown_->takeChanges(surface);
  for (const PixelRect& rect : changes) {
    convertRect(surface, rect);
    putRect(rect);
  }
  const bool caretMoved = !sameCaret(caret, caretOnScreen_);
  // The canvas under a caret that went or moved gets its pixels back; the caret is drawn
  // anew where it appears or where new pixels may have covered it.
  if (caretMoved && caretOnScreen_) {
    // rgba_ never contains the caret, which is drawn on the canvas alone, so putting this area
    // again erases it. The underline is clipped first to keep the read inside the frame.
    const PixelRect under = insidePicture(caretUnderline(*caretOnScreen_), width_, height_);
    if (under.width > 0 && under.height > 0) putRect(under);
  }
  if (caret && (caretMoved || !changes.empty())) {
    const PixelRect bar = caretUnderline(*caret);
    vv_page_draw_caret(bar.x, bar.y, bar.width, bar.height, caretGrey(surface, *caret));
  }
  caretOnScreen_ = caret;
  framePresentMs_ += emscripten_get_now() - start;
}

void WebBackend::convertRect(const Surface& surface, PixelRect rect) {
  const auto rowWidth = static_cast<std::size_t>(width_);
  const auto rectWidth = static_cast<std::size_t>(rect.width);
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    // Pixels go to their place in the full frame, unpacked: at width 640, x 16 and y 2 start at
    // 1296.
    const std::size_t start =
        static_cast<std::size_t>(y) * rowWidth + static_cast<std::size_t>(rect.x);
    const ColourIndex* indices = surface.row(y).data() + rect.x;
    std::uint32_t* rgba = rgba_.data() + start;
    for (std::size_t x = 0; x < rectWidth; ++x) rgba[x] = palette_[indices[x]];
  }
}

void WebBackend::putRect(PixelRect rect) {
  vv_page_put(rgba_.data(), width_, height_, rect.x, rect.y, rect.width, rect.height);
}

void WebBackend::startBusy() {
  busySince_ = emscripten_get_now();
}

// Needs a startBusy since the last endBusy, or the same stretch is counted twice.
void WebBackend::endBusy() {
  frameComposeMs_ += emscripten_get_now() - busySince_;
}

void offerDownload(std::span<const std::uint8_t> bytes, std::string_view fileName) {
  // The copy into a string supplies the terminating null that a string_view may lack; the size
  // must fit an int.
  vv_page_download(bytes.data(), static_cast<int>(bytes.size()), std::string(fileName).c_str());
}

void announceProgramEnd(int status) {
  vv_page_program_ended(status);
}

}  // namespace vv
