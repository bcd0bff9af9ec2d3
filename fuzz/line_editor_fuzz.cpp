// Random key sequences through the line editor and through readInteger's echo: the caret
// stays inside the line and nothing is drawn outside the text grid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>

#include "console/headless_backend.h"
#include "console/line_editor.h"
#include "console/read_integer.h"
#include "fuzz/fuzz_input.h"

namespace {

vv::Key keyFrom(vv::FuzzInput& in) {
  const auto code = in.take<std::uint8_t>();
  const auto kind = in.take<std::uint8_t>();
  return vv::Key{code, (kind & 7) == 0};
}

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vv::FuzzInput in(data, size);
  const int columns = 1 + in.take<std::uint8_t>() % 12;
  const int rows = 1 + in.take<std::uint8_t>() % 6;
  const int marginX = in.take<std::uint8_t>() % 8;
  const int marginY = in.take<std::uint8_t>() % 8;

  // A few more keys than the key queue holds, so that the backend refills it; longer lines
  // only cost time (each key redraws the line after it).
  constexpr std::size_t kMaxKeys = vv::KeyQueue::kCapacity + 64;
  std::deque<vv::Key> script;
  vv::LineEditor editor(columns);
  while (!in.empty() && script.size() < kMaxKeys) {
    const vv::Key key = keyFrom(in);
    script.push_back(key);
    const vv::LineEdit edit = editor.apply(key);
    check(editor.caret() <= editor.text().size());
    if (edit.firstChanged != vv::LineEdit::kNothingChanged)
      check(edit.firstChanged <= editor.text().size() + kMaxKeys);
    if (edit.done) break;
  }

  // The same keys typed at the prompt of a small screen whose size is not a whole number
  // of cells: the pixels right of and below the grid must stay untouched.
  vv::Screen screen(8 * columns + marginX, 8 * rows + marginY);
  vv::KeyQueue keys;
  vv::HeadlessBackend backend(vv::HeadlessBackend::kDefaultDesktop, script);
  (void)vv::readInteger(screen, keys, backend, "N: ");
  for (int y = 0; y < screen.surface.height(); ++y)
    for (int x = 0; x < screen.surface.width(); ++x)
      if (x >= 8 * columns || y >= 8 * rows) check(screen.surface.at(x, y) == 0);
  return 0;
}
