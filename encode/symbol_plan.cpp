#include "encode/symbol_plan.h"

#include <cassert>
#include <cstddef>
#include <vector>

namespace vv {
namespace {

// The costs the plan minimises: a change of symbol between neighbouring pixels, and an
// unchanged pixel written in its own colour. Measured on recorded runs: an own-colour run
// pays when it saves a change every 150 pixels or so.
constexpr std::uint64_t kSymbolChange = 150;
constexpr std::uint64_t kOwnColour = 1;
constexpr std::uint64_t kImpossible = UINT64_MAX / 4;

}  // namespace

void planSymbols(std::span<std::uint8_t> pixels, std::span<const std::uint8_t> unchanged,
                 std::uint8_t transparent) {
  assert(pixels.size() == unchanged.size());
  const std::size_t n = pixels.size();
  if (n == 0) return;

  // Viterbi over two states per pixel: written transparent (T) or as its own entry (O); a
  // changed pixel has only O. cameFrom[i] bit 0 says whether the cheapest way into T at i
  // comes from O at i-1, bit 1 the same for the way into O.
  std::vector<std::uint8_t> cameFrom(n, 0);
  auto change = [](std::uint8_t a, std::uint8_t b) { return a == b ? 0 : kSymbolChange; };
  std::uint64_t costT = unchanged[0] != 0 ? 0 : kImpossible;
  std::uint64_t costO = unchanged[0] != 0 ? kOwnColour : 0;
  for (std::size_t i = 1; i < n; ++i) {
    const std::uint8_t before = pixels[i - 1];
    const std::uint8_t own = pixels[i];
    std::uint8_t from = 0;
    std::uint64_t intoT = kImpossible;
    if (unchanged[i] != 0) {
      intoT = costT;
      if (const std::uint64_t viaO = costO + change(before, transparent); viaO < intoT) {
        intoT = viaO;
        from |= 1;
      }
    }
    std::uint64_t intoO = costT + change(transparent, own);
    if (const std::uint64_t viaO = costO + change(before, own); viaO < intoO) {
      intoO = viaO;
      from |= 2;
    }
    if (unchanged[i] != 0) intoO += kOwnColour;
    cameFrom[i] = from;
    costT = intoT;
    costO = intoO;
  }

  // Back from the cheaper end, writing transparent where the plan says T.
  bool own = costO < costT;
  for (std::size_t i = n; i-- > 0;) {
    const bool ownBefore = ((cameFrom[i] >> (own ? 1 : 0)) & 1) != 0;
    if (!own) pixels[i] = transparent;
    own = ownBefore;
  }
}

}  // namespace vv
