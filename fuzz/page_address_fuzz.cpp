// Any address of the page as it becomes the run's options: the arguments the page makes of
// it (--dist1, --size and --frames with whatever the address gives them, and --fit) always
// make options, never a failure; each value refused is a slip told in one line in the
// address's words, naming its key; the run goes on without the values that slipped, and
// without Dist1 once one has, and with every value that did not.
//
// The input is a byte saying which keys the address has, then their values one after
// another, each ended by a zero byte (the page's arguments are C strings, which a zero ends).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/address_options.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

constexpr std::string_view kKeys[] = {"dist1", "size", "frames"};
constexpr unsigned kFitBit = 1u << std::size(kKeys);

// The bit of the input's first byte that gives `key`; none for a key the page has not.
unsigned bitOf(std::string_view key) {
  for (std::size_t k = 0; k < std::size(kKeys); ++k) {
    if (kKeys[k] == key) return 1u << k;
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned present = data[0];
  std::string_view values(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string> args;
  for (std::size_t k = 0; k < std::size(kKeys); ++k) {
    if ((present & (1u << k)) == 0) continue;
    const std::size_t end = values.find('\0');
    args.push_back("--" + std::string(kKeys[k]));
    args.emplace_back(values.substr(0, end));
    values.remove_prefix(end == std::string_view::npos ? values.size() : end + 1);
  }
  if ((present & kFitBit) != 0) args.emplace_back("--fit");

  const std::vector<std::string_view> views(args.begin(), args.end());
  const vv::AddressOptions fromAddress = vv::optionsFromAddress(views);
  check(fromAddress.options.ok());
  const vv::Options& options = *fromAddress.options;
  unsigned slippedKeys = 0;
  for (const vv::AddressSlip& slip : fromAddress.slips) {
    check((present & bitOf(slip.key)) != 0);
    slippedKeys |= bitOf(slip.key);
    check(slip.reason.starts_with(slip.key + "=") &&
          slip.reason.find(" in the address ") != std::string::npos);
    check(slip.reason.find_first_of("\n\r") == std::string::npos);
  }
  const unsigned kept = present & ~slippedKeys;
  check(options.dist1.has_value() == ((kept & bitOf("dist1")) != 0 && slippedKeys == 0));
  check(options.width.has_value() == ((kept & bitOf("size")) != 0));
  check(options.frames.has_value() == ((kept & bitOf("frames")) != 0));
  check(options.fit == ((present & kFitBit) != 0));
  return 0;
}
