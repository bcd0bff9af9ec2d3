#include "web/canvas_backend.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/message.h"
#include "display/caret_look.h"
#include "display/key_wait.h"
#include "display/pixel_conversion.h"
#include "display/run_title.h"
#include "web/dom_keys.h"
#include "web/page_controls.h"

// The page side, in canvas_backend.js (and the layers over the picture in picture_layers.js).
extern "C" {
// The canvas, its waits and the run status: canvas_backend.js.
double vv_page_now();
void vv_page_screen_size(int* width, int* height);
int vv_page_open(int width, int height, int assumedRefreshHz);
void vv_page_close();
void vv_page_put(const std::uint32_t* rgba, int frameWidth, int frameHeight,
                 const vv::PixelRect* rects, int count);
void vv_page_draw_caret(int x, int y, int w, int h, int level);
double vv_page_frame_period();
double vv_page_wait_frame(double displayAtMs);
void vv_page_wait_key(int ms);
void vv_page_note_frame_times(double composeMs, double presentMs, double shownAtMs);
void vv_page_show_status(const char* title, int dist1);
void vv_page_toggle_fit();
// The keyboard, taps and the prompt's field: page_input.js.
void vv_page_set_keys(int alt, int ctrl, int meta, int altGraph, const char* fullscreenKey,
                      int fullscreenModifiers, int keyCapacity, int mouseReach);
void vv_page_input_pointer(int shape);
void vv_page_input_open();
void vv_page_input_close();
int vv_page_take_key(char* keyOut, int keySize, int* isDist1RequestOut, int* dist1Out,
                     int* pointerOut);
void vv_page_input_prompting(int prompting);
void vv_page_input_new_line();
void vv_page_input_line(const char* line);
// The page's own controls, which the page links in beside (page/): its toolbar and key
// table (toolbar.js, key_table.js) and its prompt card (prompt_card.js).
void vv_page_toolbar_add_control(const char* id, const char* name, const char* pausedName,
                                 const char* keys, const char* role, const char* domKey,
                                 int atPrompt);
void vv_page_toolbar_set_slider(const char* name, const char* keys, int min, int max);
void vv_page_toolbar_add_step_key(int step, const char* domKey);
void vv_page_toolbar_set_crank(const char* name, const char* keys, int maxDegrees, int stepDegrees);
void vv_page_toolbar_crank(int degrees);
void vv_page_toolbar_open(const char* name);
void vv_page_toolbar_close();
void vv_page_toolbar_status(int dist1, int paused);
void vv_page_toolbar_pressed(const char* id, int pressed);
void vv_page_toolbar_prompting(int prompting);
void vv_page_key_table_add_row(const char* keys, const char* meaning);
void vv_page_show_keys(int shown);
void vv_page_ask_dist1(const char* prompt, const char* refusal);
void vv_page_prompt_card_hide();
void vv_page_prompt_card_close();
// The layers over the picture: picture_layers.js.
void vv_page_prepare_layer(const char* name, const char* label, int width, int height);
void vv_page_lay(const char* name, const char* label, const std::uint32_t* rgba, int width,
                 int height, int onPicture, int across, int down, int insetAcross, int insetDown,
                 int x, int y);
void vv_page_layer_figures(const char* name, const char* figures);
void vv_page_layers_laid();
}

namespace vv {
namespace {

// What page_input.js says the pointer or the crank slider did, in the first of the four
// numbers it writes; then where (x, y and, for a press, its reach) or which step.
enum PageEvent { kNoPageEvent, kPointerPressed, kPointerMoved, kPointerReleased, kCrankSet };

std::optional<Key> pageEventKey(const std::array<int, 4>& event) {
  switch (event[0]) {
    case kPointerPressed:
      return keys::pointerPress(event[1], event[2], event[3]);
    case kPointerMoved:
      return keys::pointerMove(event[1], event[2]);
    case kPointerReleased:
      return keys::pointerRelease(event[1], event[2]);
    case kCrankSet:
      return keys::crankStepRequest(static_cast<std::int16_t>(event[1]));
    default:
      return std::nullopt;
  }
}

// Longer than any key value the browser names ("AudioVolumeDown", a typed cluster).
constexpr int kKeyValueBytes = 64;

// Time left of a hold in which what a key shows later is made ready (the sine fit), several
// times what that takes.
constexpr double kSparedMs = 100;

// The page reads the rectangles as four 32-bit integers each.
static_assert(sizeof(PixelRect) == 4 * sizeof(std::int32_t));

// The page's retraces: the browser's animation frames, on its clock. Waiting for one hands
// control to the browser; a long hold hands it back on a timer (or a key) alone, since
// nothing new shows.
struct PagePacing {
  double nowMs() const { return vv_page_now(); }
  double periodMs() const { return vv_page_frame_period(); }
  double waitForRetrace(double owedUntilMs) {
    const double shownAt = vv_page_wait_frame(owedUntilMs);
    // The beat starts anew from the retrace at which what is drawn now shows. While the
    // browser makes frames anyway (something else on the page animates), the frame that
    // comes is the one of the retrace owed, whose picture shows a retrace later: the beat
    // stays on the retraces owed, and each picture shows one retrace late, each hold as long
    // as before.
    const double period = vv_page_frame_period();
    const double late = shownAt - owedUntilMs;
    return late >= period / 2 && late < 1.5 * period ? shownAt - period : shownAt;
  }
  void sleepUntil(double untilMs) { vv_page_wait_key(static_cast<int>(untilMs - nowMs())); }
};

// Tells the page its toolbar and key table, from the program's key table, and opens it
// under the product's name.
void openToolbar() {
  const auto text = [](std::string_view view) { return std::string(view); };
  for (const PageControl& control : pageControls()) {
    vv_page_toolbar_add_control(text(control.id).c_str(), text(control.name).c_str(),
                                text(control.pausedName).c_str(), control.keys.c_str(),
                                text(pageControlRoleName(control.use)).c_str(),
                                control.domKey.c_str(), control.atPrompt ? 1 : 0);
  }
  const Dist1Slider slider = dist1Slider();
  vv_page_toolbar_set_slider(text(slider.name).c_str(), slider.keys.c_str(), slider.min,
                             slider.max);
  for (const Dist1Slider::StepKey& key : slider.stepKeys) {
    vv_page_toolbar_add_step_key(key.step, key.domKey.c_str());
  }
  const CrankSlider crank = crankSlider();
  vv_page_toolbar_set_crank(text(crank.name).c_str(), crank.keys.c_str(), crank.maxDegrees,
                            crank.stepDegrees);
  for (const KeyHelp& row : pageKeyRows()) {
    vv_page_key_table_add_row(text(row.keys).c_str(), row.meaning.c_str());
  }
  vv_page_toolbar_open(kProductName);
}

}  // namespace

// A wait for keys on the page: the keys the page took, the canvas, and a yield to the browser
// until a key or the caret's next blink.
struct WebBackend::KeyWait {
  WebBackend& page;
  const Surface& surface;

  double nowMs() const { return vv_page_now(); }
  bool takeKeys(KeyQueue& keys) {
    page.takeKeys(keys);
    return true;  // the page can always deliver another key
  }
  void show(std::optional<Caret> caret) { page.present(surface, caret); }
  void sleep(std::uint32_t msToBlink, bool blinking) {
    // Without a caret nothing blinks, and only a key wakes the program.
    vv_page_wait_key(blinking ? static_cast<int>(msToBlink) : -1);
    page.pacer_->handedBack(nowMs());
  }
};

WebBackend::WebBackend() : palette_(pixelTableOf(canvasPixel)) {}

WebBackend::~WebBackend() {
  vv_page_prompt_card_close();
  vv_page_show_keys(0);
  vv_page_toolbar_close();
  vv_page_input_close();
  vv_page_close();
}

DesktopMode WebBackend::queryDesktop() {
  int width = 0;
  int height = 0;
  vv_page_screen_size(&width, &height);
  return {width, height, 32, 0};
}

Result<> WebBackend::openScreen(int width, int height) {
  if (width <= 0 || height <= 0)
    return failed(message("cannot open a screen of ", width, "x", height));
  const DomChord fullscreen = domFullscreenToggle();
  const std::string fullscreenKey(fullscreen.key);
  vv_page_set_keys(dom_modifiers::kAlt, dom_modifiers::kCtrl, dom_modifiers::kMeta,
                   dom_modifiers::kAltGraph, fullscreenKey.c_str(), fullscreen.modifiers,
                   static_cast<int>(KeyQueue::kCapacity), keys::kMouseReach);
  if (vv_page_open(width, height, kAssumedRefreshHz) == 0)
    return failed("the page has no canvas to draw on");
  vv_page_input_open();
  openToolbar();
  width_ = width;
  height_ = height;
  const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  presenter_.emplace(width, height);
  rgba_.assign(pixelCount, palette_[0]);
  const PixelRect whole{0, 0, width, height};
  vv_page_put(rgba_.data(), width_, height_, &whole, 1);
  pacer_.emplace(vv_page_now(), vv_page_frame_period(), PictureShows::kAtNextRetrace);
  startBusy();
  return {};
}

void WebBackend::waitVSync(const Surface& surface, KeyQueue& keys) {
  endBusy();
  // The retrace waited for is the next one after the call, however long presenting takes.
  const double calledAt = vv_page_now();
  setPrompting(false);
  takeKeys(keys);
  present(surface, std::nullopt);
  // A long hold still hands control back now and then: a timer to the retraces owed (or a
  // key), without an animation frame, since nothing new shows.
  PagePacing pacing;
  pacer_->putOffWait(pacing, calledAt);
  startBusy();
}

void WebBackend::pumpEvents(KeyQueue& keys) {
  endBusy();
  settle();
  takeKeys(keys);
  if (polled_) vv_page_note_frame_times(frameComposeMs_, framePresentMs_, pictureShownAt_);
  polled_ = true;
  frameComposeMs_ = 0;
  framePresentMs_ = 0;
  startBusy();
}

bool WebBackend::waitForKeys(const Surface& surface, KeyQueue& keys, std::optional<Caret> caret) {
  endBusy();
  setPrompting(caret.has_value());
  settle();
  KeyWait wait{*this, surface};
  const bool gotKeys = waitForKeysBlinking(wait, keys, caret);
  startBusy();
  return gotKeys;
}

void WebBackend::showRunStatus(const RunStatus& status) {
  vv_page_show_status(runTitle(status).c_str(), status.Dist1);
  vv_page_toolbar_status(status.Dist1, status.paused ? 1 : 0);
}

bool WebBackend::showKeys(bool shown) {
  vv_page_show_keys(shown ? 1 : 0);
  return true;
}

// The retraces of a hold are owed rather than waited: the program may use what is left of them
// while nothing new is to show.
bool WebBackend::hasTimeToSpare() {
  return pacer_ && pacer_->owedUntilMs() - vv_page_now() >= kSparedMs;
}

void WebBackend::prepareLayers(std::span<const PictureLayer> layers) {
  for (const PictureLayer& layer : layers) {
    const bool onPicture = layer.scale == LayerScale::kPicture;
    const int width = onPicture ? layer.area.width : layer.pixels->width();
    const int height = onPicture ? layer.area.height : layer.pixels->height();
    layerRgba_.reserve(layerRgba_.capacity() +
                       static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    vv_page_prepare_layer(std::string(layer.name).c_str(), std::string(layer.label).c_str(), width,
                          height);
  }
}

// A panel goes whole, a layer in the picture's pixels the rectangle it covers, its clear colour
// transparent; the page lays each over the canvas, which keeps the program's frame as it is.
bool WebBackend::showLayers(std::span<const PictureLayer> layers) {
  // The layers before stay for the retraces already waited for, as a picture does: laid a
  // retrace at a time (the overlay comparison's marks on their way), each shows for one.
  settle();
  std::size_t pixels = 0;
  for (const PictureLayer& layer : layers) {
    const PixelRect part = layer.scale == LayerScale::kPicture
                               ? layer.area
                               : PixelRect{0, 0, layer.pixels->width(), layer.pixels->height()};
    pixels += static_cast<std::size_t>(part.width) * static_cast<std::size_t>(part.height);
  }
  layerRgba_.resize(pixels);
  std::uint32_t* rgba = layerRgba_.data();
  for (const PictureLayer& layer : layers) {
    const bool onPicture = layer.scale == LayerScale::kPicture;
    const PixelRect part =
        onPicture ? layer.area : PixelRect{0, 0, layer.pixels->width(), layer.pixels->height()};
    if (part.width <= 0 || part.height <= 0) continue;
    PixelTable table = palette_;
    if (onPicture) table[layer.clear] = 0;  // transparent
    convertRect(*layer.pixels, part, table, rgba, static_cast<std::size_t>(part.width));
    vv_page_lay(std::string(layer.name).c_str(), std::string(layer.label).c_str(), rgba, part.width,
                part.height, onPicture ? 1 : 0, static_cast<int>(layer.across),
                static_cast<int>(layer.down), layer.insetAcross, layer.insetDown, part.x, part.y);
    if (!layer.figures.empty())
      vv_page_layer_figures(std::string(layer.name).c_str(), std::string(layer.figures).c_str());
    rgba += static_cast<std::size_t>(part.width) * static_cast<std::size_t>(part.height);
  }
  vv_page_layers_laid();
  // The toolbar's control named as a panel shows pressed while the panel shows.
  std::vector<std::string> panels;
  for (const PictureLayer& layer : layers) {
    if (layer.scale == LayerScale::kScreen) panels.emplace_back(layer.name);
  }
  for (const std::string& name : shownPanels_) {
    if (std::find(panels.begin(), panels.end(), name) == panels.end())
      vv_page_toolbar_pressed(name.c_str(), 0);
  }
  for (const std::string& name : panels) vv_page_toolbar_pressed(name.c_str(), 1);
  shownPanels_ = std::move(panels);
  return true;
}

void WebBackend::toggleFit() {
  vv_page_toggle_fit();
}

void WebBackend::askingForDist1(std::string_view prompt, std::string_view refusal) {
  vv_page_input_new_line();
  vv_page_ask_dist1(std::string(prompt).c_str(), std::string(refusal).c_str());
}

void WebBackend::lineEdited(std::string_view line) {
  vv_page_input_line(std::string(line).c_str());
}

void WebBackend::setPrompting(bool prompting) {
  if (prompting == prompting_) return;
  prompting_ = prompting;
  vv_page_input_prompting(prompting ? 1 : 0);
  vv_page_toolbar_prompting(prompting ? 1 : 0);
  if (!prompting) vv_page_prompt_card_hide();
}

void WebBackend::takeKeys(KeyQueue& keys) {
  char key[kKeyValueBytes];
  int isDist1Request = 0;
  int dist1 = 0;
  // What the page's pointer or crank slider did (kPointer...), and where or which step.
  std::array<int, 4> pointer{};
  for (int modifiers; (modifiers = vv_page_take_key(key, sizeof key, &isDist1Request, &dist1,
                                                    pointer.data())) >= 0;) {
    if (isDist1Request != 0) {
      keys.push(keys::dist1Request(static_cast<std::int16_t>(dist1)));
      continue;
    }
    if (const auto event = pageEventKey(pointer)) {
      keys.push(*event);
      continue;
    }
    for (const Key typed : keysForDomKey(key, static_cast<std::uint8_t>(modifiers))) {
      keys.push(typed);
    }
  }
}

void WebBackend::showPointerShape(PointerShape shape) {
  vv_page_input_pointer(static_cast<int>(shape));
}

void WebBackend::showCrankStep(std::int32_t step) {
  if (step == crankStep_) return;
  crankStep_ = step;
  vv_page_toolbar_crank(static_cast<int>((step - 1) * crankSlider().stepDegrees));
}

void WebBackend::present(const Surface& surface, std::optional<Caret> caret) {
  const auto presentation = presenter_->present(surface, caret);
  if (!presentation) return;
  // The picture before stays for the retraces already waited for.
  settle();
  const double start = vv_page_now();
  const PixelRect whole{0, 0, width_, height_};
  const std::span<const PixelRect> changed =
      presentation->whole ? std::span(&whole, 1) : presentation->changed;
  const auto rowWidth = static_cast<std::size_t>(width_);
  for (const PixelRect& rect : changed) {
    convertRect(surface, rect, palette_,
                rgba_.data() + static_cast<std::size_t>(rect.y) * rowWidth +
                    static_cast<std::size_t>(rect.x),
                rowWidth);
  }
  // The canvas keeps what it was given: the caret over it is drawn by the page alone, so the
  // pixels it uncovered go again.
  mergeStacked(changed, puts_);
  const PixelRect& uncovered = presentation->uncovered;
  if (uncovered.width > 0 && uncovered.height > 0) puts_.push_back(uncovered);
  if (!puts_.empty()) {
    vv_page_put(rgba_.data(), width_, height_, puts_.data(), static_cast<int>(puts_.size()));
  }
  if (presentation->caretToDraw) {
    const PixelRect bar = caretUnderline(*caret);
    vv_page_draw_caret(bar.x, bar.y, bar.width, bar.height, caretGrey(surface, *caret));
  }
  if (!changed.empty()) pictureShownAt_ = pacer_->nextRetraceAfter(start);
  framePresentMs_ += vv_page_now() - start;
}

void WebBackend::settle() {
  PagePacing pacing;
  pacer_->settle(pacing);
}

void WebBackend::startBusy() {
  busySince_ = vv_page_now();
}

void WebBackend::endBusy() {
  frameComposeMs_ += vv_page_now() - busySince_;
}

}  // namespace vv
