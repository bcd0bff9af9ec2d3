#include "animation/run_history.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <functional>

#include "console/headless_backend.h"

namespace vv {
namespace {

// Runs of three or more equal pixels as kRepeat, the pixel and the run's length (seven bits
// a byte, the low bits first, the top bit set on all but the last byte); the pixels between
// as a byte n < kRepeat and n + 1 pixels as they are.
constexpr std::uint8_t kRepeat = 0x80;
constexpr std::size_t kShortestRepeat = 3;

// How many pixels from `at` on equal the one there, eight at a time while they can.
std::size_t runFrom(std::span<const ColourIndex> pixels, std::size_t at) {
  const ColourIndex pixel = pixels[at];
  const std::uint64_t eight = 0x0101010101010101ULL * pixel;
  std::size_t end = at + 1;
  for (std::uint64_t word = 0; end + 8 <= pixels.size(); end += 8) {
    std::memcpy(&word, pixels.data() + end, 8);
    if (word != eight) break;
  }
  while (end < pixels.size() && pixels[end] == pixel) ++end;
  return end - at;
}

std::vector<std::uint8_t> runLengthCoded(std::span<const ColourIndex> pixels) {
  std::vector<std::uint8_t> coded;
  std::size_t literalFrom = 0;
  auto flushLiterals = [&](std::size_t to) {
    while (literalFrom < to) {
      const std::size_t count = std::min<std::size_t>(to - literalFrom, kRepeat);
      coded.push_back(static_cast<std::uint8_t>(count - 1));
      coded.insert(coded.end(), pixels.begin() + static_cast<std::ptrdiff_t>(literalFrom),
                   pixels.begin() + static_cast<std::ptrdiff_t>(literalFrom + count));
      literalFrom += count;
    }
  };
  for (std::size_t at = 0; at < pixels.size();) {
    const std::size_t run = runFrom(pixels, at);
    if (run >= kShortestRepeat) {
      flushLiterals(at);
      coded.push_back(kRepeat);
      coded.push_back(pixels[at]);
      for (std::size_t left = run; left != 0; left >>= 7)
        coded.push_back(static_cast<std::uint8_t>((left & 0x7F) | (left > 0x7F ? 0x80 : 0)));
      literalFrom = at + run;
    }
    at += run;
  }
  flushLiterals(pixels.size());
  return coded;
}

// Decodes `coded` into `pixels`, or, `changes`, flips the bits it says changed.
void decodeRunLengths(const std::vector<std::uint8_t>& coded, std::span<ColourIndex> pixels,
                      bool changes) {
  auto out = pixels.begin();
  for (auto at = coded.begin(); at != coded.end();) {
    const std::uint8_t control = *at++;
    if (control < kRepeat) {
      if (changes) {
        out = std::transform(at, at + control + 1, out, out, std::bit_xor<>{});
      } else {
        out = std::copy(at, at + control + 1, out);
      }
      at += control + 1;
      continue;
    }
    const ColourIndex pixel = *at++;
    std::size_t run = 0;
    for (int shift = 0;; shift += 7) {
      const std::uint8_t byte = *at++;
      run |= static_cast<std::size_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) break;
    }
    if (!changes) {
      out = std::fill_n(out, run, pixel);
    } else if (pixel == 0) {
      out += static_cast<std::ptrdiff_t>(run);
    } else {
      out = std::transform(out, out + static_cast<std::ptrdiff_t>(run), out,
                           [pixel](ColourIndex p) { return static_cast<ColourIndex>(p ^ pixel); });
    }
  }
  assert(out == pixels.end());
}

// Each byte of `to` the exclusive or of the bytes of `a` and `b`, eight at a time.
void exclusiveOr(std::span<const ColourIndex> a, std::span<const ColourIndex> b,
                 std::span<ColourIndex> to) {
  std::size_t i = 0;
  for (std::uint64_t x = 0, y = 0; i + 8 <= to.size(); i += 8) {
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    x ^= y;
    std::memcpy(to.data() + i, &x, 8);
  }
  for (; i < to.size(); ++i) to[i] = static_cast<ColourIndex>(a[i] ^ b[i]);
}

bool sameCursor(const TextCursor& a, const TextCursor& b) {
  return a.row == b.row && a.column == b.column && a.foreground == b.foreground &&
         a.background == b.background;
}

bool sameFrame(const FrameState& a, const FrameState& b) {
  return a.stepIndex == b.stepIndex && a.traceRow == b.traceRow && a.waveTime == b.waveTime &&
         a.cycleColour == b.cycleColour && a.lampPos == b.lampPos;
}

}  // namespace

void RunHistory::keep(const Screen& screen, const FrameLoopState& state) {
  const long done = state.frameOfRun();
  if (repeatTurns_ != 0 || done % kStepCount != 0) return;
  const auto turn = static_cast<std::size_t>(done / kStepCount);
  if (turn != turns_.size()) return;
  const auto pixels = screen.surface.pixels();
  TurnStart start{{}, screen.cursor, state.frame, state.echo};
  // A run that stands where it stood at an earlier turn start goes on as it went from there.
  // The counters come round every 105 turns: only a turn start with the same counters can be
  // the same, and only its pixels are compared.
  std::vector<ColourIndex> earlierPixels;
  for (std::size_t earlier = 0; earlier < turns_.size(); ++earlier) {
    const TurnStart& kept = turns_[earlier];
    if (!sameCursor(kept.cursor, start.cursor) || !sameFrame(kept.frame, start.frame) ||
        kept.echo.echoRow != start.echo.echoRow)
      continue;
    earlierPixels.resize(pixels.size());
    decodeTurn(earlier, earlierPixels);
    if (!std::equal(pixels.begin(), pixels.end(), earlierPixels.begin())) continue;
    repeatFrom_ = static_cast<long>(earlier);
    repeatTurns_ = static_cast<long>(turn - earlier);
    lastKept_ = {};
    return;
  }
  if (turn % kKeyTurns == 0) {
    start.coded = runLengthCoded(pixels);
  } else {
    // What changed goes where the last turn's pixels were, which become this turn's.
    exclusiveOr(pixels, lastKept_, lastKept_);
    start.coded = runLengthCoded(lastKept_);
  }
  lastKept_.assign(pixels.begin(), pixels.end());
  turns_.push_back(std::move(start));
}

void RunHistory::decodeTurn(std::size_t turn, std::span<ColourIndex> pixels) const {
  const std::size_t key = turn - turn % kKeyTurns;
  decodeRunLengths(turns_[key].coded, pixels, false);
  for (std::size_t next = key + 1; next <= turn; ++next)
    decodeRunLengths(turns_[next].coded, pixels, true);
}

void RunHistory::restore(Screen& screen, FrameLoopState& state, const Model& model,
                         long frame) const {
  assert(frame >= 1 && !turns_.empty());
  long done = frame - 1;
  const long repeatStart = repeatFrom_ * kStepCount;
  if (repeatTurns_ != 0 && done >= repeatStart)
    done = repeatStart + (done - repeatStart) % (repeatTurns_ * kStepCount);
  const auto turn = std::min(static_cast<std::size_t>(done / kStepCount), turns_.size() - 1);
  const TurnStart& start = turns_[turn];
  decodeTurn(turn, screen.surface.pixels());
  screen.cursor = start.cursor;

  // The frames from the turn's start up to the one asked for, drawn as the run drew them,
  // without a window and without keys.
  FrameLoopState replay;
  replay.frame = start.frame;
  replay.echo = start.echo;
  KeyQueue noKeys;
  HeadlessBackend offScreen(headlessDesktop(screen.surface.width(), screen.surface.height()));
  for (long at = static_cast<long>(turn) * kStepCount; at < done; ++at)
    (void)runFrame(screen, noKeys, offScreen, model, replay);

  state.frame = replay.frame;
  state.echo = replay.echo;
  state.runBegan = state.frameNumber - (frame - 1);
  state.keepNextPicture = false;
  state.restart = RestartRequest{};
}

std::size_t RunHistory::bytesKept() const {
  std::size_t bytes = 0;
  for (const TurnStart& start : turns_) bytes += start.coded.size();
  return bytes;
}

}  // namespace vv
