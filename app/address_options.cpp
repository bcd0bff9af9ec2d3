/*
 * Parses the address's arguments with refused values collected rather than fatal, and words each
 * as a slip; a refusal of any option also drops a valid dist1.
 */
#include "app/address_options.h"

namespace vv {

AddressOptions optionsFromAddress(const std::vector<std::string_view>& args) {
  std::vector<OptionRefusal> refused;
  AddressOptions fromAddress{parseCommandLine(args, &refused), {}};
  for (const OptionRefusal& refusal : refused) {
    fromAddress.slips.push_back(
        {addressKey(refusal.option), refusalLine(refusal, Wording::kAddress)});
  }
  if (!refused.empty() && fromAddress.options) fromAddress.options->dist1.reset();
  return fromAddress;
}

}  // namespace vv
